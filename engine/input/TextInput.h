// Typed text as a stream of entries: text (UTF-8, typed or pasted), erasing the character before the caret,
// submitting and cancelling. The backend queues entries as they happen; each frame tick sees those queued
// before it began, and they are gone the tick after, so typing while no field listens leaves nothing behind.
// One owner (a text field) holds the focus at a time; the backend opens the system's text entry while
// someone does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TextEntryKind { Text, Erase, Submit, Cancel };

struct TextEntry {
    TextEntryKind kind = TextEntryKind::Text;
    // The text of a Text entry; empty for the others.
    std::string text;
};

class TextInput {
public:
    void Type(std::string_view text);
    void Erase();
    void Submit();
    void Cancel();
    // Called by the engine at the start of each frame tick.
    void BeginFrame();
    // The entries queued before this frame tick began, in order.
    [[nodiscard]] const std::vector<TextEntry>& ThisFrame() const { return current; }

    // `owner` takes the focus (from whoever held it).
    void Focus(const void* owner) { focused = owner; }
    // `owner` lets the focus go; the focus of anyone else stays.
    void Blur(const void* owner);
    [[nodiscard]] bool HasFocus(const void* owner) const { return owner != nullptr && focused == owner; }
    // Someone wants typed text now.
    [[nodiscard]] bool IsOpen() const { return focused != nullptr; }

private:
    std::vector<TextEntry> pending;
    std::vector<TextEntry> current;
    const void* focused = nullptr;
};

// `text` without its last UTF-8 character (a whole multi-byte character, never half of one).
[[nodiscard]] std::string WithoutLastCharacter(std::string_view text);

}  // namespace engine
