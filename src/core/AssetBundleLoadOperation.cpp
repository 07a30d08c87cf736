/*
 * Carries one web request from its address to a typed result. Each Update polls the request,
 * reports progress and, once the request is done, checks the status and length, converts the body
 * and hands the result to the done listeners. Errors go through Fail, which logs and tells the
 * failure listener. The ended flag is shared by all these paths and keeps a later Update from
 * reporting twice.
 */
#include "src/core/AssetBundleLoadOperation.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/Mp3Stream.h"
#include "engine/resources/AssetPackage.h"
#include "engine/resources/PackageIndex.h"
#include "src/core/WebRequestCert.h"

namespace lumatrek {

namespace {

engine::Log& GameLog() {
    return engine::Engine::Current().GetLog();
}

// Takes the part after the last slash and drops its last extension: "Song/12.mp3" gives "12", and
// "a.b.mp3" gives "a.b".
std::string ClipName(const std::string& url) {
    const size_t slash = url.find_last_of('/');
    const std::string file = slash == std::string::npos ? url : url.substr(slash + 1);
    const size_t dot = file.rfind('.');
    return dot == std::string::npos ? file : file.substr(0, dot);
}

}  // namespace

AssetBundleLoadOperation::AssetBundleLoadOperation(std::string url, AssetObjectType type,
                                                   const AssetObjectCallBack& doneCallBack,
                                                   const FloatCallBack& progressCallBack,
                                                   const StringCallBack& failCallBack)
    : objectType(type),
      doneCallBack(doneCallBack),
      progressCallBack(progressCallBack),
      failCallBack(failCallBack),
      assetName(std::move(url)) {
    if (assetName.empty()) {
        GameLog().Error("the url is null" + assetName);
        return;
    }
    // Uses the member because url was moved from in the initialiser list.
    www = std::make_unique<engine::WebRequest>(assetName, WebRequestCert::Options());
}

void AssetBundleLoadOperation::Update() {
    if (ended) return;
    // No request means the address was empty. The failure is told here and not in the constructor,
    // so the creator already holds the operation when its listener runs.
    if (!www) {
        ended = true;
        if (failCallBack) failCallBack("the url is null");
        return;
    }
    www->Poll();
    if (www->HasError()) {
        Fail(www->Error());
        return;
    }
    if (progressCallBack) progressCallBack(www->Progress());
    if (!www->IsDone()) return;
    ended = true;
    // Anything but 200 is a failed request: the caller must hear of it rather than wait for ever.
    if (www->ResponseCode() != 200) {
        Fail("HTTP " + std::to_string(www->ResponseCode()));
        return;
    }
    // With nobody to receive it, the body is not converted, and HasResult stays false.
    if (!doneCallBack) return;
    engine::Result<AssetObject> result = ReadResult();
    if (!result) {
        Fail(result.Error());
        return;
    }
    // Stored before the listeners run, so one that asks for the same address again finds the
    // result ready. The listeners are called through a copy because one of them may lead to
    // Release, which empties doneCallBack.
    downObject = std::move(result).Value();
    const AssetObjectCallBack listeners = doneCallBack;
    listeners(downObject);
}

engine::Result<AssetObject> AssetBundleLoadOperation::ReadResult() {
    // A negative length means the size was not announced, and the check is skipped. Otherwise 900
    // bytes of an expected 1000 fail here, before any decoder sees a cut-off body.
    const int64_t expected = www->ExpectedBytes();
    if (expected >= 0 && static_cast<int64_t>(www->Body().size()) != expected) {
        return engine::Failure("the download is incomplete: " + std::to_string(www->Body().size()) + " of " +
                               std::to_string(expected) + " bytes");
    }
    switch (objectType) {
        case AssetObjectType::AudioClip: {
            // Measured now, decoded as it plays: a song nobody hears costs no decoding.
            engine::Result<std::shared_ptr<engine::AudioClip>> opened =
                engine::OpenMp3Clip(www->TakeBody(), ClipName(assetName));
            // An undecodable clip is no clip: the song service decides whether to fetch it again.
            if (!opened) {
                GameLog().Warning(opened.Error() + ": " + assetName);
                // A null clip still counts as a result: HasResult is true and the done listeners
                // run, so they must test the pointer.
                return AssetObject(std::shared_ptr<engine::AudioClip>());
            }
            return AssetObject(std::move(opened).Value());
        }
        case AssetObjectType::Bytes: {
            const std::string& body = www->Body();
            return AssetObject(std::vector<uint8_t>(body.begin(), body.end()));
        }
        case AssetObjectType::Text:
            return AssetObject(www->TakeBody());
        case AssetObjectType::AssetBundle:
        case AssetObjectType::AssetBundleManifest: {
            // With exceptions switched off, malformed JSON yields a discarded value instead of
            // throwing.
            const nlohmann::json document = nlohmann::json::parse(www->Body(), nullptr, false);
            const engine::Result<std::shared_ptr<engine::AssetPackage>> loaded =
                engine::AssetPackage::FromJson(document, assetName);
            if (!loaded) return engine::Failure(loaded.Error());
            if (objectType == AssetObjectType::AssetBundle) return AssetObject(loaded.Value());
            // A manifest is itself a package, so it takes the bundle's path first and then has its
            // index read out.
            const engine::Result<std::shared_ptr<engine::PackageIndex>> read =
                engine::PackageIndex::FromPackage(*loaded.Value());
            if (!read) return engine::Failure(read.Error());
            return AssetObject(read.Value());
        }
    }
    return AssetObject();
}

void AssetBundleLoadOperation::Fail(const std::string& text) {
    // Set before the listener runs, so the operation already counts as done if the listener asks.
    ended = true;
    GameLog().Error(text);
    if (failCallBack) failCallBack(text);
}

// For an empty address this stays false until the first Update has told the failure, so the
// operation is not dropped unheard.
bool AssetBundleLoadOperation::IsDone() const {
    if (!www) return ended;
    return ended || www->IsDone();
}

// Keeps downObject and the listeners, so a finished operation can still answer from the cache.
// Calling it again does nothing more.
void AssetBundleLoadOperation::Dispose() {
    if (www) www->Abort();
    www.reset();
    // Done and silent: a tick that still holds it (a listener disposed it during that tick) must not take
    // the missing request for an empty address and report a failure.
    ended = true;
}

// Goes further than Dispose: the result and listeners are dropped too, so the operation can no
// longer answer anyone.
void AssetBundleLoadOperation::Release() {
    Dispose();
    ended = true;
    downObject = std::monostate();
    doneCallBack = {};
    progressCallBack = {};
    failCallBack = {};
}

}  // namespace lumatrek
