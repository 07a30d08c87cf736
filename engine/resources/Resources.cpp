/*
 * Maps resource paths to files below one root folder and reads, parses or lists them. LoadJson
 * builds on LoadBytes, which builds on Exists and FileOf, and only LoadJson keeps its results. The
 * cache is keyed by resource path without the root, so it is valid for one root only.
 */
#include "engine/resources/Resources.h"

#include <algorithm>

#include "engine/storage/AtomicFile.h"

namespace engine {

namespace {

// Resource paths never climb out of the resources folder.
bool StaysInside(std::string_view path) {
    // Two dots are refused anywhere in the path, so a name such as "a..b" is turned away too.
    return path.find("..") == std::string_view::npos;
}

}  // namespace

void Resources::SetRoot(std::filesystem::path folder) {
    root = std::move(folder);
    // The same path may name another file under the new root. Values already handed out live on
    // with their holders.
    jsonCache.clear();
}

std::filesystem::path Resources::FileOf(std::string_view path, std::string_view extension) const {
    std::filesystem::path file = root / std::filesystem::path(std::string(path));
    // Appended rather than replaced, so a dot in the name survives: "Panel/v1.2" becomes
    // "Panel/v1.2.json".
    file += ".";
    file += std::string(extension);
    return file;
}

bool Resources::Exists(std::string_view path, std::string_view extension) const {
    if (!StaysInside(path)) return false;
    // Taking an error code makes a file system error count as "not there" instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(FileOf(path, extension), error);
}

Result<std::string> Resources::LoadBytes(std::string_view path, std::string_view extension) const {
    if (!StaysInside(path))
        return Failure("a resource path may not climb out of the resources: " + std::string(path));
    if (!Exists(path, extension))
        return Failure("the resource is missing: " + FileOf(path, extension).string());
    return ReadWholeFile(FileOf(path, extension));
}

Result<std::shared_ptr<const nlohmann::json>> Resources::LoadJson(std::string_view path) {
    // Only resources that loaded and parsed are in the cache, so a hit needs no further check, and
    // a failed one is tried again.
    if (const auto cached = jsonCache.find(path); cached != jsonCache.end()) return cached->second;
    const Result<std::string> bytes = LoadBytes(path, "json");
    if (!bytes) return Failure(bytes.Error());
    // The last argument lets the parser skip comments in resource files; the one before it turns
    // exceptions off.
    nlohmann::json parsed = nlohmann::json::parse(bytes.Value(), nullptr, false, true);
    if (parsed.is_discarded())
        return Failure("the resource is not valid JSON: " + FileOf(path, "json").string());
    auto shared = std::make_shared<const nlohmann::json>(std::move(parsed));
    jsonCache.emplace(std::string(path), shared);
    return shared;
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) const {
    std::vector<std::string> paths;
    if (folder.find("..") != std::string_view::npos) return paths;
    const std::filesystem::path dir = root / std::filesystem::path(std::string(folder));
    std::error_code error;
    if (!std::filesystem::is_directory(dir, error)) return paths;
    // The extension of a path includes its dot, so the wanted one needs it too.
    const std::string wanted = "." + std::string(extension);
    for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
        if (!entry.is_regular_file() || entry.path().extension() != wanted) continue;
        std::string resource(folder);
        // "Panel" and "Panel/" both give "Panel/SongItem"; an empty folder gives plain "SongItem".
        if (!resource.empty() && resource.back() != '/') resource += '/';
        resource += entry.path().stem().string();
        paths.push_back(std::move(resource));
    }
    // The file system returns entries in no set order; sorting makes the result repeatable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace engine
