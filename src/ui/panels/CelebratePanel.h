// The result screen after a run: credits what the run earned, keeps the song's best stars and score, pops
// the earned stars in and counts the numbers up, and leads to a replay, the next song, the song list or one
// of the suggested songs (locked ones the player lacks come first).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/config/SongConfigure.h"
#include "src/ui/framework/BasePanel.h"
#include "src/ui/framework/ScrollView.h"
#include "src/ui/panels/SongItem.h"

namespace lumatrek {

class CelebratePanel final : public BasePanel {
public:
    static constexpr std::string_view itemPath = "Panel/SongItem";
    static constexpr int32_t initNum = 10;
    static constexpr float itemHeight = 200.0f;
    static constexpr std::string_view starAtlas = "Game";
    static constexpr std::string_view earnedStar = "End_Star_001a";
    static constexpr std::string_view unearnedStar = "End_Star_001b";

    void OnAwaken() override;
    void Init() override;
    void OnOpenPanel() override;
    // The back key leads to the song list as the back button does.
    bool OnBack() override {
        OnHandleBackBtn();
        return true;
    }
    // Reads the suggested songs again and shows them from the list's current place.
    void RefreshPanel() override;
    void ClosePanel() override;

    // Fills slot k with song row `index` + k; slots past the last row are hidden.
    void OnHandleItemMove(engine::RectTransform* transform, int32_t index);
    // A row's notice: only a started preview matters here.
    void OnHandleItemClick(int32_t kind, int32_t id);
    // Earned sprites for the first `n` stars; with any star earned, every star pops in after the other.
    void SetStarCount(int32_t n);
    void OnHandleGoldMessage();

    void OnHandleBackBtn();
    void OnHandleReplayBtn();
    void OnHandleNextBtn();
    void OnHandleGoldBtn();

    // The rows the list shows, in order.
    [[nodiscard]] const std::vector<SongConfigure>& SongConfigArr() const { return songConfigArr; }

private:
    engine::Handle<engine::RectTransform> songListTrans;
    engine::Handle<engine::RectTransform> contentTrans;
    engine::Handle<engine::Button> backBtn;
    engine::Handle<engine::Button> nextBtn;
    engine::Handle<engine::Button> replayBtn;
    engine::Handle<engine::Button> goldBtn;
    engine::Handle<engine::Text> totalGoldText;
    engine::Handle<engine::Text> songNameText;
    engine::Handle<engine::Text> scoreText;
    engine::Handle<engine::Text> rewardGoldText;
    engine::Handle<engine::SceneObject> starTrans;
    engine::Handle<engine::SceneObject> card;
    std::vector<engine::Handle<engine::Image>> starArr;
    std::vector<std::unique_ptr<SongItem>> itemArr;
    std::vector<SongConfigure> songConfigArr;
    std::unique_ptr<ScrollView> scrollView;
    // The balance the gold label shows or is counting towards.
    int32_t shownGold = 0;
    // The run on screen has been paid and recorded; showing the same result again pays nothing more.
    bool paid = false;
};

}  // namespace lumatrek
