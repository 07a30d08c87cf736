/*
 * Drives the strip from three pieces of state: whether the library is adding, whether the field is
 * open, and the name of the add started here. Typed, submitted and dropped paths all end in
 * StartAdd, which hands them to AddedSongs; typed ones pass through TypedPath first. OnUpdaten
 * feeds the drop queue one file at a time and ends in Refresh, which derives what is visible from
 * the state. TakeAddedHere reports a finished add once, and with files queued it must be asked
 * before OnUpdaten starts the next one, which replaces the name.
 */
#include "src/ui/panels/AddSongBar.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "engine/Engine.h"
#include "src/config/ConfigData.h"
#include "src/config/TextIds.h"
#include "src/core/ShowTip.h"
#include "src/services/AddedSongs.h"
#include "src/ui/framework/PanelContainer.h"
#include "src/ui/panels/ClickSound.h"

namespace lumatrek {

namespace {

// Characters of the file's name shown beside the progress; a longer name is cut with an ellipsis.
constexpr size_t shownNameCharacters = 14;

template <class T>
T* Lookup(const PanelContainer* container, const std::string& name) {
    return container != nullptr ? container->Get<T>(name) : nullptr;
}

// The digit's value, 0 to 15 in either case, or -1 for another character, which PercentDecoded
// uses as its test.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const int lower = std::tolower(static_cast<unsigned char>(c));
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// "%20" and the like back to their bytes; a "%" not followed by two hex digits stays as it is.
std::string PercentDecoded(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
            HexDigit(text[i + 2]) >= 0) {
            // "%41" gives 4 * 16 + 1 = 65, the letter A. Decoded bytes are not scanned again, so
            // "%2541" becomes "%41".
            decoded += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

std::string ShortName(const std::string& name) {
    size_t characters = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        // Skips UTF-8 continuation bytes, so characters are counted rather than bytes and the cut
        // falls in front of a whole character. A name of 14 characters comes back unchanged; one
        // of 15 keeps 14 and gets the ellipsis.
        if ((static_cast<unsigned char>(name[i]) & 0xC0U) == 0x80U) continue;
        if (characters++ == shownNameCharacters) return name.substr(0, i) + "\u2026";
    }
    return name;
}

}  // namespace

// The order matters: blanks hide the quotes, and quotes hide the scheme. Only one pair of matching
// quotes is removed, and a lone quote character is left alone. An input of nothing but blanks
// gives an empty path, which StartAdd answers with a tip.
std::filesystem::path TypedPath(std::string_view typed) {
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!typed.empty() && blank(typed.front())) typed.remove_prefix(1);
    while (!typed.empty() && blank(typed.back())) typed.remove_suffix(1);
    // File managers copy a path in quotes when it has spaces.
    if (typed.size() >= 2 && (typed.front() == '"' || typed.front() == '\'') &&
        typed.back() == typed.front()) {
        typed = typed.substr(1, typed.size() - 2);
    }
    std::string path(typed);
    if (constexpr std::string_view scheme = "file://"; path.starts_with(scheme)) {
        path = PercentDecoded(std::string_view(path).substr(scheme.size()));
    }
    if (path.starts_with("~/")) {
        if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
            // The slash goes along with the tilde, since appending a path that starts at the root
            // would replace the home folder. Without HOME the "~/" stays as typed.
            return std::filesystem::u8path(home) / std::filesystem::u8path(path.substr(2));
        }
    }
    return std::filesystem::u8path(path);
}

// A part missing from the container leaves its handle empty, and each use checks for that, so the
// rest of the strip still works.
AddSongBar::AddSongBar(const PanelContainer* container)
    : fieldGroup(Lookup<engine::SceneObject>(container, "PathGroup")),
      pathField(Lookup<engine::TextField>(container, "PathField")),
      progressGroup(Lookup<engine::SceneObject>(container, "AddProgress")),
      progressBar(Lookup<engine::Image>(container, "AddProgressBar")),
      progressText(Lookup<engine::Text>(container, "AddProgressText")) {
    engine::Button* addBtn = Lookup<engine::Button>(container, "AddBtn");
    if (addBtn != nullptr) addBtnObj = &addBtn->Owner();
    Wire(addBtn, &AddSongBar::OnHandleAddBtn);
    Wire(Lookup<engine::Button>(container, "PathOkBtn"), &AddSongBar::OnHandleOkBtn);
    Wire(Lookup<engine::Button>(container, "PathCancelBtn"), &AddSongBar::OnHandleCancelBtn);
    if (engine::TextField* field = pathField.Get()) {
        submitListener = field->onSubmit.AddListener([this](const std::string& typed) {
            PlayClickSound();
            StartAdd(TypedPath(typed));
        });
    }
    Refresh();
}

// The listeners capture this object, so they must not outlive it. Buttons or a field that are
// already gone are skipped.
AddSongBar::~AddSongBar() {
    for (const auto& [button, id] : listeners) {
        if (engine::Button* alive = button.Get()) alive->onClick.RemoveListener(id);
    }
    if (engine::TextField* field = pathField.Get()) field->onSubmit.RemoveListener(submitListener);
}

void AddSongBar::Wire(engine::Button* button, void (AddSongBar::*handler)()) {
    if (button == nullptr) return;
    // The id is stored with its button because the destructor needs both to remove the listener.
    listeners.emplace_back(button, button->onClick.AddListener([this, handler] { (this->*handler)(); }));
}

void AddSongBar::OnHandleAddBtn() {
    PlayClickSound();
    fieldOpen = true;
    Refresh();
    // Focused only after Refresh has made the field's group active.
    if (engine::TextField* field = pathField.Get()) field->Focus();
}

void AddSongBar::OnHandleOkBtn() {
    PlayClickSound();
    if (const engine::TextField* field = pathField.Get()) StartAdd(TypedPath(field->Value()));
}

void AddSongBar::OnHandleCancelBtn() {
    PlayClickSound();
    // The typed text is not cleared, unlike after a successful start in StartAdd.
    fieldOpen = false;
    if (engine::TextField* field = pathField.Get()) field->Blur();
    Refresh();
}

// An empty path or a refusal returns before any state changes, so an open field stays open with
// its text for another try.
void AddSongBar::StartAdd(const std::filesystem::path& path) {
    if (path.empty()) {
        ShowTip(ConfigData::Instance().GetLanguage(TextId::EnterMp3Path));
        return;
    }
    // A refusal is already on screen: the library shows it as a tip.
    if (!AddedSongs::Instance().BeginAdd(path)) return;
    // Set only once the library has accepted the file; "Song.mp3" is remembered as "Song".
    adding = path.stem().string();
    fieldOpen = false;
    if (engine::TextField* field = pathField.Get()) {
        field->Blur();
        field->SetValue({});
    }
    Refresh();
}

void AddSongBar::OnUpdaten() {
    // Dropped files wait while the list is closed (a run is on) and are added once it shows again; several
    // dropped at once are added one after another.
    for (std::filesystem::path& dropped : engine::Engine::Current().Drops().Take())
        dropQueue.push_back(std::move(dropped));
    if (!dropQueue.empty() && !AddedSongs::Instance().IsAdding()) {
        const std::filesystem::path next = std::move(dropQueue.front());
        // Removed before the attempt, so a refused file is not tried again and the next one gets
        // its turn on a later tick.
        dropQueue.pop_front();
        StartAdd(next);
    }
    Refresh();
}

bool AddSongBar::TakeAddedHere() {
    const AddedSongs& added = AddedSongs::Instance();
    if (adding.empty() || added.IsAdding()) return false;
    // Clearing the name makes the answer a one-time one. A failed add clears it too, but returns
    // false.
    adding.clear();
    const auto& outcome = added.LastOutcome();
    return outcome.has_value() && outcome->Ok();
}

// Shows one of the three parts: a running add wins over an open field, and the add button appears
// when neither applies.
void AddSongBar::Refresh() {
    const AddedSongs& added = AddedSongs::Instance();
    const bool running = added.IsAdding();
    if (engine::SceneObject* group = progressGroup.Get()) group->SetActiveFlag(running);
    if (engine::SceneObject* group = fieldGroup.Get()) group->SetActiveFlag(!running && fieldOpen);
    if (engine::SceneObject* button = addBtnObj.Get()) button->SetActiveFlag(!running && !fieldOpen);
    if (!running) return;
    const float progress = std::clamp(added.AddProgress(), 0.0f, 1.0f);
    if (engine::Image* bar = progressBar.Get()) bar->SetFillAmount(progress);
    if (engine::Text* text = progressText.Get()) {
        // Rounded down, so 0.999 shows 99% and 100% appears only at full progress.
        const std::string percent = std::to_string(static_cast<int>(std::floor(progress * 100.0f))) + "%";
        // The name is empty when the running add was not started by this strip; stage 0 likewise
        // leaves out the stage text.
        const std::string name = adding.empty() ? std::string() : ShortName(adding) + " \u00B7 ";
        const int32_t stage = added.AddStage();
        const std::string doing =
            stage != 0 ? ConfigData::Instance().GetLanguage(stage) + " " : std::string();
        text->SetValue(name + doing + percent);
    }
}

}  // namespace lumatrek
