/*
 * Checks the order and the rounds in which the queue runs posted callbacks. Each callback is
 * posted with a due time, and DeliverDue runs those due at the time it is given, removing them
 * from the pending count.
 */
#include "sdk/ads/NoticeQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using sdk::ads::NoticeQueue;

TEST(NoticeQueueTest, ARoundDeliversWhatIsDueEarliestFirstAndPostingOrderAmongEquals) {
    NoticeQueue queue;
    std::vector<std::string> heard;
    queue.Post(2.0f, [&] { heard.emplace_back("late"); });
    queue.Post(1.0f, [&] { heard.emplace_back("first at 1"); });
    queue.Post(5.0f, [&] { heard.emplace_back("future"); });
    queue.Post(1.0f, [&] { heard.emplace_back("second at 1"); });

    // A notice due exactly at the given time is included, so "late" at 2 runs and "future" at 5
    // stays.
    queue.DeliverDue(2.0f);

    EXPECT_EQ(heard, (std::vector<std::string>{"first at 1", "second at 1", "late"}));
    EXPECT_EQ(queue.Pending(), 1u);
    queue.DeliverDue(4.9f);
    EXPECT_EQ(heard.size(), 3u);
    queue.DeliverDue(5.0f);
    EXPECT_EQ(heard.back(), "future");
}

TEST(NoticeQueueTest, ANoticePostedWhileARoundDeliversWaitsForTheNextRound) {
    NoticeQueue queue;
    std::vector<std::string> heard;
    queue.Post(0.0f, [&] {
        heard.emplace_back("outer");
        // Already due when posted, yet held back, so a notice that reposts itself cannot keep one
        // round going for ever.
        queue.Post(0.0f, [&] { heard.emplace_back("inner"); });
    });

    queue.DeliverDue(1.0f);
    EXPECT_EQ(heard, std::vector<std::string>{"outer"});
    queue.DeliverDue(1.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"outer", "inner"}));
    EXPECT_EQ(queue.Pending(), 0u);
}

}  // namespace
