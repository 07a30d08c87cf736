/*
 * Runs the game's downloads and keeps loaded asset packages. Every request enters httpList through
 * Start and is advanced by OnUpdaten, which Init registers for the update tick; until that tick
 * nothing is delivered. assetDic remembers operations by address so that repeated requests share
 * one download, and ForgetUnfinished takes out those that ended without a result. Packages come
 * from local files through LoadAssetBundle, which brings in dependencies only once Initialize has
 * read the manifest.
 */
#include "src/core/AssetBundleManager.h"

#include <filesystem>
#include <utility>

#include "engine/Engine.h"
#include "engine/storage/AtomicFile.h"
#include "src/core/AppConstant.h"
#include "src/core/MonoUpdateManager.h"

namespace lumatrek {

namespace {

engine::Log& GameLog() {
    return engine::Engine::Current().GetLog();
}

// A package file downloaded into the persistent data wins over the one the game was built with.
std::string DownloadedOrBuiltIn(const std::string& relative) {
    const std::string downloaded = AppConstant::PersistentDataPath() + relative;
    return std::filesystem::exists(downloaded) ? downloaded : AppConstant::StreamingAsset() + relative;
}

constexpr std::string_view packageFolder = "AssetBundles/Android/";

}  // namespace

void AssetBundleManager::Init() {
    Singleton::Init();
    httpList.clear();
    assetDic.clear();
    assetBundleDic.clear();
    dependencieDic.clear();
    assetUseDic.clear();
    MonoUpdateManager::RegisterUpdate(CallBack::Of<&AssetBundleManager::OnUpdaten>(this));
}

// The order of the tests matters: Android compilers define __linux__ as well, and the narrower
// Apple test must come before the general one.
std::string AssetBundleManager::PlatformFolderName() {
#if defined(__ANDROID__)
    return "Android";
#elif defined(__APPLE__) && defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE
    return "iOS";
#elif defined(_WIN32)
    return "StandaloneWindows";
#elif defined(__APPLE__)
    return "OSX";
#elif defined(__EMSCRIPTEN__)
    return "WebGL";
#elif defined(__linux__)
    return "Linux";
#else
    return "";
#endif
}

void AssetBundleManager::DownLoadResult(const std::string& url, AssetObjectType type,
                                        const AssetObjectCallBack& callBack, const FloatCallBack& progress,
                                        const StringCallBack& fail) {
    if (const auto found = assetDic.find(url); found != assetDic.end()) {
        // The cached operation holds another kind of result, so this request runs on its own. It
        // is not cached, and the first one keeps the entry.
        if (found->second->Kind() != type) {
            Start(url, type, callBack, progress, fail);
            return;
        }
        // A copy of the pointer, not a reference into the map: the callback may call Uncache, and
        // the operation must outlive its entry while its result is being read.
        const std::shared_ptr<AssetBundleLoadOperation> operation = found->second;
        if (operation->HasResult()) {
            if (callBack) callBack(operation->Result());
        } else {
            operation->AddDoneListener(callBack);
        }
        return;
    }
    const std::shared_ptr<AssetBundleLoadOperation> operation = Start(url, type, callBack, progress, fail);
    // Entered after Start without risk of missing the result, because Start only queues the
    // operation and listeners run from OnUpdaten.
    assetDic[url] = operation;
}

// An operation started by a listener during a tick gets its first Update in the next one, since
// OnUpdaten walks a copy of the list.
std::shared_ptr<AssetBundleLoadOperation> AssetBundleManager::Start(const std::string& url,
                                                                    AssetObjectType type,
                                                                    const AssetObjectCallBack& callBack,
                                                                    const FloatCallBack& progress,
                                                                    const StringCallBack& fail) {
    auto operation = std::make_shared<AssetBundleLoadOperation>(url, type, callBack, progress, fail);
    httpList.push_back(operation);
    return operation;
}

void AssetBundleManager::DownLoadRemoteFile(const std::string& url, const CallBack& doneCallBack,
                                            const FloatCallBack& progress, const StringCallBack& fail) {
    // Only the last part of the address names the file, so no address can write outside the folder.
    const std::string name =
        std::filesystem::path(url.substr(0, url.find_first_of("?#"))).filename().string();
    // The query and fragment are cut first, so "pkg/a.bin?v=2" is saved as "a.bin". An address
    // ending in a slash leaves an empty name, and the dot names would mean a folder, not a file.
    if (name.empty() || name == "." || name == "..") {
        GameLog().Error("the url names no file" + url);
        if (fail) fail("the url names no file" + url);
        return;
    }
    HttpSend<std::vector<uint8_t>>(
        url,
        [name, doneCallBack, fail](const std::vector<uint8_t>& bytes) {
            const std::filesystem::path folder = AppConstant::PersistentDataPath() + "TempFile/";
            engine::Result<void> written = engine::CreateFolders(folder);
            if (written) {
                // A missing old copy is no error, and a removal that fails does not stop the
                // write.
                std::error_code ignored;
                std::filesystem::remove(folder / name, ignored);
                // The length is passed along with the pointer, so zero bytes inside the file do
                // not cut it short.
                written = engine::WriteFileAtomically(
                    folder / name,
                    std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
            }
            // Covers both steps: written holds the folder's error if that failed, otherwise the
            // outcome of the write.
            if (!written) {
                GameLog().Error(written.Error());
                if (fail) fail(written.Error());
                return;
            }
            if (doneCallBack) doneCallBack();
        },
        progress, fail);
}

// Drops only the cache entry. A request still running stays in httpList and delivers to its
// listeners, while the next DownLoadResult for the address starts a new one.
void AssetBundleManager::Uncache(const std::string& url) {
    assetDic.erase(url);
}

void AssetBundleManager::OnUpdaten() {
    // Listeners may start or cancel operations: walk a copy, then drop the finished ones.
    const std::vector<std::shared_ptr<AssetBundleLoadOperation>> running = httpList;
    std::vector<std::shared_ptr<AssetBundleLoadOperation>> finished;
    // Walks from the newest operation to the oldest. One that a listener disposed earlier in this
    // tick is still in the copy, but its Update returns at once.
    for (auto each = running.rbegin(); each != running.rend(); ++each) {
        const std::shared_ptr<AssetBundleLoadOperation>& operation = *each;
        operation->Update();
        if (!operation->IsDone()) continue;
        operation->Dispose();
        finished.push_back(operation);
    }
    for (const std::shared_ptr<AssetBundleLoadOperation>& operation : finished) {
        // Removes by pointer, so it does no harm if a listener has already emptied the list.
        std::erase(httpList, operation);
        ForgetUnfinished(operation);
    }
}

// An entry that ended without a result would take later requests for its address as listeners and
// never call them, so it is removed and the next request starts afresh.
void AssetBundleManager::ForgetUnfinished(const std::shared_ptr<AssetBundleLoadOperation>& operation) {
    if (operation->HasResult()) return;
    const auto entry = assetDic.find(operation->AssetName());
    // The pointers are compared because the entry may belong to another operation. If a Text
    // request is cached and a Bytes request for the same address fails, the Text entry must stay.
    if (entry != assetDic.end() && entry->second == operation) assetDic.erase(entry);
}

void AssetBundleManager::LoadAssetBundle(
    const std::string& assetName, const AssetCallBack<std::shared_ptr<engine::AssetPackage>>& callBack) {
    std::shared_ptr<engine::AssetPackage> package;
    if (const auto found = assetBundleDic.find(assetName); found != assetBundleDic.end()) {
        package = found->second;
    } else {
        engine::Result<std::shared_ptr<engine::AssetPackage>> loaded =
            engine::AssetPackage::Load(DownloadedOrBuiltIn(std::string(packageFolder) + assetName));
        // Nothing is cached on failure, so the next call tries the file again. callBack runs only
        // with a loaded package.
        if (!loaded) {
            GameLog().Error(loaded.Error());
            return;
        }
        if (assetBundleManifest && !dependencieDic.empty()) {
            if (const auto listed = dependencieDic.find(assetName); listed != dependencieDic.end()) {
                // Dependencies are loaded just to fill the cache, hence the empty callback. One
                // that fails is logged, and the package itself is still delivered.
                for (const std::string& dependency : listed->second) LoadAssetBundle(dependency, {});
            }
        }
        package = std::move(loaded).Value();
        assetBundleDic[assetName] = package;
    }
    if (callBack) callBack(package);
}

void AssetBundleManager::Initialize() {
    const std::string platform = PlatformFolderName();
    // The index package bears the name of its folder, so on Android this is
    // "AssetBundles/Android/Android".
    const std::string relative = "AssetBundles/" + platform + "/" + platform;
    const engine::Result<std::shared_ptr<engine::AssetPackage>> loaded =
        engine::AssetPackage::Load(DownloadedOrBuiltIn(relative));
    // Carries a load error into the same result as an index error, so one check below handles
    // both.
    engine::Result<std::shared_ptr<engine::PackageIndex>> read =
        loaded ? engine::PackageIndex::FromPackage(*loaded.Value()) : engine::Failure(loaded.Error());
    if (!read) {
        GameLog().Error("initlize failed the mainfest is none");
        GameLog().Error(read.Error());
        return;
    }
    assetBundleManifest = std::move(read).Value();
    dependencieDic.clear();
    for (const std::string& name : assetBundleManifest->PackageNames()) {
        // Worked out once for each package here, so later loads need only a map lookup.
        dependencieDic[name] = assetBundleManifest->AllDependencies(name);
    }
}

// An unknown name gives the same empty list as a package without dependencies.
std::vector<std::string> AssetBundleManager::Dependencies(const std::string& assetName) const {
    const auto found = dependencieDic.find(assetName);
    return found != dependencieDic.end() ? found->second : std::vector<std::string>{};
}

void AssetBundleManager::DisposeDownRequest() {
    // The list is emptied before any operation is disposed. Disposing is silent: no failure
    // listener hears of the cancelled requests.
    const std::vector<std::shared_ptr<AssetBundleLoadOperation>> running = std::move(httpList);
    httpList.clear();
    for (const std::shared_ptr<AssetBundleLoadOperation>& operation : running) {
        operation->Dispose();
        ForgetUnfinished(operation);
    }
}

int32_t AssetBundleManager::IncreaseAsset(const std::string& assetName) {
    // A name not counted before starts at 0, so its first call returns 1.
    return ++assetUseDic[assetName];
}

int32_t AssetBundleManager::DecreaseAsset(const std::string& assetName) {
    // The entry stays in the map when it reaches 0, and no package is unloaded here; the caller
    // learns the count from the return value.
    return --assetUseDic[assetName];
}

void AssetBundleManager::Dispose() {
    // Release calls no listeners, so the map cannot change during this walk.
    for (const auto& [url, operation] : assetDic) operation->Release();
    assetDic.clear();
    // Reaches the requests that have no cache entry, such as uncached ones. Those released above
    // may be disposed a second time, which has no effect.
    for (const std::shared_ptr<AssetBundleLoadOperation>& operation : httpList) operation->Dispose();
    httpList.clear();
    assetBundleDic.clear();
    dependencieDic.clear();
    assetUseDic.clear();
    assetBundleManifest.reset();
}

}  // namespace lumatrek
