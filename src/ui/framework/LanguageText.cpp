/*
 * Joins the language table's rows for its ids, one to a line, and writes them into the Text on the
 * same object.
 */
#include "src/ui/framework/LanguageText.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/object/SceneObject.h"
#include "engine/ui/Text.h"
#include "src/config/ConfigData.h"

namespace lumatrek {

void LanguageText::Apply() const {
    engine::Text* text = Owner().Get<engine::Text>();
    if (text == nullptr || ids.empty()) return;
    std::string lines;
    for (const int32_t id : ids) {
        const std::optional<std::string> line = ConfigData::Instance().FindLanguage(id);
        // One missing row abandons the whole update, so the Text keeps what it showed instead of
        // part of the lines.
        if (!line) return;
        lines += (lines.empty() ? "" : "\n") + *line;
    }
    text->SetValue(std::move(lines));
}

void LanguageText::Load(const nlohmann::json& properties) {
    engine::Component::Load(properties);
    // Without an "ids" property the present list stays.
    ids = properties.value("ids", ids);
}

void LanguageText::Describe(nlohmann::json& summary) const {
    engine::Component::Describe(summary);
    summary["ids"] = ids;
}

}  // namespace lumatrek
