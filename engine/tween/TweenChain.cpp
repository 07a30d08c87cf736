#include "engine/tween/TweenChain.h"

#include <algorithm>
#include <utility>

namespace engine {

TweenChain::TweenChain(Log& log, TweenSettings settings) : Tween(std::move(settings)), log(log) {}

TweenChain& TweenChain::Then(std::shared_ptr<Tween> tween) {
    if (Accepts(tween.get())) Place(std::move(tween), length);
    return *this;
}

TweenChain& TweenChain::Alongside(std::shared_ptr<Tween> tween) {
    if (Accepts(tween.get())) Place(std::move(tween), lastStart);
    return *this;
}

TweenChain& TweenChain::Gap(float seconds) {
    if (!Accepts(this)) return *this;
    if (seconds > 0.0f) length += seconds;
    return *this;
}

bool TweenChain::Accepts(const Tween* tween) const {
    if (begun) {
        log.Error("TweenChain: cannot change a chain that has started");
        return false;
    }
    if (tween == nullptr) {
        log.Error("TweenChain: no tween given");
        return false;
    }
    if (tween != this && (tween->IsEndless() || !tween->IsAlive())) {
        log.Error("TweenChain: endless or stopped tweens cannot be chained");
        return false;
    }
    return true;
}

void TweenChain::Place(std::shared_ptr<Tween> tween, double startAt) {
    // The chain replays its children every loop, so they must outlive their own end.
    tween->settings.autoRemove = false;
    const double childLength = tween->TotalDuration();
    entries.push_back({std::move(tween), startAt, childLength});
    lastStart = startAt;
    length = std::max(length, startAt + childLength);
}

void TweenChain::ShowLoop(double local, bool backward, bool events) {
    const double position = backward ? length - local : local;
    if (events && !backward) {
        Play(position);
    } else {
        Display(position);
    }
}

void TweenChain::ShowStart() {
    RewindChildren();
}

void TweenChain::LoopChanged(bool previousBackward, bool nextBackward, bool events) {
    // Close the loop being left first, so children complete (or get back to their start) in order.
    ShowLoop(length, previousBackward, events);
    if (!nextBackward) RewindChildren();
}

void TweenChain::Play(double position) {
    const std::uint64_t mark = ChangeCount();
    for (const Entry& entry : entries) {
        const double time = position - entry.startAt;
        if (time < 0.0) continue;
        entry.tween->Seek(std::min(time, entry.length), true);
        // A child's callback stopped, replayed or moved the chain: the rest of this walk is stale.
        if (ChangeCount() != mark) return;
    }
}

void TweenChain::Display(double position) {
    // Children not reached yet show their start, earliest last; the rest then apply in order, so
    // whichever child started latest decides a value that several children animate.
    // Reverse iterators rather than a reversed view: clang 14 (the fuzzing build) cannot compile the view
    // with libstdc++ 12.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (position < entry->startAt && entry->tween->begun) entry->tween->Seek(0.0, false);
    }
    for (const Entry& entry : entries) {
        if (position >= entry.startAt)
            entry.tween->Seek(std::min(position - entry.startAt, entry.length), false);
    }
}

void TweenChain::RewindChildren() {
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) entry->tween->RestartRun();
}

}  // namespace engine
