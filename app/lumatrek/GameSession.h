// One run of the game process: the engine configured from the settings file and the command line, the
// first scene loaded, then driven by a script, by standard input, or for the length of the demo.
#pragma once

#include <iosfwd>
#include <string>

#include "app/lumatrek/CommandLine.h"
#include "engine/Engine.h"
#include "engine/driver/ScriptDriver.h"

namespace lumatrek {

class GameSession {
public:
    explicit GameSession(const CommandLine& commandLine);

    // Returns the process exit code.
    [[nodiscard]] int Run(std::istream& commands, std::ostream& answers);

private:
    [[nodiscard]] bool Configure(std::string& error);
    [[nodiscard]] int RunDemo(engine::ScriptDriver& driver);

    CommandLine commandLine;
    engine::Engine engine;
    int fps = 90;
};

}  // namespace lumatrek
