// The single entry point to the panels: opens, closes and destroys them by type, creating each pair of
// logic and view on first use from its configuration record, and keeping it for reuse.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "src/core/MessageManager.h"
#include "src/core/Singleton.h"
#include "src/ui/framework/BaseLogic.h"
#include "src/ui/framework/PanelConfigScriptObject.h"

namespace lumatrek {

class UIPanelManager final : public Singleton<UIPanelManager> {
public:
    void OpenPanel(PanelType type);
    void ClosePanel(PanelType type);
    void DestroyPanel(PanelType type);
    // Re-shows the texts of every open panel; hidden ones refresh when they open.
    void RefreshLanguage();
    // Switches the game's language (0 Chinese, 1 English), keeps it in the save and re-shows open panels.
    void SetLanguage(int32_t index);
    // Offers the back key to the open panels from the topmost down; false when none took it (the top
    // screen, where the game asks before it ends).
    bool Back();
    // Offers Space, Enter or a pad's A, when no button has the focus, to the open panels from the topmost
    // down; false when none took it.
    bool Confirm();
    void Dispose() override;

    // The logic of a created panel, or nullptr.
    [[nodiscard]] BaseLogic* Find(PanelType type) const;
    // Created and showing.
    [[nodiscard]] bool IsOpen(PanelType type) const;

protected:
    void Init() override;

private:
    friend class Singleton<UIPanelManager>;
    UIPanelManager() = default;
    // Offers a key to the open panels' `handler` from the topmost down until one takes it.
    bool OfferTopDown(bool (BasePanel::*handler)());

    std::map<PanelType, std::shared_ptr<BaseLogic>> panelDic;
    PanelConfigScriptObject* panelConfigScript = nullptr;
    MessageManager::CallBack<> onLanguageArrived;
};

}  // namespace lumatrek
