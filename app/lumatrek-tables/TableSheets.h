// The two jobs of the table tool, for any of the five sheets: CSV to an enciphered table file, and a
// table file to one JSON object per record in file order.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <span>
#include <string>

#include "engine/Result.h"

namespace lumatrek {

// Fails for an unknown sheet, unreadable input or a bad CSV.
[[nodiscard]] engine::Result<void> EncodeSheet(const std::string& sheet, const std::filesystem::path& csvFile,
                                               const std::filesystem::path& bytesFile);
// Fails for an unknown sheet, a file that does not decipher, fails its check record or does not decode, or
// text that is not UTF-8 (every record is still written, such text with replacement characters).
[[nodiscard]] engine::Result<void> DumpSheet(const std::string& sheet, const std::filesystem::path& bytesFile,
                                             std::ostream& out);
// The same for the bytes of a table file; `origin` names them in the failure.
[[nodiscard]] engine::Result<void> DumpTable(const std::string& sheet, std::span<const uint8_t> cipher,
                                             const std::string& origin, std::ostream& out);

}  // namespace lumatrek
