/*
 * Chooses the text for an overlay: the game's source is asked first, and the built-in Chinese text
 * steps in when there is no source or its answer is empty.
 */
#include "sdk/simulation/OverlayTexts.h"

namespace sdk {

namespace {

std::string BuiltInText(OverlayText text) {
    switch (text) {
        case OverlayText::LoginTitle:
            return "商店账号登录";
        case OverlayText::LoginScopes:
            return "将获取以下权限:";
        case OverlayText::LoginConfirm:
            return "同意并登录";
        case OverlayText::LoginCancel:
            return "取消";
        case OverlayText::SplashTitle:
            return "开屏广告";
        case OverlayText::SplashBody:
            return "精彩内容，马上开始";
        case OverlayText::FullScreenTitle:
            return "全屏视频";
        case OverlayText::FullScreenBody:
            return "精彩视频推荐";
        case OverlayText::RewardedTitle:
            return "激励视频";
        case OverlayText::RewardedBody:
            return "看完视频可得:";
        case OverlayText::Skip:
            return "跳过";
        case OverlayText::Close:
            return "关闭";
        case OverlayText::Seconds:
            return "秒";
        case OverlayText::BannerCreative:
            // Leaves the switch for the return below, which also gives a value outside the enum a
            // text. Without a default label, compilers can warn about an enumerator that was not
            // handled.
            break;
    }
    return "广告 · 精选推荐";
}

}  // namespace

std::string ShownText(const OverlayTextSource& source, OverlayText text) {
    // Calling an empty std::function would throw, so the source is tested first.
    if (source) {
        if (std::string given = source(text); !given.empty()) return given;
    }
    return BuiltInText(text);
}

}  // namespace sdk
