#include "engine/input/TextInput.h"

namespace engine {

void TextInput::Type(std::string_view text) {
    if (text.empty()) return;
    // Consecutive typing is one entry, so a field sees a word rather than its letters one by one.
    if (!pending.empty() && pending.back().kind == TextEntryKind::Text) {
        pending.back().text += text;
        return;
    }
    pending.push_back({TextEntryKind::Text, std::string(text)});
}

void TextInput::Erase() {
    pending.push_back({TextEntryKind::Erase, {}});
}

void TextInput::Submit() {
    pending.push_back({TextEntryKind::Submit, {}});
}

void TextInput::Cancel() {
    pending.push_back({TextEntryKind::Cancel, {}});
}

void TextInput::BeginFrame() {
    current.swap(pending);
    pending.clear();
}

void TextInput::Blur(const void* owner) {
    if (focused == owner) focused = nullptr;
}

std::string WithoutLastCharacter(std::string_view text) {
    if (text.empty()) return {};
    size_t end = text.size() - 1;
    // Continuation bytes are 10xxxxxx: step back over them to the character's first byte.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0U) == 0x80U) --end;
    return std::string(text.substr(0, end));
}

}  // namespace engine
