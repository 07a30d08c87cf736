// Driver commands for the song list: "gold N" adds N to the save's gold (negative spends) as a reward
// would, and answers with the balance; "songlist open" opens the menu top bar and the song list, as
// leaving a result screen does; "songlist" reports the list: whether it is open, the selected tab, the
// song being previewed, whether the preview source plays, and the rows shown with their paths.
#include <charconv>
#include <string>
#include <vector>

#include "app/lumatrek/DriverExtension.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/object/SceneObject.h"
#include "src/core/Common.h"
#include "src/save/UserDataManager.h"
#include "src/ui/framework/UIPanelManager.h"
#include "src/ui/panels/SongPanel.h"

namespace lumatrek {

namespace {

using Answer = engine::ScriptDriver::Answer;

engine::Result<int32_t> ParseAmount(const std::string& text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return engine::Failure("gold takes a whole number, not \"" + text + "\"");
    return value;
}

// The song list's view, or nullptr before it was first opened.
const SongPanel* FindSongPanel() {
    const BaseLogic* logic = UIPanelManager::Instance().Find(PanelType::SongPanel);
    return logic != nullptr ? dynamic_cast<const SongPanel*>(logic->uiPanel.get()) : nullptr;
}

nlohmann::json Report() {
    const engine::AudioSource* preview = Common::AuditionClipSource();
    nlohmann::json report{{"AudioMusicID", SongPanel::AudioMusicID()},
                          {"previewPlaying", preview != nullptr && preview->IsPlaying()},
                          {"open", false},
                          {"tab", 0},
                          {"rows", nlohmann::json::array()}};
    const SongPanel* panel = FindSongPanel();
    if (panel == nullptr) return report;
    const engine::SceneObject* root = panel->panelObj.Get();
    report["open"] = root != nullptr && root->ActiveInTree();
    report["tab"] = static_cast<int32_t>(panel->SelectedTab());
    UserDataManager& save = UserDataManager::Instance();
    for (const SongItem* item : panel->ShownItems()) {
        report["rows"].push_back({{"id", item->ItemID},
                                  {"path", item->itemTrans.Get()->Path()},
                                  {"unlocked", item->IsUnlocked()},
                                  {"favourite", save.HasCollect(item->ItemID)}});
    }
    return report;
}

void RegisterSongListCommands(engine::ScriptDriver& driver, engine::Engine&) {
    driver.Register("gold", [](const std::vector<std::string>& arguments) -> Answer {
        if (arguments.size() != 1) return engine::Failure("usage: gold N");
        const engine::Result<int32_t> amount = ParseAmount(arguments[0]);
        if (!amount) return engine::Failure(amount.Error());
        UserDataManager& save = UserDataManager::Instance();
        save.UpdateGold(amount.Value());
        return nlohmann::json{{"gold", save.TotalGold()}};
    });
    driver.Register("songlist", [](const std::vector<std::string>& arguments) -> Answer {
        if (arguments.size() > 1 || (arguments.size() == 1 && arguments[0] != "open"))
            return engine::Failure("usage: songlist [open]");
        if (!arguments.empty()) {
            UIPanelManager::Instance().OpenPanel(PanelType::CommonPanel);
            UIPanelManager::Instance().OpenPanel(PanelType::SongPanel);
        }
        return nlohmann::json{{"songlist", Report()}};
    });
}

const bool registered = AddDriverExtension(&RegisterSongListCommands);

}  // namespace

}  // namespace lumatrek
