// Button values come in blocks of a hundred, one block per panel; this registry hands each pressed value
// to the logic object that registered its block.
#pragma once

#include <map>

#include "src/core/Delegate.h"
#include "src/core/PanelTypes.h"
#include "src/core/Singleton.h"

namespace lumatrek {

class EventCallBack final : public Singleton<EventCallBack> {
public:
    using OnHandleClick = Delegate<PanelBtnType>;
    static constexpr int32_t STEP = 100;

    // Refuses None ("the panelBtnType is none") and a value already registered ("the panel type is already
    // exist" + its name); the first registration stays.
    void RegisterEventCallBack(PanelBtnType panelBtnType, const OnHandleClick& callBack);
    void RemoveEventCallBack(PanelBtnType panelBtnType);
    // Calls the callback of the group `panelBtnType` falls in, with `panelBtnType` itself.
    void OnHandleBtnClick(PanelBtnType panelBtnType);
    [[nodiscard]] bool IsRegistered(PanelBtnType panelBtnType) const {
        return btnCallBackDic.contains(panelBtnType);
    }
    void Dispose() override {}

private:
    friend class Singleton<EventCallBack>;
    EventCallBack() = default;

    std::map<PanelBtnType, OnHandleClick> btnCallBackDic;
};

}  // namespace lumatrek
