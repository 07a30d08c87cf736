/*
 * Presents the outcome of a run, pays for it and leads on to other screens. OnAwaken binds the
 * widgets and button handlers, Init collects the stars and builds the reusable song slots with
 * their scroll view, and OnOpenPanel then reads the run from GameCtrl, saves its gold and record,
 * and starts the counters and star pops. The paid flag ties OnOpenPanel to ClosePanel, so one
 * result is credited once until it is closed. The star tweens hold handles instead of pointers,
 * because a star may be gone when a delayed step runs.
 */
#include "src/ui/panels/CelebratePanel.h"

#include <charconv>
#include <string>

#include "engine/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/ValueTween.h"
#include "src/config/ConfigData.h"
#include "src/core/GameTools.h"
#include "src/gameplay/AtlasManager.h"
#include "src/gameplay/AudioManager.h"
#include "src/gameplay/GameCtrl.h"
#include "src/save/UserDataManager.h"
#include "src/ui/framework/UIPanelManager.h"
#include "src/ui/panels/ClickSound.h"
#include "src/ui/panels/ResultMotion.h"
#include "src/ui/panels/SongPanel.h"

namespace lumatrek {

namespace {

// The pop of one star: its start angle about the screen axis, its peak scale, the pause before star i
// (i times this), its growth time (i times this), and the times of the turn back and of the settle.
constexpr float StarStartAngle = -135.0f;
constexpr float StarPeakScale = 2.0f;
constexpr float StarDelayStep = 0.5f;
constexpr float StarGrowStep = 0.1f;
constexpr float StarTurnSeconds = 0.2f;
constexpr float StarSettleSeconds = 0.2f;

// When the atlas yields no sprite, the image still gets a reference made of the atlas and sprite
// names, so it never keeps the sprite of an earlier result.
void ShowStarSprite(engine::Image& image, std::string_view name) {
    const std::string atlas(CelebratePanel::starAtlas);
    const std::string sprite(name);
    image.sprite =
        AtlasManager::Instance().LoadSprite(atlas, sprite).value_or(engine::SpriteRef{atlas, sprite});
}

// The star's number, read from its object's name; 0 when the name is not a number.
int32_t StarNumber(const engine::SceneObject& star) {
    // The whole name has to be digits: "2" gives 2, while "Star2" fails at once and "2 (Clone)"
    // stops before the end, so both give 0. SettleStar treats 0 as not earned.
    const std::string& name = star.Name();
    int32_t number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    return error == std::errc() && end == name.data() + name.size() ? number : 0;
}

void SetScale(const engine::Handle<engine::SceneObject>& star, float scale) {
    if (engine::SceneObject* alive = star.Get()) alive->GetTransform().SetLocalScale(glm::vec3(scale));
}

void SetAngle(const engine::Handle<engine::SceneObject>& star, float degrees) {
    if (engine::SceneObject* alive = star.Get())
        alive->GetTransform().SetLocalEulerDegrees({0.0f, 0.0f, degrees});
}

// The settle back to full size; an earned star bursts its particles and plays its note as it begins.
void SettleStar(const engine::Handle<engine::SceneObject>& star, int32_t earned) {
    // This runs from a tween's end, long after the pop was set up, so the star is looked up again
    // first.
    engine::SceneObject* alive = star.Get();
    if (alive == nullptr) return;
    const int32_t number = StarNumber(*alive);
    // The number comes from the object's name, whereas SetStarCount picks sprites by child order.
    // The two agree only while the children are named 1, 2, 3 in that order.
    if (number >= 1 && number <= earned) {
        for (engine::ParticleSystem* particles : alive->GetAllInTree<engine::ParticleSystem>()) {
            // Clearing and stopping first makes the burst start over even if the particles are
            // still playing from an earlier showing.
            particles->Clear();
            particles->Stop();
            particles->Play();
        }
        AudioManager::Instance().PlayAudio("star_" + std::to_string(number), 1.0f, 1.0f);
    }
    engine::TweenSettings settings;
    // The transform is the key by which SetStarCount stops running pops, so each star tween has to
    // carry it as target.
    settings.target = &alive->GetTransform();
    engine::Engine::Current().Tweens().Add(
        engine::MakeTweenBetween<float>([star](const float& scale) { SetScale(star, scale); }, StarPeakScale,
                                        1.0f, StarSettleSeconds, engine::Ease::OutQuad, std::move(settings)));
}

void PopStar(engine::SceneObject& object, int32_t order, int32_t earned) {
    const engine::Handle<engine::SceneObject> star(&object);
    const float delay = StarDelayStep * static_cast<float>(order);
    engine::TweenManager& tweens = engine::Engine::Current().Tweens();
    engine::TweenSettings grow;
    grow.delay = delay;
    grow.target = &object.GetTransform();
    // The settle is chained to the end of the growth because the growth time differs from star to
    // star.
    grow.whenFinished = [star, earned] { SettleStar(star, earned); };
    tweens.Add(engine::MakeTweenBetween<float>([star](const float& scale) { SetScale(star, scale); }, 0.0f,
                                               StarPeakScale, StarGrowStep * static_cast<float>(order),
                                               engine::Ease::OutQuad, std::move(grow)));
    // The turn is a tween of its own beside the growth, as its length is fixed. For star 1 it
    // outlasts the growth (0.2 s against 0.1 s) and ends during the settle.
    engine::TweenSettings turn;
    turn.delay = delay;
    turn.target = &object.GetTransform();
    tweens.Add(engine::MakeTweenBetween<float>([star](const float& angle) { SetAngle(star, angle); },
                                               StarStartAngle, 0.0f, StarTurnSeconds, engine::Ease::OutQuad,
                                               std::move(turn)));
}

}  // namespace

void CelebratePanel::OnAwaken() {
    PanelContainer* container = panelContainer.Get();
    if (container == nullptr) return;
    // Gives null both for a missing object and for one without a rect, so the handle is simply
    // left empty.
    const auto rectOf = [container](const std::string& name) -> engine::RectTransform* {
        engine::SceneObject* object = container->Get<engine::SceneObject>(name);
        return object != nullptr ? object->Get<engine::RectTransform>() : nullptr;
    };
    songListTrans = rectOf("SongList");
    contentTrans = rectOf("Content");
    backBtn = container->Get<engine::Button>("BackBtn");
    nextBtn = container->Get<engine::Button>("NextBtn");
    replayBtn = container->Get<engine::Button>("ReplayBtn");
    goldBtn = container->Get<engine::Button>("GoldBtn");
    totalGoldText = container->Get<engine::Text>("GoldText");
    songNameText = container->Get<engine::Text>("SongName");
    scoreText = container->Get<engine::Text>("ScoreText");
    rewardGoldText = container->Get<engine::Text>("RewardGoldText");
    starTrans = container->Get<engine::SceneObject>("Star");
    card = container->Get<engine::SceneObject>("Card");
    // Every handle is checked before use, so a layout that lacks one of these buttons loses that
    // button's action and nothing else.
    if (engine::Button* button = goldBtn.Get()) button->onClick.AddListener([this] { OnHandleGoldBtn(); });
    if (engine::Button* button = backBtn.Get()) button->onClick.AddListener([this] { OnHandleBackBtn(); });
    if (engine::Button* button = replayBtn.Get())
        button->onClick.AddListener([this] { OnHandleReplayBtn(); });
    if (engine::Button* button = nextBtn.Get()) button->onClick.AddListener([this] { OnHandleNextBtn(); });
    AddMessageListener(BusMessages::OnHandleGoldMessage, CallBack([this] { OnHandleGoldMessage(); }));
}

void CelebratePanel::Init() {
    if (engine::SceneObject* stars = starTrans.Get()) {
        const engine::Transform& holder = stars->GetTransform();
        // Only children with an image count as stars. The list is appended to and not cleared, so
        // Init must run just once per panel.
        for (size_t i = 0; i < holder.ChildCount(); ++i) {
            if (auto* image = holder.ChildAt(i).Owner().Get<engine::Image>()) starArr.emplace_back(image);
        }
    }
    // Sets the starting value for OnHandleGoldMessage, which counts up from shownGold.
    shownGold = UserDataManager::Instance().TotalGold();
    if (engine::Text* text = totalGoldText.Get()) text->SetValue(std::to_string(shownGold));
    songConfigArr = ConfigData::Instance().GetSongADArr();
    // Makes initNum empty entries. OnHandleItemMove indexes this array without a bounds check, so
    // it has to be sized before any row is filled.
    itemArr.resize(initNum);
    engine::RectTransform* content = contentTrans.Get();
    if (content != nullptr) {
        for (int32_t i = 0; i < initNum; ++i) {
            engine::SceneObject* slot = GameTools::ResourceLoad(itemPath, &content->OwnerTransform());
            // A prefab that fails to load ends the loop. OnHandleItemMove copes with fewer slots
            // because it also checks the child count.
            if (slot == nullptr) break;
            slot->SetName(std::to_string(i));
            // Slots hang downwards from the content's top, placed by their centre: slot 0 at y =
            // -100, slot 1 at -300, slot 2 at -500.
            if (auto* rect = slot->Get<engine::RectTransform>())
                rect->SetAnchoredPosition({0.0f, -(itemHeight * static_cast<float>(i) + itemHeight / 2.0f)});
        }
    }
    scrollView = std::make_unique<ScrollView>(
        songListTrans.Get(), content, itemHeight, initNum, static_cast<int32_t>(songConfigArr.size()),
        ScrollType::BottomToTop, ScrollView::MoveCallBack::Of<&CelebratePanel::OnHandleItemMove>(this));
    if (engine::Button* button = nextBtn.Get()) PlayPulse(&button->Owner(), 1.5f);
}

// Slots are reused while scrolling: with index 3, slot 0 shows row 3 and slot 9 shows row 12. The
// SongItem of a slot is made the first time the slot has a row to show and is refreshed after
// that.
void CelebratePanel::OnHandleItemMove(engine::RectTransform* transform, int32_t index) {
    if (transform == nullptr) return;
    const engine::Transform& slots = transform->OwnerTransform();
    const TwoIntCallBack callBack = TwoIntCallBack::Of<&CelebratePanel::OnHandleItemClick>(this);
    for (int32_t k = 0; k < initNum && static_cast<size_t>(k) < slots.ChildCount(); ++k) {
        engine::Transform& slot = slots.ChildAt(static_cast<size_t>(k));
        // A negative sum would wrap to a huge value here, so `shown` tests the signed sum as well
        // before the row is used.
        const size_t row = static_cast<size_t>(index + k);
        // A catalogue shorter than the list leaves its last slots empty rather than repeating songs.
        const bool shown = index + k >= 0 && row < songConfigArr.size();
        slot.Owner().SetActiveFlag(shown);
        if (!shown) continue;
        std::unique_ptr<SongItem>& item = itemArr[static_cast<size_t>(k)];
        if (item) {
            item->RefreshItem(&slot, songConfigArr[row], callBack);
        } else {
            item = std::make_unique<SongItem>(&slot, songConfigArr[row], callBack);
        }
    }
}

// The new id is stored before the rows refresh, so that each of them sees the song now playing.
// Entries of slots that have never shown a row are still null.
void CelebratePanel::OnHandleItemClick(int32_t kind, int32_t id) {
    if (kind != SongItem::AudioStartedType) return;
    SongPanel::AudioMusicID() = id;
    for (const std::unique_ptr<SongItem>& item : itemArr) {
        if (item) item->RefreshAudioState();
    }
}

void CelebratePanel::OnOpenPanel() {
    // True when the result is opened again without a close in between. The gold and the record are
    // then skipped, while the labels and star pops run anew.
    const bool shownAlready = paid;
    BasePanel::OnOpenPanel();
    if (engine::SceneObject* cardObj = card.Get())
        GameTools::PlayOpenTweener(cardObj->Get<engine::RectTransform>(), {}, engine::Ease::OutQuad);
    const GameCtrl& run = GameCtrl::Instance();
    const int32_t gold = run.Gold();
    const int32_t songId = run.PlayingID();
    const int32_t stars = run.StarCount();
    const int32_t score = run.Score();
    UserDataManager& save = UserDataManager::Instance();
    if (!shownAlready) save.UpdateGold(gold);
    if (engine::Text* text = songNameText.Get()) text->SetValue(ConfigData::Instance().ShownSongName(songId));
    // Only the labels count up from zero; the values saved are the full ones, whatever the
    // animation has reached.
    CountUp(scoreText.Get(), 0, score);
    CountUp(rewardGoldText.Get(), 0, gold, "+");
    if (!shownAlready) save.AddSong(songId, stars, score);
    // Set once both the gold and the song record have been handed to the save, since this one flag
    // guards the two of them.
    paid = true;
    SetStarCount(stars);
    for (const std::unique_ptr<SongItem>& item : itemArr) {
        if (item) item->RefreshBtnState();
    }
}

// The rows are filled only once Init has made the scroll view, as its start index tells which row
// slot 0 shows.
void CelebratePanel::RefreshPanel() {
    songConfigArr = ConfigData::Instance().GetSongADArr();
    if (scrollView) OnHandleItemMove(contentTrans.Get(), scrollView->StartIndex());
}

// With n = 2 and three stars, the first two get the earned sprite and the third the unearned one.
// All three pop, but SettleStar gives the burst and note to the first two only.
void CelebratePanel::SetStarCount(int32_t n) {
    engine::TweenManager& tweens = engine::Engine::Current().Tweens();
    for (size_t index = 0; index < starArr.size(); ++index) {
        engine::Image* image = starArr[index].Get();
        if (image == nullptr) continue;
        const int32_t order = static_cast<int32_t>(index) + 1;
        ShowStarSprite(*image, order <= n ? earnedStar : unearnedStar);
        engine::SceneObject& star = image->Owner();
        // A pop still running from the last showing would fight this one.
        tweens.StopAllOf(&star.GetTransform(), false);
        // A stopped pop can leave the star at an angle, so it is set upright before either branch.
        star.GetTransform().SetLocalEulerDegrees(glm::vec3(0.0f));
        // With nothing earned there is no pop, so the stars must be put at full size here or they
        // would keep the scale of the last showing.
        if (n <= 0) {
            star.GetTransform().SetLocalScale(glm::vec3(1.0f));
            continue;
        }
        // The pop begins after a delay, so the star is put in its starting pose now. Otherwise the
        // third star would stand in its old pose for 1.5 s.
        star.GetTransform().SetLocalScale(glm::vec3(0.0f));
        star.GetTransform().SetLocalEulerDegrees({0.0f, 0.0f, StarStartAngle});
        PopStar(star, order, n);
    }
}

// If the label shows 100 and the balance is now 150, it counts from 100 to 150. shownGold becomes
// 150 at once, so a second message during the count starts from 150.
void CelebratePanel::OnHandleGoldMessage() {
    const int32_t balance = UserDataManager::Instance().TotalGold();
    CountUp(totalGoldText.Get(), shownGold, balance);
    shownGold = balance;
}

// Opens the top bar as well as the song list, because the two are separate panels.
void CelebratePanel::OnHandleBackBtn() {
    PlayClickSound();
    UIPanelManager& panels = UIPanelManager::Instance();
    panels.ClosePanel(PanelType::CelebratePanel);
    panels.OpenPanel(PanelType::CommonPanel);
    panels.OpenPanel(PanelType::SongPanel);
}

void CelebratePanel::OnHandleReplayBtn() {
    PlayClickSound();
    UIPanelManager::Instance().ClosePanel(PanelType::CelebratePanel);
    GameCtrl::Instance().GameReady(GameCtrl::Instance().PlayingID(), CallBack());
}

// The next song is worked out from the one just played, so its id is read before GameReady starts
// another.
void CelebratePanel::OnHandleNextBtn() {
    PlayClickSound();
    const int32_t next = ConfigData::Instance().GetNextSong(GameCtrl::Instance().PlayingID());
    UIPanelManager::Instance().ClosePanel(PanelType::CelebratePanel);
    GameCtrl::Instance().GameReady(next, CallBack());
}

// The result stays open underneath, so its paid flag remains set.
void CelebratePanel::OnHandleGoldBtn() {
    PlayClickSound();
    UIPanelManager::Instance().OpenPanel(PanelType::LackPanel);
}

// Clearing the flag makes the next opening count as a new run, to be paid and recorded.
void CelebratePanel::ClosePanel() {
    paid = false;
    BasePanel::ClosePanel();
}

}  // namespace lumatrek
