// A one-line field the player types into: a tap takes the text focus, typed and pasted text goes to the end,
// erase takes the last character off, Enter submits and Esc or a tap elsewhere lets the focus go. The field
// shows its text (with a blinking caret while focused) in a Text below it, and an optional placeholder object
// while it is empty and not focused.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/event/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class Text;

class TextField final : public Component, public PointerReceiver {
public:
    static constexpr std::string_view typeName = "TextField";
    [[nodiscard]] std::string_view TypeName() const override { return typeName; }

    TextField() : Component(FrameHook::Frame) {}

    bool interactable = true;
    // Bytes of UTF-8 at most; typing past it keeps the whole characters that fit.
    size_t maxLength = 1024;
    // Characters shown at most (0: all): a longer text shows its end, after an ellipsis, so the end of a long
    // path stays in sight.
    size_t shownCharacters = 0;
    // Heard with the text when the player submits it (the field keeps its text and focus).
    Event<const std::string&> onSubmit;

    [[nodiscard]] const std::string& Value() const { return value; }
    void SetValue(std::string text);
    void Focus();
    void Blur();
    [[nodiscard]] bool IsFocused() const;

    [[nodiscard]] bool Receives(PointerEventKind kind) const override {
        return kind == PointerEventKind::Click;
    }
    void OnPointerEvent(PointerEventKind kind, const PointerEventData& data) override;

    void Load(const nlohmann::json& properties) override;
    void Describe(nlohmann::json& summary) const override;

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDeactivated() override;
    void OnDestroying() override;

private:
    void Append(std::string_view typed);
    // The text shown, the caret and the placeholder, as the state is now.
    void Show();
    // Finds the Text and the placeholder under their paths.
    void Resolve();
    // A press this tick that landed outside the field.
    [[nodiscard]] bool PressedElsewhere() const;

    std::string value;
    std::string textPath = "Text";
    std::string placeholderPath;
    Handle<Text> shown;
    Handle<SceneObject> placeholder;
    bool resolved = false;
};

}  // namespace engine
