/*
 * Looks up the message for a compliance code in a small table, in English or otherwise in Chinese,
 * with a general text for unlisted numbers.
 */
#include "sdk/store/ComplianceCode.h"

#include <array>

namespace sdk::store {

namespace {

struct Message {
    ComplianceCode code;
    std::string_view chinese;
    std::string_view english;
};

// The size is fixed at 8: a ninth row does not compile, and a removed row leaves a zeroed entry
// that would answer code 0 with an empty text.
constexpr std::array<Message, 8> messages = {{
    {ComplianceCode::Admitted, "登录成功", "Signed in"},
    {ComplianceCode::Exited, "玩家已退出", "The player left"},
    {ComplianceCode::SwitchAccount, "玩家选择切换账号", "The player chose to switch accounts"},
    {ComplianceCode::PeriodRestricted, "当前时段不可游戏", "Play is not allowed at this time"},
    {ComplianceCode::PlayTimeLimit, "今日游戏时长已用完", "Today's play time is used up"},
    {ComplianceCode::AgeLimit, "年龄不符合游戏要求", "The player's age does not meet the game's rating"},
    {ComplianceCode::NetworkError, "客户端无效或网络异常", "Invalid client or network error"},
    {ComplianceCode::RealNameStopped, "实名认证已中止", "Real-name verification was stopped"},
}};

}  // namespace

// Takes a plain int, so a number outside the enum can be passed and still gets a text.
std::string_view ComplianceMessage(int code, Language language) {
    const bool english = language == Language::English;
    for (const Message& message : messages) {
        if (static_cast<int>(message.code) == code) return english ? message.english : message.chinese;
    }
    return english ? "Unknown compliance result" : "未知的防沉迷结果";
}

}  // namespace sdk::store
