// Small pieces of motion and plumbing shared by the result, revive and free-gold screens: a button that
// breathes to draw the eye, numbers that count up to their new value, and a guard that lets an advert's
// late reward find out whether its screen still exists.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/object/SceneObject.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Text.h"

namespace lumatrek {

class ADManager;

// Scales `object` from 1 to `scale` and back, one second each way, for as long as the object lives.
engine::TweenHandle PlayPulse(engine::SceneObject* object, float scale);

// The seconds a number takes to count up to its new value.
inline constexpr float CountUpSeconds = 0.8f;

// Shows `prefix` + the whole numbers from `from` to `to` on `text` over CountUpSeconds, ending exactly on
// `to`; a count still running on the same text is replaced.
void CountUp(engine::Text* text, int32_t from, int32_t to, const std::string& prefix = "");

// The running game's ad manager; nullptr (logged with `caller`) when the scene has none.
[[nodiscard]] ADManager* AdvertsFor(const std::string& caller);

// Held by a screen; callbacks take a Watch and call only while the screen is alive.
class LifeToken {
public:
    using Watch = std::weak_ptr<const bool>;
    [[nodiscard]] Watch Watcher() const { return life; }

private:
    std::shared_ptr<const bool> life = std::make_shared<const bool>(true);
};

}  // namespace lumatrek
