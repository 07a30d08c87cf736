// The settings file as start-up reads it (JSON with comments): any text gives settings or leaves the
// defaults; every value the shipped file holds reads back under each kind, and the readers built on the
// settings (the cipher key and vector, the analyser's options, which then run over a short clip) cope.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/storage/AtomicFile.h"
#include "fuzz/FuzzCheck.h"
#include "src/core/Common.h"
#include "src/core/GameRoot.h"
#include "src/tools/AnalyserOptions.h"
#include "src/tools/SongAnalyser.h"

namespace {

// Every leaf key of the shipped settings file, dotted.
void CollectKeys(const nlohmann::json& node, const std::string& prefix, std::vector<std::string>& keys) {
    if (!node.is_object()) {
        keys.push_back(prefix);
        return;
    }
    for (const auto& [name, value] : node.items())
        CollectKeys(value, prefix.empty() ? name : prefix + "." + name, keys);
}

const std::vector<std::string>& ShippedKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> found;
        const engine::Result<std::string> text =
            engine::ReadWholeFile(std::filesystem::path(LUMATREK_SOURCE_DIR) / "settings/settings.jsonc");
        if (text) CollectKeys(nlohmann::json::parse(text.Value(), nullptr, false, true), "", found);
        return found;
    }();
    return keys;
}

// Half a second of a click track, enough for the analyser to take a few hops.
std::shared_ptr<const engine::AudioClip> ShortClip() {
    static const std::shared_ptr<const engine::AudioClip> clip = [] {
        std::vector<float> samples(22050);
        for (size_t i = 0; i < samples.size(); i += 4410) samples[i] = 0.9f;
        return std::make_shared<const engine::AudioClip>("clicks", std::move(samples), 1, 44100);
    }();
    return clip;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const lumatrek::GameRoot root;
    static engine::Engine engine;
    engine.GetLog().SetPrinting(false);
    engine::Settings& settings = engine.GetSettings();
    settings.LoadText(std::string_view(reinterpret_cast<const char*>(data), size), "/settings");
    for (const std::string& key : ShippedKeys()) {
        (void)settings.GetString(key, "");
        (void)settings.GetInt(key, 0);
        FUZZ_CHECK(std::isfinite(settings.GetFloat(key, 0.0f)));
        (void)settings.GetBool(key, false);
        (void)settings.GetPath(key, "");
    }
    FUZZ_CHECK(lumatrek::Common::StrKey().size() == 8);
    FUZZ_CHECK(lumatrek::Common::StrIV().size() == 8);
    lumatrek::SongAnalyser analyser(ShortClip(), lumatrek::AnalyserOptions::FromSettings(settings));
    analyser.AdvanceToEnd();
    FUZZ_CHECK(analyser.IsDone());
    return 0;
}
