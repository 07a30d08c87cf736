/*
 * Keeps one callback per registered button value and routes a click by block: OnHandleBtnClick
 * looks for a registered value of the same block and passes its callback the value actually
 * pressed. A click whose block has no registration is logged as an error and dropped.
 */
#include "src/ui/framework/EventCallBack.h"

#include "engine/Engine.h"

namespace lumatrek {

void EventCallBack::RegisterEventCallBack(PanelBtnType panelBtnType, const OnHandleClick& callBack) {
    engine::Log& log = engine::Engine::Current().GetLog();
    if (panelBtnType == PanelBtnType::None) {
        log.Error("the panelBtnType is none");
        return;
    }
    if (btnCallBackDic.contains(panelBtnType)) {
        log.Error("the panel type is already exist" + NameOf(panelBtnType));
        return;
    }
    btnCallBackDic.emplace(panelBtnType, callBack);
}

void EventCallBack::RemoveEventCallBack(PanelBtnType panelBtnType) {
    btnCallBackDic.erase(panelBtnType);
}

void EventCallBack::OnHandleBtnClick(PanelBtnType panelBtnType) {
    // Integer division gives the block: 300 and 307 both give 3, so a registration under 300
    // receives 307. If two values of one block are registered, the map's order makes the lower one
    // win.
    const int32_t group = static_cast<int32_t>(panelBtnType) / STEP;
    PanelBtnType key = PanelBtnType::None;
    for (const auto& [registered, callBack] : btnCallBackDic) {
        if (static_cast<int32_t>(registered) / STEP == group) {
            key = registered;
            break;
        }
    }
    if (key == PanelBtnType::None) {
        engine::Engine::Current().GetLog().Error("the panelBtnType is none" + NameOf(panelBtnType));
        return;
    }
    // A copy: the callback may remove its own registration.
    const OnHandleClick callBack = btnCallBackDic.at(key);
    if (callBack) callBack(panelBtnType);
}

}  // namespace lumatrek
