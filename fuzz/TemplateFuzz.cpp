// Object templates, scenes and panels as the engine builds them from JSON resources, with every engine and
// game component type registered and the built content beside them for nested templates. Any bytes build
// a hierarchy or fail building nothing; what was built lives through two frame ticks and dumps as the
// driver prints it (valid JSON), then is destroyed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/driver/SceneDump.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzFiles.h"
#include "src/core/GameComponents.h"
#include "src/core/GameRoot.h"

namespace {

// The resource folder: a link to each folder of the built resources, and Fuzz/ for the input.
std::filesystem::path ResourceRoot() {
    const std::filesystem::path root = fuzzsupport::Scratch().Path() / "Resources";
    std::filesystem::create_directories(root / "Fuzz");
    std::filesystem::path built = fuzzsupport::BuiltData() / "Resources";
    if (!std::filesystem::is_directory(built))
        built = std::filesystem::path(LUMATREK_SOURCE_DIR) / "content/resources";
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(built, ignored)) {
        if (entry.is_directory())
            std::filesystem::create_directory_symlink(entry.path(), root / entry.path().filename(), ignored);
    }
    return root;
}

engine::Engine& FuzzEngine() {
    static const lumatrek::GameRoot root;
    static engine::Engine engine;
    static const bool ready = [] {
        engine.GetLog().SetPrinting(false);
        engine.App().SetPersistentDataPath(fuzzsupport::Scratch().Path() / "data");
        engine.App().SetStreamingAssetsPath(fuzzsupport::BuiltData() / "StreamingAssets");
        lumatrek::RegisterGameComponents(engine.Registry());
        return true;
    }();
    static_cast<void>(ready);
    return engine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Engine& engine = FuzzEngine();
    static const std::filesystem::path root = ResourceRoot();
    fuzzsupport::WriteInput(root / "Fuzz" / "Input.json", data, size);
    engine.GetResources().SetRoot(root);
    const auto description = engine.GetResources().LoadJson("Fuzz/Input");
    if (!description) return 0;
    const bool scene = description.Value()->is_object() && description.Value()->contains("objects");
    if (scene) {
        (void)engine.GetTemplates().LoadSceneObjects("Fuzz/Input");
    } else {
        (void)engine.GetTemplates().Instantiate("Fuzz/Input");
    }
    engine.Tick(1.0 / 90.0);
    engine.Tick(1.0 / 90.0);
    for (engine::SceneObject* object : engine.GetScene().TopLevel()) {
        const std::string text =
            engine::DumpSubtree(*object).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        FUZZ_CHECK(!nlohmann::json::parse(text, nullptr, false).is_discarded());
    }
    engine.GetScene().UnloadAllButKept();
    engine.Tick(1.0 / 90.0);
    return 0;
}
