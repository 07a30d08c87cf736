// Opening and closing panels from below the user interface: the run and the services say which panel,
// and the user interface installs how its panel manager does it, once per game root.
#pragma once

#include <functional>

#include "src/core/PanelTypes.h"

namespace lumatrek {

struct PanelOpener {
    std::function<void(PanelType)> open;
    std::function<void(PanelType)> close;
    std::function<bool(PanelType)> isOpen;
};

// Until an opener is installed, nothing opens or closes and no panel is open.
void InstallPanelOpener(PanelOpener opener);

void OpenPanel(PanelType type);
void ClosePanel(PanelType type);
[[nodiscard]] bool IsPanelOpen(PanelType type);

}  // namespace lumatrek
