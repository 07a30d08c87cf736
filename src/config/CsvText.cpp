/*
 * Reads a whole CSV text from disk or from the resources, logging a failed read here so that
 * callers only have to test for an empty optional.
 */
#include "src/config/CsvText.h"

#include "engine/Engine.h"
#include "engine/storage/AtomicFile.h"

namespace lumatrek {

std::optional<std::string> ReadCsvText(const std::string& path, bool isFilePath) {
    engine::Engine& engine = engine::Engine::Current();
    engine::Result<std::string> text =
        isFilePath ? engine::ReadWholeFile(path) : engine.GetResources().LoadBytes(path, "csv");
    if (!text) {
        engine.GetLog().Error("the csv text cannot be read: " + path);
        return std::nullopt;
    }
    return std::move(text).Value();
}

}  // namespace lumatrek
