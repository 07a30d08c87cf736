#include "app/lumatrek-tables/TableSheets.h"

#include <ostream>

#include "engine/reflect/JsonFields.h"
#include "engine/storage/AtomicFile.h"
#include "src/config/TableCsv.h"
#include "src/config/TableFile.h"
#include "src/config/TableRecords.h"

namespace lumatrek {

namespace {

// Calls job.template operator()<Record>() for the record class of `sheet`; false when there is none.
template <class Job>
bool WithSheet(const std::string& sheet, Job&& job, std::string& error) {
    bool known = false;
    bool ok = false;
    ForEachTableRecord([&]<class Record>() {
        if (known || sheet != Record::excelInfo.Sheet) return;
        known = true;
        ok = job.template operator()<Record>();
    });
    if (!known) error = "unknown sheet \"" + sheet + "\" (song, player, scene, color or language)";
    return ok;
}

}  // namespace

bool EncodeSheet(const std::string& sheet, const std::filesystem::path& csvFile,
                 const std::filesystem::path& bytesFile, std::string& error) {
    return WithSheet(
        sheet,
        [&]<class Record>() {
            const engine::Result<std::string> text = engine::ReadWholeFile(csvFile);
            if (!text) {
                error = "cannot read " + csvFile.string();
                return false;
            }
            const engine::Result<std::vector<Record>> records = ReadTableCsv<Record>(text.Value());
            if (!records) {
                error = csvFile.string() + ": " + records.Error();
                return false;
            }
            const engine::Result<std::vector<uint8_t>> file = MakeTableFile(records.Value());
            if (!file) {
                error = csvFile.string() + ": " + file.Error();
                return false;
            }
            const std::vector<uint8_t>& cipher = file.Value();
            if (!bytesFile.parent_path().empty() && !engine::CreateFolders(bytesFile.parent_path()).Ok()) {
                error = "cannot make the folder of " + bytesFile.string();
                return false;
            }
            if (!engine::WriteFileAtomically(bytesFile, std::string(cipher.begin(), cipher.end())).Ok()) {
                error = "cannot write " + bytesFile.string();
                return false;
            }
            return true;
        },
        error);
}

bool DumpTable(const std::string& sheet, std::span<const uint8_t> cipher, const std::string& origin,
               std::ostream& out, std::string& error) {
    return WithSheet(
        sheet,
        [&]<class Record>() {
            const engine::Result<ConfigTable<Record>> table = OpenTableFile<Record>(cipher);
            if (!table) {
                error = origin + ": " + table.Error();
                return false;
            }
            // Damaged text is shown with replacement characters, and named once every record is out.
            for (const auto& [key, record] : table.Value().Entries()) {
                out << engine::ToJson(record).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                    << '\n';
            }
            const std::string damaged = NonUtf8Fields(table.Value());
            if (!damaged.empty()) {
                error = origin + ": " + damaged;
                return false;
            }
            return true;
        },
        error);
}

bool DumpSheet(const std::string& sheet, const std::filesystem::path& bytesFile, std::ostream& out,
               std::string& error) {
    const engine::Result<std::string> file = engine::ReadWholeFile(bytesFile);
    if (!file) {
        error = "cannot read " + bytesFile.string();
        return false;
    }
    const std::string& bytes = file.Value();
    return DumpTable(sheet, std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
                     bytesFile.string(), out, error);
}

}  // namespace lumatrek
