/*
 * Keeps the advertising state in one scene object found by name, so callers anywhere in the
 * running engine share it. Configure has to come before Start, because starting validates the
 * stored set-up at once and posts only the answer to the notice queue. Adverts join and leave a
 * shared list through Track and Untrack, and both then work out again which banners may be seen.
 * The frame hook advances the listed adverts first and delivers due notices second, both against
 * the same clock reading.
 */
#include "sdk/ads/AdsHost.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "sdk/ads/Advert.h"
#include "sdk/simulation/OverlayCanvas.h"

namespace sdk::ads {

namespace {

constexpr std::string_view overlayName = "Overlay";

bool IsDigits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Padding is counted from the last character that is not '='. For "QUI=" that is index 2, so
// padding is 4 - 2 - 1 = 1 and the first three characters are checked. For "====" the search finds
// nothing, the unsigned arithmetic wraps to 4, and the text is refused before the iterator
// subtraction.
bool IsBase64(const std::string& text) {
    if (text.empty() || text.size() % 4 != 0) return false;
    const size_t padding = text.size() - text.find_last_not_of('=') - 1;
    if (padding > 2) return false;
    return std::all_of(text.begin(), text.end() - static_cast<std::ptrdiff_t>(padding), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
               c == '/';
    });
}

bool IsEncipheredConfiguration(const std::string& text) {
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    // Parsing without exceptions turns malformed text into a discarded value, which is not an
    // object, so it is refused here too.
    if (!parsed.is_object()) return false;
    const auto version = parsed.find("cipherVersion");
    const auto message = parsed.find("message");
    return version != parsed.end() && version->is_number_integer() && message != parsed.end() &&
           message->is_string() && IsBase64(message->get<std::string>());
}

}  // namespace

AdsHost& AdsHost::Acquire() {
    // Looking up first keeps repeated calls on the same host, with its set-up and adverts intact.
    if (AdsHost* existing = Find()) return *existing;
    engine::Scene& scene = engine::Engine::Current().GetScene();
    engine::SceneObject& object = scene.Create(std::string(objectName));
    object.KeepAcrossScenes();
    return object.Add<AdsHost>();
}

AdsHost* AdsHost::Find() {
    if (!engine::Engine::Exists()) return nullptr;
    engine::SceneObject* object = engine::Engine::Current().GetScene().Find(objectName);
    return object != nullptr ? object->Get<AdsHost>() : nullptr;
}

void AdsHost::Configure(SetupOptions options) {
    setup = std::move(options);
}

std::string AdsHost::Text(OverlayText text) const {
    return ShownText(setup ? setup->texts : OverlayTextSource(), text);
}

engine::Result<void> AdsHost::CheckSetup() const {
    // This test must stay first, since the ones below dereference the set-up.
    if (!setup) return engine::Failure("the ad SDK was started before it was set up");
    if (!IsDigits(setup->appId)) return engine::Failure("the app id is not a decimal number");
    if (!IsEncipheredConfiguration(setup->mediation.localConfiguration))
        return engine::Failure("the local mediation configuration is not an enciphered configuration");
    if (!CurrentSimulation().sdkStart) return engine::Failure("the ad SDK refused to start (simulated)");
    return engine::Result<void>::Success();
}

void AdsHost::Start(StartCompletion completion) {
    const engine::Result<void> ready = CheckSetup();
    // The state changes before the completion runs, and a later Start that fails sets it back to
    // false.
    started = ready.Ok();
    Post(0.0f, [completion = std::move(completion), ready] {
        if (completion) completion(ready.Ok(), ready.Ok() ? "started" : ready.Error());
    });
}

Simulation AdsHost::CurrentSimulation() const {
    // Settings are read afresh on every call, so a changed value counts from the next check.
    engine::Engine& engine = engine::Engine::Current();
    return Simulation::Read(engine.GetSettings(), engine.GetLog());
}

void AdsHost::Post(float delaySeconds, NoticeQueue::Notice notice) {
    notices.Post(engine::Engine::Current().GetClock().RealTime() + delaySeconds, std::move(notice));
}

engine::SceneObject& AdsHost::OverlayCanvas() {
    return sdk::OverlayCanvas(*this, overlayName);
}

void AdsHost::Track(std::shared_ptr<Advert> advert) {
    showing.push_back(std::move(advert));
    HideBannersUnderCover();
}

void AdsHost::Untrack(const Advert& advert) {
    // Matching is by address. Erasing may release the last owner, so `advert` must not be used
    // after this line.
    std::erase_if(showing, [&advert](const std::shared_ptr<Advert>& each) { return each.get() == &advert; });
    HideBannersUnderCover();
}

void AdsHost::HideBannersUnderCover() {
    const bool covered = std::any_of(showing.begin(), showing.end(), [](const std::shared_ptr<Advert>& each) {
        return each->Kind() != AdvertKind::Banner;
    });
    for (const std::shared_ptr<Advert>& advert : showing) {
        engine::SceneObject* strip = advert->Kind() == AdvertKind::Banner ? advert->Overlay() : nullptr;
        // Recomputing from the whole list means that with two covers up, ending one keeps banners
        // hidden.
        if (strip != nullptr) strip->SetActiveFlag(!covered);
    }
}

void AdsHost::RecordLoad(AdvertKind kind, const PlacementRequest& placement) {
    loads.push_back({kind, placement});
}

size_t AdsHost::LoadCount(AdvertKind kind) const {
    return static_cast<size_t>(std::count_if(loads.begin(), loads.end(),
                                             [kind](const LoadRecord& load) { return load.kind == kind; }));
}

void AdsHost::OnFrame() {
    const float now = engine::Engine::Current().GetClock().RealTime();
    // Adverts may end (and leave the list) while they advance.
    const std::vector<std::shared_ptr<Advert>> current = showing;
    // The copy shares ownership, so an advert untracked during this loop stays alive until the
    // loop is over.
    for (const std::shared_ptr<Advert>& advert : current) advert->Advance(now);
    notices.DeliverDue(now);
}

void AdsHost::Describe(nlohmann::json& summary) const {
    summary["configured"] = setup.has_value();
    summary["started"] = started;
    summary["pendingNotices"] = notices.Pending();
    nlohmann::json onScreen = nlohmann::json::array();
    for (const std::shared_ptr<Advert>& advert : showing) onScreen.push_back(AdvertKindName(advert->Kind()));
    summary["showing"] = std::move(onScreen);
    nlohmann::json loaded = nlohmann::json::object();
    // Kinds never loaded are still written, with a count of 0.
    for (const AdvertKind kind :
         {AdvertKind::Splash, AdvertKind::Banner, AdvertKind::RewardedVideo, AdvertKind::FullScreenVideo}) {
        loaded[std::string(AdvertKindName(kind))] = LoadCount(kind);
    }
    summary["loads"] = std::move(loaded);
}

}  // namespace sdk::ads
