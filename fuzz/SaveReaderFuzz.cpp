// The save text once deciphered, read the way the save store reads it: JSON parsed with its errors
// caught, then the user record filled member by member. Any text must give a record or an error; a record
// that was read must write and read back to the same JSON.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/reflect/JsonFields.h"
#include "fuzz/FuzzCheck.h"
#include "src/save/UserData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const engine::Engine engine;
    const std::string text(reinterpret_cast<const char*>(data), size);
    nlohmann::ordered_json parsed;
    try {
        parsed = nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::ordered_json::exception&) {
        return 0;
    }
    const engine::Result<lumatrek::UserData> record = engine::FromJson<lumatrek::UserData>(parsed);
    if (!record) {
        FUZZ_CHECK(!record.Error().empty());
        return 0;
    }
    const nlohmann::ordered_json written = engine::ToJson(record.Value());
    const engine::Result<lumatrek::UserData> again = engine::FromJson<lumatrek::UserData>(written);
    FUZZ_CHECK(again.Ok());
    FUZZ_CHECK(engine::ToJson(again.Value()) == written);
    return 0;
}
