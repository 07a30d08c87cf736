// What the application knows of its surroundings: parameters, screen, folders and command line.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct ScreenSize {
    int width = 1080;
    int height = 1920;
};

class Application {
public:
    bool runInBackground = false;
    // Keep the display awake while the game runs.
    bool screenNeverSleeps = false;
    bool multiTouch = true;

    [[nodiscard]] const ScreenSize& Screen() const { return screen; }
    void SetScreen(ScreenSize size) { screen = size; }

    // Per-application folder for the player's data (save, key-value store, song cache).
    [[nodiscard]] const std::filesystem::path& PersistentDataPath() const { return persistentDataPath; }
    // Read-only folder of files shipped with the game (tables, songs, packages).
    [[nodiscard]] const std::filesystem::path& StreamingAssetsPath() const { return streamingAssetsPath; }
    void SetPersistentDataPath(std::filesystem::path path) { persistentDataPath = std::move(path); }
    void SetStreamingAssetsPath(std::filesystem::path path) { streamingAssetsPath = std::move(path); }

    [[nodiscard]] const std::vector<std::string>& Arguments() const { return arguments; }
    void SetArguments(std::vector<std::string> values) { arguments = std::move(values); }

    // The engine runs on desktops and headless only; platform services of phones are never there.
    [[nodiscard]] bool IsAndroid() const { return false; }

    void RequestQuit() { quitRequested = true; }
    [[nodiscard]] bool QuitRequested() const { return quitRequested; }
    [[nodiscard]] bool Paused() const { return paused; }
    void SetPaused(bool value) { paused = value; }

private:
    ScreenSize screen;
    std::filesystem::path persistentDataPath = ".";
    std::filesystem::path streamingAssetsPath = ".";
    std::vector<std::string> arguments;
    bool quitRequested = false;
    bool paused = false;
};

}  // namespace engine
