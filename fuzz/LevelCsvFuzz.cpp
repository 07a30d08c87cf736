// Per-song level CSV text as the level builder reads it: any text gives rows or a problem naming the
// line; rows that were read write back to a text that reads as the same rows, and a folder holding the
// file builds an asset that survives its JSON form.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Engine.h"
#include "engine/reflect/JsonFields.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzFiles.h"
#include "src/tools/LevelBuilder.h"
#include "src/tools/RecordCsv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::Engine engine;
    engine.GetLog().SetPrinting(false);
    const std::string text(reinterpret_cast<const char*>(data), size);
    const engine::Result<std::vector<lumatrek::SongConfig>> read = lumatrek::ReadLevelCsv(text, "1081.csv");
    if (read) {
        const engine::Result<std::vector<lumatrek::SongConfig>> again =
            lumatrek::ReadLevelCsv(lumatrek::CsvText(read.Value()), "1081.csv");
        FUZZ_CHECK(again.Ok());
        FUZZ_CHECK(again.Value() == read.Value());
    } else {
        FUZZ_CHECK(read.Error().starts_with("1081.csv:"));
    }

    const std::filesystem::path folder = fuzzsupport::Scratch().Path() / "levels";
    fuzzsupport::WriteInput(folder / "1081.csv", data, size);
    const lumatrek::LevelBuildResult built = lumatrek::BuildLevels(folder);
    FUZZ_CHECK(built.songsLeftOut == (read.Ok() ? 0 : 1));
    const nlohmann::ordered_json stored = engine::ToJson(built.asset);
    const engine::Result<lumatrek::SongConfigScriptObject> back =
        engine::FromJson<lumatrek::SongConfigScriptObject>(stored);
    FUZZ_CHECK(back.Ok());
    FUZZ_CHECK(engine::ToJson(back.Value()) == stored);
    return 0;
}
