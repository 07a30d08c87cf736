/*
 * Keeps a sliding run of interleaved samples whose first frame is numbered start. Locate turns a
 * clip frame into that numbering, At turns the result into a pointer, and DropBefore moves the
 * front forward. The channel count must stay the same while samples are held, since it is not
 * stored.
 */
#include "engine/audio/StreamWindow.h"

namespace engine {

int64_t StreamWindow::Locate(int64_t frame, int64_t count, size_t channels) const {
    const int64_t end = End(channels);
    if (frame >= start && frame <= end) return frame;
    // With 100 frames in the clip and 90 to 110 held, frame 2 is found as 102.
    if (frame + count >= start && frame + count <= end) return frame + count;
    return -1;
}

const float* StreamWindow::At(int64_t frame, int64_t count, size_t channels) const {
    const int64_t position = Locate(frame, count, channels);
    if (position < 0 || position >= End(channels)) return nullptr;
    return samples.data() + static_cast<size_t>(position - start) * channels;
}

void StreamWindow::Restart(int64_t frame) {
    samples.clear();
    start = frame;
}

void StreamWindow::DropBefore(int64_t position, int64_t count, size_t channels) {
    if (position <= start) return;
    samples.erase(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(position - start) *
                                                         static_cast<std::ptrdiff_t>(channels));
    // Dropping to 103 in a clip of 100 leaves start at 3, so positions located earlier no longer
    // apply.
    start = position;
    // Past the seam the numbering starts over, so it never grows without bound.
    if (count > 0 && start >= count) start -= count;
}

void StreamWindow::Release() {
    samples.clear();
    samples.shrink_to_fit();
    start = 0;
}

}  // namespace engine
