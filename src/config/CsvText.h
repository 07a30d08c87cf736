// Where the CSV readers take their text from: a file on disk, or a built-in text resource ("<path>.csv"
// below the resource folder). Nothing, with an error line, when it cannot be read.
#pragma once

#include <optional>
#include <string>

namespace lumatrek {

[[nodiscard]] std::optional<std::string> ReadCsvText(const std::string& path, bool isFilePath);

}  // namespace lumatrek
