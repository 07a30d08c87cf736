// The package index: which packages exist and which packages each one needs loaded first.
//
// Format (the JSON value of the asset "AssetBundleManifest" in the index package):
//   { "packages": { "ui": ["common", "fonts"], "common": ["fonts"], "fonts": [] } }
// Every package is listed with its direct dependencies; each dependency must itself be listed, and the
// graph must have no cycle. Both are checked when the index is read.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Result.h"

namespace engine {

class AssetPackage;

class PackageIndex {
public:
    // The checked index, never null.
    [[nodiscard]] static Result<std::shared_ptr<PackageIndex>> FromJson(const nlohmann::json& value);
    // The index carried by the index package as its asset "AssetBundleManifest".
    [[nodiscard]] static Result<std::shared_ptr<PackageIndex>> FromPackage(const AssetPackage& package);

    [[nodiscard]] std::vector<std::string> PackageNames() const;
    [[nodiscard]] std::vector<std::string> DirectDependencies(std::string_view package) const;
    // Direct and indirect dependencies, each once, every package after the ones it needs.
    [[nodiscard]] std::vector<std::string> AllDependencies(std::string_view package) const;

private:
    void Collect(const std::string& package, std::vector<std::string>& ordered) const;

    std::map<std::string, std::vector<std::string>, std::less<>> direct;
};

}  // namespace engine
