#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/SmallDisk.h"
#include "engine/store/StoreFolder.h"

namespace engine {
namespace {

using engine::testing::SmallDisk;
using engine::testing::StoreFolder;

int CountLines(std::string_view text) {
  int count = 0;
  for (const std::string& line : Log::captured())
    count += line.find(text) != std::string::npos ? 1 : 0;
  return count;
}

/// Another program's connection holding the write lock until told to let go.
sqlite3* otherWriter = nullptr;

TEST(SettingsStoreUnwritable, PlaysOnTheStoredValuesAndSavesThemOnceTheCauseIsGone) {
  struct Cause {
    const char* name;
    std::function<void(const StoreFolder&)> impose;
    std::function<void(const StoreFolder&)> lift;
    const char* reason;
    /// Known when the store opens, or only when a save fails.
    bool knownAtOpen;
  };
  const Cause causes[] = {
      {"a read-only file", [](const StoreFolder& f) { chmod(f.store().c_str(), 0444); },
       [](const StoreFolder& f) { chmod(f.store().c_str(), 0644); }, "the saved data is read-only", true},
      {"a read-only folder", [](const StoreFolder& f) { chmod(f.path().c_str(), 0555); },
       [](const StoreFolder& f) { chmod(f.path().c_str(), 0755); }, "the saved data is read-only", true},
      {"the file locked by another program",
       [](const StoreFolder& f) {
         sqlite3_open(f.store().c_str(), &otherWriter);
         EXPECT_EQ(sqlite3_exec(otherWriter, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
       },
       [](const StoreFolder&) {
         sqlite3_exec(otherWriter, "COMMIT", nullptr, nullptr, nullptr);
         sqlite3_close(otherWriter);
       },
       "another program is using the saved data", false},
      {"a full disk", [](const StoreFolder&) { SmallDisk::SetFreeBytes(0); },
       [](const StoreFolder&) { SmallDisk::SetFreeBytes(SmallDisk::kUnlimited); }, "the disk is full", false},
  };
  for (const Cause& cause : causes) {
    SCOPED_TRACE(cause.name);
    StoreFolder folder;
    folder.RunAsOwner([&] {
      const SmallDisk disk;
      Log::StartCapture();
      {
        SettingsStore store(folder.store());
        store.SetInt("coin", 250);
        store.SetString("nowcharacter", "nvgau");
      }
      cause.impose(folder);
      {
        SettingsStore store(folder.store());
        // The player's progress, read from the file, is what the session plays on.
        EXPECT_EQ(store.GetInt("coin"), 250);
        EXPECT_EQ(store.GetString("nowcharacter"), "nvgau");
        EXPECT_EQ(store.saveProblem(), cause.knownAtOpen ? cause.reason : "");
        store.SetInt("coin", 300);
        store.SetInt("key", 1);
        store.Save();
        EXPECT_EQ(store.saveProblem(), cause.reason);
        EXPECT_FALSE(store.persistent());
        for (int more = 2; more <= 5; ++more) {
          store.SetInt("key", more);
          store.Save();
        }
        EXPECT_EQ(store.GetInt("coin"), 300);
        EXPECT_EQ(store.GetInt("key"), 5);
        EXPECT_EQ(CountLines("cannot save to"), 1) << "said once, not at every save";
        EXPECT_TRUE(Log::Contains("kept in memory"));

        cause.lift(folder);
        store.SetInt("coin", 310);
        store.Save();
        EXPECT_EQ(store.saveProblem(), "");
        EXPECT_TRUE(store.persistent());
        EXPECT_TRUE(Log::Contains("works again; nothing was lost"));
      }
      Log::StartCapture();
      SettingsStore reopened(folder.store());
      EXPECT_EQ(reopened.GetInt("coin"), 310);
      EXPECT_EQ(reopened.GetInt("key"), 5);
      EXPECT_EQ(reopened.GetString("nowcharacter"), "nvgau");
      EXPECT_TRUE(Log::captured().empty()) << Log::captured().front();
      Log::StopCapture();
    });
  }
}

TEST(SettingsStoreUnwritable, AFileThatCannotBeReadInFullIsNeverWritten) {
  struct Case {
    const char* name;
    std::function<void(const StoreFolder&)> make;
    std::function<void(const StoreFolder&)> lift;
    const char* reason;
    int seen;    // the coins the session could read
    int stored;  // the coins the file holds, and still holds after the session
  };
  const Case cases[] = {
      {"a file nobody may read",
       [](const StoreFolder& f) {
         SettingsStore store(f.store());
         store.SetInt("coin", 250);
         store.Save();
         chmod(f.store().c_str(), 0);
       },
       [](const StoreFolder& f) { chmod(f.store().c_str(), 0644); }, "the saved data cannot be read", 0, 250},
      {"a read-only folder whose log holds the latest saves",
       [](const StoreFolder& f) {
         {
           SettingsStore store(f.store());
           store.SetInt("coin", 100);
         }
         // As a killed game leaves it: the last save only in the -wal, and no -shm.
         sqlite3* db = nullptr;
         sqlite3_open(f.store().c_str(), &db);
         sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
         sqlite3_exec(db, "UPDATE kv SET v = 250 WHERE k = 'coin'", nullptr, nullptr, nullptr);
         sqlite3_close(db);
         std::filesystem::remove(f.store().string() + "-shm");
         chmod(f.path().c_str(), 0555);
       },
       [](const StoreFolder& f) { chmod(f.path().c_str(), 0755); }, "the saved data is read-only", 100, 250},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StoreFolder folder;
    folder.RunAsOwner([&] {
      c.make(folder);
      Log::StartCapture();
      {
        SettingsStore store(folder.store());
        EXPECT_EQ(store.saveProblem(), c.reason);
        EXPECT_TRUE(store.file().empty());
        EXPECT_EQ(store.GetInt("coin"), c.seen);
        // What the game writes goes on in memory, even once the cause is gone: the player's file
        // must not get values made from older ones (or first-run ones).
        store.SetInt("coin", store.GetInt("coin") + 1);
        store.Save();
        c.lift(folder);
        store.Save();
      }
      EXPECT_TRUE(Log::Contains("will be lost at exit"));
      Log::StopCapture();
      SettingsStore reopened(folder.store());
      EXPECT_EQ(reopened.GetInt("coin"), c.stored);
    });
  }
}

TEST(SettingsStoreUnwritable, EveryWriteReachesASmallDisk) {
  // The first version's log grew to 4 MB and lost most writes on a 1 MB disk.
  const SmallDisk disk(1 << 20);
  StoreFolder folder;
  Log::StartCapture();
  {
    SettingsStore store(folder.store());
    for (int i = 1; i <= 2000; ++i) {
      store.SetInt("key" + std::to_string(i % 40), i);
      store.SetInt("counter", i);
      store.Save();
      ASSERT_TRUE(store.persistent()) << "write " << i << ": " << store.saveProblem();
    }
  }
  EXPECT_TRUE(Log::captured().empty()) << Log::captured().front();
  Log::StopCapture();
  SettingsStore reopened(folder.store());
  EXPECT_EQ(reopened.GetInt("counter"), 2000);
}

TEST(SettingsStoreUnwritable, TheWriteAheadLogStaysSmall) {
  StoreFolder folder;
  SettingsStore store(folder.store());
  std::uintmax_t largest = 0;
  for (int i = 1; i <= 5000; ++i) {
    store.SetString("key" + std::to_string(i % 60), std::string(static_cast<std::size_t>(i % 300), 'x'));
    store.Save();
    if (i % 100 == 0)
      largest = std::max(largest, std::filesystem::file_size(folder.store().string() + "-wal"));
  }
  // Thousands of saves of a store of a few kilobytes: a log of a few hundred kilobytes at most.
  EXPECT_LT(largest, 1u << 20);
  EXPECT_GT(largest, 0u);
}

}  // namespace
}  // namespace engine
