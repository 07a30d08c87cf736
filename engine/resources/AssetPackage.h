// An asset package: one file that bundles named assets (object templates and other stored JSON assets)
// so they can be shipped or downloaded together.
//
// File format (UTF-8 JSON):
//   {
//     "package": "ui",                        the package's name, equal to its file name
//     "assets": {                             asset name -> the asset's JSON value
//       "LoadingPanel": { ...an object template, format of engine/resources/Templates.h... },
//       "PoolConfig":   { ...any stored asset... }
//     }
//   }
// Dependencies between packages are not stored in the packages but in the package index
// (engine/resources/PackageIndex.h), which itself ships as a package holding one asset,
// "AssetBundleManifest".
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

class AssetPackage {
public:
    // Reads and checks the whole file at once; the package is never null.
    [[nodiscard]] static Result<std::shared_ptr<AssetPackage>> Load(const std::filesystem::path& file);
    [[nodiscard]] static Result<std::shared_ptr<AssetPackage>> FromJson(const nlohmann::json& document,
                                                                        std::string_view origin);

    [[nodiscard]] const std::string& Name() const { return name; }
    // The asset, or nullptr when the package has none of that name. It stays valid after the package
    // is dropped, as long as the caller keeps it.
    [[nodiscard]] std::shared_ptr<const nlohmann::json> Asset(std::string_view assetName) const;
    [[nodiscard]] std::vector<std::string> AssetNames() const;

private:
    std::string name;
    std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> assets;
};

}  // namespace engine
