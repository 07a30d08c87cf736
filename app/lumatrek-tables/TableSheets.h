// The two jobs of the table tool, for any of the five sheets: CSV to an enciphered table file, and a
// table file to one JSON object per record in file order.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <span>
#include <string>

namespace lumatrek {

// False, with the reason in `error`, for an unknown sheet, unreadable input or a bad CSV.
[[nodiscard]] bool EncodeSheet(const std::string& sheet, const std::filesystem::path& csvFile,
                               const std::filesystem::path& bytesFile, std::string& error);
// False, with the reason in `error`, for an unknown sheet, a file that does not decipher, fails its check
// record or does not decode, or text that is not UTF-8 (every record is still written, such text with
// replacement characters).
[[nodiscard]] bool DumpSheet(const std::string& sheet, const std::filesystem::path& bytesFile,
                             std::ostream& out, std::string& error);
// The same for the bytes of a table file; `origin` names them in `error`.
[[nodiscard]] bool DumpTable(const std::string& sheet, std::span<const uint8_t> cipher,
                             const std::string& origin, std::ostream& out, std::string& error);

}  // namespace lumatrek
