// The start-up component on the first scene's root object "Game": the first one to wake keeps the root
// alive for the whole process and starts everything; any later one removes itself.
#pragma once

#include <string_view>

#include "engine/object/Component.h"

namespace lumatrek {

class Game final : public engine::Component {
public:
    static constexpr std::string_view typeName = "Game";
    [[nodiscard]] std::string_view TypeName() const override { return typeName; }

    static inline bool InitState = false;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnAppPaused(bool paused) override;
    void OnDestroying() override;

private:
    // Only the first Game starts the services; a removed newcomer must not run the shutdown hooks.
    bool owner = false;
};

}  // namespace lumatrek
