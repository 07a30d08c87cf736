#include "src/core/MonoUpdateManager.h"

namespace lumatrek {

void MonoUpdateManager::Register(CallBack& chain, const CallBack& callBack) {
    if (Instance() == nullptr) {
        if (engine::Engine::Exists()) engine::Engine::Current().GetLog().Error("the instance is null");
        return;
    }
    chain += callBack;
}

void MonoUpdateManager::RegisterUpdate(const CallBack& callBack) {
    Register(updateAction, callBack);
}
void MonoUpdateManager::RegisterFixedUpdate(const CallBack& callBack) {
    Register(fixedUpdateAction, callBack);
}
void MonoUpdateManager::RegisterLateUpdate(const CallBack& callBack) {
    Register(lateUpdateAction, callBack);
}
void MonoUpdateManager::RemoveUpdate(const CallBack& callBack) {
    updateAction -= callBack;
}
void MonoUpdateManager::RemoveFixedUpdate(const CallBack& callBack) {
    fixedUpdateAction -= callBack;
}
void MonoUpdateManager::RemoveLateUpdate(const CallBack& callBack) {
    lateUpdateAction -= callBack;
}

void MonoUpdateManager::OnFrame() {
    if (!updateAction.IsEmpty()) updateAction();
}

void MonoUpdateManager::OnFixedStep() {
    if (!fixedUpdateAction.IsEmpty()) fixedUpdateAction();
}

void MonoUpdateManager::OnLateFrame() {
    if (!lateUpdateAction.IsEmpty()) lateUpdateAction();
}

void MonoUpdateManager::OnDestroying() {
    updateAction = {};
    fixedUpdateAction = {};
    lateUpdateAction = {};
}

}  // namespace lumatrek
