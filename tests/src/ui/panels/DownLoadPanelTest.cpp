/*
 * Checks the download dialog, whose bar and text follow the progress broadcast as
 * OnHandleDownLoad. The text comes from a function that turns a fraction into a percentage and can
 * be tested without opening the panel. The second test sends the messages to an open panel and
 * then reopens it.
 */
#include "src/ui/panels/DownLoadPanel.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/MessageManager.h"
#include "src/ui/panels/DialogsFixture.h"

namespace {

using lumatrek::DownLoadPanel;
using lumatrek::PanelType;

const std::string card = "Game/UIRoot/SecondLayer/DownLoadPanel/Dialog/";

class DownLoadPanelTest : public dialogstest::DialogsFixture {
protected:
    [[nodiscard]] float Fill() {
        return FindComponent<engine::Image>(card + "ProgressBg/ProgressBar")->FillAmount();
    }
    [[nodiscard]] std::string Text() { return FindComponent<engine::Text>(card + "ProgressText")->Value(); }
};

TEST_F(DownLoadPanelTest, TheProgressIsAWholePercentageHeldBetweenNoneAndAll) {
    // Rounded to the nearest whole percent: 0.456 is 45.6 and shows 46, while 0.004 is 0.4 and
    // shows 0. Values outside 0 to 1 are held at the nearer end, and NaN, which has no nearer end,
    // counts as 0.
    const std::pair<float, const char*> cases[] = {{0.0f, "Loading...0%"},
                                                   {0.456f, "Loading...46%"},
                                                   {0.004f, "Loading...0%"},
                                                   {1.0f, "Loading...100%"},
                                                   {1.7f, "Loading...100%"},
                                                   {-0.3f, "Loading...0%"},
                                                   {std::numeric_limits<float>::quiet_NaN(), "Loading...0%"}};
    for (const auto& [progress, text] : cases)
        EXPECT_EQ(DownLoadPanel::ProgressText(progress), text) << progress;
}

TEST_F(DownLoadPanelTest, TheBarAndTextFollowTheDownloadAndStartOverOnTheNextOpening) {
    lumatrek::UIPanelManager::Instance().OpenPanel(PanelType::DownLoadPanel);
    EXPECT_EQ(Fill(), 0.0f);
    EXPECT_EQ(Text(), "Loading...0%");
    lumatrek::MessageManager::BroadMessage<float>("OnHandleDownLoad", 0.456f);
    // The bar keeps the exact fraction; only the text is rounded.
    EXPECT_FLOAT_EQ(Fill(), 0.456f);
    EXPECT_EQ(Text(), "Loading...46%");
    lumatrek::MessageManager::BroadMessage<float>("OnHandleDownLoad", 1.0f);
    EXPECT_EQ(Fill(), 1.0f);
    EXPECT_EQ(Text(), "Loading...100%");

    // Closed while full, so the empty bar afterwards shows that opening resets it.
    lumatrek::UIPanelManager::Instance().ClosePanel(PanelType::DownLoadPanel);
    lumatrek::UIPanelManager::Instance().OpenPanel(PanelType::DownLoadPanel);
    EXPECT_EQ(Fill(), 0.0f);
    EXPECT_EQ(Text(), "Loading...0%");
}

}  // namespace
