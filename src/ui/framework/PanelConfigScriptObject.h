// The panel settings read from "Configs/PanelConfig": the records as listed, and a lookup by panel type
// built from them in which the last record of a type wins.
#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/reflect/Fields.h"
#include "src/ui/framework/PanelConfig.h"

namespace lumatrek {

class PanelConfigScriptObject {
public:
    static constexpr std::string_view assetPath = "Configs/PanelConfig";

    // Loaded from the resources on first use and kept; empty (logged) when the asset is missing or damaged.
    [[nodiscard]] static PanelConfigScriptObject& Instance();
    // Forgets the loaded asset, so that the next Instance reads it again.
    static void Unload();

    // The record of `type`, or nullptr with the error "the config is not in dic" + the type's name.
    [[nodiscard]] const PanelConfig* GetPanelConfigByType(PanelType type) const;

    std::vector<PanelConfig> panelArr;
    static constexpr auto fields =
        std::make_tuple(engine::Field("panelArr", &PanelConfigScriptObject::panelArr));

private:
    void BuildDic();

    [[nodiscard]] static std::unique_ptr<PanelConfigScriptObject>& Held();

    std::map<PanelType, PanelConfig> panelDic;
};

}  // namespace lumatrek
