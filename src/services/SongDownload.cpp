#include "src/services/SongDownload.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/storage/AtomicFile.h"
#include "src/config/ConfigData.h"
#include "src/config/SongCatalogue.h"
#include "src/core/AppConstant.h"
#include "src/core/AssetBundleManager.h"

namespace lumatrek {

namespace {

constexpr std::string_view filePrefix = "file://";
constexpr std::string_view defaultServer = "https://songs.lumatrek.example";
// A damaged cached song is downloaded again this many times before the failure is reported.
constexpr int maxSongReloads = 1;

engine::Log& GameLog() {
    return engine::Engine::Current().GetLog();
}

std::string WithId(std::string pattern, int32_t songId) {
    const size_t at = pattern.find("{0}");
    if (at != std::string::npos) pattern.replace(at, 3, std::to_string(songId));
    return pattern;
}

}  // namespace

std::string SongDownload::SongServerAddress(int32_t songId) {
    const std::string base =
        engine::Engine::Current().GetSettings().GetString("song.serverBaseAddress", defaultServer);
    return base + WithId("/lumatrek/{0}.mp3", songId);
}

std::string SongDownload::SongCachePath(int32_t songId) {
    return WithId(AppConstant::ApplicationPersistentPath(), songId);
}

std::string SongDownload::BuiltInSongPath(int32_t songId) {
    return WithId(AppConstant::StreamingAssets(), songId);
}

void SongDownload::DownLoadSong(int32_t songId, const ClipCallBack& callBack, const FloatCallBack& progress,
                                const StringCallBack& fail) {
    Attempt(songId, callBack, progress, fail, 0);
}

void SongDownload::Attempt(int32_t songId, const ClipCallBack& callBack, const FloatCallBack& progress,
                           const StringCallBack& fail, int reloads) {
    // An added song is read from the player's file and never downloaded.
    const SongCatalogue::AddedSongFiles* added = SongCatalogue::Instance().AddedFiles(songId);
    const bool builtIn = added != nullptr || ConfigData::Instance().InLocal(songId);
    const std::string path = added != nullptr ? std::string() : SongCachePath(songId);
    std::string address;
    if (added != nullptr) {
        address = std::string(filePrefix) + added->audioPath;
    } else if (builtIn) {
        address = BuiltInSongPath(songId);
    } else if (!std::filesystem::exists(path)) {
        // The operation has logged the library's reason; the player hears the game's own words.
        AssetBundleManager::Instance().HttpSend<std::vector<uint8_t>>(
            SongServerAddress(songId),
            [songId, callBack, progress, fail, reloads](const std::vector<uint8_t>& bytes) {
                StoreDownloaded(songId, bytes, callBack, progress, fail, reloads);
            },
            progress,
            [fail](const std::string&) {
                if (fail) fail(ConfigData::Instance().GetLanguage(NetworkFailureTip));
            });
        return;
    } else {
        address = std::string(filePrefix) + path;
    }
    AssetBundleManager::Instance().DownLoadAsset<std::shared_ptr<engine::AudioClip>>(
        address,
        [songId, address, builtIn, callBack, progress, fail,
         reloads](const std::shared_ptr<engine::AudioClip>& clip) {
            CheckClip(songId, address, builtIn, clip, callBack, progress, fail, reloads);
        },
        progress,
        [fail](const std::string&) {
            if (fail) fail(ConfigData::Instance().GetLanguage(SongFailureTip));
        });
}

void SongDownload::StoreDownloaded(int32_t songId, const std::vector<uint8_t>& bytes,
                                   const ClipCallBack& callBack, const FloatCallBack& progress,
                                   const StringCallBack& fail, int reloads) {
    const std::string path = SongCachePath(songId);
    engine::RemoveStaleTemporaries(std::filesystem::path(path).parent_path());
    // Written beside the cache file and renamed over it only when complete: the cache never holds a torn
    // song.
    const engine::Result<void> written = engine::WriteFileAtomically(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!written) {
        const std::string text = "the song cannot be stored: " + written.Error();
        GameLog().Error(text);
        if (fail) fail(ConfigData::Instance().GetLanguage(SongFailureTip));
        return;
    }
    Attempt(songId, callBack, progress, fail, reloads);
}

void SongDownload::CheckClip(int32_t songId, const std::string& address, bool builtIn,
                             const std::shared_ptr<engine::AudioClip>& clip, const ClipCallBack& callBack,
                             const FloatCallBack& progress, const StringCallBack& fail, int reloads) {
    if (clip && !clip->IsDestroyed()) {
        if (callBack) callBack(clip);
        return;
    }
    AssetBundleManager::Instance().Uncache(address);
    if (clip) {
        // Destroyed since it was cached: the file itself is fine, read it again.
        Attempt(songId, callBack, progress, fail, reloads);
        return;
    }
    if (!builtIn) {
        // Left in place it would be read, and fail, on every later attempt; it is downloaded again a few
        // times.
        std::error_code ignored;
        std::filesystem::remove(SongCachePath(songId), ignored);
        if (reloads < maxSongReloads) {
            Attempt(songId, callBack, progress, fail, reloads + 1);
            return;
        }
    }
    GameLog().Error("the song file is damaged: " + std::to_string(songId));
    if (fail) fail(ConfigData::Instance().GetLanguage(SongFailureTip));
}

void SongDownload::ForgetAddedSong(int32_t songId) {
    const SongCatalogue::AddedSongFiles* added = SongCatalogue::Instance().AddedFiles(songId);
    if (added == nullptr) return;
    // The hub's shared operation holds the decoded clip; without it the clip goes with its last user.
    AssetBundleManager::Instance().Uncache(std::string(filePrefix) + added->audioPath);
}

}  // namespace lumatrek
