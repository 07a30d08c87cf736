// The one answer to "what is song N": the song table's songs and the player's added songs in one list
// (the added ones first, newest first), each with its record (name, scene, speed, level text), and for an
// added song also its level rows and the path of its MP3. The table loader hands over the table's songs and
// the added-song library its own; everything else only asks.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "src/config/SongConfig.h"
#include "src/config/SongConfigure.h"
#include "src/core/Singleton.h"

namespace lumatrek {

class SongCatalogue final : public Singleton<SongCatalogue> {
public:
    // A song the player added: where its audio is and the level made from it.
    struct AddedSongFiles {
        std::string audioPath;
        std::vector<SongConfig> levelRows;
    };

    // The song's record, or nullptr when no song has that id.
    [[nodiscard]] const SongConfigure* Find(int32_t id) const;
    // Every song in list order: the added ones first, then the table's in file order.
    [[nodiscard]] const std::vector<SongConfigure>& Songs() const { return songs; }
    // Whether the song's audio comes with the game or is the player's own file, rather than from the server.
    [[nodiscard]] bool IsBuiltIn(int32_t id) const;
    // The added song's files, or nullptr for a table song or an unknown id.
    [[nodiscard]] const AddedSongFiles* AddedFiles(int32_t id) const;

    // The song table's songs, in file order; the added songs stay.
    void SetTableSongs(std::vector<SongConfigure> records);
    // The added songs' records in list order; a record whose id the table already has is left out (logged).
    void SetAddedSongs(std::vector<SongConfigure> records);
    // The files of an added song that can be played, or that no longer can.
    void SetAddedFiles(int32_t id, AddedSongFiles files);
    void ForgetAddedFiles(int32_t id);

    // Forgets every song.
    void Dispose() override;

private:
    friend class Singleton<SongCatalogue>;
    SongCatalogue() = default;

    void Merge();

    std::vector<SongConfigure> tableSongs;
    std::vector<SongConfigure> addedSongs;
    std::map<int32_t, AddedSongFiles> addedFiles;
    // The merged list and its look-up by id.
    std::vector<SongConfigure> songs;
    std::map<int32_t, size_t> byId;
};

}  // namespace lumatrek
