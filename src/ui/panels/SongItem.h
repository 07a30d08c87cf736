// One row of a song list: a plain object bound to a reused row object ("Panel/SongItem") and one song.
// Binding shows the song and wires the row's buttons to this wrapper; the buttons start a run, unlock the
// song with gold or an advert, preview it and mark it as a favourite.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/config/SongConfigure.h"
#include "src/core/CallBack.h"

namespace lumatrek {

// The three difficulty classes of the song table's level texts.
enum class GameLevel : int32_t { Easy = 0, Normal = 1, Hard = 2 };

// "easy" and "normal" (in any letter case) name their class; every other text is hard.
[[nodiscard]] GameLevel LevelOf(const std::string& level);

class SongItem {
public:
    // The item type a row reports when its preview has started.
    static constexpr int32_t AudioStartedType = 3;

    // Binds at once (RefreshItem); `_callBack` hears (item type, song id).
    SongItem(engine::Transform* _itemTrans, const SongConfigure& config, const TwoIntCallBack& _callBack);
    // Takes its own click listeners off its row, so no button calls into a dropped wrapper.
    ~SongItem();
    SongItem(const SongItem&) = delete;
    SongItem& operator=(const SongItem&) = delete;

    // Points this wrapper at a reused row and a song: finds the row's parts, replaces its own click
    // listeners, fills texts and sprites, then RefreshBtnState.
    void RefreshItem(engine::Transform* _itemTrans, const SongConfigure& config,
                     const TwoIntCallBack& _callBack);
    // Lock, stars, score and favourite state, then RefreshAudioState.
    void RefreshBtnState();
    // Highlights the row while its song is the one being previewed (SongPanel::AudioMusicID()).
    void RefreshAudioState();

    void OnHandlePlayBtn();
    void OnHandleADBtn();
    void OnHandleGoldBtn();
    void OnHandleAudioBtn();
    void OnHandlePauseBtn();
    void OnHandleCollectBtn();

    // Open: owned in the save, or free.
    [[nodiscard]] bool IsUnlocked() const;

    // The row object shown, its song and the owner's callback.
    engine::Handle<engine::SceneObject> itemTrans;
    int32_t ItemID = 0;
    TwoIntCallBack callBack;
    // The song's lock type and gold price; -1 until the first binding.
    int32_t lockType = -1;
    int32_t lockValue = -1;

private:
    void FetchElements(engine::SceneObject& row);
    void WireButtons();
    void ReleaseListeners();
    void SetCollectImage();
    // A notice that arrives later (preview, advert) reaches this wrapper only while it lives.
    [[nodiscard]] std::weak_ptr<SongItem*> Life() const { return life; }

    engine::Handle<engine::Button> playBtn;
    engine::Handle<engine::Button> adBtn;
    engine::Handle<engine::Button> goldBtn;
    engine::Handle<engine::Button> audioBtn;
    engine::Handle<engine::Button> pauseBtn;
    engine::Handle<engine::Button> collectBtn;
    engine::Handle<engine::Image> iconImage;
    engine::Handle<engine::Image> signImage;
    engine::Handle<engine::Image> maskImage;
    engine::Handle<engine::Image> selectImage;
    engine::Handle<engine::Image> levelImage;
    engine::Handle<engine::Text> levelText;
    engine::Handle<engine::Text> songNameText;
    engine::Handle<engine::Text> songInfoText;
    engine::Handle<engine::Text> goldNumText;
    engine::Handle<engine::Text> signText;
    engine::Handle<engine::Text> scoreText;
    engine::Handle<engine::SceneObject> starTrans;
    std::vector<engine::Handle<engine::Image>> starImageArr;
    // The click listeners this wrapper added, by button.
    std::vector<std::pair<engine::Handle<engine::Button>, int>> listeners;
    std::shared_ptr<SongItem*> life = std::make_shared<SongItem*>(this);
};

}  // namespace lumatrek
