#include "sdk/store/ComplianceCode.h"

#include <array>
#include <utility>

namespace sdk::store {

namespace {

constexpr std::array<std::pair<ComplianceCode, std::string_view>, 8> messages = {{
    {ComplianceCode::Admitted, "登录成功"},
    {ComplianceCode::Exited, "玩家已退出"},
    {ComplianceCode::SwitchAccount, "玩家选择切换账号"},
    {ComplianceCode::PeriodRestricted, "当前时段不可游戏"},
    {ComplianceCode::PlayTimeLimit, "今日游戏时长已用完"},
    {ComplianceCode::AgeLimit, "年龄不符合游戏要求"},
    {ComplianceCode::NetworkError, "客户端无效或网络异常"},
    {ComplianceCode::RealNameStopped, "实名认证已中止"},
}};

}  // namespace

std::string_view ComplianceMessage(int code) {
    for (const auto& [known, text] : messages) {
        if (static_cast<int>(known) == code) return text;
    }
    return "未知的防沉迷结果";
}

}  // namespace sdk::store
