/*
 * Checks a store of text keys and values kept in a database file. The tests open the same file in
 * a fresh folder, often twice: one store after the other to show that data outlives the object, or
 * two at once to show that a write is visible straight away. Keys and values are treated as plain
 * bytes, so zero bytes, quotes and statements in them must come back unchanged. Paths that cannot
 * hold a store must give an error that names them.
 */
#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "TempFolder.h"
#include "engine/storage/AtomicFile.h"

namespace {

using engine::KeyValueStore;

class KeyValueStoreTest : public TempFolder {
protected:
    // Each call opens its own store on the same file. On failure it records the error and returns
    // null, which the tests must check before they go on.
    [[nodiscard]] std::unique_ptr<KeyValueStore> OpenStore() const {
        auto opened = KeyValueStore::Open((folder / "store.db").string());
        EXPECT_TRUE(opened) << opened.Error();
        return opened ? std::move(opened).Value() : nullptr;
    }
};

// Keys and values that break naive quoting, C strings or text handling.
const std::vector<std::pair<std::string, std::string>> awkwardEntries = {
    {"plain", "value"},
    {"empty value", ""},
    {"", "empty key"},
    {"it's", "say \"hi\" it's 'quoted'"},
    {"x'); DROP TABLE entries; --", "'); DELETE FROM entries; --"},
    {"line\nbreaks\r\n", "first\nsecond\n\ttabbed"},
    {"ключ 🎵", "値 — ✓ 🎶"},
    {std::string("nul\0inside", 10), std::string("a\0b\0c", 5)},
    {"%s %d ?1 :name", "?2 @x $y"},
    {"long", std::string(1 << 20, 'z')},
};

TEST_F(KeyValueStoreTest, AwkwardEntriesRoundTripAndSurviveReopen) {
    {
        // The inner block closes the first store, so the second one below can only know what
        // reached the file.
        auto store = OpenStore();
        ASSERT_NE(store, nullptr);
        // All entries are stored before the first is read, so a key that overwrote another would
        // be noticed.
        for (const auto& [key, value] : awkwardEntries) ASSERT_TRUE(store->Put(key, value)) << key;
        for (const auto& [key, value] : awkwardEntries) {
            EXPECT_TRUE(store->Contains(key)) << key;
            // No entry has "missing" as its value, so a lost entry cannot be mistaken for the one
            // that is stored empty.
            EXPECT_EQ(store->Get(key, "missing"), value) << key;
        }
    }
    auto reopened = OpenStore();
    ASSERT_NE(reopened, nullptr);
    for (const auto& [key, value] : awkwardEntries) EXPECT_EQ(reopened->Get(key, "missing"), value) << key;
}

TEST_F(KeyValueStoreTest, KeysDifferingOnlyAfterNulAreDistinct) {
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    // The length of 3 is given by hand, because a string built from the bare literal would stop at
    // the zero byte and both keys would become "k".
    ASSERT_TRUE(store->Put(std::string("k\0a", 3), "A"));
    ASSERT_TRUE(store->Put(std::string("k\0b", 3), "B"));
    EXPECT_EQ(store->Get(std::string("k\0a", 3)), "A");
    EXPECT_EQ(store->Get(std::string("k\0b", 3)), "B");
    // The part before the zero byte is no key of its own.
    EXPECT_FALSE(store->Contains("k"));
}

TEST_F(KeyValueStoreTest, MissingKeyGivesFallback) {
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->Contains("absent"));
    EXPECT_EQ(store->Get("absent", "fallback"), "fallback");
    EXPECT_EQ(store->Get("absent"), "");
}

TEST_F(KeyValueStoreTest, OverwriteKeepsLatestValueAcrossReopen) {
    {
        auto store = OpenStore();
        ASSERT_NE(store, nullptr);
        ASSERT_TRUE(store->Put("volume", "a much longer first value"));
        // The second value is shorter than the first, so leftovers of the old one would show.
        ASSERT_TRUE(store->Put("volume", "0.5"));
        EXPECT_EQ(store->Get("volume"), "0.5");
    }
    auto reopened = OpenStore();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->Get("volume"), "0.5");
}

TEST_F(KeyValueStoreTest, EraseRemovesOnlyThatKeyAndClearRemovesAll) {
    {
        auto store = OpenStore();
        ASSERT_NE(store, nullptr);
        for (const char* key : {"a", "b", "c"}) ASSERT_TRUE(store->Put(key, key));
        ASSERT_TRUE(store->Erase("b"));
        // Erasing a key that is not there counts as success; the result reports errors, not
        // whether something was removed.
        EXPECT_TRUE(store->Erase("never stored"));
        EXPECT_TRUE(store->Contains("a"));
        EXPECT_FALSE(store->Contains("b"));
        EXPECT_TRUE(store->Contains("c"));
    }
    // The store is opened anew, so the erased key is checked against the file and not against the
    // memory of the first store.
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->Contains("b"));
    ASSERT_TRUE(store->Clear());
    EXPECT_FALSE(store->Contains("a"));
    EXPECT_FALSE(store->Contains("c"));
    // Clearing empties the store but leaves it usable without opening it again.
    ASSERT_TRUE(store->Put("after", "clear"));
    EXPECT_EQ(store->Get("after"), "clear");
}

// A second connection sees each write at once, so nothing waits in memory for a later flush or close.
TEST_F(KeyValueStoreTest, EachPutIsCommittedBeforeItReturns) {
    // Both stores are open before the first write, so the reader cannot have picked up the values
    // by opening later.
    auto writer = OpenStore();
    auto reader = OpenStore();
    ASSERT_NE(writer, nullptr);
    ASSERT_NE(reader, nullptr);
    ASSERT_TRUE(writer->Put("score", "100"));
    EXPECT_EQ(reader->Get("score"), "100");
    ASSERT_TRUE(writer->Put("score", "200"));
    EXPECT_EQ(reader->Get("score"), "200");
    ASSERT_TRUE(writer->Erase("score"));
    EXPECT_FALSE(reader->Contains("score"));
}

TEST_F(KeyValueStoreTest, UnusablePathGivesErrorNotStore) {
    const std::filesystem::path garbage = folder / "garbage.db";
    // This file and the next differ in length, so that content which is no database is refused
    // whether it is 4096 bytes or only 14.
    ASSERT_TRUE(engine::WriteFileAtomically(garbage, std::string(4096, 'x')));
    const std::filesystem::path shortGarbage = folder / "short.db";
    ASSERT_TRUE(engine::WriteFileAtomically(shortGarbage, "not a database"));
    const std::filesystem::path regularFile = folder / "regular";
    ASSERT_TRUE(engine::WriteFileAtomically(regularFile, "file"));

    const std::vector<std::pair<const char*, std::filesystem::path>> cases = {
        {"text file", garbage},
        {"short text file", shortGarbage},
        {"folder", folder},
        {"missing folder", folder / "missing" / "store.db"},
        {"parent is a file", regularFile / "store.db"},
    };
    for (const auto& [name, path] : cases) {
        const auto opened = KeyValueStore::Open(path.string());
        EXPECT_FALSE(opened) << name;
        // The message must hold the path in each case, as the caller gets no store to ask.
        EXPECT_NE(opened.Error().find(path.string()), std::string::npos) << name << ": " << opened.Error();
    }
    // A refused file keeps its content: opening must not turn it into a new, empty store.
    EXPECT_EQ(engine::ReadWholeFile(garbage).ValueOr(""), std::string(4096, 'x'));
}

}  // namespace
