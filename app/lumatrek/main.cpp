// The game: in a window that plays in real time, or headless (fixed frame ticks, scripted or demo).
#include <iostream>
#include <string>
#include <vector>

#include "app/lumatrek/CommandLine.h"
#include "app/lumatrek/GameSession.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const engine::Result<lumatrek::CommandLine> parsed = lumatrek::ParseCommandLine(arguments);
    if (!parsed) {
        std::cerr << "lumatrek: " << parsed.Error() << '\n' << lumatrek::UsageText();
        return 2;
    }
    const lumatrek::CommandLine& commandLine = parsed.Value();
    if (commandLine.help) {
        std::cout << lumatrek::UsageText();
        return 0;
    }
    if (commandLine.version) {
        std::cout << lumatrek::VersionText();
        return 0;
    }
    lumatrek::GameSession session(commandLine);
    return session.Run(std::cin, std::cout);
}
