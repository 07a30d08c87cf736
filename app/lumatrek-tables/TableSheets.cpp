/*
 * Turns a sheet name known only at run time into a record class known at compile time, then runs
 * one templated job for that class. Encoding goes from CSV text through typed records to table
 * bytes on disk, and dumping goes from table bytes to one line of JSON per record. Both directions
 * share the same lookup, and each step's failure ends the job with a message that names the file
 * or origin concerned.
 */
#include "app/lumatrek-tables/TableSheets.h"

#include <ostream>

#include "engine/reflect/JsonFields.h"
#include "engine/storage/AtomicFile.h"
#include "src/config/TableCsv.h"
#include "src/config/TableFile.h"
#include "src/config/TableRecords.h"

namespace lumatrek {

namespace {

// What job.template operator()<Record>() gives for the record class of `sheet`; a failure when there is none.
template <class Job>
engine::Result<void> WithSheet(const std::string& sheet, Job&& job) {
    bool known = false;
    engine::Result<void> done;
    ForEachTableRecord([&]<class Record>() {
        // The walk over the record classes cannot be stopped from in here, so once a sheet has
        // matched, the remaining calls return at once and leave the result alone.
        if (known || sheet != Record::excelInfo.Sheet) return;
        known = true;
        done = job.template operator()<Record>();
    });
    // Tells a name that matched nothing from a job that ran and failed; without it an unknown
    // sheet would return the untouched initial result.
    if (!known)
        return engine::Failure("unknown sheet \"" + sheet + "\" (song, player, scene, color or language)");
    return done;
}

}  // namespace

engine::Result<void> EncodeSheet(const std::string& sheet, const std::filesystem::path& csvFile,
                                 const std::filesystem::path& bytesFile) {
    // The return type is spelled out because the returns mix failures with an empty success value,
    // from which no single type could be deduced.
    return WithSheet(sheet, [&]<class Record>() -> engine::Result<void> {
        const engine::Result<std::string> text = engine::ReadWholeFile(csvFile);
        if (!text) return engine::Failure("cannot read " + csvFile.string());
        const engine::Result<std::vector<Record>> records = ReadTableCsv<Record>(text.Value());
        if (!records) return engine::Failure(csvFile.string() + ": " + records.Error());
        const engine::Result<std::vector<uint8_t>> file = MakeTableFile(records.Value());
        if (!file) return engine::Failure(csvFile.string() + ": " + file.Error());
        const std::vector<uint8_t>& cipher = file.Value();
        // Reached only after the whole CSV has been parsed and enciphered, so bad input creates no
        // folder and replaces no table.
        if (!bytesFile.parent_path().empty() && !engine::CreateFolders(bytesFile.parent_path()).Ok())
            return engine::Failure("cannot make the folder of " + bytesFile.string());
        if (!engine::WriteFileAtomically(bytesFile, std::string(cipher.begin(), cipher.end())).Ok())
            return engine::Failure("cannot write " + bytesFile.string());
        return {};
    });
}

engine::Result<void> DumpTable(const std::string& sheet, std::span<const uint8_t> cipher,
                               const std::string& origin, std::ostream& out) {
    return WithSheet(sheet, [&]<class Record>() -> engine::Result<void> {
        const engine::Result<ConfigTable<Record>> table = OpenTableFile<Record>(cipher);
        if (!table) return engine::Failure(origin + ": " + table.Error());
        // Damaged text is shown with replacement characters, and named once every record is out.
        for (const auto& [key, record] : table.Value().Entries()) {
            // Indent -1 keeps each record on a single line. The default error handler would throw
            // on invalid UTF-8 and cut the dump short.
            out << engine::ToJson(record).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                << '\n';
        }
        const engine::Result<void> text = CheckUtf8Fields(table.Value());
        if (!text) return engine::Failure(origin + ": " + text.Error());
        return {};
    });
}

engine::Result<void> DumpSheet(const std::string& sheet, const std::filesystem::path& bytesFile,
                               std::ostream& out) {
    const engine::Result<std::string> file = engine::ReadWholeFile(bytesFile);
    if (!file) return engine::Failure("cannot read " + bytesFile.string());
    const std::string& bytes = file.Value();
    // The span only views the bytes held by the result above, which has to stay alive until the
    // dump returns.
    return DumpTable(sheet, std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
                     bytesFile.string(), out);
}

}  // namespace lumatrek
