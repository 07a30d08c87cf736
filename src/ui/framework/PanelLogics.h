// The logic classes of the panels. In this game they differ only in their button group: each sets it and
// leaves the routed clicks unhandled (the panels wire their buttons to their own handlers).
#pragma once

#include "src/core/Common.h"
#include "src/ui/framework/BaseLogic.h"

namespace lumatrek {

template <PanelBtnType group>
class GroupLogic : public BaseLogic {
public:
    void SetLogicBtnType() override { btnType = group; }
    void OnHandleCallBack(PanelBtnType /*type*/) override {}
};

class LoadingLogic final : public GroupLogic<PanelBtnType::LoadingPanel> {
public:
    // False until the loading bar has completed once since launch; never reset.
    [[nodiscard]] static bool& GameStart() { return Common::GameStart(); }
};
using SongLogic = GroupLogic<PanelBtnType::SongPanel>;
using GameLogic = GroupLogic<PanelBtnType::GamePanel>;
using SettingLogic = GroupLogic<PanelBtnType::SettingPanel>;
using TipLogic = GroupLogic<PanelBtnType::TipPanel>;
using DieLogic = GroupLogic<PanelBtnType::DiePanel>;
using ShopLogic = GroupLogic<PanelBtnType::ShopPanel>;
using SignLogic = GroupLogic<PanelBtnType::SignPanel>;
using CelebrateLogic = GroupLogic<PanelBtnType::CelebratePanel>;
using GameSettingLogic = GroupLogic<PanelBtnType::GameSettingPanel>;
using CalibrateLogic = GroupLogic<PanelBtnType::CalibratePanel>;
using DownLoadLogic = GroupLogic<PanelBtnType::DownLoadPanel>;
using LackLogic = GroupLogic<PanelBtnType::LackPanel>;
using CommonLogic = GroupLogic<PanelBtnType::CommonPanel>;
using RateLogic = GroupLogic<PanelBtnType::RatePanel>;
using QuitLogic = GroupLogic<PanelBtnType::QuitPanel>;

}  // namespace lumatrek
