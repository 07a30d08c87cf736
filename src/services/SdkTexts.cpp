/*
 * Connects the SDK's overlay and store screens to the game's own language data. The overlay side
 * is a function handed to the SDK, which turns each text kind into an id of the language table and
 * looks it up at the moment of the call. The store side is a single choice made from the saved
 * language index.
 */
#include "src/services/SdkTexts.h"

#include <cstdint>

#include "src/config/ConfigData.h"
#include "src/config/TextIds.h"
#include "src/save/UserDataManager.h"

namespace lumatrek {

namespace {

// The switch has no default label, so a compiler that checks enum switches can point out a kind
// added later without a case.
int32_t TextIdOf(sdk::OverlayText text) {
    switch (text) {
        case sdk::OverlayText::LoginTitle:
            return TextId::StoreLoginTitle;
        case sdk::OverlayText::LoginScopes:
            return TextId::StoreLoginScopes;
        case sdk::OverlayText::LoginConfirm:
            return TextId::StoreLoginConfirm;
        case sdk::OverlayText::LoginCancel:
            return TextId::Cancel;
        case sdk::OverlayText::SplashTitle:
            return TextId::SplashAdTitle;
        case sdk::OverlayText::SplashBody:
            return TextId::SplashAdBody;
        case sdk::OverlayText::FullScreenTitle:
            return TextId::FullScreenAdTitle;
        case sdk::OverlayText::FullScreenBody:
            return TextId::FullScreenAdBody;
        case sdk::OverlayText::RewardedTitle:
            return TextId::RewardedAdTitle;
        case sdk::OverlayText::RewardedBody:
            return TextId::RewardedAdBody;
        case sdk::OverlayText::Skip:
            return TextId::Skip;
        case sdk::OverlayText::Close:
            return TextId::Close;
        case sdk::OverlayText::Seconds:
            return TextId::Seconds;
        case sdk::OverlayText::BannerCreative:
            break;
    }
    // Reached by BannerCreative, and by a value that has no case above.
    return TextId::BannerAd;
}

}  // namespace

sdk::OverlayTextSource SdkOverlayTexts() {
    // Empty before the table arrives: the SDK then shows its own text.
    return [](sdk::OverlayText text) {
        // The lambda captures nothing, so it can be kept and called at any later time.
        return ConfigData::Instance().FindLanguage(TextIdOf(text)).value_or(std::string());
    };
}

// Only the Chinese index gives Chinese; each other index falls to English.
sdk::store::Language StoreLanguage() {
    return UserDataManager::Instance().LanguageIndex() == ConfigData::ChineseIndex
               ? sdk::store::Language::SimplifiedChinese
               : sdk::store::Language::English;
}

}  // namespace lumatrek
