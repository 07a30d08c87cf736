// How late a sound device is heard and a display is seen, beyond what the engine knows, in milliseconds,
// kept per audio device name in the setting audio.deviceOffsets (the player's settings keep a change).
#pragma once

#include <string>
#include <string_view>

namespace engine {
class Settings;
}  // namespace engine

namespace lumatrek {

struct DeviceOffsets {
    // Kept within this many milliseconds either way.
    static constexpr int largestMs = 1000;

    int audioMs = 0;
    int displayMs = 0;

    // How much later than the song's own times the run's blocks must arrive: sound heard late delays
    // them, a picture seen late brings them forward again.
    [[nodiscard]] double RunDelaySeconds() const { return (audioMs - displayMs) / 1000.0; }
    bool operator==(const DeviceOffsets&) const = default;
};

[[nodiscard]] DeviceOffsets OffsetsOf(const engine::Settings& settings, std::string_view device);
void KeepOffsets(engine::Settings& settings, std::string_view device, const DeviceOffsets& offsets);
// The device the game plays through now.
[[nodiscard]] std::string CurrentAudioDevice();

}  // namespace lumatrek
