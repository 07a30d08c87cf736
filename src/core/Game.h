// Boots the game from the "Game" object of the first scene. Only the first instance of a game root counts:
// it pins its object for the life of the root and runs start-up; copies brought in by later scenes delete
// themselves.
#pragma once

#include <string_view>

#include "engine/object/Component.h"

namespace lumatrek {

class Game final : public engine::Component {
public:
    static constexpr std::string_view typeName = "Game";
    [[nodiscard]] std::string_view TypeName() const override { return typeName; }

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
