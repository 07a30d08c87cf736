// Table CSV text through the three readers: the export tool's strict reader (whose records must encode
// and decode back to the same values) and the game's strict and lenient readers of CSV files.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/reflect/JsonFields.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzFiles.h"
#include "src/config/CSVConvertManager.h"
#include "src/config/CsvDataTools.h"
#include "src/config/TableCodec.h"
#include "src/config/TableCsv.h"
#include "src/config/TableRecords.h"

namespace {

// The lenient reader takes built-in resources: the scratch folder is the resource folder.
engine::Engine& FuzzEngine() {
    static engine::Engine engine;
    engine.GetLog().SetPrinting(false);
    engine.GetResources().SetRoot(fuzzsupport::Scratch().Path());
    return engine;
}

template <class Record>
void CheckExportReader(const std::string& text) {
    const engine::Result<std::vector<Record>> read = lumatrek::ReadTableCsv<Record>(text);
    if (!read) {
        FUZZ_CHECK(!read.Error().empty());
        return;
    }
    const std::vector<Record>& records = read.Value();
    const engine::Result<std::vector<uint8_t>> stream = lumatrek::EncodeTable(records);
    if (!stream) return;
    const engine::Result<lumatrek::ConfigTable<Record>> decoded =
        lumatrek::DecodeTable<Record>(stream.Value());
    FUZZ_CHECK(decoded.Ok());
    const lumatrek::ConfigTable<Record>& table = decoded.Value();
    // Repeated keys keep one record each, in the place of the first.
    for (const auto& [key, record] : table.Entries()) {
        const Record* last = nullptr;
        for (const Record& each : records) {
            if (lumatrek::KeyOf(each) == key) last = &each;
        }
        FUZZ_CHECK(last != nullptr);
        FUZZ_CHECK(engine::ToJson(*last) == engine::ToJson(record));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzEngine();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path file = fuzzsupport::Scratch().Path() / "table.csv";
    fuzzsupport::WriteInput(file, data, size);
    lumatrek::ForEachTableRecord([&]<class Record>() {
        CheckExportReader<Record>(text);
        (void)lumatrek::CSVConvertManager::ReadCSVData<Record>(file.string(), true);
        (void)lumatrek::CsvDataTools::ReadCsvData<Record>("table");
    });
    return 0;
}
