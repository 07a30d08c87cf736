// The song list, the home screen: every song of the table as a row, under five tabs (all, favourites,
// easy, normal, hard). The four long lists reuse ten row objects each while they scroll; the favourites
// tab has a row per favourite, rebuilt whenever its tab is pressed. A spinning disc replays the last song.
// A strip under the tabs adds the player's own MP3s; whenever the added songs change, every list is built
// again over the song records as they are then.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollArea.h"
#include "src/config/SongConfigure.h"
#include "src/core/GameRoot.h"
#include "src/ui/framework/BasePanel.h"
#include "src/ui/framework/ScrollView.h"
#include "src/ui/panels/AddSongBar.h"
#include "src/ui/panels/SongItem.h"

namespace lumatrek {

class SongPanel final : public BasePanel {
public:
    // The song whose preview is playing, -1 for none; shared by every song row, here and elsewhere.
    [[nodiscard]] static int32_t& AudioMusicID() { return GameRoot::Current().Slot<Preview>().AudioMusicID; }

    static constexpr std::string_view itemPath = "Panel/SongItem";
    static constexpr int32_t initNum = 10;
    static constexpr float itemHeight = 200.0f;
    // The first row's centre lies this far below the top of its list.
    static constexpr float paddingValue = 100.0f;
    // Degrees per second, clockwise on screen.
    static constexpr float discSpeed = 20.0f;

    // The tabs, numbered as the tab selection counts them.
    enum Tab : int32_t { AllTab = 1, CollectTab = 2, EasyTab = 3, NormalTab = 4, HardTab = 5 };

    SongPanel() = default;
    // Leaves the frame dispatcher, which would otherwise call into a dropped panel.
    ~SongPanel() override;

    void OnAwaken() override;
    void Init() override;
    void OnOpenPanel() override;
    void ClosePanel() override;

    // The added songs changed (an add ended or a song was removed): every list is built again.
    void OnHandleAddedSongs();
    // Spins the disc and follows the add strip; registered with the frame dispatcher while the panel is open.
    void OnUpdaten();
    // Lock, progress and favourite state of every bound row.
    void RefreshItemArr();
    // A row's notice: only a started preview (SongItem::AudioStartedType) is acted on.
    void OnHandleItemClick(int32_t itemType, int32_t id);

    void OnHandleAllBtn();
    void OnHandleCollectBtn();
    void OnHandleEasyBtn();
    void OnHandleNormalBtn();
    void OnHandleHardBtn();
    void OnHandleCDBtn();

    [[nodiscard]] Tab SelectedTab() const { return selectedTab; }
    [[nodiscard]] AddSongBar* AddBar() const { return addSongBar.get(); }
    // The wrappers of the selected tab whose rows are shown, in row order.
    [[nodiscard]] std::vector<const SongItem*> ShownItems() const;

private:
    struct Preview {
        int32_t AudioMusicID = -1;
    };

    using ItemArr = std::array<std::unique_ptr<SongItem>, initNum>;

    // One recycled list: its container, songs, row wrappers and scroll list.
    struct SongList {
        engine::Handle<engine::RectTransform> content;
        const std::vector<SongConfigure>* configs = nullptr;
        ItemArr* items = nullptr;
        std::unique_ptr<ScrollView> scrollView;
    };

    void InitSongItemArr();
    void InitEasyItemArr();
    void InitNormalItemArr();
    void InitHardItemArr();
    void InitList(SongList& list);
    // Puts the list's rows back at its top and gives it a fresh scroll list over its songs as they are now.
    void ResetList(SongList& list);
    // The difficulty lists from songConfigArr, in its order.
    void SplitByLevel();
    // The song records again (added songs come and go) and every list over them.
    void RebuildLists();
    // Binds the rows of `list` to its songs from `start`; rows past the last song are hidden.
    void FillList(SongList& list, int32_t start);
    void InitCollectItemList();
    void SetBtn(Tab tab);
    // The row wrappers of a recycled tab; nullptr for the favourites.
    [[nodiscard]] const ItemArr* ItemsOf(Tab tab) const;
    [[nodiscard]] TwoIntCallBack ItemCallBack();
    // Every wrapper of the five tabs.
    template <class F>
    void ForEachItem(F&& each);

    engine::Handle<engine::RectTransform> songListTrans;
    engine::Handle<engine::ScrollArea> scrollRect;
    engine::Handle<engine::RectTransform> contentTrans;
    engine::Handle<engine::RectTransform> collectContentTrans;
    engine::Handle<engine::RectTransform> easyContentTrans;
    engine::Handle<engine::RectTransform> normalContentTrans;
    engine::Handle<engine::RectTransform> hardContentTrans;
    engine::Handle<engine::Button> allBtn;
    engine::Handle<engine::Button> collectBtn;
    engine::Handle<engine::Button> easyBtn;
    engine::Handle<engine::Button> normalBtn;
    engine::Handle<engine::Button> hardBtn;
    engine::Handle<engine::Button> cdBtn;

    std::vector<SongConfigure> songConfigArr;
    std::vector<SongConfigure> easyConfigList;
    std::vector<SongConfigure> normalConfigList;
    std::vector<SongConfigure> hardConfigList;
    ItemArr songItemArr;
    ItemArr easyItemArr;
    ItemArr normalItemArr;
    ItemArr hardItemArr;
    std::vector<std::unique_ptr<SongItem>> collectItemList;
    std::array<SongList, 4> lists;
    Tab selectedTab = AllTab;
    bool updating = false;
    bool listening = false;
    std::unique_ptr<AddSongBar> addSongBar;
};

}  // namespace lumatrek
