// A text over the rectangle: font size, alignment, colour, and its rich-text colour runs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class Text : public Graphic {
public:
    static constexpr std::string_view typeName = "Text";
    [[nodiscard]] std::string_view TypeName() const override { return typeName; }

    int fontSize = 40;
    TextAlignment alignment = TextAlignment::Center;
    // Off: colour tags are shown as they are written.
    bool richText = true;

    [[nodiscard]] const std::string& Value() const { return value; }
    void SetValue(std::string text) { value = std::move(text); }
    // The text split into coloured runs (one run of the text's colour when rich text is off).
    [[nodiscard]] std::vector<TextRun> Runs() const;

    void Load(const nlohmann::json& properties) override;
    void Describe(nlohmann::json& summary) const override;

protected:
    // Glyphs are laid out by the renderer's text backend; the mesh here is the text's box.
    void BuildMesh(UiMesh& mesh) override;

private:
    std::string value;
};

}  // namespace engine
