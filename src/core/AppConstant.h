// File locations other services read and write, built from the engine's per-application folders.
#pragma once

#include <string>

namespace lumatrek {

class AppConstant {
public:
    // Streaming-assets folder + "/": tables and asset packages.
    [[nodiscard]] static std::string StreamingAsset();
    // Format text of a built-in song: streaming-assets folder + "/Song/{0}.mp3".
    [[nodiscard]] static std::string StreamingAssets();
    // Persistent data folder + "/": downloaded asset packages.
    [[nodiscard]] static std::string PersistentDataPath();
    // Format text of a cached song: persistent data folder + "/Song/{0}.mp3"; makes the "/Song/" folder.
    [[nodiscard]] static std::string ApplicationPersistentPath();
    // Persistent data folder + "/json/": the save file.
    [[nodiscard]] static std::string JsonDataPath();
};

}  // namespace lumatrek
