// The advertising stand-in's state in the running engine: a component on a top-level object kept across
// scenes, which holds the set-up, the start state, the waiting notices and the adverts on screen, and
// delivers and advances them in its frame hook. Its child "Overlay" is the canvas the adverts draw on,
// above every other canvas.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Result.h"
#include "engine/object/Component.h"
#include "sdk/ads/NoticeQueue.h"
#include "sdk/ads/PlacementRequest.h"
#include "sdk/ads/SetupOptions.h"
#include "sdk/ads/Simulation.h"

namespace engine {
class SceneObject;
}

namespace sdk::ads {

class Advert;

using StartCompletion = std::function<void(bool success, const std::string& message)>;

class AdsHost final : public engine::Component {
public:
    AdsHost() : Component(engine::FrameHook::Frame) {}
    static constexpr std::string_view typeName = "AdsHost";
    [[nodiscard]] std::string_view TypeName() const override { return typeName; }
    static constexpr std::string_view objectName = "AdsSdk";

    // The host of the current engine's scene, made on first use.
    [[nodiscard]] static AdsHost& Acquire();
    // nullptr until something has used the SDK in this engine.
    [[nodiscard]] static AdsHost* Find();

    void Configure(SetupOptions options);
    [[nodiscard]] const std::optional<SetupOptions>& Setup() const { return setup; }
    // One of the overlays' texts, from the set-up's source when it has one.
    [[nodiscard]] std::string Text(OverlayText text) const;
    // Answers in a later frame tick; a start without set-up, with a malformed set-up or refused by the
    // simulation fails with a message saying why.
    void Start(StartCompletion completion);
    [[nodiscard]] bool IsStarted() const { return started; }

    [[nodiscard]] Simulation CurrentSimulation() const;
    // Runs `notice` in the first frame tick at least `delaySeconds` of real time from now.
    void Post(float delaySeconds, NoticeQueue::Notice notice);
    [[nodiscard]] size_t PendingNotices() const { return notices.Pending(); }

    [[nodiscard]] engine::SceneObject& OverlayCanvas();
    // An advert on screen lives on until it ends, even when the game lets go of it.
    void Track(std::shared_ptr<Advert> advert);
    void Untrack(const Advert& advert);
    [[nodiscard]] size_t ShowingCount() const { return showing.size(); }

    struct LoadRecord {
        AdvertKind kind = AdvertKind::Splash;
        PlacementRequest placement;
    };
    void RecordLoad(AdvertKind kind, const PlacementRequest& placement);
    // Every load asked for, oldest first.
    [[nodiscard]] const std::vector<LoadRecord>& Loads() const { return loads; }
    [[nodiscard]] size_t LoadCount(AdvertKind kind) const;

    void Describe(nlohmann::json& summary) const override;

protected:
    void OnFrame() override;

private:
    // Fails with the reason the set-up cannot start.
    [[nodiscard]] engine::Result<void> CheckSetup() const;
    // A full-screen advert covers everything, banner strips too; they come back once no cover is up.
    void HideBannersUnderCover();

    std::optional<SetupOptions> setup;
    bool started = false;
    NoticeQueue notices;
    std::vector<std::shared_ptr<Advert>> showing;
    std::vector<LoadRecord> loads;
};

}  // namespace sdk::ads
