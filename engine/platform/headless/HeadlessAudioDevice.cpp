#include "engine/platform/headless/HeadlessAudioDevice.h"

#include <cmath>

#include "engine/audio/AudioMixer.h"

namespace engine {

namespace {

// Sums of tick lengths such as 3 x 1/90 s miss a whole number of frames by a rounding error only.
constexpr double roundingAllowance = 1e-6;

}  // namespace

Result<void> HeadlessAudioDevice::Open(AudioMixer& target) {
    mixer = &target;
    owedFrames = 0.0;
    pulledFrames = 0;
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
    const auto frames = static_cast<int64_t>(whole);
    mixer->Advance(frames);
    pulledFrames += frames;
}

}  // namespace engine
