#include "src/config/ConfigManager.h"

#include "src/core/AppConstant.h"
#include "src/core/AssetBundleManager.h"
#include "src/core/ShowTip.h"

namespace lumatrek {

std::string ConfigManager::TablePath(std::string_view sheet) {
    return AppConstant::StreamingAsset() + "Configs/" + std::string(sheet) + ".bytes";
}

void ConfigManager::RequestBytes(const std::string& address, BytesCallBack done) {
    const ObjectCallBack received = [done](const std::any& result) {
        const auto* bytes = std::any_cast<std::vector<uint8_t>>(&result);
        done(bytes != nullptr ? std::optional<std::vector<uint8_t>>(*bytes) : std::nullopt);
    };
    const StringCallBack failed = [](const std::string& text) {
        LogError("the table is not loaded, ", text);
        ShowTip(text);
    };
    AssetBundleManager::Instance().DownLoadAsset(address, AssetObjectType::Bytes, received, {}, failed);
}

void ConfigManager::LogError(const std::string& text, std::string_view name) {
    engine::Engine::Current().GetLog().Error(text + std::string(name));
}

}  // namespace lumatrek
