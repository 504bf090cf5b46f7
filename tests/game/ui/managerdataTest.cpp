// The saved data store: first-run values, partial stores, the best-score rule, unclamped counts and
// the upgrade prices.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <climits>
#include <string>
#include <variant>

#include "fixtures/GameFixture.h"
#include "game/ui/managerdata.h"

namespace game {
namespace {

using testing::GameFixture;

using Value = std::variant<int, std::string>;
// The alternative held by `value` decides which typed accessor the tests use, so string entries
// are spelled `std::string(...)` in the tables.
struct Stored {
  const char* key;
  Value value;
};

// Every key managerdata owns, with its first-run value.
const Stored kFirstRun[] = {
    {"key", 0},        {"coin", 0},
    {"coinmuving", 0}, {"van", 0},
    {"setting", 1},    {"fly", 0},
    {"itemfly", 0},    {"giay", 0},
    {"magnet", 0},     {"x2", 0},
    {"vanchinh", 1},   {"vantron", 0},
    {"vancamap", 0},   {"selectedvan", std::string("vanchinh")},
    {"nvchinh", 0},    {"nvgirl", 1},
    {"nvgau", 0},      {"nowcharacter", std::string("nvgirl")},
};

// The ASSERT leaves only this helper when a key is missing, so a caller's loop still goes on to
// check the remaining keys.
void ExpectStored(engine::SettingsStore& store, const Stored& s) {
  ASSERT_TRUE(store.HasKey(s.key)) << s.key;
  if (const int* i = std::get_if<int>(&s.value)) {
    // The fallbacks -12345 and "?" match no expected value in the tables, so a read that falls
    // back to its default cannot pass as a stored value.
    EXPECT_EQ(store.GetInt(s.key, -12345), *i) << s.key;
  } else {
    EXPECT_EQ(store.GetString(s.key, "?"), std::get<std::string>(s.value)) << s.key;
  }
}

/// Whether the store file holds `key` as committed; another connection sees only flushed writes.
bool Committed(const std::filesystem::path& file, const char* key) {
  // Failing to open the file or prepare the query yields false, the same answer as an absent row.
  sqlite3* db = nullptr;
  bool found = false;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* query = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM kv WHERE k = ?", -1, &query, nullptr) == SQLITE_OK) {
      // SQLITE_STATIC makes SQLite keep the pointer without copying, so `key` must stay alive
      // until the statement is finalized below.
      sqlite3_bind_text(query, 1, key, -1, SQLITE_STATIC);
      found = sqlite3_step(query) == SQLITE_ROW;
    }
    // Finalizing a null statement is a no-op, so this also covers a failed prepare.
    sqlite3_finalize(query);
  }
  // Closing sits outside the success branch because sqlite3_open_v2 usually hands back a handle
  // even when it fails, and that handle must still be released.
  sqlite3_close(db);
  return found;
}

TEST(managerdata, FirstRunWritesEveryDefaultAndFlushes) {
  GameFixture game;
  for (const Stored& s : kFirstRun) {
    ExpectStored(game.store(), s);
    EXPECT_TRUE(Committed(game.store().file(), s.key)) << s.key;
  }
  EXPECT_EQ(managerdata::manager.get(), game.FindComponent<managerdata>());
}

TEST(managerdata, APartialStoreIsCompletedWithoutOverwriting) {
  const Stored kept[] = {
      {"coin", 250},
      {"setting", 0},
      {"selectedvan", std::string("vantron")},
      {"nvgirl", 0},
      {"nowcharacter", std::string("nvgau")},
  };
  // The callback seeds five keys with values that differ from their first-run ones, so a default
  // written over any of them would show up below.
  GameFixture game("mainlv", [&](engine::SettingsStore& store) {
    for (const Stored& s : kept) {
      if (const int* i = std::get_if<int>(&s.value)) {
        store.SetInt(s.key, *i);
      } else {
        store.SetString(s.key, std::get<std::string>(s.value));
      }
    }
  });
  for (const Stored& s : kFirstRun) {
    bool seeded = false;
    // Converting one side to std::string compares the key text; two `const char*` operands would
    // compare addresses.
    for (const Stored& k : kept)
      seeded = seeded || std::string(k.key) == s.key;
    if (!seeded) ExpectStored(game.store(), s);
  }
  for (const Stored& s : kept)
    ExpectStored(game.store(), s);
}

TEST(managerdata, BestScoreOnlyWhenStrictlyGreaterAndFlushedOnlyThen) {
  GameFixture game("mainlv", [](engine::SettingsStore& s) { s.SetInt("coinmuving", 100); });
  managerdata& data = *managerdata::manager;
  // This write stays pending and acts as a probe: a flush triggered by savemuving commits it too,
  // which makes the flush visible to the second connection.
  game.store().SetInt("unflushed", 1);

  // With a stored best of 100, both the equal 100 and the lower 99 must leave it alone; 101
  // further down is the first value to replace it.
  data.savemuving(100);
  data.savemuving(99);
  EXPECT_EQ(data.getmuving(), 100);
  EXPECT_FALSE(Committed(game.store().file(), "unflushed")) << "an equal or lower score must not flush";

  data.savemuving(101);
  EXPECT_EQ(data.getmuving(), 101);
  EXPECT_TRUE(Committed(game.store().file(), "unflushed")) << "a new best is flushed";
}

TEST(managerdata, CountsAddAndMayGoNegative) {
  // Pairing each key with its save and get members lets one loop body cover all the counters.
  struct Case {
    const char* key;
    void (managerdata::*save)(int);
    int (managerdata::*get)() const;
    int stored;
    int add;
    int expected;
  };
  const Case cases[] = {
      {"coin", &managerdata::savecoin, &managerdata::Getcoin, 200, -300, -100},
      {"key", &managerdata::savekey, &managerdata::getkey, 1, -2, -1},
      {"van", &managerdata::savevan, &managerdata::getvan, 2, 3, 5},
      {"fly", &managerdata::SaveFly, &managerdata::GetFly, 0, 1, 1},
      {"itemfly", &managerdata::SaveDataItemFly, &managerdata::GetDataItemFly, 2, 1, 3},
      {"giay", &managerdata::SaveDataItemGiay, &managerdata::GetDataItemGiay, 0, 5, 5},
      {"magnet", &managerdata::SaveDataItemMagnet, &managerdata::GetDataItemMagnet, 4, 1, 5},
      {"x2", &managerdata::SaveDataItemX2, &managerdata::GetDataItemX2, 1, 1, 2},
      // A sum past the int range stops at the limit rather than wrapping to a debt.
      {"coin", &managerdata::savecoin, &managerdata::Getcoin, INT_MAX - 5, 10, INT_MAX},
  };
  for (const Case& c : cases) {
    // A fresh fixture per row keeps the two "coin" cases apart, and `manager` is fetched again
    // because it belongs to the current fixture.
    GameFixture game("mainlv", [&](engine::SettingsStore& s) { s.SetInt(c.key, c.stored); });
    managerdata& data = *managerdata::manager;
    (data.*c.save)(c.add);
    EXPECT_EQ((data.*c.get)(), c.expected) << c.key << " " << c.stored << " + " << c.add;
    // Reading the raw key as well catches a getter and setter that agree with each other but use
    // the wrong key.
    EXPECT_EQ(game.store().GetInt(c.key), c.expected) << c.key;
  }
}

TEST(managerdata, SettersStoreTheValue) {
  GameFixture game;
  managerdata& data = *managerdata::manager;
  // Each value set here differs from its first-run default, for example "setting" going from 1 to
  // 0, so a setter that did nothing would fail.
  data.savesetting(0);
  data.Savevantron(1);
  data.Savevanuser("vancamap");
  data.SetCharacternvGau(1);
  data.Setnowcharacter("nvchinh");
  EXPECT_EQ(game.store().GetInt("setting"), 0);
  EXPECT_EQ(game.store().GetInt("vantron"), 1);
  EXPECT_EQ(game.store().GetString("selectedvan"), "vancamap");
  EXPECT_EQ(game.store().GetInt("nvgau"), 1);
  EXPECT_EQ(data.Getnowcharacter(), "nvchinh");
}

TEST(managerdata, UpgradePrices) {
  // Levels 0 to 5 have a price; -1 and 6, just outside that range, give 0.
  const int expected[][2] = {{-1, 0},    {0, 500},   {1, 1500},   {2, 3000},
                             {3, 10000}, {4, 30000}, {5, 100000}, {6, 0}};
  GameFixture game;
  for (const auto& [level, price] : expected) {
    EXPECT_EQ(managerdata::manager->Getprice(level), price) << "level " << level;
  }
}

}  // namespace
}  // namespace game
