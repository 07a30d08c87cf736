// Where a song's MP3 is read from: the player's own file for an added song, the game's files for a built-in
// one, else the song cache, filled from the song server first. The requests run on the request hub; a
// failure reaches the caller in the player's words and its reason goes to the log.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/config/TextIds.h"
#include "src/core/CallBack.h"

namespace lumatrek {

class SongDownload {
public:
    // What a song's failure tells the player: the server could not give it, or its file could not be
    // stored, read or decoded.
    static constexpr int32_t NetworkFailureTip = TextId::NetworkProblem;
    static constexpr int32_t SongFailureTip = TextId::SongLoadFailed;

    // Tells `callBack` the song's audio clip or `fail` one of the two failure texts above (the caller shows
    // it); `progress` hears every tick while a request for it runs.
    static void DownLoadSong(int32_t songId, const ClipCallBack& callBack, const FloatCallBack& progress,
                             const StringCallBack& fail);
    // Lets go of the added song's decoded clip; call it while the catalogue still knows the song's file.
    static void ForgetAddedSong(int32_t songId);

    // Address of a song on the server: setting "song.serverBaseAddress" + "/lumatrek/{0}.mp3".
    [[nodiscard]] static std::string SongServerAddress(int32_t songId);
    // Where a downloaded song lies; makes the song folder when missing.
    [[nodiscard]] static std::string SongCachePath(int32_t songId);
    [[nodiscard]] static std::string BuiltInSongPath(int32_t songId);

private:
    static void Attempt(int32_t songId, const ClipCallBack& callBack, const FloatCallBack& progress,
                        const StringCallBack& fail, int reloads);
    static void StoreDownloaded(int32_t songId, const std::vector<uint8_t>& bytes,
                                const ClipCallBack& callBack, const FloatCallBack& progress,
                                const StringCallBack& fail, int reloads);
    static void CheckClip(int32_t songId, const std::string& address, bool builtIn,
                          const std::shared_ptr<engine::AudioClip>& clip, const ClipCallBack& callBack,
                          const FloatCallBack& progress, const StringCallBack& fail, int reloads);
};

}  // namespace lumatrek
