/*
 * Carries a panel from its record to its disposal: InitPanel creates the view, lets it build, then
 * registers and opens it; later calls go on to the view, or do nothing while there is none. The
 * button type has to be set before registration, since Dispose removes the callback under that
 * same key.
 */
#include "src/ui/framework/BaseLogic.h"

#include "engine/Engine.h"
#include "src/ui/framework/EventCallBack.h"
#include "src/ui/framework/PanelClasses.h"

namespace lumatrek {

void BaseLogic::RegisterLogicModle() {
    SetLogicBtnType();
    EventCallBack::Instance().RegisterEventCallBack(
        btnType, EventCallBack::OnHandleClick::Of<&BaseLogic::OnHandleCallBack>(this));
}

void BaseLogic::ForeceRefresh() {
    if (const std::shared_ptr<BasePanel> view = uiPanel) view->ForceRefresh();
}

void BaseLogic::OpenPanel() {
    if (const std::shared_ptr<BasePanel> view = uiPanel) view->OnOpenPanel();
}

void BaseLogic::ClosePanel() {
    // Held while it runs: closing may destroy the panel, and with it the logic's hold on the view.
    if (const std::shared_ptr<BasePanel> view = uiPanel) view->ClosePanel();
}

void BaseLogic::Dispose() {
    EventCallBack::Instance().RemoveEventCallBack(btnType);
    // The field is emptied before the view is disposed, so code reached from the view's Dispose
    // finds no view here to dispose again.
    const std::shared_ptr<BasePanel> view = std::move(uiPanel);
    uiPanel.reset();
    if (view) view->Dispose();
}

bool BaseLogic::InitPanel(const PanelConfig& config) {
    panelLayer = config.panelLayer;
    uiPanel = PanelClasses::CreatePanel(config.panelType);
    if (!uiPanel) {
        engine::Engine::Current().GetLog().Error(
            "the panelType is null or the panelType is subClass of BasePanel" + NameOf(config.panelType));
        return false;
    }
    if (!uiPanel->InitPanel(config)) return false;
    RegisterPanel();
    OpenPanel();
    return true;
}

}  // namespace lumatrek
