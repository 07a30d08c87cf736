// The song list's strip for adding the player's own MP3: a button that opens a path field (the desktop has
// no file chooser), the field with its add and cancel buttons, and, while an add runs, a progress bar with
// the add's stage and percent. A file dropped on the window starts the same add while the list is open (files
// dropped together are added one after another).
#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

namespace lumatrek {

class PanelContainer;

class AddSongBar {
public:
    // Finds the strip's parts in the song list's container and wires its buttons and field.
    explicit AddSongBar(const PanelContainer* container);
    // Takes its listeners off the buttons and the field.
    ~AddSongBar();
    AddSongBar(const AddSongBar&) = delete;
    AddSongBar& operator=(const AddSongBar&) = delete;

    // Every frame tick while the list is open: starts adds for dropped files and shows the running add.
    void OnUpdaten();
    // Shows the strip as the state is now (the add button, the field or the progress).
    void Refresh();
    // True once after an add this strip started has stored its song (so the list can show it).
    [[nodiscard]] bool TakeAddedHere();

    void OnHandleAddBtn();
    void OnHandleOkBtn();
    void OnHandleCancelBtn();
    // Starts adding `path` (typed or dropped); the library shows a refusal or the outcome as a tip.
    void StartAdd(const std::filesystem::path& path);

    [[nodiscard]] bool IsFieldOpen() const { return fieldOpen; }

private:
    void Wire(engine::Button* button, void (AddSongBar::*handler)());

    engine::Handle<engine::SceneObject> fieldGroup;
    engine::Handle<engine::TextField> pathField;
    engine::Handle<engine::SceneObject> progressGroup;
    engine::Handle<engine::Image> progressBar;
    engine::Handle<engine::Text> progressText;
    engine::Handle<engine::SceneObject> addBtnObj;
    std::vector<std::pair<engine::Handle<engine::Button>, int>> listeners;
    int submitListener = 0;
    bool fieldOpen = false;
    // The file of the add this strip started, shown beside its progress; empty when none runs.
    std::string adding;
    // Dropped files not yet started, oldest first.
    std::deque<std::filesystem::path> dropQueue;
};

// A typed path made usable: surrounding blanks and quotes go, a "file://" address becomes its path and a
// leading "~/" means the home folder.
[[nodiscard]] std::filesystem::path TypedPath(std::string_view typed);

}  // namespace lumatrek
