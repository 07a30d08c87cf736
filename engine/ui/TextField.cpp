/*
 * Edits one string from the engine's text entries while this field holds the focus, and mirrors it
 * into a Text found by path. The focus itself lives in the engine's TextEntry, so IsFocused asks
 * there and no flag is kept here. Each frame tick a focused field first checks for a press
 * elsewhere, then applies the tick's entries in order, then calls Show. Show redraws text, caret
 * and placeholder from the current state, and looks the two objects up first if Load has reset
 * them.
 */
#include "engine/ui/TextField.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Seconds the caret is shown, then hidden, while the field has the focus.
constexpr float caretBlink = 0.5f;

// Climbs from the hit object through its parents, so a hit on the field's own Text counts as the
// field. A null object, when nothing was hit, gives false.
bool IsSelfOrBelow(const SceneObject* object, const SceneObject& field) {
    for (const Transform* at = object != nullptr ? &object->GetTransform() : nullptr; at != nullptr;
         at = at->Parent()) {
        if (&at->Owner() == &field) return true;
    }
    return false;
}

// The longest start of `text` of at most `bytes` bytes that ends on a whole character.
std::string_view WholeCharacters(std::string_view text, size_t bytes) {
    if (text.size() <= bytes) return text;
    // Steps back while the first byte cut off is a UTF-8 continuation byte (10xxxxxx). With room
    // for 1 byte, the two-byte "é" is dropped whole instead of being split.
    size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0U) == 0x80U) --end;
    return text.substr(0, end);
}

// The last `count` characters of `text`, after an ellipsis, when it has more.
std::string Tail(const std::string& text, size_t count) {
    if (count == 0) return text;
    size_t start = text.size();
    size_t characters = 0;
    while (start > 0) {
        size_t first = start - 1;
        while (first > 0 && (static_cast<unsigned char>(text[first]) & 0xC0U) == 0x80U) --first;
        // Reached only when another character remains before the ones counted, so "abcd" with a
        // count of 2 gives "…cd", while "cd" falls through and returns unchanged.
        if (characters == count) return "\u2026" + text.substr(start);
        start = first;
        ++characters;
    }
    return text;
}

}  // namespace

void TextField::SetValue(std::string text) {
    value = std::move(text);
    Show();
}

void TextField::Focus() {
    if (!interactable || !IsActiveAndEnabled()) return;
    Engine::Current().TextEntry().Focus(this);
    Show();
}

void TextField::Blur() {
    if (Engine::Exists()) Engine::Current().TextEntry().Blur(this);
    Show();
}

bool TextField::IsFocused() const {
    return Engine::Exists() && Engine::Current().TextEntry().HasFocus(this);
}

void TextField::OnPointerEvent(PointerEventKind kind, const PointerEventData& /*data*/) {
    if (kind == PointerEventKind::Click) Focus();
}

void TextField::OnCreated() {
    Show();
}

void TextField::Resolve() {
    // Set before the lookups, so a wrong path is searched and logged once per Load rather than at
    // every Show.
    resolved = true;
    shown = nullptr;
    placeholder = nullptr;
    if (const Transform* found = Owner().GetTransform().FindByPath(textPath))
        shown = found->Owner().Get<Text>();
    if (!placeholderPath.empty()) {
        if (const Transform* found = Owner().GetTransform().FindByPath(placeholderPath)) {
            placeholder = &found->Owner();
        }
    }
    if (shown.Get() == nullptr && Engine::Exists()) {
        Engine::Current().GetLog().Error("the text field " + Owner().Path() + " has no text at " + textPath);
    }
}

void TextField::OnFrame() {
    if (!IsFocused()) return;
    // Checked before the entries, so text typed in the same tick as a press elsewhere is not
    // added.
    if (PressedElsewhere()) {
        Blur();
        return;
    }
    for (const TextEntry& entry : Engine::Current().TextEntry().ThisFrame()) {
        switch (entry.kind) {
            case TextEntryKind::Text:
                Append(entry.text);
                break;
            case TextEntryKind::Erase:
                value = WithoutLastCharacter(value);
                break;
            case TextEntryKind::Submit:
                onSubmit.Invoke(value);
                break;
            case TextEntryKind::Cancel:
                Blur();
                return;
        }
        // A listener may have switched the field off or moved the focus elsewhere.
        if (!IsFocused()) break;
    }
    // Runs even when nothing was typed, because the caret blinks with time.
    Show();
}

void TextField::OnDeactivated() {
    Blur();
}

void TextField::OnDestroying() {
    // Gives up the focus without calling Show, so the text and placeholder objects are left alone
    // during destruction.
    if (Engine::Exists()) Engine::Current().TextEntry().Blur(this);
}

void TextField::Append(std::string_view typed) {
    std::string clean;
    // One line: line breaks and other control characters are dropped, tabs become spaces.
    for (const char c : typed) {
        if (c == '\t') {
            clean += ' ';
        } else if (static_cast<unsigned char>(c) >= 0x20U && c != 0x7F) {
            // The cast to unsigned above lets UTF-8 bytes from 0x80 up through; as signed chars
            // they would be negative and dropped.
            clean += c;
        }
    }
    // SetValue and Load do not apply maxLength, so the value may already be longer; the unsigned
    // subtraction below would then wrap to a huge number.
    if (value.size() >= maxLength) return;
    value += WholeCharacters(clean, maxLength - value.size());
}

void TextField::Show() {
    if (!resolved) Resolve();
    const bool focused = IsFocused();
    // Done before the check for a missing Text, so the placeholder still follows the state without
    // one.
    if (SceneObject* hint = placeholder.Get()) hint->SetActiveFlag(value.empty() && !focused);
    Text* text = shown.Get();
    if (text == nullptr) return;
    const float time = Engine::Exists() ? Engine::Current().GetClock().RealTime() : 0.0f;
    // The cycle is twice caretBlink, 1 second: at 1.2 the remainder 0.2 shows the caret, at 1.7
    // the remainder 0.7 hides it.
    const bool caret = focused && std::fmod(time, 2.0f * caretBlink) < caretBlink;
    const std::string tail = Tail(value, shownCharacters);
    // The caret goes only into the shown copy; value never contains it.
    text->SetValue(caret ? tail + "|" : tail);
}

bool TextField::PressedElsewhere() const {
    const PointerInput& pointer = Engine::Current().Pointer();
    return pointer.PressedThisFrame() && !IsSelfOrBelow(pointer.HitTest(pointer.Position()), Owner());
}

void TextField::Load(const nlohmann::json& properties) {
    interactable = properties.value("interactable", interactable);
    maxLength = properties.value("maxLength", maxLength);
    shownCharacters = properties.value("shownCharacters", shownCharacters);
    textPath = properties.value("text", textPath);
    placeholderPath = properties.value("placeholder", placeholderPath);
    // The parts are found again under the new paths when next shown.
    resolved = false;
    if (properties.contains("value")) value = properties["value"].get<std::string>();
}

void TextField::Describe(nlohmann::json& summary) const {
    summary["value"] = value;
    summary["focused"] = IsFocused();
    summary["interactable"] = interactable;
}

}  // namespace engine
