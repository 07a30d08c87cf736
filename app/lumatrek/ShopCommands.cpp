// Driver commands for the skin shop and the daily sign-in. "shop open" selects the top bar's shop tab as
// its button does (the bar is opened first); "shop" reports the shop: whether it is open, the selected skin,
// the display camera, the preview models shown and the rows with their paths and the state they show.
// "sign open" opens the sign-in dialog as the top bar's button does; "sign" reports the claim count, whether
// today can still be claimed, the masked tiles and the buttons shown. "clock" (its own file) moves the day.
#include <string>
#include <vector>

#include "app/lumatrek/DriverExtension.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Camera.h"
#include "src/core/Common.h"
#include "src/save/UserDataManager.h"
#include "src/ui/framework/UIPanelManager.h"
#include "src/ui/panels/CommonPanel.h"
#include "src/ui/panels/ShopPanel.h"
#include "src/ui/panels/SignPanel.h"

namespace lumatrek {

namespace {

using Answer = engine::ScriptDriver::Answer;

template <class T>
T* FindView(PanelType type) {
    const BaseLogic* logic = UIPanelManager::Instance().Find(type);
    return logic != nullptr ? dynamic_cast<T*>(logic->uiPanel.get()) : nullptr;
}

bool IsShown(const engine::SceneObject* object) {
    return object != nullptr && object->ActiveInTree();
}

bool IsShown(const engine::SceneObject& row, const char* path) {
    const engine::Transform* found = row.GetTransform().FindByPath(path);
    return found != nullptr && IsShown(&found->Owner());
}

// What the row offers: the marker of the equipped skin or the one button shown.
std::string Offer(const engine::SceneObject& row) {
    if (IsShown(row, "EquippedState")) return "equipped";
    if (IsShown(row, "EquipBtn")) return "equip";
    if (IsShown(row, "GoldBtn")) return "gold";
    if (IsShown(row, "ADEquipBtn")) return "ad";
    return "none";
}

nlohmann::json ShopReport() {
    const engine::Camera* camera = Common::DisplayCamera();
    nlohmann::json report{{"open", false},
                          {"SelectID", ShopItem::SelectID()},
                          {"displayCamera", camera != nullptr && camera->IsActiveAndEnabled()},
                          {"preview", nlohmann::json::array()},
                          {"rows", nlohmann::json::array()}};
    if (const engine::Transform* players = Common::PlayerTrans()) {
        for (size_t i = 0; i < players->ChildCount(); ++i) {
            const engine::SceneObject& model = players->ChildAt(i).Owner();
            if (model.ActiveFlag()) report["preview"].push_back(model.Name());
        }
    }
    const ShopPanel* panel = FindView<ShopPanel>(PanelType::ShopPanel);
    if (panel == nullptr) return report;
    report["open"] = IsShown(panel->panelObj.Get());
    for (const std::shared_ptr<ShopItem>& item : panel->Items()) {
        const engine::SceneObject* row = item != nullptr ? item->Item() : nullptr;
        if (row == nullptr || !row->ActiveFlag()) continue;
        report["rows"].push_back({{"id", item->ItemID},
                                  {"path", row->Path()},
                                  {"selected", item->ItemID == ShopItem::SelectID()},
                                  {"offer", Offer(*row)}});
    }
    return report;
}

nlohmann::json SignReport() {
    const UserDataManager& save = UserDataManager::Instance();
    nlohmann::json report{{"open", false},
                          {"SignDay", save.SignDay()},
                          {"SignDayState", save.SignDayState()},
                          {"masked", nlohmann::json::array()},
                          {"ClaimBtn", false},
                          {"ADBtn", false}};
    const SignPanel* panel = FindView<SignPanel>(PanelType::SignPanel);
    if (panel == nullptr) return report;
    const engine::SceneObject* root = panel->panelObj.Get();
    report["open"] = IsShown(root);
    // The masks' own flags, so that they read the same while the dialog is closed.
    for (const std::unique_ptr<SignItem>& item : panel->Items()) {
        const engine::SceneObject* tile = item->Tile();
        const engine::Transform* mask = tile != nullptr ? tile->GetTransform().FindByPath("Mask") : nullptr;
        report["masked"].push_back(mask != nullptr && mask->Owner().ActiveFlag());
    }
    if (root != nullptr) {
        report["ClaimBtn"] = IsShown(*root, "Dialog/ClaimBtn");
        report["ADBtn"] = IsShown(*root, "Dialog/ADBtn");
    }
    return report;
}

void RegisterShopCommands(engine::ScriptDriver& driver, engine::Engine&) {
    driver.Register("shop", [](const std::vector<std::string>& arguments) -> Answer {
        if (arguments.size() > 1 || (arguments.size() == 1 && arguments[0] != "open"))
            return engine::Failure("usage: shop [open]");
        if (!arguments.empty()) {
            UIPanelManager::Instance().OpenPanel(PanelType::CommonPanel);
            CommonPanel* bar = FindView<CommonPanel>(PanelType::CommonPanel);
            if (bar == nullptr) return engine::Failure("the top bar did not open");
            bar->SelectShop();
        }
        return nlohmann::json{{"shop", ShopReport()}};
    });
    driver.Register("sign", [](const std::vector<std::string>& arguments) -> Answer {
        if (arguments.size() > 1 || (arguments.size() == 1 && arguments[0] != "open"))
            return engine::Failure("usage: sign [open]");
        if (!arguments.empty()) UIPanelManager::Instance().OpenPanel(PanelType::SignPanel);
        return nlohmann::json{{"sign", SignReport()}};
    });
}

const bool registered = AddDriverExtension(&RegisterShopCommands);

}  // namespace

}  // namespace lumatrek
