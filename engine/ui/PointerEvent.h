// Pointer events (mouse or one touch) as the user-interface controls receive them. Screen positions are in
// pixels with the origin at the top-left corner of the screen, y growing downwards.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

enum class PointerEventKind : uint8_t { Down = 1, Click = 2, BeginDrag = 4, Drag = 8, EndDrag = 16 };

struct PointerEventData {
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    // Movement since the previous event of this press.
    glm::vec2 delta{0.0f};
};

// Implemented by components that take pointer events. The pointer delivers each kind to the nearest
// receiver of that kind, starting at the object hit and walking up its parents.
class PointerReceiver {
public:
    virtual ~PointerReceiver() = default;
    [[nodiscard]] virtual bool Receives(PointerEventKind kind) const = 0;
    virtual void OnPointerEvent(PointerEventKind kind, const PointerEventData& data) = 0;
};

}  // namespace engine
