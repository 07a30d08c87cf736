// The game's request hub: every file or network fetch runs here and is stepped each frame tick, and asset
// packages load here together with the packages they need. It knows no songs: the song download above it
// decides where a song's MP3 comes from.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/AssetPackage.h"
#include "engine/resources/PackageIndex.h"
#include "src/core/AssetBundleLoadOperation.h"
#include "src/core/AssetObjectType.h"
#include "src/core/CallBack.h"
#include "src/core/Singleton.h"

namespace lumatrek {

class AssetBundleManager final : public Singleton<AssetBundleManager> {
public:
    // One shared operation per address, of the kind whose value `callBack` takes (AssetKindOf): a repeated
    // request joins it, or is answered at once when the result is there; one asking the address for another
    // kind gets a request of its own. Used for the table files (bytes) and songs' audio.
    template <class T>
    void DownLoadAsset(const std::string& url, const AssetCallBack<T>& callBack,
                       const FloatCallBack& progress, const StringCallBack& fail) {
        DownLoadResult(url, AssetKindOf<T>, TakingResult(callBack), progress, fail);
    }
    // A request of its own, not shared.
    template <class T>
    void HttpSend(const std::string& url, const AssetCallBack<T>& callBack, const FloatCallBack& progress,
                  const StringCallBack& fail) {
        Start(url, AssetKindOf<T>, TakingResult(callBack), progress, fail);
    }
    // Downloads into the persistent "TempFile/" folder under the address's file name.
    void DownLoadRemoteFile(const std::string& url, const CallBack& doneCallBack,
                            const FloatCallBack& progress, const StringCallBack& fail);
    // Reads the package from its file at once, with what it depends on when the index is known.
    // `callBack` (may be empty) is told the package before this returns.
    void LoadAssetBundle(const std::string& assetName,
                         const AssetCallBack<std::shared_ptr<engine::AssetPackage>>& callBack);
    // Loads the package index and fills the dependency table.
    void Initialize();
    // Aborts and drops every running operation without telling their listeners.
    void DisposeDownRequest();
    // Drops the shared operation of `url`, so that the next request starts afresh; one still running, or
    // telling its listeners now, finishes for them.
    void Uncache(const std::string& url);
    int32_t IncreaseAsset(const std::string& assetName);
    int32_t DecreaseAsset(const std::string& assetName);
    // Releases every cached operation and empties the cache, the running list, the loaded packages and the
    // package index.
    void Dispose() override;

    // The frame-tick step, registered with the frame dispatcher when the manager is made.
    void OnUpdaten();

    // The package index's folder name for the running platform.
    [[nodiscard]] static std::string PlatformFolderName();

    [[nodiscard]] size_t RunningCount() const { return httpList.size(); }
    [[nodiscard]] bool IsCached(const std::string& url) const { return assetDic.contains(url); }
    [[nodiscard]] bool HasManifest() const { return assetBundleManifest != nullptr; }
    [[nodiscard]] std::vector<std::string> Dependencies(const std::string& assetName) const;

protected:
    void Init() override;

private:
    friend class Singleton<AssetBundleManager>;
    AssetBundleManager() = default;

    void DownLoadResult(const std::string& url, AssetObjectType type, const AssetObjectCallBack& callBack,
                        const FloatCallBack& progress, const StringCallBack& fail);
    std::shared_ptr<AssetBundleLoadOperation> Start(const std::string& url, AssetObjectType type,
                                                    const AssetObjectCallBack& callBack,
                                                    const FloatCallBack& progress,
                                                    const StringCallBack& fail);
    // An entry without result and without running request only holds listeners: drop it, so that a later
    // request starts afresh.
    void ForgetUnfinished(const std::shared_ptr<AssetBundleLoadOperation>& operation);

    std::vector<std::shared_ptr<AssetBundleLoadOperation>> httpList;
    std::map<std::string, std::shared_ptr<AssetBundleLoadOperation>, std::less<>> assetDic;
    std::map<std::string, std::shared_ptr<engine::AssetPackage>, std::less<>> assetBundleDic;
    std::map<std::string, std::vector<std::string>, std::less<>> dependencieDic;
    std::map<std::string, int32_t, std::less<>> assetUseDic;
    std::shared_ptr<engine::PackageIndex> assetBundleManifest;
};

}  // namespace lumatrek
