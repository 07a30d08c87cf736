#include "app/lumatrek-tables/TableSheets.h"

#include <ostream>
#include <type_traits>

#include "engine/reflect/JsonFields.h"
#include "engine/storage/AtomicFile.h"
#include "engine/text/Utf8.h"
#include "src/config/TableCodec.h"
#include "src/config/TableCsv.h"
#include "src/config/TableRecords.h"
#include "src/core/GameTools.h"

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

// The record's text fields (and entries of text lists, by index) that are not UTF-8.
template <class Record>
std::vector<std::string> BadTextFields(const Record& record) {
    std::vector<std::string> bad;
    engine::ForEachField(record, [&](std::string_view name, const auto& value) {
        using Value = std::remove_cvref_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, std::string>) {
            if (!engine::IsValidUtf8(value)) bad.emplace_back(name);
        } else if constexpr (std::is_same_v<Value, std::vector<std::string>>) {
            for (size_t i = 0; i < value.size(); ++i) {
                if (!engine::IsValidUtf8(value[i]))
                    bad.push_back(std::string(name) + "[" + std::to_string(i) + "]");
            }
        }
    });
    return bad;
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
            std::string problem;
            const std::optional<std::vector<Record>> records = ReadTableCsv<Record>(text.Value(), problem);
            std::optional<std::vector<uint8_t>> stream;
            if (records) stream = EncodeTable(*records, problem);
            if (!stream) {
                error = csvFile.string() + ": " + problem;
                return false;
            }
            const std::vector<uint8_t> cipher = GameTools::Encrypt(*stream);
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
            const std::optional<std::vector<uint8_t>> plain =
                GameTools::Decrypt(std::vector<uint8_t>(cipher.begin(), cipher.end()));
            if (!plain) {
                error = origin + ": does not decipher (wrong key or damaged file)";
                return false;
            }
            std::string problem;
            const std::optional<ConfigTable<Record>> table = DecodeTable<Record>(*plain, problem);
            if (!table) {
                error = origin + ": " + problem;
                return false;
            }
            // Damaged text is shown with replacement characters, and named once every record is out.
            std::string damaged;
            size_t number = 0;
            for (const auto& [key, record] : table->Entries()) {
                ++number;
                out << engine::ToJson(record).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                    << '\n';
                for (const std::string& field : BadTextFields(record)) {
                    damaged +=
                        (damaged.empty() ? "" : ", ") + ("record " + std::to_string(number) + " " + field);
                }
            }
            if (!damaged.empty()) {
                error = origin + ": text that is not UTF-8 in " + damaged;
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
