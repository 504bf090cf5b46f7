#include "engine/store/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) : file_(folder / "switchyard.lock") {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // Close-on-exec: a program the game starts (a browser for a link) must not inherit the lock.
  fd_ = open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A read-only lock file still locks; a folder nobody can write in needs no owner.
  if (fd_ < 0) fd_ = open(file_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) {
    reason_ = std::strerror(errno);
    return;
  }
  if (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) {
      state_ = State::kHeldElsewhere;
      char text[32] = {};
      if (pread(fd_, text, sizeof text - 1, 0) > 0) ownerProcess_ = std::strtol(text, nullptr, 10);
    } else {
      reason_ = std::strerror(errno);
    }
    close(fd_);
    fd_ = -1;
    return;
  }
  state_ = State::kOwned;
  ownerProcess_ = getpid();
  const std::string text = std::to_string(ownerProcess_) + "\n";
  // The id only helps the message of a second process: failing to write it changes nothing.
  [[maybe_unused]] const bool written =
      ftruncate(fd_, 0) == 0 && pwrite(fd_, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size());
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace engine
