// The driver's "text" command on the launched game: a label below a path is found with its visibility;
// a missing object and a subtree without any text fail with what is wrong.
#include <gtest/gtest.h>

#include <string>

#include "support/GameProcess.h"

namespace {

TEST(TextCommandsTest, ReadsTheFirstLabelBelowAPathAndFailsClearlyWithoutOne) {
    const testsupport::GameRun found =
        testsupport::RunGame("step 3\ntext Game/UIRoot/ThirdLayer/LoadingPanel\n");
    ASSERT_EQ(found.exitCode, 0);
    ASSERT_EQ(found.answers.size(), 2u);
    const nlohmann::json& answer = found.answers[1];
    EXPECT_TRUE(answer["text"].is_string());
    EXPECT_EQ(answer["path"].get<std::string>().rfind("Game/UIRoot/ThirdLayer/LoadingPanel/", 0), 0u)
        << answer.dump();
    EXPECT_EQ(answer["visible"], true);

    struct Case {
        const char* path;
        const char* error;
    };
    for (const Case& bad : {Case{"Game/NoSuchObject", "no object at Game/NoSuchObject"},
                            Case{"Game/UIRoot/FirstLayer", "no text at or below Game/UIRoot/FirstLayer"}}) {
        const testsupport::GameRun run = testsupport::RunGame(std::string("text ") + bad.path + "\n");
        EXPECT_EQ(run.exitCode, 1) << bad.path;
        ASSERT_EQ(run.answers.size(), 1u) << bad.path;
        EXPECT_EQ(run.answers[0]["ok"], false);
        EXPECT_EQ(run.answers[0]["error"], bad.error);
    }
}

}  // namespace
