// The kinds of result a request can be asked for and the value each one gives: a request's kind follows
// from the type its listener takes, so a listener always gets the value it was written for.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "src/core/Delegate.h"

namespace engine {
class AssetPackage;
class AudioClip;
class PackageIndex;
}  // namespace engine

namespace lumatrek {

enum class AssetObjectType {
    AudioClip,            // decoded from MP3; empty when undecodable
    Bytes,                // the body as it came
    Text,                 // the body as text
    AssetBundle,          // an asset package
    AssetBundleManifest,  // the package index, the "AssetBundleManifest" of a package
};

// A request's result: nothing yet, or the value of its kind, in the order of the kinds above.
using AssetObject =
    std::variant<std::monostate, std::shared_ptr<engine::AudioClip>, std::vector<uint8_t>, std::string,
                 std::shared_ptr<engine::AssetPackage>, std::shared_ptr<engine::PackageIndex>>;
using AssetObjectCallBack = Delegate<const AssetObject&>;

// A listener told the value of one kind.
template <class T>
using AssetCallBack = Delegate<const T&>;

// The kind whose value has type T; no other type names one.
template <class T>
inline constexpr AssetObjectType AssetKindOf = [] {
    if constexpr (std::same_as<T, std::shared_ptr<engine::AudioClip>>) {
        return AssetObjectType::AudioClip;
    } else if constexpr (std::same_as<T, std::vector<uint8_t>>) {
        return AssetObjectType::Bytes;
    } else if constexpr (std::same_as<T, std::string>) {
        return AssetObjectType::Text;
    } else if constexpr (std::same_as<T, std::shared_ptr<engine::AssetPackage>>) {
        return AssetObjectType::AssetBundle;
    } else {
        static_assert(std::same_as<T, std::shared_ptr<engine::PackageIndex>>, "no request gives this type");
        return AssetObjectType::AssetBundleManifest;
    }
}();

// `listener` as a listener of whole results (empty when it is), told the value of T.
template <class T>
[[nodiscard]] AssetObjectCallBack TakingResult(const AssetCallBack<T>& listener) {
    if (!listener) return {};
    return [listener](const AssetObject& result) { listener(std::get<T>(result)); };
}

}  // namespace lumatrek
