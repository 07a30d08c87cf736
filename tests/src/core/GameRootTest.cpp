/*
 * Checks that singleton services belong to the GameRoot in force: the first Instance() call
 * creates them, the end of the root destroys them newest first, and the next root starts without
 * them. Both services note their destruction in one shared list, which the test clears at the
 * start and reads after the inner scope has closed.
 */
#include "src/core/GameRoot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/core/Singleton.h"

namespace {

std::vector<std::string> destroyed;

class Held final : public lumatrek::Singleton<Held> {
public:
    ~Held() override { destroyed.emplace_back("Held"); }
    int value = 0;
    void Dispose() override {}

private:
    friend class lumatrek::Singleton<Held>;
    Held() = default;
};

// A service that reaches another one while it is torn down, as panels do when their manager goes.
class Leaning final : public lumatrek::Singleton<Leaning> {
public:
    ~Leaning() override { destroyed.push_back("Leaning sees " + std::to_string(Held::Instance().value)); }
    void Dispose() override {}

private:
    friend class lumatrek::Singleton<Leaning>;
    Leaning() = default;
};

TEST(GameRootTest, EachRootHoldsItsOwnServicesAndDestroysThemNewestFirst) {
    destroyed.clear();
    {
        const lumatrek::GameRoot root;
        Held::Instance().value = 7;
        // Created after Held, so it is destroyed first and can still read the 7 in its destructor.
        static_cast<void>(Leaning::Instance());
        EXPECT_TRUE(Held::Exists());
    }
    EXPECT_EQ(destroyed, (std::vector<std::string>{"Leaning sees 7", "Held"}));
    EXPECT_FALSE(lumatrek::GameRoot::Exists());
    EXPECT_FALSE(Held::Exists());

    const lumatrek::GameRoot fresh;
    EXPECT_FALSE(Held::Exists()) << "a new root starts with no services";
    EXPECT_EQ(Held::Instance().value, 0);
}

}  // namespace
