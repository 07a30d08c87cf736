// Clips its children to its rectangle: the pointer does not hit what lies outside it (a scroll
// viewport's items that have scrolled out of view).
#pragma once

#include <string_view>

#include "engine/object/Component.h"

namespace engine {

class RectClip final : public Component {
public:
    static constexpr std::string_view typeName = "RectClip";
    [[nodiscard]] std::string_view TypeName() const override { return typeName; }
};

}  // namespace engine
