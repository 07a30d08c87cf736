/*
 * Checks file writing that replaces the whole content or leaves the old file alone, together with
 * the reading, folder and clean-up helpers around it. The tests work in a fresh folder and compare
 * its list of entries, so a temporary file left behind shows up as an extra name. A write that
 * breaks off halfway is provoked with a limit on file size. The last test plants temporaries under
 * the process ids of dead and living writers and checks which of them are swept away.
 */
#include "engine/storage/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

#include "TempFolder.h"

namespace {

using engine::ReadWholeFile;
using engine::WriteFileAtomically;

class AtomicFileTest : public TempFolder {};

// Caps how large this process may grow any file, which even root cannot write past.
class FileSizeLimit {
public:
    // Takes hold for the whole process until the object is destroyed, so it should live only
    // around the write under test.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved);
        // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
        // ignored, the write fails with an error instead, so this must be done before the limit is
        // lowered.
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. The hard one stays, since a process without privileges
        // could not raise it again in the destructor.
        const rlimit limited{bytes, saved.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    // A copy would restore the limit and the handler a second time, perhaps while the other object
    // is still needed.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved);
        // Comes after the limit is lifted, so no write can meet the default handler while the
        // limit still holds.
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit saved{};
    void (*previousHandler)(int) = nullptr;
};

TEST_F(AtomicFileTest, WritesAndReplacesWholeContent) {
    const std::filesystem::path path = folder / "save.json";
    // The order counts: a short text after a long one shows that no tail of the old content stays.
    // The binary text passes its length of 14, as it would otherwise end at its zero byte. The
    // last one is 3 MiB.
    const std::vector<std::string> contents = {
        "first version, fairly long", "short", "", std::string("binary\0bytes\xff\n", 14),
        std::string(3 << 20, 'q'),
    };
    for (const std::string& content : contents) {
        const auto result = WriteFileAtomically(path, content);
        ASSERT_TRUE(result) << result.Error();
        // The fallback differs from all contents, so a failed read cannot pass for the empty one.
        EXPECT_EQ(ReadWholeFile(path).ValueOr("unreadable"), content);
        EXPECT_EQ(Entries(), std::vector<std::string>{"save.json"});
    }
}

TEST_F(AtomicFileTest, ReplacingKeepsPermissions) {
    const std::filesystem::path path = folder / "private";
    ASSERT_TRUE(WriteFileAtomically(path, "old"));
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    ASSERT_TRUE(WriteFileAtomically(path, "new"));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask drops the bits for the file type and keeps the permissions.
    EXPECT_EQ(info.st_mode & 07777, 0600u);
}

TEST_F(AtomicFileTest, WriteFailingMidwayKeepsOldFileAndLeavesNoTemporary) {
    const std::filesystem::path path = folder / "save.json";
    ASSERT_TRUE(WriteFileAtomically(path, "old content"));
    // The limit ends with the lambda, so the checks below and the test's own output run without
    // it. Of the 8192 bytes only 1024 fit, so the write fails.
    const engine::Result<void> result = [&] {
        const FileSizeLimit limit{1024};
        return WriteFileAtomically(path, std::string(8192, 'n'));
    }();
    EXPECT_FALSE(result);
    EXPECT_NE(result.Error().find(path.string()), std::string::npos) << result.Error();
    EXPECT_EQ(ReadWholeFile(path).ValueOr(""), "old content");
    EXPECT_EQ(Entries(), std::vector<std::string>{"save.json"});
}

TEST_F(AtomicFileTest, UnwritableTargetsFailCleanly) {
    ASSERT_TRUE(WriteFileAtomically(folder / "file", "keep me"));
    ASSERT_TRUE(engine::CreateFolders(folder / "dir" / "inner"));
    const std::vector<std::string> before = Entries();

    const std::vector<std::pair<const char*, std::filesystem::path>> cases = {
        {"parent is a regular file", folder / "file" / "child.txt"},
        {"parent folder missing", folder / "missing" / "child.txt"},
        {"target is a non-empty folder", folder / "dir"},
        {"no file name", folder / ""},
    };
    for (const auto& [name, path] : cases) {
        const auto result = WriteFileAtomically(path, "new");
        EXPECT_FALSE(result) << name;
        EXPECT_FALSE(result.Error().empty()) << name;
    }
    EXPECT_EQ(Entries(), before);
    EXPECT_EQ(ReadWholeFile(folder / "file").ValueOr(""), "keep me");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "dir" / "inner"));
}

TEST_F(AtomicFileTest, ReadFailsNamingMissingOrNonRegularFiles) {
    // The folder itself stands for a path that exists but is not a regular file.
    for (const std::filesystem::path& path : {folder / "missing", folder}) {
        const engine::Result<std::string> read = ReadWholeFile(path);
        EXPECT_FALSE(read) << path;
        EXPECT_NE(read.Error().find(path.string()), std::string::npos) << read.Error();
    }
    ASSERT_TRUE(WriteFileAtomically(folder / "empty", ""));
    const engine::Result<std::string> empty = ReadWholeFile(folder / "empty");
    ASSERT_TRUE(empty) << empty.Error();
    EXPECT_EQ(empty.Value(), "");
}

TEST_F(AtomicFileTest, CreateFoldersMakesParentsAndRejectsFiles) {
    const std::filesystem::path nested = folder / "a" / "b" / "c";
    ASSERT_TRUE(engine::CreateFolders(nested));
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    EXPECT_TRUE(engine::CreateFolders(nested)) << "existing folder is fine";

    ASSERT_TRUE(WriteFileAtomically(folder / "plain", "x"));
    EXPECT_FALSE(engine::CreateFolders(folder / "plain"));
    EXPECT_FALSE(engine::CreateFolders(folder / "plain" / "sub"));
}

// A writer cut off mid-write leaves its temporary behind; only those of processes that are gone may go.
TEST_F(AtomicFileTest, StaleTemporariesOfDeadWritersAreRemoved) {
    const pid_t child = ::fork();
    // The child leaves through _exit, so it neither runs the exit handlers nor flushes the buffers
    // it inherited from the test program.
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    // Waiting also reaps the child. Until then its id would still belong to a process, though one
    // that has ended.
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    const std::string dead = std::to_string(child);
    const std::string live = std::to_string(::getpid());
    // In order: an ordinary file, a temporary of this running process, one of process 1, one
    // without a numeric id, one without the leading dot and one without the closing counter.
    const std::vector<std::string> kept = {"save",          ".save.tmp." + live + ".3", ".save.tmp.1.0",
                                           ".save.tmp.x.0", "save.tmp." + dead + ".0",  ".save.tmp." + dead};
    for (const std::string& name : kept) ASSERT_TRUE(WriteFileAtomically(folder / name, "kept"));
    ASSERT_TRUE(WriteFileAtomically(folder / (".save.tmp." + dead + ".0"), "torn"));
    ASSERT_TRUE(WriteFileAtomically(folder / (".song.mp3.tmp." + dead + ".12"), "torn"));

    // Two go: the temporaries of save and song.mp3. The second shows that dots in the target's
    // name and a counter of several digits are understood.
    EXPECT_EQ(engine::RemoveStaleTemporaries(folder), 2u);
    std::vector<std::string> expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Entries(), expected);
    EXPECT_EQ(engine::RemoveStaleTemporaries(folder / "missing"), 0u);
}

}  // namespace
