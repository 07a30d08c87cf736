// The kinds of result a request can be asked for, and the type each one carries in its std::any.
#pragma once

namespace lumatrek {

enum class AssetObjectType {
    AudioClip,            // std::shared_ptr<engine::AudioClip>, decoded from MP3; empty when undecodable
    Bytes,                // std::vector<uint8_t>
    Text,                 // std::string
    AssetBundle,          // std::shared_ptr<engine::AssetPackage>
    AssetBundleManifest,  // std::shared_ptr<engine::PackageIndex>, the "AssetBundleManifest" of a package
};

}  // namespace lumatrek
