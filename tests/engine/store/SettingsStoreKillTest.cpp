#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/StoreFolder.h"

namespace engine {
namespace {

using engine::testing::StoreFolder;

/// The child: counts up from the stored counter, saving after every step and reporting each saved
/// value on `reportFd`, until it is killed. Rotating 3 KB strings make the log grow and checkpoint,
/// so that kills also land inside checkpoints.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file, int reportFd) {
  SettingsStore store(file);
  int counter = store.GetInt("counter");
  const std::string padding(3000, 'x');
  for (;;) {
    ++counter;
    store.SetInt("counter", counter);
    store.SetString("padding" + std::to_string(counter % 64), padding);
    store.Save();
    if (write(reportFd, &counter, sizeof counter) != sizeof counter) _exit(1);
  }
}

/// The last value the child reported before its pipe closed, or `previous` if none.
int LastReported(int readFd, int previous) {
  int value = 0;
  while (read(readFd, &value, sizeof value) == sizeof value)
    previous = value;
  return previous;
}

TEST(SettingsStoreKill, ASigkillNeverDamagesTheFileOrLosesASavedValue) {
  StoreFolder folder;
  std::mt19937 random(2024);
  int saved = 0;
  for (int kill = 0; kill < 25; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      WriteUntilKilled(folder.store(), fds[1]);
    }
    close(fds[1]);
    // Anywhere from the child's start-up (opening, maybe creating, the file) to deep in its loop.
    usleep(std::uniform_int_distribution<useconds_t>(0, 30000)(random));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended by itself";
    saved = LastReported(fds[0], saved);
    close(fds[0]);

    if (!std::filesystem::exists(folder.store())) continue;  // killed before it created the file
    EXPECT_EQ(StoreFolder::Query(folder.store(), "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
    Log::StartCapture();
    {
      SettingsStore store(folder.store());
      EXPECT_TRUE(store.persistent());
      // The kill may fall between a commit and its report: one more than reported is fine.
      const int stored = store.GetInt("counter");
      EXPECT_GE(stored, saved);
      EXPECT_LE(stored, saved + 1);
      saved = stored;
    }
    EXPECT_TRUE(Log::captured().empty()) << Log::captured().front();
    Log::StopCapture();
  }
  EXPECT_GT(saved, 25) << "the writer hardly ran: the kills did not land in its loop";
}

}  // namespace
}  // namespace engine
