#include "engine/store/SettingsStore.h"

#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <ctime>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr const char* kCreateTable = "CREATE TABLE kv(k TEXT PRIMARY KEY, v) WITHOUT ROWID";

std::vector<SettingsStore*>& openStores() {
  static std::vector<SettingsStore*> stores;
  return stores;
}

/// Resets a statement when the scope ends, so that it never holds a read snapshot or a bound view.
struct ResetOnExit {
  sqlite3_stmt* statement;
  ~ResetOnExit() { sqlite3_reset(statement); }
};

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // An empty view may carry no pointer, and SQLite binds a null pointer as NULL, not as "".
  return sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                           SQLITE_STATIC);
}

std::string Quoted(std::string_view key) {
  return "\"" + std::string(key) + "\"";
}

bool IsDamage(int rc) {
  return (rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT;
}

/// Runs `sql` and collects the first column of every row as text.
int QueryColumn(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (rc == SQLITE_OK) {
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
      rows.emplace_back(text ? text : "");
    }
  }
  sqlite3_finalize(statement);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

/// "settings.db.unreadable-20250131-142501", with "-2", "-3"... when that name is taken.
std::filesystem::path AsideName(const std::filesystem::path& file) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = file.string() + ".unreadable-" + stamp;
  std::string name = base;
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(name, ec) || std::filesystem::exists(name + "-wal", ec); ++n) {
    name = base + "-" + std::to_string(n);
  }
  return name;
}

/// Renames the file and its journal companions so that a fresh store cannot replay their pages.
bool MoveAside(const std::filesystem::path& file, const std::filesystem::path& aside, std::string& error) {
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    const std::filesystem::path from = file.string() + suffix;
    std::error_code ec;
    if (*suffix && !std::filesystem::exists(from, ec)) continue;
    std::filesystem::rename(from, aside.string() + suffix, ec);
    if (ec) {
      error = "cannot rename " + from.string() + ": " + ec.message();
      return false;
    }
  }
  return true;
}

}  // namespace

SettingsStore::SettingsStore(const std::filesystem::path& file) {
  Open(file);
  openStores().push_back(this);
}

SettingsStore::~SettingsStore() {
  Close();
  std::erase(openStores(), this);
}

SettingsStore& SettingsStore::Current() {
  if (openStores().empty()) {
    Log::Write("Settings store: none is open; values are kept in memory for the rest of this process");
    static SettingsStore fallback{std::filesystem::path()};
  }
  return *openStores().back();
}

void SettingsStore::Open(const std::filesystem::path& file) {
  if (file.empty()) {
    OpenInMemory();
    return;
  }
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) {
    Log::Write("Settings store: cannot create the folder " + file.parent_path().string() + " (" +
               ec.message() + "); settings are kept in memory and will be lost at exit");
    OpenInMemory();
    return;
  }
  std::string reason;
  OpenResult result = OpenFile(file, reason);
  if (result == OpenResult::kNotAStore) {
    Close();
    const std::filesystem::path aside = AsideName(file);
    std::string error;
    if (!MoveAside(file, aside, error)) {
      Log::Write("Settings store: " + file.string() + " is not a readable settings store (" + reason +
                 ") and could not be moved aside (" + error +
                 "); it is left untouched and settings are kept in memory and will be lost at exit");
      OpenInMemory();
      return;
    }
    Log::Write("Settings store: " + file.string() + " is not a readable settings store (" + reason +
               "); moved it aside to " + aside.string() + " and started a fresh store");
    result = OpenFile(file, reason);
  }
  if (result != OpenResult::kOpen) {
    Close();
    Log::Write("Settings store: cannot write " + file.string() + " (" + reason +
               "); settings are kept in memory and will be lost at exit");
    OpenInMemory();
    return;
  }
  file_ = file;
  persistent_ = true;
}

SettingsStore::OpenResult SettingsStore::OpenFile(const std::filesystem::path& file, std::string& reason) {
  int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    reason = sqlite3_errmsg(db_);
    return OpenResult::kCannotWrite;
  }
  // Until the file proves to be a store, closing must not checkpoint: that would fold its log into a
  // file that is not ours, or delete the log of one that cannot be read, before it is moved aside.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // Another process may be closing the same file; wait for it briefly rather than give up.
  sqlite3_busy_timeout(db_, 500);
  if (sqlite3_db_readonly(db_, "main") == 1) {
    reason = "the file is read-only";
    return OpenResult::kCannotWrite;
  }

  // Reading the schema is the first access to the file: garbage fails here.
  std::vector<std::string> objects;
  rc = QueryColumn(db_, "SELECT type || ' ' || name FROM sqlite_master", objects);
  if (rc != SQLITE_OK) {
    reason = sqlite3_errmsg(db_);
    return IsDamage(rc) ? OpenResult::kNotAStore : OpenResult::kCannotWrite;
  }
  const bool fresh = objects.empty();
  if (!fresh) {
    if (objects != std::vector<std::string>{"table kv"}) {
      reason = "it holds other tables";
      return OpenResult::kNotAStore;
    }
    std::vector<std::string> columns;
    rc = QueryColumn(db_, "SELECT name || ':' || pk FROM pragma_table_info('kv')", columns);
    if (rc != SQLITE_OK || columns != std::vector<std::string>{"k:1", "v:0"}) {
      reason = "its table kv has other columns";
      return OpenResult::kNotAStore;
    }
    std::vector<std::string> check;
    rc = QueryColumn(db_, "PRAGMA quick_check", check);
    if (rc != SQLITE_OK) {
      reason = sqlite3_errmsg(db_);
      return IsDamage(rc) ? OpenResult::kNotAStore : OpenResult::kCannotWrite;
    }
    if (check.empty() || check.front() != "ok") {
      reason = "damaged: " + (check.empty() ? std::string("no check result") : check.front());
      return OpenResult::kNotAStore;
    }
  }

  // The journal mode persists in the file, synchronous does not: both are set on every open.
  std::vector<std::string> mode;
  rc = QueryColumn(db_, "PRAGMA journal_mode=WAL", mode);
  if (rc != SQLITE_OK || mode.empty() || mode.front() != "wal") {
    reason = rc != SQLITE_OK ? sqlite3_errmsg(db_) : "no write-ahead log";
    return OpenResult::kCannotWrite;
  }
  if (sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK ||
      (fresh && sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK) ||
      !PrepareStatements(reason) || !BeginTransaction()) {
    if (reason.empty()) reason = sqlite3_errmsg(db_);
    return OpenResult::kCannotWrite;
  }
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return OpenResult::kOpen;
}

void SettingsStore::OpenInMemory() {
  std::string reason;
  if (sqlite3_open(":memory:", &db_) != SQLITE_OK ||
      sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK || !PrepareStatements(reason) ||
      !BeginTransaction()) {
    Log::Write(std::string("Settings store: cannot even keep settings in memory (") + sqlite3_errmsg(db_) +
               "); every value reads as its fallback");
    Close();
  }
}

bool SettingsStore::PrepareStatements(std::string& reason) {
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&lookup_, "SELECT v FROM kv WHERE k = ?1"},
      {&upsert_, "INSERT INTO kv(k, v) VALUES(?1, ?2) ON CONFLICT(k) DO UPDATE SET v = excluded.v"},
      {&erase_, "DELETE FROM kv WHERE k = ?1"},
      {&eraseAll_, "DELETE FROM kv"},
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
  };
  for (const auto& [statement, sql] : statements) {
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) != SQLITE_OK) {
      reason = sqlite3_errmsg(db_);
      return false;
    }
  }
  return true;
}

void SettingsStore::Close() {
  if (db_ && !sqlite3_get_autocommit(db_)) {
    if (sqlite3_step(commit_) != SQLITE_DONE) LogError("committing on close", "");
  }
  for (sqlite3_stmt** statement : {&lookup_, &upsert_, &erase_, &eraseAll_, &begin_, &commit_}) {
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
  sqlite3_close(db_);
  db_ = nullptr;
}

bool SettingsStore::BeginTransaction() {
  const bool begun = sqlite3_step(begin_) == SQLITE_DONE;
  sqlite3_reset(begin_);
  return begun;
}

bool SettingsStore::Find(std::string_view key) const {
  if (!db_) return false;
  BindText(lookup_, 1, key);
  const int rc = sqlite3_step(lookup_);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) LogError("reading", key);
  return rc == SQLITE_ROW;
}

void SettingsStore::Write(sqlite3_stmt* statement, const char* what, std::string_view key) {
  if (!db_) return;
  if (sqlite3_bind_parameter_count(statement) > 0) BindText(statement, 1, key);
  if (sqlite3_step(statement) != SQLITE_DONE) LogError(what, key);
  sqlite3_reset(statement);
}

void SettingsStore::LogError(const char* what, std::string_view key) const {
  Log::Write(std::string("Settings store: ") + what + (key.empty() ? "" : " " + Quoted(key)) +
             " failed: " + sqlite3_errmsg(db_));
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
  const ResetOnExit reset{lookup_};
  if (!Find(key) || sqlite3_column_type(lookup_, 0) != SQLITE_INTEGER) return fallback;
  const sqlite3_int64 value = sqlite3_column_int64(lookup_, 0);
  return value < INT_MIN || value > INT_MAX ? fallback : static_cast<int>(value);
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
  const ResetOnExit reset{lookup_};
  if (!Find(key) || sqlite3_column_type(lookup_, 0) != SQLITE_FLOAT) return fallback;
  return static_cast<float>(sqlite3_column_double(lookup_, 0));
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
  const ResetOnExit reset{lookup_};
  if (!Find(key) || sqlite3_column_type(lookup_, 0) != SQLITE_TEXT) return std::string(fallback);
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(lookup_, 0));
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(lookup_, 0)));
}

bool SettingsStore::HasKey(std::string_view key) const {
  const ResetOnExit reset{lookup_};
  return Find(key);
}

void SettingsStore::SetInt(std::string_view key, int value) {
  sqlite3_bind_int(upsert_, 2, value);
  Write(upsert_, "SetInt", key);
}

void SettingsStore::SetFloat(std::string_view key, float value) {
  if (std::isnan(value)) {
    Log::Write("Settings store: SetFloat " + Quoted(key) +
               " got NaN, which cannot be stored; the key reads as its fallback");
    sqlite3_bind_null(upsert_, 2);
  } else {
    sqlite3_bind_double(upsert_, 2, value);
  }
  Write(upsert_, "SetFloat", key);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
  BindText(upsert_, 2, value);
  Write(upsert_, "SetString", key);
}

void SettingsStore::DeleteKey(std::string_view key) {
  Write(erase_, "DeleteKey", key);
}

void SettingsStore::DeleteAll() {
  Write(eraseAll_, "DeleteAll", "");
}

void SettingsStore::Save() {
  if (!db_) return;
  if (!sqlite3_get_autocommit(db_)) {
    if (sqlite3_step(commit_) != SQLITE_DONE) LogError("Save", "");
    sqlite3_reset(commit_);
  }
  // A failed commit may leave the transaction open; it is retried by the next Save.
  if (sqlite3_get_autocommit(db_) && !BeginTransaction()) {
    LogError("reopening the transaction after Save (each write now commits on its own)", "");
  }
}

}  // namespace engine
