/*
 * Replaces files by writing a temporary beside the target and renaming it into place, and reads
 * whole files back. The order of a write is fixed: content, file sync, close, rename, folder sync.
 * Temporary names carry the writer's process id, which later lets a cleanup tell abandoned files
 * from those still being written. Low-level helpers report errno values, and the public functions
 * turn them into messages.
 */
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/text/ParseNumber.h"

namespace engine {
namespace {

// Takes the error number as an argument, so cleanup calls that change errno cannot spoil the
// message.
std::string Describe(const std::string& what, const std::filesystem::path& path, int errorNumber) {
    return what + " '" + path.string() + "': " + std::strerror(errorNumber);
}

// Closes the descriptor on every exit path; Close() reports the close error where it matters.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    // A copy would close the same descriptor twice, so each one has a single owner.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }

    [[nodiscard]] int Get() const { return fd; }
    [[nodiscard]] bool Valid() const { return fd >= 0; }

    // Returns 0 or the errno of a failed close; a failed close can mean lost writes.
    int Close() {
        // Forgotten before the call, so the destructor cannot close the number again, even when
        // close fails; by then it may belong to another file.
        const int closing = fd;
        fd = -1;
        return ::close(closing) == 0 ? 0 : errno;
    }

private:
    int fd = -1;
};

// Returns 0 or an errno value. One write may take only part of the content: if 4 of 10 bytes go
// out, the loop carries on with the other 6. EINTR means that nothing was written, so the call is
// repeated.
int WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// A rename changes the folder, not the file, so the folder needs its own fsync to get the new
// entry onto disk.
int SyncFolder(const std::filesystem::path& folder) {
    FileDescriptor dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (!dir.Valid()) return errno;
    if (::fsync(dir.Get()) != 0) return errno;
    return dir.Close();
}

constexpr std::string_view temporaryMark = ".tmp.";

// The writer's process id of a temporary name ".NAME.tmp.PID.COUNT", or nothing for any other name.
std::optional<pid_t> WriterOf(const std::string& name) {
    // For ".save.json.tmp.123.7" the mark is at index 10, the rest is "123.7" and the result is
    // 123. Searching from the end copes with a target whose own name contains the mark.
    const size_t mark = name.rfind(temporaryMark);
    if (!name.starts_with('.') || mark == std::string::npos || mark == 0) return std::nullopt;
    const std::string_view rest = std::string_view(name).substr(mark + temporaryMark.size());
    const size_t dot = rest.find('.');
    if (dot == std::string_view::npos || !ParseNumber<unsigned>(rest.substr(dot + 1))) return std::nullopt;
    const std::optional<pid_t> pid = ParseNumber<pid_t>(rest.substr(0, dot));
    // The id is later passed to kill, where zero or a negative number would mean a process group
    // instead of one process.
    if (!pid || *pid <= 0) return std::nullopt;
    return pid;
}

// Creates a fresh file beside the target. O_EXCL guarantees we never reuse someone else's file,
// and mode 0666 lets the umask decide permissions for brand-new files.
int CreateTemporary(const std::filesystem::path& target, std::filesystem::path& tempPath) {
    // Shared by all calls in the process, so each attempt gets a new name. It starts at 0 in every
    // process, so a leftover from an earlier process with the same id can collide; the loop then
    // tries the next number.
    static unsigned counter = 0;
    const std::filesystem::path folder = target.parent_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = "." + target.filename().string() + std::string(temporaryMark) +
                                 std::to_string(::getpid()) + "." + std::to_string(counter++);
        tempPath = folder / name;
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Only a name already taken is worth another try. Any other error goes back at once, with
        // errno still set for the caller's message.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

Result<void> WriteFileAtomically(const std::filesystem::path& path, std::string_view content) {
    if (path.filename().empty()) return Failure("no file name in '" + path.string() + "'");
    // A bare file name gets ".", since SyncFolder needs a folder it can open. The temporary goes
    // into the same folder because rename cannot cross file systems.
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    const std::filesystem::path target = folder / path.filename();

    std::filesystem::path tempPath;
    FileDescriptor fd{CreateTemporary(target, tempPath)};
    if (!fd.Valid()) {
        return Failure(Describe("cannot create temporary file for", target, errno));
    }

    // Shared cleanup for failures up to and including the rename. The descriptor may already be
    // closed by then, hence the Valid test.
    const auto fail = [&](const std::string& what, int errorNumber) {
        if (fd.Valid()) fd.Close();
        ::unlink(tempPath.c_str());
        return Failure(Describe(what, target, errorNumber));
    };

    struct stat existing {};
    // Done before the rename, so the target never appears with other permissions: a 0600 file
    // stays 0600. If there is no earlier file, stat fails and the mode from creation stands.
    if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode) &&
        ::fchmod(fd.Get(), existing.st_mode & 07777) != 0) {
        return fail("cannot copy permissions of", errno);
    }
    if (const int error = WriteAll(fd.Get(), content); error != 0) return fail("cannot write", error);
    // Must come before the rename; otherwise a crash could leave the target's name on content that
    // never reached the disk.
    if (::fsync(fd.Get()) != 0) return fail("cannot flush", errno);
    if (const int error = fd.Close(); error != 0) return fail("cannot close temporary file for", error);
    if (::rename(tempPath.c_str(), target.c_str()) != 0) return fail("cannot replace", errno);

    // Without this the rename itself may not survive a power loss.
    if (const int error = SyncFolder(folder); error != 0) {
        return Failure(Describe("replaced but cannot flush folder of", target, error));
    }
    return {};
}

size_t RemoveStaleTemporaries(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> stale;
    std::error_code error;
    // A folder that cannot be opened yields an empty range, and the result is 0.
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::optional<pid_t> writer = WriterOf(entry.path().filename().string());
        std::error_code ignored;
        if (!writer || !entry.is_regular_file(ignored)) continue;
        // ESRCH: no such process; a process of another user answers EPERM and is alive.
        if (::kill(*writer, 0) != 0 && errno == ESRCH) stale.push_back(entry.path());
    }
    size_t removed = 0;
    // Removal waits until the listing is done, because it is unspecified whether an iterator
    // notices files deleted under it. Only files that really went are counted.
    for (const std::filesystem::path& file : stale) {
        std::error_code ignored;
        removed += std::filesystem::remove(file, ignored) ? 1 : 0;
    }
    return removed;
}

Result<std::string> ReadWholeFile(const std::filesystem::path& path) {
    FileDescriptor fd{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (!fd.Valid()) return Failure(Describe("cannot open", path, errno));
    struct stat info {};
    // Inspects the open descriptor, not the path, so the check concerns the very file being read.
    // A folder can be opened for reading too and is turned away here.
    if (::fstat(fd.Get(), &info) != 0) return Failure(Describe("cannot inspect", path, errno));
    if (!S_ISREG(info.st_mode)) return Failure("'" + path.string() + "' is not a regular file");

    std::string content;
    // The size is only a hint for the allocation. Reading goes on until read returns 0, so a file
    // that grows meanwhile is still read to its end.
    content.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[64 * 1024];
    while (true) {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return Failure(Describe("cannot read", path, errno));
        }
        if (got == 0) break;
        content.append(buffer, static_cast<std::size_t>(got));
    }
    return content;
}

Result<void> CreateFolders(const std::filesystem::path& folder) {
    std::error_code error;
    // A folder that already exists is not an error here; the test below makes sure that the path
    // really is a folder.
    std::filesystem::create_directories(folder, error);
    if (error) {
        return Failure("cannot create folder '" + folder.string() + "': " + error.message());
    }
    if (!std::filesystem::is_directory(folder, error)) {
        return Failure("'" + folder.string() + "' exists but is not a folder");
    }
    return {};
}

}  // namespace engine
