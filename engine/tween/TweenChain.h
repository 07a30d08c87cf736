// A sequence of tweens on one timeline: one after another, with gaps, or joined to start together.
// The chain owns its children and drives them; they are not added to the manager themselves.
#pragma once

#include <memory>
#include <vector>

#include "engine/log/Log.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenChain final : public Tween {
public:
    // Refused changes are reported to `log`.
    explicit TweenChain(Log& log, TweenSettings settings = {});

    // Building only works before the chain starts; endless tweens cannot be chained. Both are logged.
    // Starts after everything added so far.
    TweenChain& Then(std::shared_ptr<Tween> tween);
    // Starts together with the tween added just before.
    TweenChain& Alongside(std::shared_ptr<Tween> tween);
    // Leaves `seconds` empty before whatever is added next.
    TweenChain& Gap(float seconds);

private:
    struct Entry {
        std::shared_ptr<Tween> tween;
        double startAt = 0.0;
        double length = 0.0;
    };

    [[nodiscard]] double LoopLength() const override { return length; }
    void Begin() override {}
    void ShowLoop(double local, bool backward, bool events) override;
    void ShowStart() override;
    void LoopChanged(bool previousBackward, bool nextBackward, bool events) override;

    [[nodiscard]] bool Accepts(const Tween* tween) const;
    void Place(std::shared_ptr<Tween> tween, double startAt);
    void Play(double position);
    void Display(double position);
    void RewindChildren();

    Log& log;
    std::vector<Entry> entries;
    double length = 0.0;
    double lastStart = 0.0;
};

}  // namespace engine
