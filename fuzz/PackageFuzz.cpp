// Asset package files and the package index they may carry, as downloaded: any bytes give a package
// or an error; a package's assets are all found by name, and an index that was read orders every
// package's dependencies before the package needing them, with no repeats.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/resources/AssetPackage.h"
#include "engine/resources/PackageIndex.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzFiles.h"

namespace {

void CheckIndex(const engine::PackageIndex& index) {
    for (const std::string& package : index.PackageNames()) {
        const std::vector<std::string> all = index.AllDependencies(package);
        FUZZ_CHECK(std::set<std::string>(all.begin(), all.end()).size() == all.size());
        for (size_t i = 0; i < all.size(); ++i) {
            for (const std::string& needed : index.DirectDependencies(all[i])) {
                const auto at = std::find(all.begin(), all.end(), needed);
                FUZZ_CHECK(at != all.end() && at < all.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path file = fuzzsupport::Scratch().Path() / "ui";
    fuzzsupport::WriteInput(file, data, size);
    const engine::Result<std::shared_ptr<engine::AssetPackage>> package = engine::AssetPackage::Load(file);
    if (package) {
        for (const std::string& name : package.Value()->AssetNames()) {
            FUZZ_CHECK(package.Value()->Asset(name) != nullptr);
        }
        if (const auto index = engine::PackageIndex::FromPackage(*package.Value()))
            CheckIndex(*index.Value());
    } else {
        FUZZ_CHECK(!package.Error().empty());
    }
    const nlohmann::json document = nlohmann::json::parse(
        reinterpret_cast<const char*>(data), reinterpret_cast<const char*>(data) + size, nullptr, false);
    if (!document.is_discarded()) {
        if (const auto index = engine::PackageIndex::FromJson(document)) CheckIndex(*index.Value());
    }
    return 0;
}
