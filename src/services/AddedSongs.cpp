/*
 * Keeps a library of the player's own MP3 songs on disk and makes them playable in the running
 * game. An add goes through CanAdd and NewJob, is worked off by an AddedSongJob either in slices
 * on the frame ticks or in one loop, and ends in Store, which writes the files and then the index.
 * The index file is the truth shared between processes: adding, removing and watching each read it
 * afresh, and what it lists then passes through Adopt, which registers sound songs, and
 * PublishToTable, which hands them to the song table in that order. A damaged index blocks adding
 * and removing until a later Load reads it without error.
 */
#include "src/services/AddedSongs.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/storage/AtomicFile.h"
#include "engine/text/ParseNumber.h"
#include "src/config/ConfigData.h"
#include "src/config/SongCatalogue.h"
#include "src/config/TextIds.h"
#include "src/core/AppConstant.h"
#include "src/core/MessageManager.h"
#include "src/core/MonoUpdateManager.h"
#include "src/core/Sha256.h"
#include "src/core/ShowTip.h"
#include "src/save/UserData.h"
#include "src/save/UserDataManager.h"
#include "src/services/AddRefusals.h"
#include "src/services/AddedSongJob.h"
#include "src/services/SongDownload.h"
#include "src/tools/LevelBuilder.h"
#include "src/tools/RecordCsv.h"

namespace lumatrek {

namespace {

constexpr std::string_view indexName = "index.json";
// Real time a frame tick gives a running add.
constexpr auto kSliceBudget = std::chrono::milliseconds(4);
// A whole add at once reports its progress about this often.
constexpr auto kReportBudget = std::chrono::milliseconds(30);
// How often, in seconds of real time, a running game looks whether another process changed the index.
constexpr float kIndexLookSeconds = 1.0f;
// ParseIndex refuses a whole index over a level outside this list, so whatever LevelOfDensity can
// return to Store has to be spelled here too.
constexpr std::string_view levels[] = {"Easy", "Normal", "Hard"};

engine::Log& GameLog() {
    return engine::Engine::Current().GetLog();
}

// OwnFileId recognises the names made here and in LevelPath; change the naming in all three
// together, or Load no longer finds leftovers.
std::filesystem::path Mp3Path(int32_t id) {
    return AddedSongs::Folder() / (std::to_string(id) + ".mp3");
}

std::filesystem::path LevelPath(int32_t id) {
    return AddedSongs::Folder() / (std::to_string(id) + ".csv");
}

// A file that is missing or cannot be deleted is no failure for the callers: a leftover that the
// index does not name is tried again by the next Load.
void RemoveQuietly(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

// "3:45".
std::string LengthText(float seconds) {
    // Rounded before it is split, so the seconds never show as 60: 59.6 becomes 60 and reads
    // "1:00", and 225.4 becomes 225 and reads "3:45".
    const int whole = static_cast<int>(seconds + 0.5f);
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d", whole / 60, whole % 60);
    return text;
}

// The id of one of the library's own files ("100003.mp3", "100003.csv"), or nothing.
std::optional<int32_t> OwnFileId(const std::filesystem::path& file) {
    // The index and the lock file fail this test, and a numbered file below FirstId fails the last
    // one, so Load's clearing passes them over.
    const std::string extension = file.extension().string();
    if (extension != ".mp3" && extension != ".csv") return std::nullopt;
    const std::optional<int32_t> id = engine::ParseNumber<int32_t>(file.stem().string());
    if (!id || *id < AddedSongs::FirstId) return std::nullopt;
    return id;
}

nlohmann::json ToJson(const AddedSong& song) {
    nlohmann::json entry{{"id", song.id},       {"name", song.name},   {"seconds", song.seconds},
                         {"level", song.level}, {"speed", song.speed}, {"bpm", song.bpm}};
    // Left out rather than written empty: SongFromJson accepts a missing digest but refuses one
    // that is not 64 hex digits, and one refused entry makes the whole index damaged.
    if (!song.sha256.empty()) entry["sha256"] = song.sha256;
    return entry;
}

// Only lower-case digits pass, because digests are compared as plain text in NotAlreadyListed.
bool IsSha256Hex(const std::string& text) {
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// The song of one index entry, or why the entry is unsound.
engine::Result<AddedSong> SongFromJson(const nlohmann::json& entry) {
    // Each field is checked for type and range before it is converted, since the JSON library
    // throws on a wrong type and a number too large for int32_t would be cut silently.
    if (!entry.is_object()) return engine::Failure("an entry is not an object");
    const auto field = [&](const char* key) -> const nlohmann::json* {
        const auto found = entry.find(key);
        return found != entry.end() ? &*found : nullptr;
    };
    const nlohmann::json* id = field("id");
    const nlohmann::json* name = field("name");
    const nlohmann::json* seconds = field("seconds");
    const nlohmann::json* level = field("level");
    const nlohmann::json* speed = field("speed");
    const nlohmann::json* sha256 = field("sha256");
    // Compared as 64-bit numbers, so an id above INT32_MAX is refused here instead of wrapping
    // into another song's id.
    if (id == nullptr || !id->is_number_integer() || id->get<int64_t>() < AddedSongs::FirstId ||
        id->get<int64_t>() > INT32_MAX)
        return engine::Failure("an entry has no id of the added range");
    AddedSong song;
    song.id = id->get<int32_t>();
    const std::string which = " of the song " + std::to_string(song.id);
    if (name == nullptr || !name->is_string() || name->get<std::string>().empty())
        return engine::Failure("the name" + which + " is missing");
    // Only the upper limit of an add is applied to a stored song; any length above zero is
    // accepted, even one below MinSeconds.
    if (seconds == nullptr || !seconds->is_number() || seconds->get<double>() <= 0.0 ||
        seconds->get<double>() > AddedSongs::MaxSeconds)
        return engine::Failure("the length" + which + " is not a song's length");
    if (level == nullptr || !level->is_string() ||
        std::find(std::begin(levels), std::end(levels), level->get<std::string>()) == std::end(levels))
        return engine::Failure("the level" + which + " is not Easy, Normal or Hard");
    if (speed == nullptr || !speed->is_number_integer() || speed->get<int64_t>() <= 0 ||
        speed->get<int64_t>() > 1000)
        return engine::Failure("the speed" + which + " is not a run speed");
    if (sha256 != nullptr && (!sha256->is_string() || !IsSha256Hex(sha256->get<std::string>())))
        return engine::Failure("the digest" + which + " is not a SHA-256");
    song.name = name->get<std::string>();
    song.seconds = seconds->get<float>();
    song.level = level->get<std::string>();
    song.speed = speed->get<int32_t>();
    if (sha256 != nullptr) song.sha256 = sha256->get<std::string>();
    // Older indexes have no tempo; a damaged one is no reason to lose the song.
    if (const nlohmann::json* bpm = field("bpm");
        bpm != nullptr && bpm->is_number() && bpm->get<double>() > 0.0 && bpm->get<double>() < 1000.0)
        song.bpm = bpm->get<float>();
    return song;
}

struct Index {
    std::vector<AddedSong> songs;
    int32_t nextId = AddedSongs::FirstId;
};

engine::Result<Index> ParseIndex(const std::string& text) {
    // With exceptions turned off, broken text gives a discarded value, which the next line turns
    // into a Failure.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return engine::Failure("it is not a JSON object");
    const auto next = json.find("nextId");
    const auto listed = json.find("songs");
    if (next == json.end() || !next->is_number_integer() || next->get<int64_t>() < AddedSongs::FirstId ||
        next->get<int64_t>() > INT32_MAX)
        return engine::Failure("the next id is missing");
    if (listed == json.end() || !listed->is_array()) return engine::Failure("the song list is missing");
    Index index;
    index.nextId = next->get<int32_t>();
    std::set<int32_t> seen;
    for (const nlohmann::json& entry : *listed) {
        engine::Result<AddedSong> song = SongFromJson(entry);
        // One unsound entry fails the whole index. Skipping it instead would lose that song for
        // good, because the next add or removal writes back only the songs that were read.
        if (!song) return engine::Failure(song.Error());
        // Keeps the rule that the next id is free: with a next id of 100003 the songs may go up to
        // 100002, while a song 100003 would have its files overwritten by the next add.
        if (song.Value().id >= index.nextId)
            return engine::Failure("the song " + std::to_string(song.Value().id) +
                                   " is not below the next id");
        if (!seen.insert(song.Value().id).second)
            return engine::Failure("the song " + std::to_string(song.Value().id) + " is listed twice");
        index.songs.push_back(std::move(song).Value());
    }
    return index;
}

// The index as the folder holds it now (another game process may have changed it); none is no songs.
engine::Result<Index> ReadIndex() {
    const std::filesystem::path path = AddedSongs::Folder() / indexName;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return Index{};
    const engine::Result<std::string> text = engine::ReadWholeFile(path);
    engine::Result<Index> index = text ? ParseIndex(text.Value()) : engine::Failure(text.Error());
    // The fixed phrase comes first and the detail after it, as in the other refusals; ShowRefusal
    // hands such a text to AddRefusalTextId to choose the tip.
    if (!index) {
        return engine::Failure(std::string(AddRefusal::IndexDamaged) + " (" + index.Error() +
                               "), so they are left as they are: " + path.string());
    }
    return index;
}

// Holds the folder for one process while it changes or clears it, so that a second game process (the
// command line beside an open window) never takes the files of an add under way for leftovers. The lock
// goes with the process, however it ends.
class FolderLock {
public:
    // Waits until no other process holds the lock. The lock belongs to this one opening of the
    // file, so a method that holds a FolderLock must not call another that takes one (Load, Store,
    // Remove): the second would wait for the first for ever. Close-on-exec keeps a started program
    // from inheriting the descriptor and the lock with it.
    explicit FolderLock(const std::filesystem::path& folder)
        : fd(::open((folder / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
        if (fd >= 0 && ::flock(fd, LOCK_EX) != 0) {
            ::close(fd);
            // Opened but not locked counts as not held, the same as a folder that is missing or
            // cannot be written.
            fd = -1;
        }
    }
    ~FolderLock() {
        // Closing the descriptor releases the lock; the empty lock file stays in the folder for
        // the next holder.
        if (fd >= 0) ::close(fd);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    [[nodiscard]] bool Held() const { return fd >= 0; }

private:
    int fd;
};

// Why a song of `listed` makes an add of `job`'s file a second copy, if one does. A song stored before
// the library kept digests is compared by its stored MP3, read only when the sizes agree.
engine::Result<void> NotAlreadyListed(const std::vector<AddedSong>& listed, const AddedSongJob& job) {
    // A stored MP3 that cannot be measured or read counts as different, so one lost file does not
    // block adding the song again.
    for (const AddedSong& song : listed) {
        bool same = song.sha256 == job.Digest();
        if (song.sha256.empty()) {
            std::error_code error;
            const std::uintmax_t size = std::filesystem::file_size(Mp3Path(song.id), error);
            // The size is a cheap first test: files of different sizes cannot be equal, so most
            // old songs need no reading and hashing.
            if (!error && size == job.Bytes().size()) {
                const engine::Result<std::string> stored = engine::ReadWholeFile(Mp3Path(song.id));
                same = stored && Sha256Hex(stored.Value()) == job.Digest();
            }
        }
        if (same)
            return engine::Failure(std::string(AddRefusal::AlreadyAdded) + ": " + std::to_string(song.id) +
                                   " " + song.name);
    }
    return {};
}

// The save keeps no favourite or last song that is gone; the disc button must not start it.
void ForgetInSave(int32_t id) {
    UserDataManager& save = UserDataManager::Instance();
    if (save.HasCollect(id)) save.RemoveCollect(id);
    // A newly made UserData supplies the default, so the last song becomes the one a fresh save
    // starts with.
    if (save.LastSongID() == id) save.UpdateLastSongID(UserData{}.lastSongId);
}

// Only the id, name, length, level and speed differ between added songs; the other values are the
// same for each of them. The tempo and the digest do not reach the table.
SongConfigure RecordOf(const AddedSong& song) {
    SongConfigure record;
    record.id = song.id;
    record.songName = song.name;
    record.songInfo = LengthText(song.seconds);
    record.songSign = "null";
    record.icon = std::string(AddedSongs::IconName);
    record.level = song.level;
    record.lockType = 0;
    record.gold = 0;
    record.inLocal = 1;
    record.sceneId = -1;
    record.speed = song.speed;
    return record;
}

}  // namespace

std::string LevelAndTempo(const std::string& level, float bpm) {
    // A tempo of zero means none is known. Otherwise it is rounded to a whole number, so 119.6
    // with "Normal" reads "Normal, 120 bpm".
    if (bpm <= 0.0f) return level;
    return level + ", " + std::to_string(std::lround(bpm)) + " bpm";
}

// The constructor and destructor are defined here because the header only declares AddedSongJob,
// and the unique_ptr member needs the complete type to delete it.
AddedSongs::AddedSongs() = default;

AddedSongs::~AddedSongs() = default;

void AddedSongs::Init() {
    Singleton::Init();
    // A failed load does not stop the start: the error is logged and the service runs without
    // added songs.
    if (const engine::Result<void> loaded = Load(); !loaded) GameLog().Error(loaded.Error());
}

std::filesystem::path AddedSongs::Folder() {
    return std::filesystem::path(AppConstant::PersistentDataPath()) / "AddedSongs";
}

engine::Result<void> AddedSongs::Load() {
    // Unregisters everything first, so that the Adopt further down reads every song's files again
    // instead of skipping those already playable.
    Adopt({});
    nextId = FirstId;
    damaged = false;
    // WatchIndex calls Load again after a damaged index, so the flag keeps the watch from being
    // registered a second time.
    if (!watching) {
        MonoUpdateManager::RegisterUpdate(CallBack::Of<&AddedSongs::WatchIndex>(this));
        watching = true;
    }
    // Taken before the read: a change made meanwhile is noticed at the next look.
    indexStamp = IndexStamp();
    const std::filesystem::path folder = Folder();
    std::error_code error;
    // Leaves before the lock, which needs the folder to exist; loading alone never creates it. The
    // watch already runs, so an index that another process creates later is still noticed.
    if (!std::filesystem::is_directory(folder, error)) {
        PublishToTable();
        return {};
    }
    // Held until Load returns, so the index and the folder listing belong together: no other
    // process can be between writing a song's files and naming them in the index.
    const FolderLock lock(folder);
    engine::Result<Index> index = ReadIndex();
    if (!index) {
        // Nothing is cleared or added over it: the songs it lists may still be recovered by hand.
        damaged = true;
        PublishToTable();
        return engine::Failure(index.Error());
    }
    nextId = index.Value().nextId;
    // A read-only folder is only read.
    if (lock.Held()) {
        engine::RemoveStaleTemporaries(folder);
        std::set<int32_t> listed;
        for (const AddedSong& song : index.Value().songs) listed.insert(song.id);
        // Files of an add cut off before its index entry, or of a removal cut off after it.
        std::vector<std::filesystem::path> leftovers;
        for (const std::filesystem::directory_entry& entry :
             std::filesystem::directory_iterator(folder, error)) {
            const std::optional<int32_t> id = OwnFileId(entry.path().filename());
            if (!id || listed.contains(*id)) continue;
            // Collected now and deleted after the loop, because it is unspecified whether a
            // directory iterator sees changes made while it runs. With the index gone and
            // 100004.mp3 left behind, the file is deleted and the next id becomes 100005.
            leftovers.push_back(entry.path());
            // Ids are never given twice, even when the index was lost.
            nextId = std::max(nextId, *id + 1);
        }
        for (const std::filesystem::path& file : leftovers) RemoveQuietly(file);
    }
    // Must come before PublishToTable, which lists only the songs Adopt found playable.
    Adopt(std::move(index.Value().songs));
    PublishToTable();
    return {};
}

engine::Result<void> AddedSongs::BeginAdd(const std::filesystem::path& mp3, std::string name) {
    // A refusal here shows a tip but leaves the last outcome alone and tells no listener, so
    // trying a second file does not disturb the add under way. A failure of NewJob goes through
    // EndAdd and does both.
    if (const engine::Result<void> refused = CanAdd(); !refused) {
        ShowRefusal(refused.Error(), mp3);
        return refused;
    }
    // Reading and hashing the file happens within this call; only the work of the job is spread
    // over the ticks.
    engine::Result<std::unique_ptr<AddedSongJob>> made = NewJob(mp3, std::move(name));
    if (!made) {
        EndAdd(engine::Failure(made.Error()), mp3, true);
        return engine::Failure(made.Error());
    }
    job = std::move(made).Value();
    MonoUpdateManager::RegisterUpdate(CallBack::Of<&AddedSongs::OnUpdaten>(this));
    return {};
}

float AddedSongs::AddProgress() const {
    return job ? job->Progress() : 1.0f;
}

int32_t AddedSongs::AddStage() const {
    if (!job) return 0;
    switch (job->CurrentStage()) {
        case AddedSongJob::Stage::Decoding:
            return TextId::Decoding;
        case AddedSongJob::Stage::Analysing:
            return TextId::Analysing;
        case AddedSongJob::Stage::Building:
            return TextId::BuildingLevel;
        // A finished job stays in place until the next tick stores it, so this is the label shown
        // in between.
        case AddedSongJob::Stage::Done:
            return TextId::Saving;
    }
    return 0;
}

void AddedSongs::OnUpdaten() {
    if (!job) return;
    // The files are written a tick after the level is made, each a slice of its own.
    if (!job->IsDone()) {
        job->Advance(kSliceBudget);
        return;
    }
    // The job is taken out and the tick removed before EndAdd broadcasts. A listener then sees
    // that no add runs and may begin another, whose job and tick would otherwise be cleared here.
    const std::unique_ptr<AddedSongJob> finished = std::move(job);
    MonoUpdateManager::RemoveUpdate(CallBack::Of<&AddedSongs::OnUpdaten>(this));
    EndAdd(Store(*finished), finished->Source(), true);
}

// The job stays a local and never becomes the member, so IsAdding and AddProgress do not show this
// add; `progress` is the only way to follow it. The call blocks until the song is stored or
// refused.
engine::Result<AddedSong> AddedSongs::AddNow(const std::filesystem::path& mp3, std::string name,
                                             const std::function<void(float)>& progress) {
    if (const engine::Result<void> refused = CanAdd(); !refused) return engine::Failure(refused.Error());
    engine::Result<std::unique_ptr<AddedSongJob>> made = NewJob(mp3, std::move(name));
    if (!made) {
        EndAdd(engine::Failure(made.Error()), mp3, false);
        return engine::Failure(made.Error());
    }
    AddedSongJob& work = *made.Value();
    // Advance answers true once the job is finished, also when it finished with an error, which
    // Store then returns.
    while (!work.Advance(kReportBudget)) {
        if (progress) progress(work.Progress());
    }
    engine::Result<AddedSong> outcome = Store(work);
    // Full progress is reported only after the song is stored; a failed add ends without it.
    if (progress && outcome) progress(1.0f);
    EndAdd(outcome, mp3, false);
    return outcome;
}

engine::Result<std::unique_ptr<AddedSongJob>> AddedSongs::NewJob(const std::filesystem::path& mp3,
                                                                 std::string name) const {
    // The job keeps the whole file in memory. The digest and the stored copy both come from these
    // bytes, so it does no harm if the source is moved or changed while the add runs.
    engine::Result<std::string> bytes = ReadSongFile(mp3);
    if (!bytes) return engine::Failure(bytes.Error());
    engine::Engine& current = engine::Engine::Current();
    auto made = std::make_unique<AddedSongJob>(std::move(bytes).Value(), mp3, std::move(name),
                                               AnalyserOptions::FromSettings(current.GetSettings()),
                                               current.GetRandom());
    // Refused before the work: the folder's index, which the command line may have changed, says best.
    const engine::Result<Index> index = ReadIndex();
    // An index that cannot be read is no refusal yet: the songs in memory are compared instead,
    // and Store reports the damage. No lock is held here, which is why Store repeats the check
    // under one.
    if (const engine::Result<void> fresh = NotAlreadyListed(index ? index.Value().songs : songs, *made);
        !fresh)
        return engine::Failure(fresh.Error());
    return made;
}

engine::Result<void> AddedSongs::CanAdd() const {
    if (job) return engine::Failure(std::string(AddRefusal::Busy) + ": " + job->Source().string());
    if (damaged) {
        return engine::Failure(std::string(AddRefusal::IndexDamaged) +
                               ", so no song is added over it: " + (Folder() / indexName).string());
    }
    return {};
}

engine::Result<AddedSong> AddedSongs::Store(const AddedSongJob& finished) {
    // A job can be done and still have failed; its other results are used only when the error is
    // empty.
    if (!finished.Error().empty()) return engine::Failure(finished.Error());
    const std::filesystem::path folder = Folder();
    // The folder has to exist before the lock, whose file lies inside it.
    if (const engine::Result<void> made = engine::CreateFolders(folder); !made)
        return engine::Failure(std::string(AddRefusal::FolderRefused) + ": " + made.Error());
    // Covers everything from reading the index to writing it. Without it two processes could read
    // the same next id and overwrite each other's song.
    const FolderLock lock(folder);
    if (!lock.Held()) return engine::Failure(std::string(AddRefusal::FolderRefused) + ": " + folder.string());
    engine::Result<Index> current = ReadIndex();
    if (!current) {
        damaged = true;
        return engine::Failure(current.Error());
    }
    // Another process may have added the same file while this add ran.
    if (const engine::Result<void> fresh = NotAlreadyListed(current.Value().songs, finished); !fresh)
        return engine::Failure(fresh.Error());
    // Either side may be ahead: another process may have added songs, or Load may have raised the
    // number in memory past leftover files. With 100003 in memory and 100005 in the index the song
    // gets 100005.
    const int32_t id = std::max(nextId, current.Value().nextId);
    AddedSong song;
    song.id = id;
    song.name = finished.Name();
    song.seconds = finished.Seconds();
    // The rows of the level per second of song, so 240 rows in 120 seconds give a density of 2.0.
    song.level = LevelOfDensity(static_cast<float>(finished.Rows().size()) / finished.Seconds());
    song.speed = SpeedOfTempo(finished.Bpm());
    song.sha256 = finished.Digest();
    song.bpm = finished.Bpm();
    std::vector<AddedSong> listed = std::move(current.Value().songs);
    listed.push_back(song);
    // The index goes last: until it names the song, its files are an unfinished add that Load clears.
    engine::Result<void> written = engine::WriteFileAtomically(Mp3Path(id), finished.Bytes());
    if (written) written = engine::WriteFileAtomically(LevelPath(id), CsvText(finished.Rows()));
    // Each write runs only if the one before it succeeded, so the index never names a song whose
    // files were not both written.
    if (written) written = WriteIndex(listed, id + 1);
    // Both files are removed whichever step failed, since removing one that was never written does
    // nothing. The next id is not raised, so the next try may use the same number.
    if (!written) {
        RemoveQuietly(Mp3Path(id));
        RemoveQuietly(LevelPath(id));
        return engine::Failure(std::string(AddRefusal::NotStored) + ": " + written.Error());
    }
    // Memory changes only after the disk has. The list adopted here also holds songs that another
    // process added, which the watch will not report, because WriteIndex has already taken the new
    // stamp.
    nextId = id + 1;
    Adopt(std::move(listed));
    PublishToTable();
    return song;
}

// The caller passes the complete list, which replaces the old one, and a `next` above every id in
// it; ParseIndex would refuse the file otherwise.
engine::Result<void> AddedSongs::WriteIndex(const std::vector<AddedSong>& listed, int32_t next) {
    nlohmann::json entries = nlohmann::json::array();
    for (const AddedSong& song : listed) entries.push_back(ToJson(song));
    const nlohmann::json index{{"nextId", next}, {"songs", std::move(entries)}};
    engine::Result<void> written = engine::WriteFileAtomically(Folder() / indexName, index.dump(2) + "\n");
    // This process's own change is not one to notice.
    if (written) indexStamp = IndexStamp();
    return written;
}

std::string AddedSongs::IndexStamp() {
    struct stat info {};
    // No file gives an empty stamp, so an index that appears or vanishes counts as a change, while
    // one that stays absent does not.
    if (::stat((Folder() / indexName).c_str(), &info) != 0) return {};
    // A file replaced whole (as every write of the index is) gets a new inode, whatever its time and size.
    return std::to_string(info.st_ino) + " " + std::to_string(info.st_size) + " " +
           std::to_string(info.st_mtim.tv_sec) + "." + std::to_string(info.st_mtim.tv_nsec);
}

void AddedSongs::WatchIndex() {
    const float now = engine::Engine::Current().GetClock().RealTime();
    // The tick comes every frame but the file is looked at about once a second: a look at 12.3
    // sets the next one for 13.3. The time starts at zero, so the first tick looks at once.
    if (now < nextIndexLook) return;
    nextIndexLook = now + kIndexLookSeconds;
    std::string stamp = IndexStamp();
    if (stamp == indexStamp) return;
    // While damaged, only a changed file leads to a new try, so an index that stays broken is not
    // logged again every second. Load takes the new stamp itself.
    if (damaged) {
        // Mended by hand, perhaps: taken as a fresh start takes it.
        if (const engine::Result<void> loaded = Load(); !loaded) GameLog().Error(loaded.Error());
        MessageManager::BroadMessageIfHeard<>(ChangedMessage);
        return;
    }
    // Stored before the read, so a broken index is reported once, and a change made during the
    // read still differs at the next look.
    indexStamp = std::move(stamp);
    engine::Result<Index> index = ReadIndex();
    if (!index) {
        // The songs already registered stay playable; only adding and removing stop.
        damaged = true;
        GameLog().Error(index.Error());
        return;
    }
    TakeChangedIndex(std::move(index.Value().songs), index.Value().nextId);
}

void AddedSongs::TakeChangedIndex(std::vector<AddedSong> listed, int32_t next) {
    std::vector<int32_t> gone;
    for (const AddedSong& song : songs) {
        // Compared with the old list, so this has to run before Adopt replaces it. Going from
        // 100000 and 100001 to 100001 and 100002 leaves 100000 as gone.
        if (std::none_of(listed.begin(), listed.end(),
                         [&](const AddedSong& kept) { return kept.id == song.id; }))
            gone.push_back(song.id);
    }
    // Never lowered, because the index may hold a smaller number than the one Load raised past
    // leftover files.
    nextId = std::max(nextId, next);
    Adopt(std::move(listed));
    PublishToTable();
    for (const int32_t id : gone) ForgetInSave(id);
    MessageManager::BroadMessageIfHeard<>(ChangedMessage);
}

engine::Result<void> AddedSongs::Remove(int32_t id) {
    if (damaged) {
        return engine::Failure("the added songs' index is damaged, so no song is removed: " +
                               (Folder() / indexName).string());
    }
    const FolderLock lock(Folder());
    // Read afresh, so a song that another process added meanwhile is kept when the list is written
    // back.
    engine::Result<Index> current = ReadIndex();
    if (!current) {
        damaged = true;
        return engine::Failure(current.Error());
    }
    std::vector<AddedSong> listed = std::move(current.Value().songs);
    // An unknown id ends here, before anything is written or deleted.
    if (std::erase_if(listed, [id](const AddedSong& song) { return song.id == id; }) == 0)
        return engine::Failure("no added song has the id " + std::to_string(id));
    // The index first: a removal cut off after it leaves files that the next Load clears.
    if (const engine::Result<void> written = WriteIndex(listed, current.Value().nextId); !written)
        return engine::Failure("the song cannot be removed: " + written.Error());
    RemoveQuietly(Mp3Path(id));
    RemoveQuietly(LevelPath(id));
    // The same path as a change made by another process: it unregisters the song, publishes the
    // rest, cleans the save and tells the listeners.
    TakeChangedIndex(std::move(listed), current.Value().nextId);
    return {};
}

// Answers for every listed song, including one whose files are missing and which is therefore not
// playable.
bool AddedSongs::Contains(int32_t id) const {
    return std::any_of(songs.begin(), songs.end(), [id](const AddedSong& song) { return song.id == id; });
}

// Brings the registration in line with `listed` by touching only the differences. Afterwards
// `songs` holds the whole list and `playable` the part of it whose files are sound.
void AddedSongs::Adopt(std::vector<AddedSong> listed) {
    std::set<int32_t> kept;
    for (const AddedSong& song : listed) kept.insert(song.id);
    for (auto id = playable.begin(); id != playable.end();) {
        if (kept.contains(*id)) {
            ++id;
            continue;
        }
        Unregister(*id);
        id = playable.erase(id);
    }
    std::error_code error;
    for (const AddedSong& song : listed) {
        // Files of a song already registered are not read again. That holds because an id keeps
        // its files for as long as it is listed.
        if (playable.contains(song.id)) continue;
        const engine::Result<std::string> text = engine::ReadWholeFile(LevelPath(song.id));
        const engine::Result<std::vector<SongConfig>> level =
            text ? ReadLevelCsv(text.Value(), LevelPath(song.id).string()) : engine::Failure(text.Error());
        if (!level || !std::filesystem::is_regular_file(Mp3Path(song.id), error)) {
            GameLog().Error("the added song cannot be played: " +
                            (level ? "its MP3 is missing" : level.Error()) + " " + song.name);
            // The song stays in `songs` and in the index although it is not offered to the player,
            // and the next Adopt tries it again.
            continue;
        }
        SongCatalogue::Instance().SetAddedFiles(song.id, {Mp3Path(song.id).string(), level.Value()});
        playable.insert(song.id);
    }
    songs = std::move(listed);
}

// Does not touch the song table, which keeps the row until PublishToTable hands over a new list.
void AddedSongs::Unregister(int32_t id) const {
    SongDownload::ForgetAddedSong(id);
    SongCatalogue::Instance().ForgetAddedFiles(id);
}

void AddedSongs::PublishToTable() const {
    std::vector<SongConfigure> records;
    // The newest first: a song just added is at the top of the list.
    for (auto song = songs.rbegin(); song != songs.rend(); ++song) {
        // The index lists songs in the order they were added, so walking it backwards gives the
        // newest first. With 100001 unplayable, the songs 100000 to 100002 are published as
        // 100002, 100000.
        if (playable.contains(song->id)) records.push_back(RecordOf(*song));
    }
    SongCatalogue::Instance().SetAddedSongs(std::move(records));
}

void AddedSongs::ShowRefusal(const std::string& error, const std::filesystem::path& source) {
    std::string tip = ConfigData::Instance().GetLanguage(AddRefusalTextId(error));
    // Only the file name is shown, without its folders.
    if (AddRefusalNamesFile(error)) tip += "\n" + source.filename().string();
    ShowTip(tip);
}

void AddedSongs::EndAdd(engine::Result<AddedSong> outcome, const std::filesystem::path& source,
                        bool fromWindow) {
    if (outcome) {
        const AddedSong& song = outcome.Value();
        GameLog().Info("the song is added: " + std::to_string(song.id) + " " + song.name);
        if (fromWindow) {
            const ConfigData& tables = ConfigData::Instance();
            ShowTip(tables.GetLanguage(TextId::SongAdded) + " " + song.name + " (" +
                    LevelAndTempo(tables.ShownLevel(song.level), song.bpm) + ")");
        }
    } else {
        GameLog().Error("the song cannot be added: " + outcome.Error());
        if (fromWindow) ShowRefusal(outcome.Error(), source);
    }
    // Moved only now, because the song or error above is still read from it, and before the
    // broadcast, so that listeners find this result in LastOutcome.
    lastOutcome = std::move(outcome);
    MessageManager::BroadMessageIfHeard<>(ChangedMessage);
}

void AddedSongs::Dispose() {
    // The tick is registered exactly while the member job exists, so the job itself tells whether
    // there is one to remove.
    if (job) MonoUpdateManager::RemoveUpdate(CallBack::Of<&AddedSongs::OnUpdaten>(this));
    if (watching) MonoUpdateManager::RemoveUpdate(CallBack::Of<&AddedSongs::WatchIndex>(this));
    // Lets a later Load register the watch again.
    watching = false;
    indexStamp.clear();
    nextIndexLook = 0.0f;
    job.reset();
    // Only the registration is dropped; the files, the index and the save stay as they are for the
    // next Load.
    Adopt({});
    nextId = FirstId;
    damaged = false;
    lastOutcome.reset();
    // Asked first, because the catalogue may already be gone when the services shut down.
    if (SongCatalogue::Exists()) SongCatalogue::Instance().SetAddedSongs({});
}

}  // namespace lumatrek
