// Driver commands for the player's own songs: "song add FILE [NAME]" adds an MP3 at once and answers with the
// new song; "song list" answers with the added songs and the next id; "song remove ID" removes one.
#include <string>
#include <vector>

#include "app/lumatrek/DriverExtension.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/text/ParseNumber.h"
#include "src/services/AddedSongs.h"

namespace lumatrek {

namespace {

using Answer = engine::ScriptDriver::Answer;

constexpr const char* usage = "usage: song add FILE [NAME] | song list | song remove ID";

nlohmann::json SongJson(const AddedSong& song) {
    return {{"id", song.id},       {"name", song.name},   {"seconds", song.seconds},
            {"level", song.level}, {"speed", song.speed}, {"bpm", song.bpm}};
}

Answer Add(const std::vector<std::string>& arguments) {
    if (arguments.size() < 2) return engine::Failure(usage);
    // The name is the rest of the line, spaces and all.
    std::string name;
    for (size_t i = 2; i < arguments.size(); ++i) name += (i > 2 ? " " : "") + arguments[i];
    const engine::Result<AddedSong> added = AddedSongs::Instance().AddNow(arguments[1], name);
    if (!added) return engine::Failure(added.Error());
    return nlohmann::json{{"song", SongJson(added.Value())}};
}

nlohmann::json List() {
    const AddedSongs& library = AddedSongs::Instance();
    nlohmann::json songs = nlohmann::json::array();
    for (const AddedSong& song : library.Songs()) songs.push_back(SongJson(song));
    return {{"songs", std::move(songs)}, {"nextId", library.NextId()}, {"adding", library.IsAdding()}};
}

Answer Remove(const std::vector<std::string>& arguments) {
    if (arguments.size() != 2) return engine::Failure(usage);
    const std::optional<int32_t> id = engine::ParseNumber<int32_t>(arguments[1]);
    if (!id) return engine::Failure("song remove takes a song id, not \"" + arguments[1] + "\"");
    if (const engine::Result<void> removed = AddedSongs::Instance().Remove(*id); !removed)
        return engine::Failure(removed.Error());
    return nlohmann::json{{"removed", *id}};
}

void RegisterAddedSongCommands(engine::ScriptDriver& driver, engine::Engine&) {
    driver.Register("song", [](const std::vector<std::string>& arguments) -> Answer {
        if (arguments.empty()) return engine::Failure(usage);
        if (arguments[0] == "add") return Add(arguments);
        if (arguments[0] == "list" && arguments.size() == 1) return List();
        if (arguments[0] == "remove") return Remove(arguments);
        return engine::Failure(usage);
    });
}

const bool registered = AddDriverExtension(&RegisterAddedSongCommands);

}  // namespace

}  // namespace lumatrek
