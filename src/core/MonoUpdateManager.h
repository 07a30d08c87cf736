// Services are not components, so this one component takes the engine's frame hooks and passes each tick
// on to the callbacks the services registered, in the order they registered. A callback added or removed
// mid-tick counts from the next tick. The lists belong to the game root, so each root's services step
// with that root's engine only.
#pragma once

#include <string_view>

#include "src/core/CallBack.h"
#include "src/core/MonoSingleton.h"

namespace lumatrek {

class MonoUpdateManager final : public MonoSingleton<MonoUpdateManager> {
public:
    MonoUpdateManager()
        : MonoSingleton(engine::FrameHook::FixedStep | engine::FrameHook::Frame |
                        engine::FrameHook::LateFrame) {}
    static constexpr std::string_view typeName = "MonoUpdateManager";
    [[nodiscard]] std::string_view TypeName() const override { return typeName; }

    static void RegisterUpdate(const CallBack& callBack);
    static void RegisterFixedUpdate(const CallBack& callBack);
    static void RegisterLateUpdate(const CallBack& callBack);
    static void RemoveUpdate(const CallBack& callBack);
    static void RemoveFixedUpdate(const CallBack& callBack);
    static void RemoveLateUpdate(const CallBack& callBack);

    [[nodiscard]] static const CallBack& UpdateChain() { return Steps().updateAction; }

protected:
    void OnFrame() override;
    void OnFixedStep() override;
    void OnLateFrame() override;
    void OnDestroying() override;

private:
    struct FrameSteps {
        CallBack updateAction;
        CallBack fixedUpdateAction;
        CallBack lateUpdateAction;
    };
    [[nodiscard]] static FrameSteps& Steps() { return GameRoot::Current().Slot<FrameSteps>(); }
    static void Register(CallBack FrameSteps::*chain, const CallBack& callBack);
};

}  // namespace lumatrek
