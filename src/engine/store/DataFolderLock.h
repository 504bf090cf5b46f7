#pragma once
#include <filesystem>
#include <string>

namespace engine {

/// Makes one process at a time the owner of a data folder: an advisory lock on the file
/// "switchyard.lock" in it, held while this object lives (the system lets go of it when the
/// process dies, however it dies). The owner writes its process id into the file, so that a second
/// process can say who holds the folder.
class DataFolderLock {
 public:
  enum class State {
    kOwned,
    /// Another process holds the folder.
    kHeldElsewhere,
    /// The lock file cannot be made (a read-only or missing folder): nobody can own the folder.
    kUnavailable,
  };

  /// Creates the folder when it is missing; never waits.
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  State state() const { return state_; }
  /// The owner's process id as it wrote it; 0 when unknown.
  long ownerProcess() const { return ownerProcess_; }
  /// Why the lock is unavailable.
  const std::string& reason() const { return reason_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  int fd_ = -1;
  State state_ = State::kUnavailable;
  long ownerProcess_ = 0;
  std::string reason_;
};

}  // namespace engine
