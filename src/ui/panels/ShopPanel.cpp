#include "src/ui/panels/ShopPanel.h"

#include <string>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "src/config/ConfigData.h"
#include "src/core/Common.h"
#include "src/core/GameTools.h"
#include "src/gameplay/PlayerManager.h"
#include "src/save/UserDataManager.h"

namespace lumatrek {

namespace {

void SetDisplayCamera(bool enabled) {
    if (engine::Camera* camera = Common::DisplayCamera()) camera->SetEnabled(enabled);
}

}  // namespace

void ShopPanel::OnAwaken() {
    PanelContainer* container = panelContainer.Get();
    if (container == nullptr) return;
    const auto rectOf = [container](const std::string& name) -> engine::RectTransform* {
        const engine::SceneObject* object = container->Get<engine::SceneObject>(name);
        return object != nullptr ? object->Get<engine::RectTransform>() : nullptr;
    };
    shopList = rectOf("ShopList");
    content = rectOf("Content");
}

void ShopPanel::Init() {
    InitShop();
}

void ShopPanel::InitShop() {
    playerArr = ConfigData::Instance().PlayerDataArr();
    itemArr.assign(initNum, nullptr);
    engine::RectTransform* contentRect = content.Get();
    if (contentRect == nullptr || shopList.Get() == nullptr) {
        engine::Engine::Current().GetLog().Error("the shop list is not exist" + std::string("ShopList"));
        return;
    }
    for (int32_t i = 0; i < initNum; ++i) {
        engine::SceneObject* row = GameTools::ResourceLoadRect(itemPath, &contentRect->OwnerTransform());
        if (row == nullptr) return;
        // Distinct names keep every row reachable by its path.
        row->SetName(row->Name() + std::to_string(i));
        if (auto* rect = row->Get<engine::RectTransform>())
            rect->SetAnchoredPosition({0.0f, -(itemHeight * static_cast<float>(i) + firstItemY)});
    }
    scrollView = std::make_unique<ScrollView>(
        shopList.Get(), contentRect, itemHeight, initNum, static_cast<int32_t>(playerArr.size()),
        ScrollType::BottomToTop, ScrollView::MoveCallBack::Of<&ShopPanel::OnHandleItemMove>(this));
}

void ShopPanel::OnHandleItemMove(engine::RectTransform* trans, int32_t index) {
    if (trans == nullptr) return;
    const engine::Transform& slots = trans->OwnerTransform();
    const TwoIntCallBack callBack = TwoIntCallBack::Of<&ShopPanel::OnHandleItemClick>(this);
    for (size_t k = 0; k < slots.ChildCount() && k < itemArr.size(); ++k) {
        engine::SceneObject& row = slots.ChildAt(k).Owner();
        const size_t entry = static_cast<size_t>(index) + k;
        // A table shorter than the list leaves its last rows empty.
        row.SetActiveFlag(entry < playerArr.size());
        if (entry >= playerArr.size()) continue;
        if (itemArr[k] == nullptr) {
            itemArr[k] = std::make_shared<ShopItem>(&row, playerArr[entry], callBack);
        } else {
            itemArr[k]->RefreshItem(&row, playerArr[entry], callBack);
        }
    }
}

void ShopPanel::OnHandleItemClick(int32_t /*type*/, int32_t id) {
    for (const std::shared_ptr<ShopItem>& item : itemArr) {
        if (item != nullptr) item->RefreshItem(id);
    }
    // A reward that arrives after the shop was closed updates the rows but shows no model.
    const engine::SceneObject* root = panelObj.Get();
    if (root == nullptr || !root->ActiveFlag()) return;
    if (engine::Camera* camera = Common::DisplayCamera()) {
        engine::Transform& place = camera->OwnerTransform();
        place.SetWorldPosition(previewCameraPos);
        place.SetLocalEulerDegrees(previewCameraAngle);
        // The scene starts with the camera's object switched off, so that no run shows the character twice;
        // the first preview switches it on for good, and from then on the camera alone turns the preview on
        // and off.
        camera->Owner().SetActiveFlag(true);
        camera->SetEnabled(true);
    }
    PlayerManager::Instance().ShowPlayerByID(id);
}

void ShopPanel::OnOpenPanel() {
    BasePanel::OnOpenPanel();
    OnHandleItemClick(0, UserDataManager::Instance().PlayerID());
}

void ShopPanel::ClosePanel() {
    // Closing a shop that is not shown must not drop a run's character.
    if (const engine::SceneObject* root = panelObj.Get(); root != nullptr && root->ActiveFlag()) {
        SetDisplayCamera(false);
        PlayerManager::Instance().DisposeAllPlayer();
    }
    BasePanel::ClosePanel();
}

}  // namespace lumatrek
