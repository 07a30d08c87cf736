#include "src/core/AppConstant.h"

#include <filesystem>

#include "engine/Engine.h"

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
    const std::filesystem::path songFolder = PersistentFolder() + "/Song/";
    std::error_code error;
    if (!std::filesystem::exists(songFolder, error)) std::filesystem::create_directories(songFolder, error);
    return PersistentFolder() + "/Song/{0}.mp3";
}

std::string AppConstant::JsonDataPath() {
    return PersistentFolder() + "/json/";
}

}  // namespace lumatrek
