// Enciphered table files end to end, as the tables tool dumps them and the game loads them: decipher, check,
// decode, then the JSON the tool prints. Whatever the bytes, every printed line must be valid JSON (text
// that is not UTF-8 shown with replacement characters), and the loader either caches a table or logs why.
#include <cstddef>
#include <cstdint>
#include <span>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/lumatrek-tables/TableSheets.h"
#include "engine/Engine.h"
#include "fuzz/FuzzCheck.h"
#include "src/config/ConfigManager.h"
#include "src/config/TableRecords.h"
#include "src/core/GameRoot.h"

namespace {

engine::Engine& FuzzEngine() {
    static const lumatrek::GameRoot root;
    static engine::Engine engine;
    engine.GetLog().SetPrinting(false);
    return engine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzEngine();
    const std::span<const uint8_t> bytes(data, size);
    const std::vector<uint8_t> file(data, data + size);
    lumatrek::ConfigManager& loader = lumatrek::ConfigManager::Instance();
    loader.Dispose();
    lumatrek::ForEachTableRecord([&]<class Record>() {
        std::ostringstream out;
        // A refused table still writes every record it could read as a line of JSON.
        (void)lumatrek::DumpTable(std::string(Record::excelInfo.Sheet), bytes, "input", out);
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) {
            FUZZ_CHECK(!nlohmann::json::parse(line, nullptr, false).is_discarded());
        }
        const bool cached = loader.SetConfigData<Record>(file);
        FUZZ_CHECK(cached == (loader.Find<Record>() != nullptr));
    });
    return 0;
}
