// The frame dispatcher: the one component whose frame hooks the engine calls for the services. Each chain
// runs its callbacks in registration order; changes made during a tick take effect from the next one.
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

    [[nodiscard]] static const CallBack& UpdateChain() { return updateAction; }

protected:
    void OnFrame() override;
    void OnFixedStep() override;
    void OnLateFrame() override;
    void OnDestroying() override;

private:
    static void Register(CallBack& chain, const CallBack& callBack);

    static inline CallBack updateAction;
    static inline CallBack fixedUpdateAction;
    static inline CallBack lateUpdateAction;
};

}  // namespace lumatrek
