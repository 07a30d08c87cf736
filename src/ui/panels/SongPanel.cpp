/*
 * Fills scrolling song lists by reusing a small set of row objects over vectors of song records.
 * Init copies the records, splits them by difficulty and gives each of the four recycled lists a
 * ScrollView, whose callback hands the first song index to FillList; that binds the rows to the
 * songs from there on. The favourites are built apart, with one row object per song found. SetBtn
 * switches the visible content, and an added-songs message sends the same members through
 * RebuildLists. OnAwaken has to come before Init, because the lists are built on the handles it
 * looks up.
 */
#include "src/ui/panels/SongPanel.h"

#include <algorithm>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/Engine.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/Image.h"
#include "src/config/ConfigData.h"
#include "src/core/Common.h"
#include "src/core/GameTools.h"
#include "src/core/MessageManager.h"
#include "src/core/MonoUpdateManager.h"
#include "src/gameplay/AudioManager.h"
#include "src/gameplay/GameCtrl.h"
#include "src/save/UserDataManager.h"
#include "src/services/ADManager.h"
#include "src/services/AddedSongs.h"

namespace lumatrek {

namespace {

void PlayClick() {
    AudioManager::Instance().PlayAudio("Click_002", 1.0f, 1.0f);
}

// A null container gives null instead of a crash, so the handles filled from here may be empty and
// are tested before each use.
template <class T>
T* Lookup(const PanelContainer* container, const std::string& name) {
    return container != nullptr ? container->Get<T>(name) : nullptr;
}

engine::RectTransform* RectOf(const PanelContainer* container, const std::string& name) {
    engine::SceneObject* object = Lookup<engine::SceneObject>(container, name);
    return object != nullptr ? object->Get<engine::RectTransform>() : nullptr;
}

// The listener keeps a bare panel pointer and is not removed here, so the panel must live as long
// as its buttons can be clicked.
void Wire(engine::Button* button, SongPanel* panel, void (SongPanel::*handler)()) {
    if (button != nullptr) button->onClick.AddListener([panel, handler] { (panel->*handler)(); });
}

// The content's length along the list to span `rows` rows.
void SetContentRows(engine::RectTransform* content, size_t rows) {
    if (content == nullptr) return;
    // The width stays as it was; three rows give a length of 3 * 200 = 600.
    engine::ResizeRect(*content, {content->SizeOffset().x, static_cast<float>(rows) * SongPanel::itemHeight});
}

// Positions are centres and run downwards as negative y: row 0 lies at -100, row 1 at -300, row 2
// at -500.
glm::vec2 RowPosition(size_t index) {
    return {0.0f, -(SongPanel::itemHeight * static_cast<float>(index) + SongPanel::paddingValue)};
}

}  // namespace

SongPanel::~SongPanel() {
    // ClosePanel has already left the dispatcher for a panel closed in the usual way; the flag
    // limits this to one destroyed while open.
    if (updating) MonoUpdateManager::RemoveUpdate(CallBack::Of<&SongPanel::OnUpdaten>(this));
    if (listening) {
        MessageManager::RemoveListener(AddedSongs::ChangedMessage,
                                       CallBack::Of<&SongPanel::OnHandleAddedSongs>(this));
    }
}

void SongPanel::OnAwaken() {
    const PanelContainer* container = panelContainer.Get();
    scrollRect = Lookup<engine::ScrollArea>(container, "SongList");
    // The scroll area's own rectangle, not the content's; each ScrollView is later built with
    // both.
    songListTrans =
        scrollRect.Get() != nullptr ? scrollRect.Get()->Owner().Get<engine::RectTransform>() : nullptr;
    contentTrans = RectOf(container, "Content");
    collectContentTrans = RectOf(container, "CollectContent");
    easyContentTrans = RectOf(container, "EasyContent");
    normalContentTrans = RectOf(container, "NormalContent");
    hardContentTrans = RectOf(container, "HardContent");
    allBtn = Lookup<engine::Button>(container, "AllBtn");
    collectBtn = Lookup<engine::Button>(container, "CollectBtn");
    easyBtn = Lookup<engine::Button>(container, "EasyBtn");
    normalBtn = Lookup<engine::Button>(container, "NormalBtn");
    hardBtn = Lookup<engine::Button>(container, "HardBtn");
    cdBtn = Lookup<engine::Button>(container, "CDBtn");
    Wire(allBtn.Get(), this, &SongPanel::OnHandleAllBtn);
    Wire(collectBtn.Get(), this, &SongPanel::OnHandleCollectBtn);
    Wire(easyBtn.Get(), this, &SongPanel::OnHandleEasyBtn);
    Wire(normalBtn.Get(), this, &SongPanel::OnHandleNormalBtn);
    Wire(hardBtn.Get(), this, &SongPanel::OnHandleHardBtn);
    Wire(cdBtn.Get(), this, &SongPanel::OnHandleCDBtn);
    addSongBar = std::make_unique<AddSongBar>(container);
    // Heard while closed too (an add can end during a run), so the lists are right when the panel returns.
    MessageManager::AddListener(AddedSongs::ChangedMessage,
                                CallBack::Of<&SongPanel::OnHandleAddedSongs>(this));
    listening = true;
}

// InitSongItemArr must run first: it loads songConfigArr and splits it into the vectors that the
// next three calls build their lists from. The last call goes through the button handler, so the
// first selection of the tab also plays the click sound.
void SongPanel::Init() {
    easyConfigList.clear();
    normalConfigList.clear();
    hardConfigList.clear();
    collectItemList.clear();
    InitSongItemArr();
    InitEasyItemArr();
    InitNormalItemArr();
    InitHardItemArr();
    OnHandleAllBtn();
}

void SongPanel::InitSongItemArr() {
    songConfigArr = ConfigData::Instance().SongDataArr();
    // The list points at the vector member itself, so RebuildLists can replace the contents
    // without setting the pointer again.
    lists[0] = {contentTrans, &songConfigArr, &songItemArr, nullptr};
    InitList(lists[0]);
    SplitByLevel();
}

// Clearing first lets a rebuild run this again without listing songs twice. The vectors hold
// copies of the records, so they go stale when songConfigArr is replaced and must be split again.
void SongPanel::SplitByLevel() {
    easyConfigList.clear();
    normalConfigList.clear();
    hardConfigList.clear();
    for (const SongConfigure& config : songConfigArr) {
        switch (LevelOf(config.level)) {
            case GameLevel::Easy:
                easyConfigList.push_back(config);
                break;
            case GameLevel::Normal:
                normalConfigList.push_back(config);
                break;
            case GameLevel::Hard:
                hardConfigList.push_back(config);
                break;
        }
    }
}

void SongPanel::InitEasyItemArr() {
    lists[1] = {easyContentTrans, &easyConfigList, &easyItemArr, nullptr};
    InitList(lists[1]);
}

void SongPanel::InitNormalItemArr() {
    lists[2] = {normalContentTrans, &normalConfigList, &normalItemArr, nullptr};
    InitList(lists[2]);
}

void SongPanel::InitHardItemArr() {
    lists[3] = {hardContentTrans, &hardConfigList, &hardItemArr, nullptr};
    InitList(lists[3]);
}

// Creates the pooled row objects, once per list; later changes of the songs go through ResetList
// alone, which reuses these rows.
void SongPanel::InitList(SongList& list) {
    engine::RectTransform* content = list.content.Get();
    if (content == nullptr) {
        engine::Engine::Current().GetLog().Error("the song list has no content" + NameOf(panelType));
        return;
    }
    for (size_t i = 0; i < initNum; ++i) {
        engine::SceneObject* row = GameTools::ResourceLoad(itemPath, &content->OwnerTransform());
        // A row that cannot be loaded ends the build before ResetList; FillList therefore counts
        // the children that exist and does not assume ten.
        if (row == nullptr) return;
        row->SetName(std::to_string(i));
    }
    ResetList(list);
}

// Needs list.configs to be set. Starting over is how a changed song count reaches the scroll list,
// since the count is handed over when the ScrollView is made.
void SongPanel::ResetList(SongList& list) {
    engine::RectTransform* content = list.content.Get();
    if (content == nullptr) return;
    // The old scroll list leaves first, so that it never hears the content move back.
    list.scrollView.reset();
    // Recycling moved the rows along the list; they go back to the top in their order.
    engine::Transform& rows = content->OwnerTransform();
    for (size_t k = 0; k < rows.ChildCount(); ++k) {
        if (auto* rect = rows.ChildAt(k).Owner().Get<engine::RectTransform>())
            rect->SetAnchoredPosition(RowPosition(k));
    }
    // The content returns to the top together with its rows; with only one of them moved, the
    // first songs would lie away from the visible start.
    content->SetAnchoredPosition({content->AnchoredPosition().x, 0.0f});
    const auto count = static_cast<int32_t>(list.configs->size());
    // The callback holds a reference to the SongList. That holds good because lists is a fixed
    // array inside the panel, so its elements keep their place while the ScrollView they own
    // exists.
    list.scrollView = std::make_unique<ScrollView>(
        songListTrans.Get(), content, itemHeight, initNum, count, ScrollType::BottomToTop,
        [this, &list](engine::RectTransform*, int32_t start) { FillList(list, start); });
    // A list shorter than its rows never recycles; its content only spans its songs.
    if (count < initNum) SetContentRows(content, list.configs->size());
}

// Row k shows song start + k. With 12 songs and a start of 5, rows 0 to 6 show songs 5 to 11, and
// rows 7 to 9 would ask for songs 12 to 14 and are hidden.
void SongPanel::FillList(SongList& list, int32_t start) {
    engine::RectTransform* content = list.content.Get();
    if (content == nullptr) return;
    engine::Transform& rows = content->OwnerTransform();
    const size_t slots = std::min<size_t>(initNum, rows.ChildCount());
    for (size_t k = 0; k < slots; ++k) {
        engine::Transform& row = rows.ChildAt(k);
        const size_t index = static_cast<size_t>(start) + k;
        const bool shown = index < list.configs->size();
        row.Owner().SetActiveFlag(shown);
        // A hidden row keeps its wrapper and the song bound before, which is why ShownItems checks
        // the row object and not just the wrapper.
        if (!shown) continue;
        std::unique_ptr<SongItem>& item = (*list.items)[k];
        // Wrappers are made when their row first has a song to show. A list that never had more
        // than four songs has six empty slots, so loops over an ItemArr must test for null.
        if (item) {
            item->RefreshItem(&row, (*list.configs)[index], ItemCallBack());
        } else {
            item = std::make_unique<SongItem>(&row, (*list.configs)[index], ItemCallBack());
        }
    }
}

TwoIntCallBack SongPanel::ItemCallBack() {
    return TwoIntCallBack::Of<&SongPanel::OnHandleItemClick>(this);
}

void SongPanel::InitCollectItemList() {
    // The wrappers go before the row objects they were made on.
    collectItemList.clear();
    engine::RectTransform* content = collectContentTrans.Get();
    if (content == nullptr) return;
    engine::Transform& rows = content->OwnerTransform();
    // The old rows go at once from sight and touch; their objects are destroyed a little later.
    for (size_t i = 0; i < rows.ChildCount(); ++i) rows.ChildAt(i).Owner().SetActiveFlag(false);
    // Loading follows at once while the old rows may still be children, so new rows are placed by
    // the number of wrappers and not by their child index.
    GameTools::ClearAllChild(&rows);
    const std::vector<int32_t> ids = UserDataManager::Instance().CollectList();
    for (const int32_t id : ids) {
        // A favourite the table no longer lists has no row to show.
        const auto config = std::ranges::find(songConfigArr, id, &SongConfigure::id);
        if (config == songConfigArr.end()) continue;
        engine::SceneObject* row = GameTools::ResourceLoad(itemPath, &rows);
        if (row == nullptr) return;
        // The wrapper count before the push is the new row's index, so a skipped favourite leaves
        // no gap: if the second of three ids is unknown, the third takes index 1 and lies at -300.
        if (engine::RectTransform* rect = row->Get<engine::RectTransform>())
            rect->SetAnchoredPosition(RowPosition(collectItemList.size()));
        collectItemList.push_back(std::make_unique<SongItem>(&row->GetTransform(), *config, ItemCallBack()));
    }
    SetContentRows(content, collectItemList.size());
    content->SetAnchoredPosition({content->AnchoredPosition().x, 0.0f});
}

void SongPanel::OnOpenPanel() {
    BasePanel::OnOpenPanel();
    if (ADManager* adverts = ADManager::Instance()) adverts->ShowBanner(false);
    // A run stops the preview without telling the rows; they must not show it as playing when the list
    // returns.
    const engine::AudioSource* preview = Common::AuditionClipSource();
    // No audio source counts as not playing. The shared id is cleared before the rows are
    // refreshed below.
    if (preview == nullptr || !preview->IsPlaying()) AudioMusicID() = -1;
    RefreshItemArr();
    // Opening an open panel again must not spin the disc twice as fast.
    const CallBack update = CallBack::Of<&SongPanel::OnUpdaten>(this);
    if (!updating) MonoUpdateManager::RegisterUpdate(update);
    updating = true;
}

// Clearing the flag lets the next opening register again. The added-songs listener stays, as it is
// tied to the panel's life and not to its being open.
void SongPanel::ClosePanel() {
    MonoUpdateManager::RemoveUpdate(CallBack::Of<&SongPanel::OnUpdaten>(this));
    updating = false;
    BasePanel::ClosePanel();
}

// The rebuild comes first, so the tab is selected over rows already bound to the new records.
// SetBtn is called directly because no button was pressed and no click should sound.
void SongPanel::OnHandleAddedSongs() {
    RebuildLists();
    // The player's new song is first in the list of all songs: that list shows, from its top.
    if (addSongBar && addSongBar->TakeAddedHere()) SetBtn(AllTab);
}

// The records are read again before the split, and the split comes before the resets, because each
// reset takes its count from the vector as it stands.
void SongPanel::RebuildLists() {
    if (engine::ScrollArea* area = scrollRect.Get()) area->StopMovement();
    songConfigArr = ConfigData::Instance().SongDataArr();
    SplitByLevel();
    for (SongList& list : lists) {
        // A message can arrive after OnAwaken but before Init, when the lists have no songs
        // assigned yet; those are passed over.
        if (list.configs != nullptr) ResetList(list);
    }
    // Favourites on a hidden tab can wait, because pressing that tab builds them anew.
    if (selectedTab == CollectTab) InitCollectItemList();
}

void SongPanel::OnUpdaten() {
    if (addSongBar) addSongBar->OnUpdaten();
    engine::Button* disc = cdBtn.Get();
    if (disc == nullptr) return;
    engine::Transform& transform = disc->Owner().GetTransform();
    // Scaling by the frame's length keeps the speed independent of the frame rate: a frame of 0.05
    // seconds turns the disc by -1 degree, and a full turn takes 18 seconds.
    const float degrees = -discSpeed * engine::Engine::Current().GetClock().FrameDelta();
    transform.SetLocalRotation(transform.LocalRotation() *
                               glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)));
}

// Slots of the recycled arrays may be empty, while collectItemList receives nothing but made
// wrappers and needs no test. Wrappers of hidden rows and tabs are visited too.
template <class F>
void SongPanel::ForEachItem(F&& each) {
    for (ItemArr* items : {&songItemArr, &easyItemArr, &normalItemArr, &hardItemArr}) {
        for (const std::unique_ptr<SongItem>& item : *items)
            if (item) each(*item);
    }
    for (const std::unique_ptr<SongItem>& item : collectItemList) each(*item);
}

void SongPanel::RefreshItemArr() {
    // Every tab, not only the first: a song unlocked elsewhere shows as open wherever it is listed.
    ForEachItem([](SongItem& item) { item.RefreshBtnState(); });
}

void SongPanel::OnHandleItemClick(int32_t itemType, int32_t id) {
    if (itemType != SongItem::AudioStartedType) return;
    // The id is stored before the refresh, which covers all tabs because the song that played
    // until now may have a row in several of them.
    AudioMusicID() = id;
    ForEachItem([](SongItem& item) { item.RefreshAudioState(); });
}

// Shows one tab and hides the other four. It does not build the favourites; the callers that need
// them fresh call InitCollectItemList themselves.
void SongPanel::SetBtn(Tab tab) {
    const std::array<std::pair<Tab, engine::Button*>, 5> buttons{{{AllTab, allBtn.Get()},
                                                                  {CollectTab, collectBtn.Get()},
                                                                  {EasyTab, easyBtn.Get()},
                                                                  {NormalTab, normalBtn.Get()},
                                                                  {HardTab, hardBtn.Get()}}};
    for (const auto& [each, button] : buttons) {
        if (button == nullptr) continue;
        // White lets the selected button's image show as drawn; zero in all four parts, alpha
        // included, makes the others invisible.
        if (engine::Image* image = button->Owner().Get<engine::Image>())
            image->color = each == tab ? glm::vec4(1.0f) : glm::vec4(0.0f);
    }
    const std::array<std::pair<Tab, engine::RectTransform*>, 5> contents{
        {{AllTab, contentTrans.Get()},
         {CollectTab, collectContentTrans.Get()},
         {EasyTab, easyContentTrans.Get()},
         {NormalTab, normalContentTrans.Get()},
         {HardTab, hardContentTrans.Get()}}};
    // Stays null when the chosen tab's content was not found, and the scroll area is then given no
    // content.
    engine::RectTransform* shown = nullptr;
    for (const auto& [each, content] : contents) {
        if (content == nullptr) continue;
        content->Owner().SetActiveFlag(each == tab);
        if (each == tab) shown = content;
    }
    if (engine::ScrollArea* area = scrollRect.Get()) {
        // Movement left over from the old list must not carry on in the one now shown.
        area->StopMovement();
        area->SetContent(shown);
    }
    selectedTab = tab;
    // A row changes only its own face: the same song in the tab now shown may show an old favourite state.
    if (const ItemArr* items = ItemsOf(tab)) {
        for (const std::unique_ptr<SongItem>& item : *items)
            if (item) item->RefreshBtnState();
    }
}

const SongPanel::ItemArr* SongPanel::ItemsOf(Tab tab) const {
    switch (tab) {
        case AllTab:
            return &songItemArr;
        case EasyTab:
            return &easyItemArr;
        case NormalTab:
            return &normalItemArr;
        case HardTab:
            return &hardItemArr;
        case CollectTab:
            break;
    }
    return nullptr;
}

void SongPanel::OnHandleAllBtn() {
    PlayClick();
    SetBtn(AllTab);
}

// SetBtn refreshes no rows for this tab, since ItemsOf has none for it; the rebuild afterwards
// picks up favourites changed on the other tabs.
void SongPanel::OnHandleCollectBtn() {
    PlayClick();
    SetBtn(CollectTab);
    InitCollectItemList();
}

void SongPanel::OnHandleEasyBtn() {
    PlayClick();
    SetBtn(EasyTab);
}

void SongPanel::OnHandleNormalBtn() {
    PlayClick();
    SetBtn(NormalTab);
}

void SongPanel::OnHandleHardBtn() {
    PlayClick();
    SetBtn(HardTab);
}

// The song comes from the saved user data, so neither the selected tab nor the rows in view matter
// here.
void SongPanel::OnHandleCDBtn() {
    PlayClick();
    GameCtrl::Instance().GameReady(UserDataManager::Instance().LastSongID(), CallBack());
}

std::vector<const SongItem*> SongPanel::ShownItems() const {
    std::vector<const SongItem*> shown;
    const auto add = [&shown](const SongItem* item) {
        // Activity is asked of the whole tree, so a row under a hidden content or a closed parent
        // does not count even if its own flag is set.
        const engine::SceneObject* row = item != nullptr ? item->itemTrans.Get() : nullptr;
        if (row != nullptr && row->ActiveInTree()) shown.push_back(item);
    };
    // Favourites must return here: ItemsOf gives nullptr for them, and the loop below dereferences
    // its result.
    if (selectedTab == CollectTab) {
        for (const std::unique_ptr<SongItem>& item : collectItemList) add(item.get());
        return shown;
    }
    // Wrapper k is always bound to row k, so this is the order on screen.
    for (const std::unique_ptr<SongItem>& item : *ItemsOf(selectedTab)) add(item.get());
    return shown;
}

}  // namespace lumatrek
