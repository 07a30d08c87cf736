// The player's own songs: MP3 files from the player's disk, decoded, analysed and turned into a level by the
// same code as the catalogue's, then kept in the data folder ("AddedSongs/": the MP3 copy, its level and an
// index) and registered into the song table, the level asset and the audio paths so they play like any song.
// The song table's service loads the library when it starts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Result.h"
#include "src/core/BusMessages.h"
#include "src/core/Singleton.h"

namespace lumatrek {

struct AddedSong {
    // From AddedSongs::FirstId up, never reused after a removal.
    int32_t id = 0;
    // --name, else the MP3's title tag, else the file name without its extension.
    std::string name;
    float seconds = 0.0f;
    // "Easy", "Normal" or "Hard", as the song table writes them; from the onsets per second.
    std::string level;
    // The run speed, from the tempo, in the table's range.
    int32_t speed = 0;
    // SHA-256 of the MP3 file as it was added, in hexadecimal, so the same file is not added twice; empty
    // for songs stored before the library kept it.
    std::string sha256;
    // The tempo the analyser heard, in beats per minute; 0 for songs stored before it was kept.
    float bpm = 0.0f;
};

// How an add's answer tells the song's difficulty and tempo: "Normal, 120 bpm" (the level alone without a
// tempo).
[[nodiscard]] std::string LevelAndTempo(const std::string& level, float bpm);

class AddedSongJob;

class AddedSongs final : public Singleton<AddedSongs> {
public:
    ~AddedSongs() override;

    // No table id comes near it.
    static constexpr int32_t FirstId = 100000;
    // Broadcast (MessageManager, no arguments) after an add finished or failed, and after a removal.
    static constexpr BusMessage<> ChangedMessage = BusMessages::OnHandleAddedSongs;
    // The shortest and longest song taken, in seconds.
    static constexpr float MinSeconds = 10.0f;
    static constexpr float MaxSeconds = 20.0f * 60.0f;
    // The cover sprite of every added song, in the atlas "SongIcon".
    static constexpr std::string_view IconName = "Added";

    // The folder of the added songs: persistent data + "AddedSongs/".
    [[nodiscard]] static std::filesystem::path Folder();

    // Reads the index, clears what an unfinished add left (files the index does not name, stale
    // temporaries), and registers every song. A damaged index is reported and nothing is deleted; no
    // index means no songs.
    engine::Result<void> Load();
    // Starts adding `mp3` in slices on the frame ticks (decode, analyse, build the level, store). Refused at
    // once (with the reason) while another add runs, when the file cannot be read or is no MP3, or when the
    // same file is already one of the songs.
    engine::Result<void> BeginAdd(const std::filesystem::path& mp3, std::string name = {});
    [[nodiscard]] bool IsAdding() const { return job != nullptr; }
    // 0..1 of the running add; 1 when none runs.
    [[nodiscard]] float AddProgress() const;
    // The language table's id of a short label of what the running add does now; 0 when none.
    [[nodiscard]] int32_t AddStage() const;
    // How the last finished add ended: the song, or the reason it was refused.
    [[nodiscard]] const std::optional<engine::Result<AddedSong>>& LastOutcome() const { return lastOutcome; }
    // Runs a whole add at once (command line, driver); `progress` hears 0..1 along the way.
    engine::Result<AddedSong> AddNow(const std::filesystem::path& mp3, std::string name,
                                     const std::function<void(float)>& progress = {});
    // Takes the song out of the index first, then deletes its files and unregisters it.
    engine::Result<void> Remove(int32_t id);

    [[nodiscard]] const std::vector<AddedSong>& Songs() const { return songs; }
    [[nodiscard]] bool Contains(int32_t id) const;
    // The id the next added song gets.
    [[nodiscard]] int32_t NextId() const { return nextId; }

    // The frame-tick step of a running add; registered only while one runs.
    void OnUpdaten();
    // The frame-tick step that notices, once a second of real time, when another game process (the command
    // line) has changed the index, and then takes the songs it lists; registered by Load.
    void WatchIndex();
    // Drops a running add (nothing of it is stored before its end) and forgets the songs' registration.
    void Dispose() override;

protected:
    void Init() override;

private:
    friend class Singleton<AddedSongs>;
    AddedSongs();

    // Why no add may start now, if so.
    [[nodiscard]] engine::Result<void> CanAdd() const;
    // An add of `mp3` ready to run, or why its file cannot be taken.
    [[nodiscard]] engine::Result<std::unique_ptr<AddedSongJob>> NewJob(const std::filesystem::path& mp3,
                                                                       std::string name) const;
    // Stores the finished job's song (MP3, level, then the index); the song or why it was not stored.
    engine::Result<AddedSong> Store(const AddedSongJob& finished);
    [[nodiscard]] engine::Result<void> WriteIndex(const std::vector<AddedSong>& listed, int32_t next);
    // Takes the songs of an index another process wrote: registers and publishes them, and drops the
    // songs gone from the save's favourites and last song.
    void TakeChangedIndex(std::vector<AddedSong> listed, int32_t next);
    // What the folder's index file is now, to tell a change by another process from this one's own.
    [[nodiscard]] static std::string IndexStamp();
    // Takes `listed` as the songs: registers the new ones whose MP3 and level are sound (the level read
    // back from its file), unregisters those gone.
    void Adopt(std::vector<AddedSong> listed);
    void Unregister(int32_t id) const;
    // Hands the playable songs to the song table (the newest first).
    void PublishToTable() const;
    // Keeps the outcome, tells the player when the add came from the window, and tells the listeners.
    void EndAdd(engine::Result<AddedSong> outcome, const std::filesystem::path& source, bool fromWindow);
    // Tells the player why the add of `source` failed, in the shown language.
    static void ShowRefusal(const std::string& error, const std::filesystem::path& source);

    std::vector<AddedSong> songs;
    // The songs whose MP3 and level are sound, registered into the table, the levels and the audio paths.
    std::set<int32_t> playable;
    int32_t nextId = FirstId;
    // The index could not be read: nothing is added or removed over it.
    bool damaged = false;
    std::unique_ptr<AddedSongJob> job;
    std::optional<engine::Result<AddedSong>> lastOutcome;
    // The index file as this process last read or wrote it, and when WatchIndex looks next.
    std::string indexStamp;
    float nextIndexLook = 0.0f;
    bool watching = false;
};

}  // namespace lumatrek
