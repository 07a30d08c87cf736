/*
 * Binds a reusable wrapper to a row object and a song, then turns the row's buttons into actions
 * on the save, the audio preview and the game start. RefreshItem drops the old listeners, finds
 * the row's parts, wires them and fills them in, ending in RefreshBtnState, which draws what the
 * save says and hands over to RefreshAudioState for the preview look. Handlers that change the
 * save redraw afterwards. Adverts and previews answer later, when the row may show another song or
 * the wrapper may be gone, so their callbacks carry the song id and a weak reference.
 */
#include "src/ui/panels/SongItem.h"

#include <algorithm>
#include <cctype>

#include "engine/Engine.h"
#include "src/config/ConfigData.h"
#include "src/config/TextIds.h"
#include "src/gameplay/AtlasManager.h"
#include "src/gameplay/AudioManager.h"
#include "src/gameplay/GameCtrl.h"
#include "src/save/UserDataManager.h"
#include "src/services/ADManager.h"
#include "src/ui/framework/PanelContainer.h"
#include "src/ui/framework/UIPanelManager.h"
#include "src/ui/panels/SongPanel.h"

namespace lumatrek {

namespace {

constexpr float selectedScale = 1.05f;

void PlayClick() {
    AudioManager::Instance().PlayAudio("Click_002", 1.0f, 1.0f);
}

// The atlas's sprite; while the atlas lacks it the image keeps the name and draws its plain colour.
void SetSprite(engine::Image* image, const std::string& atlas, const std::string& name) {
    if (image == nullptr) return;
    image->sprite = AtlasManager::Instance().LoadSprite(atlas, name).value_or(engine::SpriteRef{atlas, name});
}

void SetText(engine::Text* text, std::string value) {
    if (text != nullptr) text->SetValue(std::move(value));
}

void Show(engine::Component* component, bool shown) {
    if (component != nullptr) component->Owner().SetActiveFlag(shown);
}

// Unlike Show, this switches just the component and leaves its object active.
void Enable(engine::Component* component, bool enabled) {
    if (component != nullptr) component->SetEnabled(enabled);
}

// Hard leaves the switch and shares the final return, so a value outside the enum also gets a
// result.
std::string LevelSpriteName(GameLevel level) {
    switch (level) {
        case GameLevel::Easy:
            return "easy";
        case GameLevel::Normal:
            return "normal";
        case GameLevel::Hard:
            break;
    }
    return "hard";
}

std::string LevelRichText(GameLevel level) {
    switch (level) {
        case GameLevel::Easy:
            return "<color='#48D22B'>" + ConfigData::Instance().GetLanguage(TextId::Easy) + "</color>";
        case GameLevel::Normal:
            return "<color='#20C1F9'>" + ConfigData::Instance().GetLanguage(TextId::Normal) + "</color>";
        case GameLevel::Hard:
            break;
    }
    return "<color='#F8E50C'>" + ConfigData::Instance().GetLanguage(TextId::Hard) + "</color>";
}

// Only `text` is lowered, so `lower` must already be in lower case. The lengths must match too:
// "EASY" equals "easy", while "easy " does not. The cast to unsigned char is needed because
// std::tolower is undefined for negative char values.
bool SameLetters(const std::string& text, std::string_view lower) {
    return std::ranges::equal(text, lower, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
    });
}

}  // namespace

GameLevel LevelOf(const std::string& level) {
    if (SameLetters(level, "easy")) return GameLevel::Easy;
    if (SameLetters(level, "normal")) return GameLevel::Normal;
    return GameLevel::Hard;
}

// The listener list is still empty here, so the release at the start of RefreshItem does nothing
// on this first binding.
SongItem::SongItem(engine::Transform* _itemTrans, const SongConfigure& config,
                   const TwoIntCallBack& _callBack) {
    RefreshItem(_itemTrans, config, _callBack);
}

SongItem::~SongItem() {
    ReleaseListeners();
}

void SongItem::RefreshItem(engine::Transform* _itemTrans, const SongConfigure& config,
                           const TwoIntCallBack& _callBack) {
    // Done before anything is rebound: the old listeners sit on the previous row's buttons and
    // would otherwise keep calling this wrapper, which is about to stand for another song.
    ReleaseListeners();
    callBack = _callBack;
    itemTrans = _itemTrans != nullptr ? &_itemTrans->Owner() : nullptr;
    engine::SceneObject* row = itemTrans.Get();
    // Without a row the binding stops with the callback and the row handle already replaced, while
    // ItemID and the lock fields keep their former values.
    if (row == nullptr) {
        engine::Engine::Current().GetLog().Error("the song item has no row object" +
                                                 std::to_string(config.id));
        return;
    }
    FetchElements(*row);
    WireButtons();
    // These three fields must be set before RefreshBtnState at the end, which decides from them
    // whether the song is open and which unlock button to show.
    lockType = config.lockType;
    lockValue = config.gold;
    ItemID = config.id;
    const ConfigData::SongTitles titles = ConfigData::Instance().ShownSongTitles(config);
    SetText(songNameText.Get(), titles.name);
    SetText(songInfoText.Get(), titles.info);
    SetText(goldNumText.Get(), std::to_string(config.gold));
    // The badge is switched off by the literal text "null", not by an empty string. "new" selects
    // the new badge and any other text the hot one; a hidden badge is still given the hot sprite
    // and text, which do not show while the components are disabled.
    const bool hasBadge = config.songSign != "null";
    const bool isNew = config.songSign == "new";
    Enable(signImage.Get(), hasBadge);
    Enable(signText.Get(), hasBadge);
    SetSprite(signImage.Get(), "Song", isNew ? "New" : "Hot");
    SetText(signText.Get(), ConfigData::Instance().GetLanguage(isNew ? TextId::NewSong : TextId::HotSong));
    const GameLevel level = LevelOf(config.level);
    SetSprite(iconImage.Get(), "SongIcon", config.icon);
    SetSprite(levelImage.Get(), "Song", LevelSpriteName(level));
    SetText(levelText.Get(), LevelRichText(level));
    RefreshBtnState();
}

void SongItem::FetchElements(engine::SceneObject& row) {
    PanelContainer* container = row.Get<PanelContainer>();
    if (container == nullptr) {
        engine::Engine::Current().GetLog().Error("the song item has no container" + row.Name());
        return;
    }
    container->PackDic();
    playBtn = container->Get<engine::Button>("PlayBtn");
    adBtn = container->Get<engine::Button>("ADBtn");
    goldBtn = container->Get<engine::Button>("GoldBtn");
    audioBtn = container->Get<engine::Button>("AudioBtn");
    pauseBtn = container->Get<engine::Button>("PauseBtn");
    collectBtn = container->Get<engine::Button>("CollectBtn");
    iconImage = container->Get<engine::Image>("Icon");
    signImage = container->Get<engine::Image>("SignImage");
    maskImage = container->Get<engine::Image>("Mask");
    selectImage = container->Get<engine::Image>("SelectImage");
    levelImage = container->Get<engine::Image>("LevelImage");
    levelText = container->Get<engine::Text>("LevelText");
    songNameText = container->Get<engine::Text>("SongName");
    songInfoText = container->Get<engine::Text>("SongInfo");
    goldNumText = container->Get<engine::Text>("GoldNumText");
    signText = container->Get<engine::Text>("SignText");
    scoreText = container->Get<engine::Text>("Score");
    starTrans = container->Get<engine::SceneObject>("Star");
    // Cleared first, since a rebind would otherwise append the new row's stars behind those of the
    // previous one.
    starImageArr.clear();
    if (const engine::SceneObject* stars = starTrans.Get()) {
        const engine::Transform& parent = stars->GetTransform();
        // Child order gives each star its index, which RefreshBtnState compares with the earned
        // count.
        for (size_t i = 0; i < parent.ChildCount(); ++i)
            starImageArr.emplace_back(parent.ChildAt(i).Owner().Get<engine::Image>());
    }
}

void SongItem::WireButtons() {
    const auto wire = [this](engine::Button* button, auto handler) {
        if (button == nullptr) return;
        // A reused row may still carry the listeners of another wrapper; left in place, one tap
        // would act for two songs. This also removes any listener added to the button elsewhere.
        button->onClick.RemoveAllListeners();
        // The button is stored with its id because ReleaseListeners must work after the handles of
        // this wrapper point to another row.
        listeners.emplace_back(button, button->onClick.AddListener(handler));
    };
    wire(playBtn.Get(), [this] { OnHandlePlayBtn(); });
    wire(adBtn.Get(), [this] { OnHandleADBtn(); });
    wire(goldBtn.Get(), [this] { OnHandleGoldBtn(); });
    wire(audioBtn.Get(), [this] { OnHandleAudioBtn(); });
    wire(pauseBtn.Get(), [this] { OnHandlePauseBtn(); });
    wire(collectBtn.Get(), [this] { OnHandleCollectBtn(); });
}

void SongItem::ReleaseListeners() {
    // Only this wrapper's own listeners: the row may have passed to another wrapper meanwhile.
    for (const auto& [button, id] : listeners)
        if (engine::Button* alive = button.Get()) alive->onClick.RemoveListener(id);
    // Emptied so that a later release, such as the one in the destructor, does not use the same
    // ids twice.
    listeners.clear();
}

bool SongItem::IsUnlocked() const {
    // Lock type 0 is free and needs no entry in the save; a song of any other type opens once the
    // save lists it.
    return lockType == 0 || UserDataManager::Instance().IsExistSong(ItemID);
}

void SongItem::RefreshBtnState() {
    UserDataManager& save = UserDataManager::Instance();
    const bool open = IsUnlocked();
    Show(playBtn.Get(), open);
    Show(collectBtn.Get(), open);
    // A locked song offers one way to unlock it: type 1 shows the gold button, type 2 the advert
    // button, and other types show neither.
    Show(goldBtn.Get(), !open && lockType == 1);
    Show(adBtn.Get(), !open && lockType == 2);
    if (engine::SceneObject* stars = starTrans.Get()) stars->SetActiveFlag(open);
    // Clears a loading mask left from the song this row showed before. The audio and pause buttons
    // set next are a starting state that RefreshAudioState settles at the end.
    Enable(maskImage.Get(), false);
    Show(audioBtn.Get(), true);
    Show(pauseBtn.Get(), false);
    if (open) {
        // A free song can be open without an entry in the save; it then shows no earned stars and
        // a best score of 0.
        const SongData* entry = save.GetSongData(ItemID);
        const int32_t earned = entry != nullptr ? entry->starCount : 0;
        // With a star count of 2 and three star images, images 0 and 1 get "Star_001a" and image 2
        // gets "Star_001b".
        for (size_t i = 0; i < starImageArr.size(); ++i)
            SetSprite(starImageArr[i].Get(), "Song",
                      static_cast<int32_t>(i) < earned ? "Star_001a" : "Star_001b");
        SetText(scoreText.Get(), ConfigData::Instance().GetLanguage(TextId::BestScore) +
                                     std::to_string(entry != nullptr ? entry->score : 0));
        SetCollectImage();
    } else {
        // Blanked because a reused row may still hold the score of an unlocked song.
        SetText(scoreText.Get(), "");
    }
    RefreshAudioState();
}

void SongItem::RefreshAudioState() {
    // The previewed song is shared state of SongPanel, so each row has to be refreshed after it
    // changes to gain or lose its highlight.
    const bool previewing = ItemID == SongPanel::AudioMusicID();
    Show(audioBtn.Get(), !previewing);
    Show(pauseBtn.Get(), previewing);
    Enable(selectImage.Get(), previewing);
    if (engine::SceneObject* row = itemTrans.Get())
        row->GetTransform().SetLocalScale(glm::vec3(previewing ? selectedScale : 1.0f));
}

void SongItem::SetCollectImage() {
    if (engine::Button* button = collectBtn.Get()) {
        // The heart is read from the save rather than toggled, so it agrees with the stored list
        // after a rebind as well.
        const bool favourite = UserDataManager::Instance().HasCollect(ItemID);
        SetSprite(button->Owner().Get<engine::Image>(), "Song", favourite ? "Heart_001a" : "Heart_001b");
    }
}

void SongItem::OnHandlePlayBtn() {
    PlayClick();
    GameCtrl::Instance().GameReady(ItemID, CallBack());
}

void SongItem::OnHandleGoldBtn() {
    PlayClick();
    UserDataManager& save = UserDataManager::Instance();
    // Having exactly the price is enough: with a price of 100, 100 gold buys the song and 99 opens
    // the lack panel and leaves the save untouched.
    if (save.TotalGold() < lockValue) {
        UIPanelManager::Instance().OpenPanel(PanelType::LackPanel);
        return;
    }
    save.UpdateGold(-lockValue);
    // The song must be in the save before RefreshBtnState, which asks IsUnlocked there; otherwise
    // the row would be drawn as locked. The two zeros start it without a result.
    save.AddSong(ItemID, 0, 0);
    RefreshBtnState();
    GameCtrl::Instance().GameReady(ItemID, CallBack());
}

void SongItem::OnHandleADBtn() {
    PlayClick();
    ADManager* adverts = ADManager::Instance();
    if (adverts == nullptr) {
        engine::Engine::Current().GetLog().Error("the advert manager is null" + std::to_string(ItemID));
        return;
    }
    // The song is taken now: the row may show another song by the time the reward arrives.
    const int32_t songId = ItemID;
    // The unlock and the start of the run use the captured id and do not depend on the row. Only
    // the redraw needs the wrapper to be alive and still bound to that song.
    adverts->ShowRewardVideo([songId, weak = Life()] {
        UserDataManager::Instance().AddSong(songId, 0, 0);
        if (const std::shared_ptr<SongItem*> alive = weak.lock(); alive && (*alive)->ItemID == songId)
            (*alive)->RefreshBtnState();
        GameCtrl::Instance().GameReady(songId, CallBack());
    });
}

void SongItem::OnHandleAudioBtn() {
    PlayClick();
    if (engine::Image* mask = maskImage.Get()) {
        // The fill is reset before the mask is enabled, so it does not flash the progress of an
        // earlier preview.
        mask->SetFillAmount(0.0f);
        mask->SetEnabled(true);
    }
    const int32_t songId = ItemID;
    const std::weak_ptr<SongItem*> weak = Life();
    // Progress and start arrive later: the mask is touched only while the row still shows this song, and
    // the start is told with the song that was asked for.
    const auto showing = [songId, weak]() -> SongItem* {
        const std::shared_ptr<SongItem*> alive = weak.lock();
        return alive && (*alive)->ItemID == songId ? *alive : nullptr;
    };
    AudioManager::Instance().PlayAuditionMusic(
        songId,
        [showing](float progress) {
            if (SongItem* item = showing())
                if (engine::Image* mask = item->maskImage.Get()) mask->SetFillAmount(progress);
        },
        [showing, weak, songId] {
            // If the row was rebound meanwhile, the mask is left alone, as RefreshBtnState has
            // already reset it for the new song. The owner is still notified as long as the
            // wrapper lives, with the requested id and not the current ItemID.
            if (SongItem* item = showing()) Enable(item->maskImage.Get(), false);
            if (const std::shared_ptr<SongItem*> alive = weak.lock(); alive && (*alive)->callBack)
                (*alive)->callBack(AudioStartedType, songId);
        });
}

void SongItem::OnHandlePauseBtn() {
    PlayClick();
    AudioManager::Instance().StopAudionMusic();
    // The value -1 stands for no preview, so the next RefreshAudioState finds no match for a row
    // with an ordinary id and draws it idle.
    SongPanel::AudioMusicID() = -1;
    Show(pauseBtn.Get(), false);
    Show(audioBtn.Get(), true);
}

void SongItem::OnHandleCollectBtn() {
    PlayClick();
    UserDataManager& save = UserDataManager::Instance();
    // The current state decides the direction, so repeated taps add and remove the favourite in
    // turn. The heart is redrawn after the save has changed, because SetCollectImage reads it from
    // there.
    if (save.HasCollect(ItemID)) {
        save.RemoveCollect(ItemID);
    } else {
        save.UpdateCollectList(ItemID);
    }
    SetCollectImage();
}

}  // namespace lumatrek
