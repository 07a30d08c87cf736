/*
 * Builds path texts from the application's two engine folders. The folders are asked for anew on
 * each call, so a current engine must exist before any of these functions runs.
 */
#include "src/core/AppConstant.h"

#include "engine/Engine.h"
#include "engine/storage/AtomicFile.h"

namespace lumatrek {

namespace {

std::string StreamingFolder() {
    return engine::Engine::Current().App().StreamingAssetsPath().string();
}
std::string PersistentFolder() {
    return engine::Engine::Current().App().PersistentDataPath().string();
}

}  // namespace

std::string AppConstant::StreamingAsset() {
    return StreamingFolder() + "/";
}

std::string AppConstant::StreamingAssets() {
    return StreamingFolder() + "/Song/{0}.mp3";
}

std::string AppConstant::PersistentDataPath() {
    return PersistentFolder() + "/";
}

std::string AppConstant::ApplicationPersistentPath() {
    // A folder that cannot be made shows when the song is written into it.
    static_cast<void>(engine::CreateFolders(PersistentFolder() + "/Song/"));
    // The {0} stays in the text for the caller to replace, so this is not yet a usable path.
    return PersistentFolder() + "/Song/{0}.mp3";
}

std::string AppConstant::JsonDataPath() {
    return PersistentFolder() + "/json/";
}

}  // namespace lumatrek
