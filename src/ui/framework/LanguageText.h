// Marks a template's text as rows of the language table, so the text can be shown in the save's language
// and shown again when the language changes. Several rows make several lines.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"

namespace lumatrek {

class LanguageText final : public engine::Component {
public:
    static constexpr std::string_view typeName = "LanguageText";
    [[nodiscard]] std::string_view TypeName() const override { return typeName; }

    std::vector<int32_t> ids;

    // Puts the rows' texts into the object's Text; the template's text stays until the table has them.
    void Apply() const;

    void Load(const nlohmann::json& properties) override;
    void Describe(nlohmann::json& summary) const override;

protected:
    // Rows built after their panel last refreshed still open in the current language.
    void OnCreated() override { Apply(); }
};

}  // namespace lumatrek
