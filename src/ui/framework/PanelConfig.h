// One panel's configuration record: its layer, what closing does, its logic class and its template.
#pragma once

#include <string>
#include <tuple>

#include "engine/reflect/Fields.h"
#include "src/core/PanelTypes.h"

namespace lumatrek {

struct PanelConfig {
    PanelType panelType = PanelType::None;
    PanelLayer panelLayer = PanelLayer::FirstLayer;
    PanelCloseType panelCloseType = PanelCloseType::Hide;
    std::string LogicType;
    std::string panelPath;

    static constexpr auto fields =
        std::make_tuple(engine::Field("panelType", &PanelConfig::panelType),
                        engine::Field("panelLayer", &PanelConfig::panelLayer),
                        engine::Field("panelCloseType", &PanelConfig::panelCloseType),
                        engine::Field("LogicType", &PanelConfig::LogicType),
                        engine::Field("panelPath", &PanelConfig::panelPath));
};

}  // namespace lumatrek
