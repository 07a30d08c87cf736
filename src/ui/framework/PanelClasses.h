// The panel classes by name: logic classes by their class name (the records' LogicType) and view classes
// by panel type. A panel's own view class registers here when it joins; until then its type shows its
// template through the plain view, without behaviour of its own.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "src/core/PanelTypes.h"
#include "src/ui/framework/BaseLogic.h"
#include "src/ui/framework/BasePanel.h"

namespace lumatrek {

class PanelClasses {
public:
    using LogicFactory = std::function<std::shared_ptr<BaseLogic>()>;
    using PanelFactory = std::function<std::shared_ptr<BasePanel>()>;

    static void RegisterLogic(std::string name, LogicFactory factory);
    static void RegisterPanel(PanelType type, PanelFactory factory);
    static void RemovePanel(PanelType type);
    // A new logic (registered with the button registry), or nullptr when no class has that name.
    [[nodiscard]] static std::shared_ptr<BaseLogic> CreateLogic(std::string_view name);
    [[nodiscard]] static std::shared_ptr<BasePanel> CreatePanel(PanelType type);
    // Back to the game's own classes.
    static void RestoreDefaults();
};

}  // namespace lumatrek
