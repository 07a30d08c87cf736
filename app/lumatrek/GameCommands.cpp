// Driver commands of the run: "state" (the run, the level, the song's position, open panels, the last
// tip and the save as JSON) and "game ready ID | start | pause | resume | revive | end", which set the
// run's state and call its handler exactly as the panels do; "start" is the run screen's tap itself.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/lumatrek/DriverExtension.h"
#include "app/lumatrek/RunState.h"
#include "engine/driver/ScriptDriver.h"
#include "src/config/ConfigData.h"
#include "src/config/SongCatalogue.h"
#include "src/gameplay/GameCtrl.h"
#include "src/ui/framework/UIPanelManager.h"
#include "src/ui/panels/GamePanel.h"

namespace lumatrek {

namespace {

using Answer = engine::ScriptDriver::Answer;

// The state a panel sets before it calls the handler, and the handler.
const std::vector<std::pair<std::string, std::pair<GameState, void (GameCtrl::*)()>>> transitions{
    {"pause", {GameState::GamePause, &GameCtrl::GamePause}},
    {"resume", {GameState::GameResume, &GameCtrl::GameResume}},
    {"revive", {GameState::GameRevive, &GameCtrl::GameRevive}},
    {"end", {GameState::GameEnd, &GameCtrl::GameEnd}},
};

// The tap on the run screen that starts the run (or carries it on after a revive), so the screen leaves its
// ready face as it does for a player.
Answer TapToStart() {
    const BaseLogic* logic = UIPanelManager::Instance().Find(PanelType::GamePanel);
    GamePanel* screen = logic != nullptr ? dynamic_cast<GamePanel*>(logic->uiPanel.get()) : nullptr;
    const engine::SceneObject* root = screen != nullptr ? screen->panelObj.Get() : nullptr;
    if (root == nullptr || !root->ActiveInTree())
        return engine::Failure("game start: the run screen is not open");
    if (!GamePanel::RunWaitsForTap()) return engine::Failure("game start: the run is not waiting for a tap");
    screen->OnHandlePointDown({});
    return RunState();
}

constexpr const char* usage = "game ready ID | start | pause | resume | revive | end";

Answer Game(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return engine::Failure(std::string("usage: ") + usage);
    GameCtrl& run = GameCtrl::Instance();
    if (arguments[0] == "ready") {
        if (arguments.size() != 2) return engine::Failure("usage: game ready ID");
        const engine::Result<int> songId = engine::ParseIntArgument(arguments[1], "the song id");
        if (!songId) return engine::Failure(songId.Error());
        const int id = songId.Value();
        // The run would take an unknown id and only show a tip, which an answer of "ok" would hide.
        if (SongCatalogue::Instance().Find(id) == nullptr) {
            return engine::Failure("there is no song " + std::to_string(id) +
                                   (ConfigData::Instance().AllTablesArrived()
                                        ? ""
                                        : " yet: the tables have not arrived "
                                          "(until tablesReady=true waits for them)"));
        }
        run.GameReady(id, CallBack());
        return RunState();
    }
    if (arguments.size() != 1) return engine::Failure(std::string("usage: ") + usage);
    if (arguments[0] == "start") return TapToStart();
    for (const auto& [name, transition] : transitions) {
        if (name != arguments[0]) continue;
        run.GameState = transition.first;
        std::invoke(transition.second, run);
        return RunState();
    }
    return engine::Failure("unknown game action " + arguments[0] + "; " + usage);
}

void RegisterGameCommands(engine::ScriptDriver& driver, engine::Engine&) {
    WatchTips();
    driver.Register("state", [](const std::vector<std::string>& arguments) -> Answer {
        if (!arguments.empty()) return engine::Failure("state takes no arguments");
        return RunState();
    });
    driver.Register("game", &Game);
}

const bool registered = AddDriverExtension(&RegisterGameCommands);

}  // namespace

}  // namespace lumatrek
