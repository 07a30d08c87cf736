/*
 * Each call locks the weak reference for its own duration and forwards to the tween, so the tween
 * cannot be destroyed halfway through, even if a callback drops its last other owner. An empty or
 * expired handle answers false or does nothing.
 */
#include "engine/tween/TweenHandle.h"

namespace engine {

bool TweenHandle::IsAlive() const {
    const auto locked = tween.lock();
    return locked && locked->IsAlive();
}

bool TweenHandle::IsFinished() const {
    const auto locked = tween.lock();
    return locked && locked->IsFinished();
}

void TweenHandle::Stop(bool complete) const {
    if (const auto locked = tween.lock()) locked->Stop(complete);
}

void TweenHandle::Replay() const {
    if (const auto locked = tween.lock()) locked->Replay();
}

void TweenHandle::ResetToStart() const {
    if (const auto locked = tween.lock()) locked->ResetToStart();
}

void TweenHandle::Pause() const {
    if (const auto locked = tween.lock()) locked->SetPaused(true);
}

void TweenHandle::Resume() const {
    if (const auto locked = tween.lock()) locked->SetPaused(false);
}

}  // namespace engine
