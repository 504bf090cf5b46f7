#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>
#include <vector>

#include "engine/store/DataFolderLock.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/StoreFolder.h"

extern char** environ;

namespace app {
namespace {

using engine::testing::StoreFolder;

constexpr int kReady = -1;
constexpr int kSaveFailed = -2;

/// The first game, as main() runs it: owns the folder, then saves a counter in a burst, reporting
/// each saved value (or a failed save) on `reportFd`, until `stopFd` has something to read.
[[noreturn]] void PlayFirstGame(const std::filesystem::path& folder, int reportFd, int stopFd) {
  const engine::DataFolderLock lock(folder);
  if (lock.state() != engine::DataFolderLock::State::kOwned) _exit(3);
  engine::SettingsStore store(folder / "settings.db");
  const std::string padding(3000, 'x');
  int counter = store.GetInt("counter");
  if (write(reportFd, &kReady, sizeof kReady) != sizeof kReady) _exit(1);
  pollfd stop{stopFd, POLLIN, 0};
  while (poll(&stop, 1, 0) == 0) {
    ++counter;
    store.SetInt("counter", counter);
    store.SetString("padding" + std::to_string(counter % 64), padding);
    store.Save();
    const int report = store.persistent() ? counter : kSaveFailed;
    if (write(reportFd, &report, sizeof report) != sizeof report) _exit(1);
  }
  _exit(0);
}

struct FirstGame {
  pid_t pid = -1;
  int reports = -1;
  int stop = -1;
};

FirstGame StartFirstGame(const std::filesystem::path& folder) {
  int report[2];
  int stop[2];
  if (pipe(report) != 0 || pipe(stop) != 0) return {};
  // Room for seconds of reports, so that the burst goes on while the test waits for the second game.
  fcntl(report[1], F_SETPIPE_SZ, 1 << 20);
  const pid_t child = fork();
  if (child == 0) {
    close(report[0]);
    close(stop[1]);
    PlayFirstGame(folder, report[1], stop[0]);
  }
  close(report[1]);
  close(stop[0]);
  int ready = 0;
  if (read(report[0], &ready, sizeof ready) != sizeof ready || ready != kReady) return {};
  return {child, report[0], stop[1]};
}

/// Reads the reports until the pipe closes: the last saved counter (or `previous`), and how many
/// saves failed.
int LastSaved(int fd, int previous, int& failures) {
  int value = 0;
  while (read(fd, &value, sizeof value) == sizeof value) {
    if (value == kSaveFailed) {
      ++failures;
    } else {
      previous = value;
    }
  }
  return previous;
}

/// Starts the real game, headless, on `folder`; its stderr goes to `errFile`.
pid_t StartSecondGame(const std::filesystem::path& folder, const std::filesystem::path& errFile) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<std::string> args = {SWITCHYARD_EXE, "--headless",   "--seconds", "0",
                                   "--data-dir",   folder.string()};
  std::vector<char*> argv;
  for (std::string& arg : args)
    argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, SWITCHYARD_EXE, &files, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&files);
  return pid;
}

int ExitCode(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

TEST(SingleInstance, ASecondGameIsRefusedWhileTheFirstKeepsEveryWrite) {
  StoreFolder folder;
  const FirstGame first = StartFirstGame(folder.path());
  ASSERT_GT(first.pid, 0);
  const std::filesystem::path err = folder.path() / "second.err";
  for (int attempt = 0; attempt < 3; ++attempt) {
    const pid_t second = StartSecondGame(folder.path(), err);
    ASSERT_GT(second, 0);
    EXPECT_EQ(ExitCode(second), 4);
    const std::string said = StoreFolder::Read(err);
    EXPECT_NE(said.find("already running with the data folder " + folder.path().string()), std::string::npos)
        << said;
    EXPECT_NE(said.find("(process " + std::to_string(first.pid) + ")"), std::string::npos) << said;
  }
  ASSERT_EQ(write(first.stop, "x", 1), 1);
  EXPECT_EQ(ExitCode(first.pid), 0);
  int failures = 0;
  const int saved = LastSaved(first.reports, 0, failures);
  close(first.reports);
  close(first.stop);
  EXPECT_EQ(failures, 0) << "the second game disturbed the first one's saves";
  EXPECT_GT(saved, 0);
  engine::SettingsStore store(folder.store());
  EXPECT_EQ(store.GetInt("counter"), saved);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "switchyard.log")) << "the second game wrote a log";
}

TEST(SingleInstance, KillsDuringABurstWithASecondGameStartingLoseNothingSaved) {
  StoreFolder folder;
  std::mt19937 random(99);
  const std::filesystem::path err = folder.path() / "second.err";
  int saved = 0;
  for (int kill = 0; kill < 30; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    const FirstGame first = StartFirstGame(folder.path());
    ASSERT_GT(first.pid, 0);
    const pid_t second = StartSecondGame(folder.path(), err);
    ASSERT_GT(second, 0);
    // Every other round the second game has been refused before the kill; in the others the kill
    // races its start, which then may find the folder free and play (a run of 0 seconds).
    const bool refusedFirst = kill % 2 == 0;
    const int refusedCode = refusedFirst ? ExitCode(second) : -1;
    usleep(std::uniform_int_distribution<useconds_t>(0, 20000)(random));
    ::kill(first.pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(first.pid, &status, 0), first.pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the first game ended by itself";
    int failures = 0;
    saved = LastSaved(first.reports, saved, failures);
    close(first.reports);
    close(first.stop);
    EXPECT_EQ(failures, 0);
    if (refusedFirst) {
      EXPECT_EQ(refusedCode, 4);
    } else {
      const int code = ExitCode(second);
      EXPECT_TRUE(code == 4 || code == 0) << "the second game exited with " << code;
    }

    EXPECT_EQ(StoreFolder::Query(folder.store(), "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
    engine::SettingsStore store(folder.store());
    // The kill may fall between a save and its report: one more than reported is fine.
    const int stored = store.GetInt("counter");
    EXPECT_GE(stored, saved);
    EXPECT_LE(stored, saved + 1);
    saved = stored;
  }
  EXPECT_GT(saved, 30) << "the first game hardly ran: the kills did not land in its burst";
}

}  // namespace
}  // namespace app
