/*
 * Builds settings files that are damaged or foreign, opens them with SettingsStore and checks what
 * survives. In the first test a maker writes the bad file and returns the values it held; one
 * session then opens the file and writes a coin, and the log, the folder, a second session and a
 * raw query are compared with the bytes and values noted before. The second test covers the
 * opposite side: sound kv tables with other objects or another declaration must be used in place,
 * without a message. Makers have to close their connections first, because the raw bytes are read
 * straight after.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/StoreFolder.h"

namespace engine {
namespace {

using engine::testing::StoreFolder;
using Values = std::map<std::string, std::string>;

/// "key0000" = "value of key0000..." and so on, saved by the store itself.
Values WriteStore(const std::filesystem::path& file, int count, std::size_t valueBytes) {
  Values written;
  // There is no Save: the store closes when the function returns, and that commits the rows before
  // a caller damages the file.
  SettingsStore store(file);
  for (int i = 0; i < count; ++i) {
    char key[16];
    // Leading zeros make the text order of the keys equal to the order of i, up to key9999.
    std::snprintf(key, sizeof key, "key%04d", i);
    std::string value = "value of " + std::string(key);
    // Pads or cuts to exactly valueBytes: "value of key0000" has 16 characters, so a size of 30
    // adds 14 dots.
    value.resize(valueBytes, '.');
    store.SetString(key, value);
    written[key] = value;
  }
  return written;
}

int PageSize(const std::filesystem::path& file) {
  return std::stoi(StoreFolder::Query(file, "PRAGMA page_size").front());
}

/// Overwrites page `page` (counted from 1) with 0xff bytes: no valid page type, and every page
/// number in it points past the end of the file.
void DamagePage(const std::filesystem::path& file, int page) {
  // The page size stands in the file header on page 1, so this still works when another page was
  // damaged before.
  const int size = PageSize(file);
  // Opening with in as well as out keeps the rest of the file; out alone would empty it.
  std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
  out.seekp(static_cast<std::streamoff>(page - 1) * size);
  const std::string garbage(static_cast<std::size_t>(size), '\xff');
  out.write(garbage.data(), size);
}

/// Pages of the table kv of one type, in key order: page number and the rows it holds.
std::vector<std::pair<int, int>> Pages(const std::filesystem::path& file, const std::string& type) {
  // Ordering by path follows the tree, not the page numbers. In a WITHOUT ROWID table interior
  // pages hold rows too, so ncell of a leaf counts just the rows lost with that leaf.
  const std::string sql = "SELECT pageno || ' ' || ncell FROM dbstat WHERE name = 'kv' AND pagetype = '" +
                          type + "' ORDER BY path";
  std::vector<std::pair<int, int>> pages;
  for (const std::string& row : StoreFolder::Query(file, sql.c_str())) {
    const auto space = row.find(' ');
    pages.emplace_back(std::stoi(row.substr(0, space)), std::stoi(row.substr(space + 1)));
  }
  return pages;
}

/// What a damaged file holds, and how many of its values must survive (-1: fewer than all, as many
/// as the pages left can give).
struct Damage {
  Values written;
  int kept = 0;
};

TEST(SettingsStoreDamage, WhatCanBeReadIsKeptAndTheFileMovedAside) {
  StoreFolder root;
  struct Case {
    const char* name;
    std::function<Damage(const std::filesystem::path&)> make;
  };
  const Case cases[] = {
      {"random bytes with a log",
       [](const std::filesystem::path& file) {
         std::mt19937 random(7);
         std::string bytes(8192, '\0');
         for (char& b : bytes)
           b = static_cast<char>(random());
         StoreFolder::Write(file, bytes);
         // The log must later be found beside the file moved aside, with these same 4096 bytes.
         StoreFolder::Write(file.string() + "-wal", bytes.substr(0, 4096));
         return Damage{};
       }},
      {"a text file",
       [](const std::filesystem::path& file) {
         StoreFolder::Write(file, "coin=250\n");
         return Damage{};
       }},
      {"another program's database",
       [](const std::filesystem::path& file) {
         // A sound database, but without a kv table, so it is moved aside whole like an unreadable
         // one.
         StoreFolder::Exec(file, "CREATE TABLE scores(name, points); INSERT INTO scores VALUES('ann', 3)");
         return Damage{};
       }},
      {"another program's database with writes in its log",
       [](const std::filesystem::path& file) {
         sqlite3* db = nullptr;
         sqlite3_open(file.c_str(), &db);
         sqlite3_exec(db, "PRAGMA journal_mode=WAL; CREATE TABLE scores(name, points)", nullptr, nullptr,
                      nullptr);
         // Otherwise the last close would copy the log into the database and delete it, and the
         // case would have no -wal file.
         sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
         sqlite3_exec(db, "INSERT INTO scores VALUES('ann', 3)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
         return Damage{};
       }},
      {"a kv table of another shape",
       [](const std::filesystem::path& file) {
         // The table name fits, but the columns are key and value instead of k and v, so this coin
         // must not be read.
         StoreFolder::Exec(file, "CREATE TABLE kv(key, value, extra); INSERT INTO kv VALUES('coin', 250, 1)");
         return Damage{};
       }},
      {"a store cut short",
       [](const std::filesystem::path& file) {
         // 400 values of 200 bytes take more than 80000 bytes, so half the file cuts off many
         // rows. How many depends on the page layout, hence -1.
         Damage damage{WriteStore(file, 400, 200), -1};
         std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
         return damage;
       }},
      {"a damaged page of the free list",
       [](const std::filesystem::path& file) {
         Damage damage{WriteStore(file, 300, 500)};
         {
           SettingsStore store(file);
           // Deleting 250 of the 300 rows empties whole pages, which SQLite puts on the free list.
           // The 50 rows key0000 to key0049 stay in `written`, and all must survive, as a free
           // page holds no values.
           for (int i = 50; i < 300; ++i) {
             char key[16];
             std::snprintf(key, sizeof key, "key%04d", i);
             store.DeleteKey(key);
             damage.written.erase(key);
           }
         }
         // The first trunk page of the free list, from the file header.
         const std::string header = StoreFolder::Read(file).substr(32, 4);
         int trunk = 0;
         // The number is big-endian: bytes 00 00 01 02 give 1 * 256 + 2 = 258. The cast to
         // unsigned char keeps a byte above 0x7f from turning negative and setting the higher
         // bits.
         for (const char byte : header)
           trunk = trunk << 8 | static_cast<unsigned char>(byte);
         EXPECT_GT(trunk, 0);
         DamagePage(file, trunk);
         damage.kept = static_cast<int>(damage.written.size());
         return damage;
       }},
      {"a damaged page of values in a large store",
       [](const std::filesystem::path& file) {
         Damage damage{WriteStore(file, 2000, 60)};
         // The rows are counted while the page is intact. If the middle leaf holds 45 rows, 1955
         // must be kept, from both sides of the gap.
         const auto leaves = Pages(file, "leaf");
         const auto [page, rows] = leaves[leaves.size() / 2];
         DamagePage(file, page);
         damage.kept = 2000 - rows;
         return damage;
       }},
      {"two damaged pages far apart",
       [](const std::filesystem::path& file) {
         Damage damage{WriteStore(file, 2000, 60)};
         const auto leaves = Pages(file, "leaf");
         // With 40 leaves these are indexes 10 and 30, which leaves readable rows before, between
         // and after the two gaps.
         const auto [first, firstRows] = leaves[leaves.size() / 4];
         const auto [second, secondRows] = leaves[leaves.size() * 3 / 4];
         DamagePage(file, first);
         DamagePage(file, second);
         damage.kept = 2000 - firstRows - secondRows;
         return damage;
       }},
      {"a damaged page of one long value",
       [](const std::filesystem::path& file) {
         Damage damage{WriteStore(file, 20, 30)};
         {
           // The long value is not added to `written`, so the count below covers just the 20 short
           // ones, which need no overflow page.
           SettingsStore store(file);
           store.SetString("nowcharacter", std::string(20000, 'n'));
         }
         // The first page of the overflow chain: its damaged link breaks the value, not the table.
         const auto overflow = Pages(file, "overflow");
         EXPECT_FALSE(overflow.empty());
         DamagePage(file, overflow.front().first);
         damage.kept = 20;
         return damage;
       }},
      {"a damaged root page",
       [](const std::filesystem::path& file) {
         // Page 1 holds the file header and the schema, so the root of the first table is page 2.
         WriteStore(file, 10, 30);
         DamagePage(file, 2);  // the table's only page: nothing is left to read
         return Damage{};
       }},
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path folder = root.path() / std::to_string(index++);
    std::filesystem::create_directory(folder);
    const std::filesystem::path file = folder / "settings.db";
    // sqlite3_open_v2 without CREATE refuses a missing file, so the helper's writes need one.
    StoreFolder::Write(file, "");
    const Damage damage = c.make(file);
    const std::string original = StoreFolder::Read(file);
    // The case name doubles as a flag: a name ending in "log" promises a -wal file, and the
    // assertion below catches a mismatch.
    const bool hadLog = std::string_view(c.name).ends_with("log");
    ASSERT_EQ(std::filesystem::exists(file.string() + "-wal"), hadLog);
    const std::string originalLog = hadLog ? StoreFolder::Read(file.string() + "-wal") : "";

    Log::StartCapture();
    int kept = 0;
    {
      SettingsStore store(file);
      EXPECT_TRUE(store.persistent());
      for (const auto& [key, value] : damage.written) {
        // A value may be missing but not altered: an absent key only lowers the count, while a
        // present one must match exactly.
        if (!store.HasKey(key)) continue;
        ++kept;
        EXPECT_EQ(store.GetString(key), value) << key;
      }
      EXPECT_FALSE(store.HasKey("coin"));
      store.SetInt("coin", 7);
    }
    if (damage.kept >= 0) {
      EXPECT_EQ(kept, damage.kept);
    } else {
      EXPECT_LT(kept, static_cast<int>(damage.written.size()));
    }
    // The message follows the number of values kept, not the kind of damage: a store with a
    // destroyed root page is reported like a text file.
    if (kept == 0) {
      EXPECT_TRUE(Log::Contains("is not a readable settings store"));
    } else {
      EXPECT_TRUE(Log::Contains("is damaged"));
      EXPECT_TRUE(Log::Contains("kept " + std::to_string(kept) + " values"));
    }
    EXPECT_TRUE(Log::Contains("moved it aside to"));
    std::vector<std::filesystem::path> asides;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with("settings.db.unreadable-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
        asides.push_back(entry.path());
      }
    }
    ASSERT_EQ(asides.size(), 1u);
    EXPECT_TRUE(Log::Contains(asides[0].string()));
    // Comparing inside EXPECT_TRUE keeps a failure from printing both binary contents.
    EXPECT_TRUE(StoreFolder::Read(asides[0]) == original) << "the file moved aside is not as it was";
    if (hadLog) {
      EXPECT_TRUE(StoreFolder::Read(asides[0].string() + "-wal") == originalLog)
          << "its log is not as it was";
    }

    // The fresh file holds what was kept, and opens without a word.
    Log::StartCapture();
    {
      SettingsStore fresh(file);
      EXPECT_EQ(fresh.GetInt("coin"), 7);
      int reread = 0;
      for (const auto& [key, value] : damage.written)
        reread += fresh.GetString(key) == value ? 1 : 0;
      EXPECT_EQ(reread, kept);
    }
    EXPECT_EQ(StoreFolder::Query(file, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
    // The streamed part runs only when the check fails, so front() is not called on an empty log.
    EXPECT_TRUE(Log::captured().empty()) << Log::captured().front();
    Log::StopCapture();
  }
}

TEST(SettingsStoreDamage, ObjectsBesideTheTableAreLeftAloneWithTheValues) {
  StoreFolder root;
  struct Case {
    const char* name;
    const char* schema;
    /// A query about the other objects and what it gives before and after the store used the file.
    const char* untouched;
    std::vector<std::string> untouchedRows;
  };
  const Case cases[] = {
      {"an index on the values",
       "CREATE TABLE kv(k TEXT PRIMARY KEY, v) WITHOUT ROWID; CREATE INDEX byValue ON kv(v)",
       "SELECT k FROM kv INDEXED BY byValue WHERE v = 300",
       {"coin"}},
      {"a view",
       "CREATE TABLE kv(k TEXT PRIMARY KEY, v) WITHOUT ROWID;"
       "CREATE VIEW coins AS SELECT v FROM kv WHERE k = 'coin'",
       "SELECT v FROM coins",
       {"300"}},
      {"a table beside it",
       "CREATE TABLE kv(k TEXT PRIMARY KEY, v) WITHOUT ROWID; CREATE TABLE scores(name, points);"
       "INSERT INTO scores VALUES('ann', 3)",
       "SELECT name || points FROM scores",
       {"ann3"}},
      {"an extra column",
       "CREATE TABLE kv(k TEXT PRIMARY KEY, v, since DEFAULT 'then') WITHOUT ROWID",
       "SELECT k || ' ' || since FROM kv ORDER BY k",
       {"coin then", "selectedvan then"}},
      {"a rowid table", "CREATE TABLE kv(k TEXT PRIMARY KEY, v)", "SELECT count(*) FROM kv", {"2"}},
      {"a table without a key", "CREATE TABLE kv(k, v)", "SELECT count(*) FROM kv", {"2"}},
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path file = root.path() / (std::to_string(index++) + ".db");
    ASSERT_EQ(StoreFolder::Exec(file, c.schema), "");
    // Naming k and v lets one INSERT fit each schema; the extra column takes its default 'then'.
    ASSERT_EQ(StoreFolder::Exec(file, "INSERT INTO kv(k, v) VALUES('coin', 250), ('nowcharacter', 'nvgau')"),
              "");
    const auto objects =
        StoreFolder::Query(file, "SELECT type || ' ' || name FROM sqlite_master ORDER BY name");

    Log::StartCapture();
    {
      SettingsStore store(file);
      EXPECT_TRUE(store.persistent());
      EXPECT_EQ(store.GetInt("coin"), 250);
      EXPECT_EQ(store.GetString("nowcharacter"), "nvgau");
      // An overwrite, an insert and a delete. Without a key on k the overwrite must still replace
      // the old coin row: 2 rows, plus selectedvan, minus nowcharacter, gives the count of 2
      // expected below.
      store.SetInt("coin", 300);
      store.SetString("selectedvan", "vantron");
      store.DeleteKey("nowcharacter");
      store.Save();
      EXPECT_TRUE(store.persistent()) << store.saveProblem();
    }
    EXPECT_TRUE(Log::captured().empty()) << Log::captured().front();
    Log::StopCapture();
    EXPECT_EQ(StoreFolder::Query(file, "SELECT type || ' ' || name FROM sqlite_master ORDER BY name"),
              objects);
    EXPECT_EQ(StoreFolder::Query(file, "SELECT k || '=' || v FROM kv ORDER BY k"),
              (std::vector<std::string>{"coin=300", "selectedvan=vantron"}));
    // For the index case the query is forced through byValue, so finding coin under 300 shows that
    // the index followed the change from 250.
    EXPECT_EQ(StoreFolder::Query(file, c.untouched), c.untouchedRows);
    EXPECT_TRUE(std::filesystem::exists(file));
  }
}

}  // namespace
}  // namespace engine
