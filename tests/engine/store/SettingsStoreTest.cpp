/*
 * Checks the everyday behaviour of SettingsStore: which getter sees which kind of value, when
 * writes reach the file, how keys are matched, and what happens where no file can be made. The
 * fixture captures the log around each test, so a test can also require silence. Where the file
 * itself matters, a test writes through one store and looks again through a reopened one or a raw
 * query. The first store must be saved or closed before that look, because its writes wait in an
 * open transaction until then.
 */
#include "engine/store/SettingsStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/core/Log.h"
#include "engine/store/StoreFolder.h"

namespace engine {
namespace {

using engine::testing::StoreFolder;

class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::StartCapture(); }
  void TearDown() override { Log::StopCapture(); }

  // gtest builds a new fixture object for each test, so no test finds files left by another.
  StoreFolder folder_;
};

/// What each getter gives for key "k": with its default fallback and with an explicit one.
struct Reads {
  bool has;
  int asInt;
  // The second fallback tells a stored zero from a missing value: SetInt("k", 0) reads as 0 and 0,
  // an absent key as 0 and -7.
  int asIntOrMinus7;
  float asFloat;
  float asFloatOrMinus7Half;
  std::string asString;
  std::string asStringOrFb;
};

// Asks for all three kinds whatever was written, so each case also checks that nothing is
// converted: an int 42 read as a float gives the fallbacks 0 and -7.5.
void ExpectReads(const SettingsStore& store, const Reads& expected) {
  EXPECT_EQ(store.HasKey("k"), expected.has);
  EXPECT_EQ(store.GetInt("k"), expected.asInt);
  EXPECT_EQ(store.GetInt("k", -7), expected.asIntOrMinus7);
  // Exact: a float goes through the store bit for bit.
  EXPECT_EQ(store.GetFloat("k"), expected.asFloat);
  EXPECT_EQ(store.GetFloat("k", -7.5f), expected.asFloatOrMinus7Half);
  EXPECT_EQ(store.GetString("k"), expected.asString);
  EXPECT_EQ(store.GetString("k", "fb"), expected.asStringOrFb);
}

TEST_F(SettingsStoreTest, KindsFallbacksOverwritesAndDeletes) {
  const float inf = std::numeric_limits<float>::infinity();
  // The smallest float above zero, about 1.4e-45; a double can hold it exactly.
  const float tiny = std::numeric_limits<float>::denorm_min();
  // The length is needed: without it the string would stop at the NUL and hold just "a".
  const std::string withNul("a\0b", 3);
  struct Case {
    const char* name;
    std::function<void(SettingsStore&)> write;
    Reads expected;
  };
  // The expected values follow the field order of Reads. In the NaN case the key is present
  // although each getter gives its fallback, so HasKey and the getters have to be checked
  // separately.
  const Case cases[] = {
      {"absent", [](SettingsStore&) {}, {false, 0, -7, 0, -7.5f, "", "fb"}},
      {"int", [](SettingsStore& s) { s.SetInt("k", 42); }, {true, 42, 42, 0, -7.5f, "", "fb"}},
      {"stored zero is present",
       [](SettingsStore& s) { s.SetInt("k", 0); },
       {true, 0, 0, 0, -7.5f, "", "fb"}},
      {"int min",
       [](SettingsStore& s) { s.SetInt("k", INT_MIN); },
       {true, INT_MIN, INT_MIN, 0, -7.5f, "", "fb"}},
      {"int max",
       [](SettingsStore& s) { s.SetInt("k", INT_MAX); },
       {true, INT_MAX, INT_MAX, 0, -7.5f, "", "fb"}},
      {"float", [](SettingsStore& s) { s.SetFloat("k", 0.1f); }, {true, 0, -7, 0.1f, 0.1f, "", "fb"}},
      {"float max",
       [](SettingsStore& s) { s.SetFloat("k", -FLT_MAX); },
       {true, 0, -7, -FLT_MAX, -FLT_MAX, "", "fb"}},
      {"float denormal",
       [&](SettingsStore& s) { s.SetFloat("k", tiny); },
       {true, 0, -7, tiny, tiny, "", "fb"}},
      {"float infinity",
       [&](SettingsStore& s) { s.SetFloat("k", -inf); },
       {true, 0, -7, -inf, -inf, "", "fb"}},
      {"float NaN reads as fallback",
       [](SettingsStore& s) { s.SetFloat("k", std::nanf("")); },
       {true, 0, -7, 0, -7.5f, "", "fb"}},
      {"string",
       [](SettingsStore& s) { s.SetString("k", "nvgirl"); },
       {true, 0, -7, 0, -7.5f, "nvgirl", "nvgirl"}},
      {"empty string is present",
       [](SettingsStore& s) { s.SetString("k", ""); },
       {true, 0, -7, 0, -7.5f, "", ""}},
      {"digits stay a string",
       [](SettingsStore& s) { s.SetString("k", "5"); },
       {true, 0, -7, 0, -7.5f, "5", "5"}},
      {"string with a NUL byte",
       [&](SettingsStore& s) { s.SetString("k", withNul); },
       {true, 0, -7, 0, -7.5f, withNul, withNul}},
      {"int overwritten",
       [](SettingsStore& s) {
         s.SetInt("k", 1);
         s.SetInt("k", 2);
       },
       {true, 2, 2, 0, -7.5f, "", "fb"}},
      {"int replaced by string",
       [](SettingsStore& s) {
         // A key holds one value of one kind: after the second write the int getter must give its
         // fallback, not the earlier 3.
         s.SetInt("k", 3);
         s.SetString("k", "x");
       },
       {true, 0, -7, 0, -7.5f, "x", "x"}},
      {"string replaced by float",
       [](SettingsStore& s) {
         s.SetString("k", "x");
         s.SetFloat("k", 1.5f);
       },
       {true, 0, -7, 1.5f, 1.5f, "", "fb"}},
      {"deleted",
       [](SettingsStore& s) {
         s.SetInt("k", 4);
         s.DeleteKey("k");
       },
       {false, 0, -7, 0, -7.5f, "", "fb"}},
      {"all deleted",
       [](SettingsStore& s) {
         s.SetString("k", "x");
         s.DeleteAll();
       },
       {false, 0, -7, 0, -7.5f, "", "fb"}},
      {"absent key deleted", [](SettingsStore& s) { s.DeleteKey("k"); }, {false, 0, -7, 0, -7.5f, "", "fb"}},
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases use the key "k", so each needs a file of its own.
    const std::filesystem::path file = folder_.path() / (std::to_string(index++) + ".db");
    {
      SettingsStore store(file);
      c.write(store);
      SCOPED_TRACE("while open");
      // Reads before Save, so the store must see its own uncommitted writes.
      ExpectReads(store, c.expected);
      store.Save();
    }
    SettingsStore reopened(file);
    SCOPED_TRACE("after reopening");
    ExpectReads(reopened, c.expected);
  }
  // The NaN case logs a message, so an empty log cannot be required here, only one without a
  // failure.
  EXPECT_FALSE(Log::Contains("failed"));
  EXPECT_TRUE(Log::Contains("NaN"));
}

TEST_F(SettingsStoreTest, DeleteTouchesOnlyItsKeyAndNamesAreCaseSensitive) {
  SettingsStore store(folder_.store());
  store.SetInt("coin", 1);
  store.SetInt("Coin", 2);
  // Under a comparison that ignores case or trailing spaces these three keys would be one, and
  // deleting "coin" would take the others with it.
  store.SetString("coin ", "trailing space");
  store.DeleteKey("coin");
  EXPECT_FALSE(store.HasKey("coin"));
  EXPECT_EQ(store.GetInt("Coin"), 2);
  EXPECT_EQ(store.GetString("coin "), "trailing space");
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("Coin"));
  EXPECT_FALSE(store.HasKey("coin "));
}

TEST_F(SettingsStoreTest, ReopeningKeepsSavedValuesAndANormalCloseCommitsTheRest) {
  {
    SettingsStore store(folder_.store());
    EXPECT_TRUE(store.persistent());
    EXPECT_EQ(store.file(), folder_.store());
    store.SetInt("coin", 250);
    store.Save();
    // Written after the last Save, so only the close can bring 300 into the file; reading 250
    // later would mean that the close dropped it.
    store.SetInt("coin", 300);
    store.SetString("nowcharacter", "nvgau");
  }
  SettingsStore reopened(folder_.store());
  EXPECT_EQ(reopened.GetInt("coin"), 300);
  EXPECT_EQ(reopened.GetString("nowcharacter"), "nvgau");
  EXPECT_TRUE(Log::captured().empty());
}

TEST_F(SettingsStoreTest, WritesReachTheFileOnlyWhenSaved) {
  SettingsStore store(folder_.store());
  store.SetInt("coin", 5);
  // Another connection sees only committed data, as the file would after a kill.
  EXPECT_TRUE(StoreFolder::Query(folder_.store(), "SELECT v FROM kv WHERE k = 'coin'").empty());
  store.Save();
  EXPECT_EQ(StoreFolder::Query(folder_.store(), "SELECT v FROM kv WHERE k = 'coin'"),
            std::vector<std::string>{"5"});
  store.SetInt("coin", 6);
  store.Save();  // Save reopens a transaction: later writes are committed by the next one
  EXPECT_EQ(StoreFolder::Query(folder_.store(), "SELECT v FROM kv WHERE k = 'coin'"),
            std::vector<std::string>{"6"});
  // In this mode the queries above can read the last commit while the store keeps its write
  // transaction open. The mode is recorded in the file, so another connection sees it.
  EXPECT_EQ(StoreFolder::Query(folder_.store(), "PRAGMA journal_mode"), std::vector<std::string>{"wal"});
  // Pins the exact schema text: another declaration of the table fails here even if all values
  // still read back.
  EXPECT_EQ(StoreFolder::Query(folder_.store(), "SELECT sql FROM sqlite_master"),
            std::vector<std::string>{"CREATE TABLE kv(k TEXT PRIMARY KEY, v) WITHOUT ROWID"});
}

TEST_F(SettingsStoreTest, KeysWithQuotesAndSemicolonsAreStoredVerbatim) {
  // These keys would break or change a statement put together from text: quotes, statement ends, a
  // parameter mark and LIKE wildcards. The empty key and a lone space must count as keys as well.
  std::vector<std::string> keys = {"it's",
                                   "say \"hi\"",
                                   "a;b",
                                   "'; DROP TABLE kv; --",
                                   "x' OR '1'='1",
                                   "?1",
                                   "%_",
                                   "",
                                   " ",
                                   "Cloth00",
                                   "\xd0\xba\xd0\xbb\xd1\x8e\xd1\x87"};  // Cyrillic "klyuch"
  {
    SettingsStore store(folder_.store());
    for (const std::string& key : keys)
      store.SetString(key, "value of " + key);
    // If the quote ended the text in the statement, the condition OR '1'='1' would match every row
    // and empty the table. Just this one row may go.
    store.DeleteKey("x' OR '1'='1");
  }
  std::erase(keys, "x' OR '1'='1");
  SettingsStore store(folder_.store());
  for (const std::string& key : keys)
    EXPECT_EQ(store.GetString(key), "value of " + key) << key;
  // std::string and SQLite's default collation both compare unsigned bytes, so the two orders
  // agree: the empty key comes first and the Cyrillic one last. Equal lists also rule out extra
  // rows.
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(StoreFolder::Query(folder_.store(), "SELECT k FROM kv ORDER BY k"), keys);
}

TEST_F(SettingsStoreTest, AnEmptyFileIsAFreshStore) {
  // SQLite takes a file of zero bytes for an empty database, so this is not damage and nothing is
  // logged.
  StoreFolder::Write(folder_.store(), "");
  {
    SettingsStore store(folder_.store());
    store.SetInt("coin", 1);
  }
  SettingsStore store(folder_.store());
  EXPECT_EQ(store.GetInt("coin"), 1);
  EXPECT_TRUE(Log::captured().empty());
}

TEST_F(SettingsStoreTest, AnUnwritablePlaceKeepsValuesInMemory) {
  struct Case {
    const char* name;
    std::filesystem::path file;
    std::filesystem::path blocker;
  };
  const std::filesystem::path blockingFile = folder_.path() / "blocker";
  const std::filesystem::path blockingFolder = folder_.path() / "settings.db";
  StoreFolder::Write(blockingFile, "mine");
  std::filesystem::create_directory(blockingFolder);
  // With a file inside, the folder is not just an empty one that could be replaced without loss.
  StoreFolder::Write(blockingFolder / "inside", "mine");
  const Case cases[] = {
      {"a file where the folder would go", blockingFile / "sub" / "settings.db", blockingFile},
      {"a folder where the file would go", blockingFolder, blockingFolder / "inside"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts the log afresh for each case; otherwise the message of the first case would satisfy
    // the check in the second.
    Log::StartCapture();
    {
      SettingsStore store(c.file);
      EXPECT_TRUE(Log::Contains("kept in memory"));
      EXPECT_FALSE(store.persistent());
      EXPECT_FALSE(store.saveProblem().empty());
      store.SetInt("coin", 3);
      store.SetString("nowcharacter", "nvgirl");
      store.Save();
      EXPECT_EQ(store.GetInt("coin"), 3);
      EXPECT_EQ(store.GetString("nowcharacter"), "nvgirl");
      store.DeleteKey("coin");
      EXPECT_FALSE(store.HasKey("coin"));
    }
    // Checked after the store has closed, so a failure reported by the close counts too.
    EXPECT_FALSE(Log::Contains("failed"));
    EXPECT_EQ(StoreFolder::Read(c.blocker), "mine");
  }
}

TEST_F(SettingsStoreTest, CurrentIsTheNewestOpenStore) {
  StoreFolder other;
  {
    SettingsStore first(folder_.store());
    EXPECT_EQ(&SettingsStore::Current(), &first);
    {
      // The inner scope closes the newer store first, and Current must then go back to the older
      // one, which is still open.
      SettingsStore second(other.store());
      EXPECT_EQ(&SettingsStore::Current(), &second);
    }
    EXPECT_EQ(&SettingsStore::Current(), &first);
  }
  // With none open, writes still work; they live in memory.
  SettingsStore& fallback = SettingsStore::Current();
  EXPECT_FALSE(fallback.persistent());
  fallback.SetInt("coin", 9);
  // Asks for Current again: it must be the same store, not a new empty one for each call.
  EXPECT_EQ(SettingsStore::Current().GetInt("coin"), 9);
  // The fallback belongs to no scope of this test, so the coin is removed to keep it from showing
  // up in a later one.
  fallback.DeleteAll();
}

}  // namespace
}  // namespace engine
