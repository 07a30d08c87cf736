/*
 * Reads a JSON document into a named set of assets that are looked up by name. Load turns a file
 * into JSON and hands it to FromJson, which checks the outer shape only; what each asset holds is
 * left to its user.
 */
#include "engine/resources/AssetPackage.h"

#include "engine/storage/AtomicFile.h"

namespace engine {

Result<std::shared_ptr<AssetPackage>> AssetPackage::Load(const std::filesystem::path& file) {
    const Result<std::string> text = ReadWholeFile(file);
    if (!text) return Failure("the package file cannot be read: " + file.string());
    // With exceptions turned off, bad JSON comes back as a discarded value, which must be tested
    // before use.
    const nlohmann::json document = nlohmann::json::parse(text.Value(), nullptr, false);
    if (document.is_discarded()) return Failure("the package file is not JSON: " + file.string());
    return FromJson(document, file.string());
}

Result<std::shared_ptr<AssetPackage>> AssetPackage::FromJson(const nlohmann::json& document,
                                                             std::string_view origin) {
    // Used only to say in failures where the document came from.
    const std::string where(origin);
    if (!document.is_object() || !document.contains("package") || !document["package"].is_string()) {
        return Failure("the package has no name: " + where);
    }
    if (!document.contains("assets") || !document["assets"].is_object()) {
        return Failure("the package has no assets object: " + where);
    }
    auto package = std::make_shared<AssetPackage>();
    package->name = document["package"].get<std::string>();
    // Each value is copied into its own shared pointer, so an asset depends neither on the
    // document nor on the package living on.
    for (const auto& [assetName, value] : document["assets"].items()) {
        package->assets.emplace(assetName, std::make_shared<const nlohmann::json>(value));
    }
    return package;
}

std::shared_ptr<const nlohmann::json> AssetPackage::Asset(std::string_view assetName) const {
    const auto found = assets.find(assetName);
    return found != assets.end() ? found->second : nullptr;
}

std::vector<std::string> AssetPackage::AssetNames() const {
    std::vector<std::string> names;
    names.reserve(assets.size());
    for (const auto& [assetName, value] : assets) names.push_back(assetName);
    return names;
}

}  // namespace engine
