/*
 * Holds a string with its style and gives it out as coloured runs, as a box for the mesh and as
 * JSON. Runs decides whether colour tags are parsed, and Describe reports through it. Alignment is
 * a name in JSON and an enum value in memory, with one table serving both directions.
 */
#include "engine/ui/Text.h"

#include <array>
#include <nlohmann/json.hpp>

#include "engine/ui/Color.h"

namespace engine {

namespace {

// Must keep the order of TextAlignment, since the index is cast to the enum and back: "Center" is
// 4.
constexpr std::array<std::string_view, 9> alignmentNames = {
    "TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight"};

}  // namespace

std::vector<TextRun> Text::Runs() const {
    if (!richText) return value.empty() ? std::vector<TextRun>{} : std::vector<TextRun>{{value, color}};
    return ParseRichText(value, color);
}

void Text::BuildMesh(UiMesh& mesh) {
    const RectTransform* rect = Rect();
    if (rect == nullptr || value.empty()) return;
    const engine::Rect area = rect->LocalRect();
    mesh.SetQuad(area.min, area.max, {0.0f, 0.0f}, {1.0f, 1.0f}, color);
}

void Text::Load(const nlohmann::json& properties) {
    Graphic::Load(properties);
    value = properties.value("text", value);
    fontSize = properties.value("fontSize", fontSize);
    richText = properties.value("richText", richText);
    const std::string name = properties.value("alignment", std::string());
    // A missing or unknown name matches nothing and leaves the alignment as it was.
    for (size_t i = 0; i < alignmentNames.size(); ++i) {
        if (alignmentNames[i] == name) alignment = static_cast<TextAlignment>(i);
    }
}

void Text::Describe(nlohmann::json& summary) const {
    Graphic::Describe(summary);
    summary["text"] = value;
    summary["fontSize"] = fontSize;
    summary["alignment"] = alignmentNames[static_cast<size_t>(alignment)];
    nlohmann::json runs = nlohmann::json::array();
    for (const TextRun& run : Runs()) runs.push_back({{"text", run.text}, {"color", FormatColor(run.color)}});
    // A single run adds nothing to "text", so runs are listed from two upwards.
    if (runs.size() > 1) summary["runs"] = std::move(runs);
}

}  // namespace engine
