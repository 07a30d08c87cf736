// The logic half of a panel: owns the view, registers its button group with the button registry when it
// is made, and passes opening, closing and disposal on to the view.
#pragma once

#include <memory>

#include "src/ui/framework/BasePanel.h"
#include "src/ui/framework/PanelConfig.h"

namespace lumatrek {

class BaseLogic {
public:
    virtual ~BaseLogic() = default;
    BaseLogic(const BaseLogic&) = delete;
    BaseLogic& operator=(const BaseLogic&) = delete;

    // Makes a logic of type T: sets its button group, registers it, then runs OnAwaken.
    template <class T>
    [[nodiscard]] static std::shared_ptr<BaseLogic> Make() {
        std::shared_ptr<BaseLogic> logic = std::make_shared<T>();
        logic->RegisterLogicModle();
        logic->OnAwaken();
        return logic;
    }

    virtual void RegisterPanel() {}
    virtual void SetLogicBtnType() = 0;
    virtual void OnHandleCallBack(PanelBtnType type) = 0;
    virtual void OnAwaken() {}
    virtual void ForeceRefresh();
    virtual void OpenPanel();
    virtual void ClosePanel();
    // Unregisters the button group and disposes the view.
    virtual void Dispose();

    // Builds the view of the record's type, then registers and opens it; false (logged) when no view
    // resulted: no panel class for the type, or no scene object from the template.
    bool InitPanel(const PanelConfig& config);

    std::shared_ptr<BasePanel> uiPanel;
    PanelLayer panelLayer = PanelLayer::FirstLayer;
    PanelBtnType btnType = PanelBtnType::None;

protected:
    BaseLogic() = default;

private:
    void RegisterLogicModle();
};

}  // namespace lumatrek
