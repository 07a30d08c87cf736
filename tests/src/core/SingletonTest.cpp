/*
 * Checks that the first read of a singleton runs its Init once, and that a nested read from inside
 * Init returns the same object.
 */
#include "src/core/Singleton.h"

#include <gtest/gtest.h>

#include "src/core/GameRoot.h"

namespace {

class Counted final : public lumatrek::Singleton<Counted> {
public:
    static inline int inits = 0;
    Counted* seenInInit = nullptr;
    void Dispose() override {}

protected:
    void Init() override {
        Singleton::Init();
        ++inits;
        seenInInit = &Instance();
    }

private:
    // The constructor is private, so the base template needs friendship to build the object.
    friend class lumatrek::Singleton<Counted>;
    Counted() = default;
};

TEST(SingletonTest, FirstReadRunsInitOnceAndInitSeesTheInstanceUnderConstruction) {
    const lumatrek::GameRoot root;
    Counted& first = Counted::Instance();
    Counted& second = Counted::Instance();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(Counted::inits, 1);
    EXPECT_EQ(first.seenInInit, &first);
}

}  // namespace
