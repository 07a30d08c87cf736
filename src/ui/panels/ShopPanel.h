// The skin shop: every skin of the player table in a recycled list of nine rows, and the selected skin
// shown as a 3D model through the display camera while the shop is open.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "src/config/PlayerConfigure.h"
#include "src/ui/framework/BasePanel.h"
#include "src/ui/framework/ScrollView.h"
#include "src/ui/panels/ShopItem.h"

namespace lumatrek {

class ShopPanel : public BasePanel {
public:
    static constexpr std::string_view itemPath = "Panel/ShopItem";
    static constexpr int32_t initNum = 9;
    static constexpr float itemHeight = 190.0f;
    // Distance from the top of the list to the middle of its first row.
    static constexpr float firstItemY = 160.0f;
    // Where the display camera looks from while the shop shows a skin: from a little above and in front
    // of the character's place, pitched down so that the model sits in the preview area of the upper
    // screen, above the list.
    static constexpr glm::vec3 previewCameraPos{0.0f, 1.2f, -4.0f};
    static constexpr glm::vec3 previewCameraAngle{18.0f, 0.0f, 0.0f};

    void OnAwaken() override;
    void Init() override;
    // Selects and shows the equipped skin.
    void OnOpenPanel() override;
    void RefreshPanel() override {}
    // Turns the preview off and drops the preview models.
    void ClosePanel() override;

    // Fills slot k of the content with the skin `index` + k; slots past the table's end are hidden.
    void OnHandleItemMove(engine::RectTransform* trans, int32_t index);
    // Selects the skin `id` in every row and shows its model (only while the shop is open).
    void OnHandleItemClick(int32_t type, int32_t id);

    [[nodiscard]] const std::vector<std::shared_ptr<ShopItem>>& Items() const { return itemArr; }

private:
    void InitShop();

    engine::Handle<engine::RectTransform> shopList;
    engine::Handle<engine::RectTransform> content;
    std::vector<PlayerConfigure> playerArr;
    std::vector<std::shared_ptr<ShopItem>> itemArr;
    std::unique_ptr<ScrollView> scrollView;
};

}  // namespace lumatrek
