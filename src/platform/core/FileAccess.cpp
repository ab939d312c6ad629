/*
 * Reads and writes whole files through POSIX calls so that a path holds either its old content or
 * its new content, never a mixture. Writing goes through a temporary file whose name carries the
 * process id, then a flush, a rename over the target and a sync of the folder. That name is the
 * only state shared with the cleanup functions, which read the id back to tell leftovers of dead
 * processes from writes still going on. Setting a file aside uses the same rename, or a read
 * followed by such a write.
 */
#include "platform/core/FileAccess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <system_error>

#ifdef __EMSCRIPTEN__
#include "platform/web/BrowserStorage.h"
#endif

namespace engine {

namespace {

constexpr size_t readChunk = 4096;
// The writer builds names with this mark and the cleanup parses them with it, so temporaries left
// under a different mark would no longer be recognised.
constexpr std::string_view temporaryMark = ".tmp-";

/// The process id in a temporary file's name ("game.dat.tmp-4242"), or 0.
pid_t writerOf(const std::string& name) {
    // The last mark counts: "a.tmp-1.tmp-42" gives 42. A name that starts with its only mark has
    // no target file and gives 0.
    const auto mark = name.rfind(temporaryMark);
    if (mark == std::string::npos || mark == 0) return 0;
    const std::string_view digits = std::string_view(name).substr(mark + temporaryMark.size());
    pid_t pid = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    // The digits must run to the end of the name, so "x.tmp-42b" gives 0, as do an empty or
    // overflowing number. from_chars accepts a minus sign, hence the test for a positive id.
    return ec == std::errc() && end == digits.data() + digits.size() && pid > 0 ? pid : 0;
}

bool isRunning(pid_t pid) {
    // Signal 0 delivers nothing and only checks that the process exists. EPERM means that it
    // exists but belongs to another user, so its file must stay.
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

/// Removes the temporaries in folder whose writers no longer run and whose names `chosen` takes.
template <class Choice>
int removeStaleTemporariesWhere(const std::filesystem::path& folder, const Choice& chosen) {
    std::error_code error;
    int removed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        const pid_t writer = writerOf(name);
        // Id 0 has to be ruled out before isRunning, because kill with 0 addresses the caller's
        // own process group and would succeed. This process's own temporaries are kept, since one
        // may be in the middle of a write.
        if (writer == 0 || writer == ::getpid() || isRunning(writer) || !chosen(name)) continue;
        if (entry.is_regular_file(error) && std::filesystem::remove(entry.path(), error)) ++removed;
    }
    return removed;
}

// Takes the error number as an argument because the close and unlink calls made before it can
// overwrite errno.
[[noreturn]] void fail(const std::string& what, const std::filesystem::path& path, int error) {
    throw std::runtime_error(what + " " + path.string() + ": " + std::strerror(error));
}

[[noreturn]] void refuse(const std::string& what, const std::filesystem::path& path,
                         const std::string& why) {
    throw std::runtime_error(what + " " + path.string() + ": " + why);
}

// Whole mebibytes are shortened: 16777216 becomes "16 MiB", while 1500 stays "1500 bytes".
std::string sizeText(std::uintmax_t bytes) {
    constexpr std::uintmax_t mebibyte = 1u << 20;
    return bytes % mebibyte == 0 ? std::to_string(bytes / mebibyte) + " MiB"
                                 : std::to_string(bytes) + " bytes";
}

[[noreturn]] void refuseAsTooLarge(const std::filesystem::path& path, std::uintmax_t limit) {
    refuse("cannot read", path, "it is larger than the limit of " + sizeText(limit));
}

/// Whether something other than a regular file (a FIFO, a device, a folder) sits at path.
bool holdsSomethingElse(const std::filesystem::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

/// The name a file set aside takes: "PATH.bad", then "PATH.bad.1" and on; the last one is
/// taken again once all are used.
std::filesystem::path asideName(const std::filesystem::path& path) {
    std::filesystem::path name;
    for (int index = 0; index < FileAccess::keptAside; ++index) {
        name = path.string() + ".bad" + (index > 0 ? "." + std::to_string(index) : "");
        struct stat status {};
        // lstat does not follow links, so a dangling link still counts as a taken name. An error
        // other than ENOENT counts as taken too. If no name is free, the loop ends with the last
        // one it built, ".bad.9".
        if (::lstat(name.c_str(), &status) != 0 && errno == ENOENT) break;
    }
    return name;
}

void syncFolder(const std::filesystem::path& folder) {
#ifdef __EMSCRIPTEN__
    // A page's files are in memory until the browser's storage has them.
    (void)folder;
    BrowserStorage::keep();
#else
    // A bare file name has an empty parent path, which stands for the current folder. Syncing the
    // folder makes the renamed entry itself durable, which syncing the file does not promise.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;  // the rename has happened; a folder that cannot be synced is no error
    ::fsync(fd);
    ::close(fd);
#endif
}

/// Whether path is a regular file whose content is exactly bytes; false when it cannot be read.
bool holdsExactly(const std::filesystem::path& path, const FileAccess::Bytes& bytes) {
    // Without waiting: a FIFO opened for reading would wait for a writer that never comes.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat status {};
    // Comparing sizes first spares reading a file that cannot match.
    bool same = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                static_cast<std::uintmax_t>(status.st_size) == bytes.size();
    FileAccess::Bytes held(same ? bytes.size() + 1 : 0);  // one more: a file grown meanwhile shows
    size_t filled = 0;
    while (same) {
        const ssize_t n = ::read(fd, held.data() + filled, held.size() - filled);
        if (n < 0 && errno == EINTR) continue;
        // A read error leaves filled short, so the answer is false and writeAllBytes goes on to a
        // full write.
        if (n <= 0) break;
        filled += static_cast<size_t>(n);
        same = filled <= bytes.size();
    }
    ::close(fd);
    return same && filled == bytes.size() && std::equal(bytes.begin(), bytes.end(), held.begin());
}

}  // namespace

bool FileAccess::exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool FileAccess::holdsAnyFile(const std::filesystem::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

FileAccess::Bytes FileAccess::readAllBytes(const std::filesystem::path& path,
                                           std::uintmax_t limit) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) fail("cannot open", path, errno);
    // Checks the open descriptor instead of the path, so the type and size belong to the file that
    // is read even if the path is replaced meanwhile.
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        const int error = errno;
        ::close(fd);
        fail("cannot read", path, error);
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        refuse("cannot read", path, "it is not a regular file");
    }
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    // Tested before the buffer is allocated, so a huge sparse file costs no memory.
    if (size > limit) {
        ::close(fd);
        refuseAsTooLarge(path, limit);
    }
    // One byte more than the file's size, so that the read that finds the end needs no new room.
    Bytes bytes(static_cast<size_t>(size) + 1);
    size_t filled = 0;
    while (true) {  // read to the end even if the file is longer than it said
        // Catches a file that grows during the read. With a limit of 10, exactly 10 bytes pass and
        // 11 are refused.
        if (filled > limit) {
            ::close(fd);
            refuseAsTooLarge(path, limit);
        }
        // A full buffer must grow first: a read of zero bytes returns 0 and would look like the
        // end of the file. A 5-byte file gets 6 bytes of room, so its second read finds the end
        // without growing.
        if (filled == bytes.size()) bytes.resize(bytes.size() + readChunk);
        const ssize_t n = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            fail("cannot read", path, error);
        }
        if (n == 0) break;
        filled += static_cast<size_t>(n);
    }
    ::close(fd);
    bytes.resize(filled);
    return bytes;
}

void FileAccess::writeAllBytes(const std::filesystem::path& path, const Bytes& bytes) {
    if (holdsExactly(path, bytes)) return;
    // Without this check the rename would replace a FIFO or device with a regular file.
    if (holdsSomethingElse(path)) refuse("cannot write", path, "it is not a regular file");
    const auto folder = path.parent_path();
    std::error_code folderError;
    // An error here is not reported directly; if the folder is still missing, creating the
    // temporary file fails and throws.
    if (!folder.empty()) std::filesystem::create_directories(folder, folderError);
    // It sits beside the target because rename cannot cross file systems. Process 4242 writing
    // "save/game.dat" uses "save/game.dat.tmp-4242". Writes to one path within one process share
    // this name, so they must not overlap.
    const auto temporary = path.string() + std::string(temporaryMark) + std::to_string(::getpid());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) fail("cannot create", temporary, errno);
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that returns 0 sets no errno, so it is reported as a full disk instead of
            // being retried forever.
            const int error = n < 0 ? errno : ENOSPC;
            ::close(fd);
            ::unlink(temporary.c_str());
            fail("cannot write", path, error);
        }
        written += static_cast<size_t>(n);
    }
    // The content must reach the disk before the rename; otherwise a crash could leave the new
    // name pointing at incomplete data. The flush error is saved because close may change errno.
    const bool flushed = ::fsync(fd) == 0;
    const int flushError = errno;
    const bool closed = ::close(fd) == 0;  // closed whatever the flush said
    if (!flushed || !closed) {
        const int error = flushed ? errno : flushError;
        ::unlink(temporary.c_str());
        fail("cannot flush", path, error);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        fail("cannot replace", path, error);
    }
    syncFolder(folder);
}

void FileAccess::writeAllText(const std::filesystem::path& path, const std::string& text) {
    writeAllBytes(path, Bytes(text.begin(), text.end()));
}

void FileAccess::copy(const std::filesystem::path& from, const std::filesystem::path& to) {
    // The source is read completely before the target is touched, and the default read limit
    // applies.
    writeAllBytes(to, readAllBytes(from));
}

std::filesystem::path FileAccess::moveAside(const std::filesystem::path& path) {
    const std::filesystem::path aside = asideName(path);
    // A rename moves whatever sits at path without reading it, so files that readAllBytes refuses
    // can be set aside too.
    if (::rename(path.c_str(), aside.c_str()) != 0) fail("cannot move aside", path, errno);
    syncFolder(path.parent_path());
    return aside;
}

std::filesystem::path FileAccess::copyAside(const std::filesystem::path& path) {
    const std::filesystem::path aside = asideName(path);
    // Unlike moveAside, this needs a readable regular file within the default limit, and throws
    // otherwise.
    copy(path, aside);
    return aside;
}

int FileAccess::removeStaleTemporaries(const std::filesystem::path& folder) {
    // Takes temporaries of every file name in the folder; subfolders are not searched.
    return removeStaleTemporariesWhere(folder, [](const std::string&) { return true; });
}

int FileAccess::removeStaleTemporariesOf(const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + std::string(temporaryMark);
    const auto folder =
        file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    return removeStaleTemporariesWhere(folder, [&](const std::string& name) {
        // The second test leaves out temporaries of other files: for "game.dat", the name
        // "game.dat.tmp-1.tmp-42" belongs to a file called "game.dat.tmp-1".
        return name.rfind(prefix, 0) == 0 && name.find(temporaryMark, prefix.size()) == name.npos;
    });
}

}  // namespace engine
