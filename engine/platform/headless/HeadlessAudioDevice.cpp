#include "engine/platform/headless/HeadlessAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/audio/AudioMixer.h"

namespace engine {

namespace {

// Frames rendered at a time: a long stall is pulled in pieces, so the buffer stays small.
constexpr size_t blockFrames = 1024;
// Sums of tick lengths such as 3 x 1/90 s miss a whole number of frames by a rounding error only.
constexpr double roundingAllowance = 1e-6;

}  // namespace

Result<void> HeadlessAudioDevice::Open(AudioMixer& target) {
    mixer = &target;
    owedFrames = 0.0;
    pulledFrames = 0;
    block.assign(blockFrames * AudioMixer::outputChannels, 0.0f);
    return Result<void>::Success();
}

void HeadlessAudioDevice::Close() {
    mixer = nullptr;
}

void HeadlessAudioDevice::FrameTick(double realDelta) {
    if (mixer == nullptr || !(realDelta > 0.0)) return;
    owedFrames += realDelta * mixer->OutputRate();
    const double whole = std::floor(owedFrames + roundingAllowance);
    owedFrames -= whole;
    for (auto remaining = static_cast<int64_t>(whole); remaining > 0;) {
        const auto frames = static_cast<size_t>(std::min<int64_t>(remaining, blockFrames));
        mixer->Render(std::span<float>(block).first(frames * AudioMixer::outputChannels));
        remaining -= static_cast<int64_t>(frames);
        pulledFrames += static_cast<int64_t>(frames);
    }
}

}  // namespace engine
