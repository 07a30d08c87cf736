/*
 * Holds the parts of the table loader that need no record type: the file path, the fetch and the
 * reporting of failures. The header's templates pass RequestBytes a callback that decodes and
 * caches the bytes, then answers the requester.
 */
#include "src/config/ConfigManager.h"

#include "src/config/ConfigData.h"
#include "src/config/TextIds.h"
#include "src/core/AppConstant.h"
#include "src/core/AssetBundleManager.h"
#include "src/core/ShowTip.h"
#include "src/save/UserDataManager.h"

namespace lumatrek {

std::string ConfigManager::TablePath(std::string_view sheet) {
    return AppConstant::StreamingAsset() + "Configs/" + std::string(sheet) + ".bytes";
}

void ConfigManager::RequestBytes(const std::string& address, BytesCallBack done) {
    const AssetCallBack<std::vector<uint8_t>> received = [done](const std::vector<uint8_t>& bytes) {
        done(bytes);
    };
    // Does not call done, so after a failed fetch the requester gets no answer; only the log and
    // the tip tell of it.
    const StringCallBack failed = [](const std::string& text) {
        LogError("the table is not loaded, ", text);
        ShowTip(FailureTip());
    };
    AssetBundleManager::Instance().DownLoadAsset(address, received, {}, failed);
}

std::string ConfigManager::FailureTip() {
    // Asking for the tables here would only ask again for the ones that fail.
    if (ConfigData::Exists()) {
        if (std::optional<std::string> text = ConfigData::Instance().FindLanguage(TextId::TablesFailed))
            return *std::move(text);
    }
    // The text table may be the one that failed.
    const bool english =
        UserDataManager::Exists() && UserDataManager::Instance().LanguageIndex() != ConfigData::ChineseIndex;
    return english ? "Couldn't load the game data!" : "游戏数据加载失败!";
}

void ConfigManager::LogError(const std::string& text, std::string_view name) {
    engine::Engine::Current().GetLog().Error(text + std::string(name));
}

}  // namespace lumatrek
