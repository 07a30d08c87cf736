// One run of the game process: the engine configured from the settings file and the command line, the
// first scene loaded, then driven by a script, by standard input, or for the length of the demo; or, without
// a scene, a song added to or removed from the player's songs.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "app/lumatrek/CommandLine.h"
#include "app/lumatrek/PlayerFiles.h"
#include "engine/Engine.h"
#include "engine/loop/FrameLoop.h"
#include "src/core/GameRoot.h"

namespace lumatrek {

class GameSession {
public:
    explicit GameSession(const CommandLine& commandLine);

    // Returns the process exit code.
    [[nodiscard]] int Run(std::istream& commands, std::ostream& answers);

private:
    [[nodiscard]] engine::Result<void> Configure();
    // The player's own settings file and log file, for a run on the player's data (no --data).
    void OpenPlayerFiles(engine::Settings& settings);
    [[nodiscard]] int RunDemo(engine::FrameLoop& loop);
    // --add-song and --remove-song: the player's song library changed from the terminal.
    [[nodiscard]] int RunSongLibrary(std::ostream& answers);

    CommandLine commandLine;
    // The game's state, made before the engine so that it outlives the scene the services look after.
    GameRoot root;
    engine::Engine engine;
    int fps = 90;
    std::unique_ptr<PlayerSettings> playerSettings;
    std::unique_ptr<LogFile> logFile;
};

}  // namespace lumatrek
