#include "platform/core/DataFolderLock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

namespace engine {

namespace {

struct flock wholeFile(short type) {
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    return range;  // start 0, length 0: the whole file, however long
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const auto file = folder / ".lock";
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0)
        throw std::runtime_error("cannot lock the data folder " + folder.string() + ": " +
                                 std::strerror(errno));
    struct flock range = wholeFile(F_WRLCK);
    if (::fcntl(fd_, F_SETLK, &range) == 0) return;
    const int failure = errno;
    struct flock holder = wholeFile(F_WRLCK);
    const bool held = (failure == EACCES || failure == EAGAIN) &&
                      ::fcntl(fd_, F_GETLK, &holder) == 0 && holder.l_type != F_UNLCK;
    ::close(fd_);
    fd_ = -1;
    if (!held)
        throw std::runtime_error("cannot lock the data folder " + folder.string() + ": " +
                                 std::strerror(failure));
    throw DataFolderInUse("the data folder " + folder.string() +
                          " is in use by another running game (process " +
                          std::to_string(holder.l_pid) + ")");
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
