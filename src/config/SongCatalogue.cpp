/*
 * Keeps the table's songs and the added songs as two source lists and rebuilds one merged list
 * with its id index whenever either is replaced, so the two may arrive in any order. Lookups go
 * from id to index to record. The added songs' files sit in a map of their own, which merging does
 * not touch.
 */
#include "src/config/SongCatalogue.h"

#include <set>
#include <string>

#include "engine/Engine.h"

namespace lumatrek {

// The pointer goes into the merged list and is good only until the next Merge or Dispose.
const SongConfigure* SongCatalogue::Find(int32_t id) const {
    const auto found = byId.find(id);
    return found != byId.end() ? &songs[found->second] : nullptr;
}

bool SongCatalogue::IsBuiltIn(int32_t id) const {
    const SongConfigure* song = Find(id);
    return song != nullptr && song->inLocal == 1;
}

const SongCatalogue::AddedSongFiles* SongCatalogue::AddedFiles(int32_t id) const {
    const auto found = addedFiles.find(id);
    return found != addedFiles.end() ? &found->second : nullptr;
}

void SongCatalogue::SetTableSongs(std::vector<SongConfigure> records) {
    tableSongs = std::move(records);
    Merge();
}

void SongCatalogue::SetAddedSongs(std::vector<SongConfigure> records) {
    addedSongs = std::move(records);
    Merge();
}

void SongCatalogue::SetAddedFiles(int32_t id, AddedSongFiles files) {
    addedFiles[id] = std::move(files);
}

void SongCatalogue::ForgetAddedFiles(int32_t id) {
    addedFiles.erase(id);
}

void SongCatalogue::Merge() {
    std::map<int32_t, size_t> made;
    std::vector<SongConfigure> ordered;
    ordered.reserve(addedSongs.size() + tableSongs.size());
    // The table's id wins; an added song is listed only under an id of its own.
    std::set<int32_t> inTable;
    for (const SongConfigure& song : tableSongs) inTable.insert(song.id);
    for (const SongConfigure& song : addedSongs) {
        // With table ids 1 and 2 and added ids 7, 1, 7, only the first 7 is kept, at index 0; the
        // table's songs follow at 1 and 2.
        if (inTable.contains(song.id) || made.contains(song.id)) {
            engine::Engine::Current().GetLog().Error("the added song id is in the table" +
                                                     std::to_string(song.id));
            continue;
        }
        made.emplace(song.id, ordered.size());
        ordered.push_back(song);
    }
    for (const SongConfigure& song : tableSongs) {
        // A table id that repeats stays in the list twice, but the index keeps its first place.
        made.try_emplace(song.id, ordered.size());
        ordered.push_back(song);
    }
    songs = std::move(ordered);
    byId = std::move(made);
}

void SongCatalogue::Dispose() {
    tableSongs.clear();
    addedSongs.clear();
    addedFiles.clear();
    songs.clear();
    byId.clear();
}

}  // namespace lumatrek
