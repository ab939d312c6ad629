#pragma once
#include <filesystem>
#include <stdexcept>

namespace engine {

/// Another running process holds the lock of a data folder; what() names the folder and the id
/// of that process.
class DataFolderInUse : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// Keeps every other process off one persistent-data folder for as long as it lives, so that two
/// runs never write the same progress over each other: an advisory lock (fcntl) on the file
/// FOLDER/.lock. The kernel drops the lock when its process ends, however it ends, so a lock
/// file left by a run that was killed never blocks the next one.
class DataFolderLock {
  public:
    /// Creates the folder if it is missing and takes the lock. Throws DataFolderInUse when
    /// another process holds it, std::runtime_error naming the folder when locking fails.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

  private:
    int fd_ = -1;
};

}  // namespace engine
