#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <utility>

namespace engine {

TweenHandle TweenManager::Add(std::shared_ptr<Tween> tween) {
    if (!tween || !tween->IsAlive()) return {};
    TweenHandle handle(tween);
    incoming.push_back(std::move(tween));
    return handle;
}

void TweenManager::Advance(float gameDelta, float realDelta) {
    if (advancing) {
        log.Error("TweenManager: Advance called from inside Advance; ignored");
        return;
    }
    advancing = true;
    running.reserve(running.size() + incoming.size());
    for (auto& tween : incoming) running.push_back(std::move(tween));
    incoming.clear();
    // Callbacks may add or stop tweens: additions land in `incoming`, stops only mark, so
    // `running` keeps its size and order for the whole walk.
    for (std::size_t i = 0; i < running.size(); ++i) {
        Tween& tween = *running[i];
        tween.Advance(tween.Clock() == TweenClock::Game ? gameDelta : realDelta);
    }
    std::erase_if(running, [](const std::shared_ptr<Tween>& tween) { return !tween->IsAlive(); });
    advancing = false;
}

void TweenManager::StopAllOf(const void* target, bool complete) {
    Stop(complete, target, false);
}

void TweenManager::StopAll(bool complete) {
    Stop(complete, nullptr, true);
}

std::size_t TweenManager::Count() const {
    const auto alive = [](const std::shared_ptr<Tween>& tween) { return tween->IsAlive(); };
    return static_cast<std::size_t>(std::ranges::count_if(running, alive) +
                                    std::ranges::count_if(incoming, alive));
}

void TweenManager::Stop(bool complete, const void* target, bool anyTarget) {
    // Completion callbacks may add tweens, so pick the victims first and stop them from a copy.
    std::vector<std::shared_ptr<Tween>> victims;
    for (const auto* list : {&running, &incoming}) {
        for (const auto& tween : *list) {
            if (tween->IsAlive() && (anyTarget || tween->Target() == target)) victims.push_back(tween);
        }
    }
    for (const auto& tween : victims) tween->Stop(complete);
    if (advancing) return;
    std::erase_if(running, [](const std::shared_ptr<Tween>& tween) { return !tween->IsAlive(); });
    std::erase_if(incoming, [](const std::shared_ptr<Tween>& tween) { return !tween->IsAlive(); });
}

}  // namespace engine
