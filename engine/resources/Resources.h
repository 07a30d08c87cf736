// Built-in resources by resource path: "Panel/SongItem" names <resources folder>/Panel/SongItem.<ext>.
// JSON resources are parsed once and cached.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Result.h"

namespace engine {

class Resources {
public:
    void SetRoot(std::filesystem::path folder);
    [[nodiscard]] const std::filesystem::path& Root() const { return root; }

    // The parsed JSON resource at `path` (never null); fails when it is missing or not valid JSON.
    [[nodiscard]] Result<std::shared_ptr<const nlohmann::json>> LoadJson(std::string_view path);
    [[nodiscard]] Result<std::string> LoadBytes(std::string_view path, std::string_view extension) const;
    [[nodiscard]] bool Exists(std::string_view path, std::string_view extension) const;
    // Resource paths (without extension) of the files with `extension` directly below `folder`, sorted.
    [[nodiscard]] std::vector<std::string> List(std::string_view folder, std::string_view extension) const;
    [[nodiscard]] std::filesystem::path FileOf(std::string_view path, std::string_view extension) const;

private:
    std::filesystem::path root;
    std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> jsonCache;
};

}  // namespace engine
