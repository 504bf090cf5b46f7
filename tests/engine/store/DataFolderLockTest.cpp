#include "engine/store/DataFolderLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/store/StoreFolder.h"

namespace engine {
namespace {

using engine::testing::StoreFolder;
using State = DataFolderLock::State;

/// A second process that takes the folder, says so on `ready`, and holds it until killed.
pid_t HoldInAnotherProcess(const std::filesystem::path& folder) {
  int ready[2];
  if (pipe(ready) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    close(ready[0]);
    const DataFolderLock lock(folder);
    const char state = lock.state() == State::kOwned ? 'o' : 'x';
    if (write(ready[1], &state, 1) != 1) _exit(1);
    for (;;)
      pause();
  }
  close(ready[1]);
  char state = 0;
  const bool owned = read(ready[0], &state, 1) == 1 && state == 'o';
  close(ready[0]);
  if (!owned && child > 0) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return -1;
  }
  return child;
}

TEST(DataFolderLock, OneProcessOwnsAFolderUntilItEnds) {
  StoreFolder folder;
  const std::filesystem::path data = folder.path() / "data";  // made by the lock
  const pid_t owner = HoldInAnotherProcess(data);
  ASSERT_GT(owner, 0);
  {
    const DataFolderLock second(data);
    EXPECT_EQ(second.state(), State::kHeldElsewhere);
    EXPECT_EQ(second.ownerProcess(), owner);
    EXPECT_EQ(second.file(), data / "switchyard.lock");
  }
  // However the owner ends, the folder is free again.
  kill(owner, SIGKILL);
  ASSERT_EQ(waitpid(owner, nullptr, 0), owner);
  const DataFolderLock next(data);
  EXPECT_EQ(next.state(), State::kOwned);
  EXPECT_EQ(next.ownerProcess(), getpid());
  // While this process owns it, another one is refused in turn.
  EXPECT_EQ(HoldInAnotherProcess(data), -1);
}

TEST(DataFolderLock, AFolderThatCannotHoldALockIsUnavailable) {
  StoreFolder folder;
  StoreFolder::Write(folder.path() / "file", "");
  const DataFolderLock lock(folder.path() / "file" / "data");
  EXPECT_EQ(lock.state(), State::kUnavailable);
  EXPECT_FALSE(lock.reason().empty());
}

}  // namespace
}  // namespace engine
