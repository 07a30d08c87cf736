/*
 * Tests the wrapper that binds a song to a recycled list row: its level and badge texts, its
 * button listeners and its audio preview. Rows outlive their wrappers and are rebound as the list
 * scrolls, so the cases rebind one row and check that nothing of the earlier song or wrapper
 * remains. The preview case covers the opposite need: a fetch already under way must keep
 * reporting the song it was started for. The cases use songs from the built table and record
 * callbacks as pairs of type and song id.
 */
#include "src/ui/panels/SongItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "src/config/ConfigData.h"
#include "src/core/AssetBundleManager.h"
#include "src/core/Common.h"
#include "src/core/GameTools.h"
#include "src/gameplay/GameCtrl.h"
#include "src/ui/panels/SongListFixture.h"

namespace {

using lumatrek::GameLevel;
using lumatrek::SongItem;

TEST(SongItemLevelTest, EasyAndNormalInAnyCaseNameTheirClassAndEverythingElseIsHard) {
    // Case is ignored but spaces are not trimmed: "easy " with a trailing space counts as hard, as
    // do unknown and empty texts.
    const std::vector<std::pair<std::string, GameLevel>> cases{
        {"easy", GameLevel::Easy},     {"Easy", GameLevel::Easy}, {"NORMAL", GameLevel::Normal},
        {"normal", GameLevel::Normal}, {"hard", GameLevel::Hard}, {"expert", GameLevel::Hard},
        {"", GameLevel::Hard},         {"easy ", GameLevel::Hard}};
    for (const auto& [text, level] : cases) EXPECT_EQ(lumatrek::LevelOf(text), level) << '"' << text << '"';
}

class SongItemTest : public songstest::SongListFixture {
protected:
    engine::Transform* NewRow() {
        engine::SceneObject* row = lumatrek::GameTools::ResourceLoad(
            lumatrek::SongPanel::itemPath, &lumatrek::Common::FirstLayerObj()->GetTransform());
        EXPECT_NE(row, nullptr);
        return &row->GetTransform();
    }
    static lumatrek::SongConfigure Song(int32_t id) {
        return lumatrek::ConfigData::Instance().GetSongConfigByID(id);
    }
    // The callback writes into the fixture, so wrappers holding it must not call it after the case
    // has ended.
    lumatrek::TwoIntCallBack Heard() {
        return [this](int32_t type, int32_t id) { heard.emplace_back(type, id); };
    }

    std::vector<std::pair<int32_t, int32_t>> heard;
};

TEST_F(SongItemTest, BindingTakesTheRowFromWhicheverWrapperHadIt) {
    engine::Transform* row = NewRow();
    // The counts follow the order of the six buttons. One listener each proves both that the new
    // wrapper is attached and that the old one is gone; a leftover would give two.
    const auto listenerCounts = [row] {
        std::vector<size_t> counts;
        for (const char* button :
             {"PlayBtn", "ADBtn", "GoldBtn", "Icon/AudioBtn", "Icon/PauseBtn", "CollectBtn"})
            counts.push_back(row->FindByPath(button)->Owner().Get<engine::Button>()->onClick.ListenerCount());
        return counts;
    };
    // Held by pointer so that it can be destroyed while the second wrapper still owns the row.
    auto first = std::make_unique<SongItem>(row, Song(1081), Heard());
    {
        // The inner scope ends this wrapper's life before the last check, which expects its
        // listeners to be gone.
        const SongItem second(row, Song(1082), Heard());
        EXPECT_EQ(listenerCounts(), std::vector<size_t>(6, 1));
        EXPECT_EQ(Element<engine::Text>(second, "SongName")->Value(), Song(1082).songName);
        // The wrapper that had the row before leaves the new owner's listeners alone.
        first.reset();
        EXPECT_EQ(listenerCounts(), std::vector<size_t>(6, 1));
        Click(second, "PlayBtn");
        EXPECT_EQ(lumatrek::GameCtrl::Instance().PlayingID(), 1082);
    }
    // A dropped wrapper takes its listeners with it: the row's buttons call nothing now.
    EXPECT_EQ(listenerCounts(), std::vector<size_t>(6, 0));
}

TEST_F(SongItemTest, BadgeAndLevelFollowTheSongsTexts) {
    struct Case {
        int32_t id;
        bool badge;
        const char* sprite;
        const char* text;
        const char* level;
    };
    // 1081 "new" and easy, 1082 no badge, 1083 "hot" and hard, 1084 normal.
    const std::vector<Case> cases{{1081, true, "New", "新曲", "<color='#48D22B'>简单</color>"},
                                  {1082, false, "Hot", "热门", "<color='#48D22B'>简单</color>"},
                                  {1083, true, "Hot", "热门", "<color='#F8E50C'>困难</color>"},
                                  {1084, false, "Hot", "热门", "<color='#20C1F9'>一般</color>"}};
    engine::Transform* row = NewRow();
    SongItem item(row, Song(1081), Heard());
    for (const Case& each : cases) {
        // One wrapper is rebound through all songs, so the badge goes on, off, on and off. A
        // binding that only ever switched it on would fail at 1082.
        item.RefreshItem(row, Song(each.id), Heard());
        EXPECT_EQ(Element<engine::Image>(item, "Icon/SignImage")->IsEnabled(), each.badge) << each.id;
        EXPECT_EQ(Element<engine::Text>(item, "Icon/SignImage/SignText")->IsEnabled(), each.badge) << each.id;
        EXPECT_EQ(Element<engine::Image>(item, "Icon/SignImage")->sprite.name, each.sprite) << each.id;
        EXPECT_EQ(Element<engine::Text>(item, "Icon/SignImage/SignText")->Value(), each.text) << each.id;
        EXPECT_EQ(Element<engine::Text>(item, "LevelText")->Value(), each.level) << each.id;
        EXPECT_EQ(Element<engine::Image>(item, "Icon")->sprite.name, Song(each.id).icon) << each.id;
        EXPECT_EQ(Element<engine::Image>(item, "Icon")->sprite.atlas, "SongIcon") << each.id;
    }
}

TEST_F(SongItemTest, APreviewThatStartsAfterTheRowWasReboundReportsItsOwnSong) {
    engine::Transform* row = NewRow();
    SongItem item(row, Song(1081), Heard());
    Click(item, "Icon/AudioBtn");
    EXPECT_TRUE(Element<engine::Image>(item, "Icon/Mask")->IsEnabled());
    EXPECT_EQ(Element<engine::Image>(item, "Icon/Mask")->FillAmount(), 0.0f);
    // The list scrolls on while the song's audio is fetched.
    item.RefreshItem(row, Song(1082), Heard());
    // The fetch is driven by hand until the callback arrives. The limit of 600 updates ends the
    // loop if it never does, and the size check below then fails before the first entry is read.
    for (int i = 0; i < 600 && heard.empty(); ++i) lumatrek::AssetBundleManager::Instance().OnUpdaten();
    ASSERT_EQ(heard.size(), 1u);
    // The row shows 1082 by now, but the report must name 1081, the song whose button was clicked.
    EXPECT_EQ(heard[0], std::make_pair(SongItem::AudioStartedType, 1081));
    EXPECT_TRUE(lumatrek::Common::AuditionClipSource()->IsPlaying());
    EXPECT_FALSE(Element<engine::Image>(item, "Icon/Mask")->IsEnabled());
}

}  // namespace
