/*
 * Keeps an audio and a display offset in milliseconds for each audio device, all in one settings
 * object keyed by device name. Values are bounded both when read and when stored.
 */
#include "src/gameplay/DeviceOffsets.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/settings/Settings.h"

namespace lumatrek {

namespace {

constexpr std::string_view offsetsKey = "audio.deviceOffsets";

int Bounded(int ms) {
    return std::clamp(ms, -DeviceOffsets::largestMs, DeviceOffsets::largestMs);
}

// A hand-edited value of the wrong kind counts as no offset.
int Milliseconds(const nlohmann::json& device, const char* field) {
    const auto found = device.find(field);
    // A fraction such as 12.5 or a number in quotes also gives 0, since just JSON integers are
    // accepted.
    if (found == device.end() || !found->is_number_integer()) return 0;
    return Bounded(found->get<int>());
}

}  // namespace

DeviceOffsets OffsetsOf(const engine::Settings& settings, std::string_view device) {
    const nlohmann::json all = settings.GetObject(offsetsKey).value_or(nlohmann::json::object());
    const auto found = all.find(std::string(device));
    if (found == all.end() || !found->is_object()) return {};
    return {Milliseconds(*found, "audioMs"), Milliseconds(*found, "displayMs")};
}

void KeepOffsets(engine::Settings& settings, std::string_view device, const DeviceOffsets& offsets) {
    // Starts from the stored object so that the other devices' entries survive; the entry of this
    // device is replaced whole.
    nlohmann::json all = settings.GetObject(offsetsKey).value_or(nlohmann::json::object());
    all[std::string(device)] = {{"audioMs", Bounded(offsets.audioMs)},
                                {"displayMs", Bounded(offsets.displayMs)}};
    settings.Change(offsetsKey, all);
}

std::string CurrentAudioDevice() {
    return engine::Engine::Current().GetAudio().DeviceName();
}

}  // namespace lumatrek
