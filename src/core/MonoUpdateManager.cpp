/*
 * Keeps three callback lists, one per engine hook, and runs each list when its hook fires.
 * Registering first makes sure the component exists, since without it no hook would reach the
 * lists. Removing edits the list directly and so never creates the component.
 */
#include "src/core/MonoUpdateManager.h"

namespace lumatrek {

// `chain` is a pointer to member that picks which of the three lists in FrameSteps grows.
void MonoUpdateManager::Register(CallBack FrameSteps::*chain, const CallBack& callBack) {
    if (Instance() == nullptr) {
        if (engine::Engine::Exists()) engine::Engine::Current().GetLog().Error("the instance is null");
        return;
    }
    Steps().*chain += callBack;
}

void MonoUpdateManager::RegisterUpdate(const CallBack& callBack) {
    Register(&FrameSteps::updateAction, callBack);
}
void MonoUpdateManager::RegisterFixedUpdate(const CallBack& callBack) {
    Register(&FrameSteps::fixedUpdateAction, callBack);
}
void MonoUpdateManager::RegisterLateUpdate(const CallBack& callBack) {
    Register(&FrameSteps::lateUpdateAction, callBack);
}
void MonoUpdateManager::RemoveUpdate(const CallBack& callBack) {
    Steps().updateAction -= callBack;
}
void MonoUpdateManager::RemoveFixedUpdate(const CallBack& callBack) {
    Steps().fixedUpdateAction -= callBack;
}
void MonoUpdateManager::RemoveLateUpdate(const CallBack& callBack) {
    Steps().lateUpdateAction -= callBack;
}

void MonoUpdateManager::OnFrame() {
    if (const CallBack& steps = Steps().updateAction; !steps.IsEmpty()) steps();
}

void MonoUpdateManager::OnFixedStep() {
    if (const CallBack& steps = Steps().fixedUpdateAction; !steps.IsEmpty()) steps();
}

void MonoUpdateManager::OnLateFrame() {
    if (const CallBack& steps = Steps().lateUpdateAction; !steps.IsEmpty()) steps();
}

// Clears all three lists with the component, so callbacks must register again to be stepped by a
// later one.
void MonoUpdateManager::OnDestroying() {
    Steps() = {};
}

}  // namespace lumatrek
