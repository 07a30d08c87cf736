// A panel's on-screen side: builds its objects from the panel's template under the panel's UI layer, shows
// and hides them, and unsubscribes from its messages when disposed.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "src/core/MessageManager.h"
#include "src/ui/framework/PanelConfig.h"
#include "src/ui/framework/PanelContainer.h"

namespace lumatrek {

class BasePanel {
public:
    BasePanel() = default;
    virtual ~BasePanel() = default;
    BasePanel(const BasePanel&) = delete;
    BasePanel& operator=(const BasePanel&) = delete;

    // Once, right after the template is instantiated: look up children, wire buttons, subscribe.
    virtual void OnAwaken() {}
    // Once, right after OnAwaken.
    virtual void Init() {}
    // After a language switch: the template's texts, then what the panel fills in itself.
    virtual void ForceRefresh() {
        RefreshLanguage();
        RefreshPanel();
    }
    // Shows every table text of the panel's objects (its rows too) in the save's language.
    virtual void RefreshLanguage();
    // Shows the panel: active, at its layer's origin, above the layer's other panels; then refreshes.
    virtual void OnOpenPanel();
    // Called at the end of every opening.
    virtual void RefreshPanel() {}
    // Hides the panel (parked at Common::HidePos) or destroys it, by its close type.
    virtual void ClosePanel();
    // Destroys the panel's scene objects (0.2 s later) and drops its message subscriptions.
    virtual void Dispose();
    // The back key (Escape, Backspace, a pad's B) reached this panel, the topmost open one that has not
    // declined it: true when the panel took it a screen back, false to let the panels below it try.
    virtual bool OnBack() { return false; }
    // As OnBack, for Space, Enter or a pad's A pressed while no button has the focus.
    virtual bool OnConfirm() { return false; }

    // Copies the record and builds the scene objects; false (logged "the panel is null" + the type's name)
    // when the template gave none.
    bool InitPanel(const PanelConfig& config);
    [[nodiscard]] bool IsBuilt() const { return panelObj.IsAlive(); }

    PanelType panelType = PanelType::None;
    PanelLayer panelLayer = PanelLayer::FirstLayer;
    PanelCloseType panelCloseType = PanelCloseType::Hide;
    engine::Handle<engine::SceneObject> panelObj;
    engine::Handle<engine::RectTransform> panelTrans;
    engine::Handle<PanelContainer> panelContainer;

protected:
    // Hands a click to the button registry.
    void SendBtnClickMessage(PanelBtnType type);
    // Subscribes to a message for as long as this panel lives; use it instead of MessageManager directly.
    template <class... Args>
    void AddMessageListener(std::string_view messageName,
                            const std::type_identity_t<MessageManager::CallBack<Args...>>& callBack) {
        MessageManager::AddListener<Args...>(messageName, callBack);
        subscriptions.push_back([name = std::string(messageName), callBack] {
            MessageManager::RemoveListener<Args...>(name, callBack);
        });
    }

    template <class... Args>
    void AddMessageListener(const BusMessage<Args...>& message,
                            const std::type_identity_t<MessageManager::CallBack<Args...>>& callBack) {
        AddMessageListener<Args...>(message.name, callBack);
    }

private:
    void SetPanelLayer(const std::string& panelPath);

    std::vector<std::function<void()>> subscriptions;
};

}  // namespace lumatrek
