// The decoded stretch of a streamed clip that a voice plays from: the frames from its play position to
// a little ahead. A looping voice's stretch runs on past the clip's end into its start, numbered on from
// the end, so one stretch serves both sides of the seam.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class StreamWindow {
public:
    // Frame `frame` of a clip of `count` frames, or nullptr when it is not held.
    [[nodiscard]] const float* At(int64_t frame, int64_t count, size_t channels) const;
    // Where `frame` sits in the stretch's numbering, its end included (the next frame to come), or -1.
    [[nodiscard]] int64_t Locate(int64_t frame, int64_t count, size_t channels) const;
    // The stretch's start and end in its numbering.
    [[nodiscard]] int64_t Start() const { return start; }
    [[nodiscard]] int64_t End(size_t channels) const {
        return start + static_cast<int64_t>(samples.size() / channels);
    }

    // Empty, to be filled from `frame` on.
    void Restart(int64_t frame);
    // Lets go of the frames before `position` (as Locate gives it).
    void DropBefore(int64_t position, int64_t count, size_t channels);
    void Append(std::span<const float> interleaved) {
        samples.insert(samples.end(), interleaved.begin(), interleaved.end());
    }
    // Empty and its memory returned.
    void Release();

private:
    std::vector<float> samples;
    int64_t start = 0;
};

}  // namespace engine
