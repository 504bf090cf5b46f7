#include "engine/store/SettingsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/StorageSync.h"
#include "engine/store/StoreRows.h"

namespace engine {

namespace {

constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS kv(k TEXT PRIMARY KEY, v) WITHOUT ROWID";
// A save rewrites a page or two, so small pages keep the write-ahead log small (a fresh file only:
// the page size of an existing one stays).
constexpr const char* kPageSize = "PRAGMA page_size=1024";
// The journal mode persists in the file, synchronous does not: set on every open.
constexpr const char* kSynchronous = "PRAGMA synchronous=NORMAL";
// The log is folded into the file once it holds this much, and cut back to twice that after a
// checkpoint, so that it stays a few hundred kilobytes however long the game runs and fits on a
// nearly full disk.
constexpr int kWalCheckpointBytes = 400 << 10;
// Reading at start-up may wait briefly for a program that is closing the file; saves never wait.
constexpr int kReadWaitMilliseconds = 500;

std::vector<SettingsStore*>& openStores() {
  static std::vector<SettingsStore*> stores;
  return stores;
}

std::string Quoted(std::string_view key) {
  return "\"" + std::string(key) + "\"";
}

bool IsDamage(int rc) {
  return (rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT;
}

/// Why progress cannot be saved, in the player's words.
std::string PlayerReason(int rc) {
  switch (rc & 0xff) {
    case SQLITE_FULL:
      return "the disk is full";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "another program is using the saved data";
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_CANTOPEN:
      return "the saved data is read-only";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return "the saved data is damaged";
    case SQLITE_IOERR:
      return "the disk reports an error";
    default:
      return "the saved data cannot be written";
  }
}

/// The SQLite code that matches a failed file operation.
int CodeOf(const std::error_code& ec) {
  switch (ec.value()) {
    case ENOSPC:
    case EDQUOT:
      return SQLITE_FULL;
    case EACCES:
    case EPERM:
    case EROFS:
      return SQLITE_READONLY;
    default:
      return SQLITE_CANTOPEN;
  }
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

/// The first problem an integrity check names ("*** in database main ***" heads its list).
std::string FirstProblem(const std::vector<std::string>& check) {
  for (const std::string& row : check) {
    std::size_t start = 0;
    while (start < row.size()) {
      const std::size_t end = std::min(row.find('\n', start), row.size());
      if (row.compare(start, 3, "***") != 0 && end > start) return row.substr(start, end - start);
      start = end + 1;
    }
  }
  return "the integrity check failed";
}

/// Runs a prepared statement once; SQLITE_OK or the error.
int Run(sqlite3_stmt* statement) {
  const int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
}

/// "file:/a%20b/settings.db?immutable=1": the file read as it lies, without its write-ahead log.
std::string ImmutableUri(const std::filesystem::path& file) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const unsigned char c : file.string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      uri += {'%', kHex[c >> 4], kHex[c & 15]};
    }
  }
  return uri + "?immutable=1";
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
bool MoveAside(const std::filesystem::path& file, const std::filesystem::path& aside, std::error_code& ec,
               std::string& error) {
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    const std::filesystem::path from = file.string() + suffix;
    if (*suffix && !std::filesystem::exists(from, ec)) continue;
    std::filesystem::rename(from, aside.string() + suffix, ec);
    if (ec) {
      error = "cannot rename " + from.string() + ": " + ec.message();
      return false;
    }
  }
  return true;
}

/// SQLite makes a file's -shm and -wal with the file's permissions, so a session on a read-only file
/// leaves them read-only, and the file would stay unwritable through them once it is writable again.
void MatchCompanionPermissions(const std::filesystem::path& file) {
  using std::filesystem::perms;
  std::error_code ec;
  const perms wanted = std::filesystem::status(file, ec).permissions();
  if (ec || (wanted & perms::owner_write) == perms::none) return;
  for (const char* suffix : {"-shm", "-wal"}) {
    const std::filesystem::path companion = file.string() + suffix;
    const auto status = std::filesystem::status(companion, ec);
    if (!ec && (status.permissions() & perms::owner_write) == perms::none) {
      std::filesystem::permissions(companion, wanted, ec);
    }
  }
}

/// Closes a reading connection when the scope ends.
struct ReadConnection {
  sqlite3* db = nullptr;
  ~ReadConnection() { sqlite3_close(db); }
  /// Opens `file` (a URI when `flags` says so) for reading. Closing must not checkpoint: that would
  /// fold the log into a file that may not be a store, or delete the log of one that cannot be read,
  /// before it is moved aside.
  int Open(const std::string& file, int flags) {
    sqlite3_close(db);
    db = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db, kReadWaitMilliseconds);
    return rc;
  }
};

}  // namespace

SettingsStore::SettingsStore(const std::filesystem::path& file) {
  Open(file);
  openStores().push_back(this);
}

SettingsStore::~SettingsStore() {
  Save();
  int unsaved = clearFile_ ? 1 : 0;
  for (const auto& [key, entry] : entries_)
    unsaved += entry.changed ? 1 : 0;
  if (unsaved > 0 && !file_.empty()) {
    Log::Write("Settings store: " + std::to_string(unsaved) + " unsaved changes are lost, " + problem_);
  }
  Disconnect();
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
  if (file.empty()) return;
  file_ = file;
  std::string detail;
  switch (ReadFile(file, detail)) {
    case Reading::kAbsent:
    case Reading::kRead:
      break;
    case Reading::kSalvaged:
      Log::Write("Settings store: " + file.string() + " is damaged (" + detail + "); " +
                 "a fresh store starts with what could be read");
      moveAside_ = true;
      MarkAllChanged();
      break;
    case Reading::kNotAStore:
      Log::Write("Settings store: " + file.string() + " is not a readable settings store (" + detail +
                 "); a fresh store starts");
      moveAside_ = true;
      break;
    case Reading::kStale:
      // Writing over older values would lose the newer ones waiting in the log.
      Log::Write("Settings store: the latest saves of " + file.string() +
                 " are in its -wal, which cannot be " +
                 "read in a read-only folder; the file is left as it is, and settings are kept in memory " +
                 "and will be lost at exit");
      file_.clear();
      problem_ = "the saved data is read-only";
      return;
    case Reading::kUnreadable:
      Log::Write("Settings store: cannot read " + file.string() + " (" + detail +
                 "); it is left as it is, and settings are kept in memory and will be lost at exit");
      file_.clear();
      problem_ = "the saved data cannot be read";
      return;
  }
  // Connecting now tells at once when progress cannot be saved; salvaged values are saved at once.
  int rc = SQLITE_OK;
  if (!Connect(rc, detail)) {
    ReportProblem(rc, detail);
  } else if (!entries_.empty()) {
    Save();
  }
}

SettingsStore::Reading SettingsStore::ReadFile(const std::filesystem::path& file, std::string& detail) {
  std::error_code ec;
  const auto status = std::filesystem::status(file, ec);
  if (status.type() == std::filesystem::file_type::not_found) return Reading::kAbsent;
  if (ec) {
    detail = ec.message();
    return Reading::kUnreadable;
  }
  if (status.type() != std::filesystem::file_type::regular) {
    detail = "it is not a file";
    return Reading::kUnreadable;
  }
  if (std::filesystem::file_size(file, ec) == 0 && !ec) return Reading::kAbsent;

  ReadConnection reader;
  bool stale = false;  // the latest saves are in a log that cannot be read
  int rc = reader.Open(file.string(), SQLITE_OPEN_READWRITE);
  std::vector<std::string> objects;
  // Reading the schema is the first access to the file: garbage fails here.
  if (rc == SQLITE_OK) rc = QueryColumn(reader.db, "SELECT name FROM sqlite_master", objects);
  if ((rc & 0xff) == SQLITE_READONLY || (rc & 0xff) == SQLITE_CANTOPEN) {
    // In a read-only folder the write-ahead log's index cannot be made: read the file as it lies.
    objects.clear();
    rc = reader.Open(ImmutableUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    if (rc == SQLITE_OK) rc = QueryColumn(reader.db, "SELECT name FROM sqlite_master", objects);
    stale = rc == SQLITE_OK && std::filesystem::file_size(file.string() + "-wal", ec) > 0 && !ec;
  }
  if (rc != SQLITE_OK) {
    detail = sqlite3_errmsg(reader.db);
    return IsDamage(rc) ? Reading::kNotAStore : Reading::kUnreadable;
  }
  if (objects.empty()) return Reading::kAbsent;

  StoredValues values;
  std::vector<std::string> check;
  rc = QueryColumn(reader.db, "PRAGMA quick_check", check);
  const bool sound = rc == SQLITE_OK && check == std::vector<std::string>{"ok"};
  if (sound) rc = ReadAllRows(reader.db, values);
  if (rc != SQLITE_OK && !IsDamage(rc)) {
    detail = sqlite3_errmsg(reader.db);
    if ((rc & 0xff) != SQLITE_ERROR) return Reading::kUnreadable;
    // A table kv without columns k and v, or none at all: not a store.
    return Reading::kNotAStore;
  }
  Reading reading = Reading::kRead;
  if (!sound || rc != SQLITE_OK) {
    detail = rc != SQLITE_OK ? sqlite3_errmsg(reader.db) : FirstProblem(check);
    values.clear();
    const SalvageReport report = SalvageRows(reader.db, values);
    if (report.kept == 0) {
      detail += "; nothing in it could be read";
      return Reading::kNotAStore;
    }
    detail += "; kept " + std::to_string(report.kept) + " values, lost " + std::to_string(report.unreadable) +
              (report.unreachable ? " and the rows of the parts that could not be reached" : "");
    reading = Reading::kSalvaged;
  }
  for (auto& [key, value] : values)
    entries_.emplace(key, Entry{std::move(value)});
  return stale ? Reading::kStale : reading;
}

bool SettingsStore::Connect(int& rc, std::string& detail) {
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  if (ec) {
    rc = CodeOf(ec);
    detail = "cannot create the folder " + file_.parent_path().string() + ": " + ec.message();
    return false;
  }
  if (moveAside_) {
    const std::filesystem::path aside = AsideName(file_);
    if (!MoveAside(file_, aside, ec, detail)) {
      rc = CodeOf(ec);
      return false;
    }
    moveAside_ = false;
    Log::Write("Settings store: moved it aside to " + aside.string() + " and started a fresh " +
               file_.string());
    MarkAllChanged();
  }
  MatchCompanionPermissions(file_);
  rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_extended_result_codes(db_, 1);
  if (rc == SQLITE_OK && sqlite3_db_readonly(db_, "main") == 1) rc = SQLITE_READONLY;
  if (rc == SQLITE_OK) rc = sqlite3_exec(db_, kPageSize, nullptr, nullptr, nullptr);
  std::vector<std::string> mode;
  if (rc == SQLITE_OK) rc = QueryColumn(db_, "PRAGMA journal_mode=WAL", mode);
  if (rc == SQLITE_OK && (mode.empty() || mode.front() != "wal")) rc = SQLITE_READONLY;
  if (rc == SQLITE_OK) rc = sqlite3_exec(db_, kSynchronous, nullptr, nullptr, nullptr);
  std::vector<std::string> pageSize;
  if (rc == SQLITE_OK) rc = QueryColumn(db_, "PRAGMA page_size", pageSize);
  if (rc == SQLITE_OK && !pageSize.empty()) {
    const int pageBytes = std::max(512, std::atoi(pageSize.front().c_str()));
    sqlite3_wal_autocheckpoint(db_, kWalCheckpointBytes / pageBytes);
    const std::string limit = "PRAGMA journal_size_limit=" + std::to_string(2 * kWalCheckpointBytes);
    rc = sqlite3_exec(db_, limit.c_str(), nullptr, nullptr, nullptr);
  }
  if (rc == SQLITE_OK) rc = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) rc = PrepareStatements();
  if (rc != SQLITE_OK) {
    detail = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    if (detail == "not an error") detail = sqlite3_errstr(rc);
    Disconnect();
    return false;
  }
  return true;
}

int SettingsStore::PrepareStatements() {
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      // Update, then insert when nothing was updated: this works on any table kv with columns k and
      // v, also one without a unique key or with more columns, as a later version may make it.
      {&update_, "UPDATE kv SET v = ?2 WHERE k = ?1"},
      {&insert_, "INSERT INTO kv(k, v) VALUES(?1, ?2)"},
      {&erase_, "DELETE FROM kv WHERE k = ?1"},
      {&eraseAll_, "DELETE FROM kv"},
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
  };
  for (const auto& [statement, sql] : statements) {
    const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
    if (rc != SQLITE_OK) return rc;
  }
  return SQLITE_OK;
}

void SettingsStore::Disconnect() {
  for (sqlite3_stmt** statement : {&update_, &insert_, &erase_, &eraseAll_, &begin_, &commit_, &rollback_}) {
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
  sqlite3_close(db_);
  db_ = nullptr;
}

void SettingsStore::MarkAllChanged() {
  for (auto& [key, entry] : entries_)
    entry.changed = true;
}

int SettingsStore::WriteChanges(std::string& detail) {
  int rc = SQLITE_OK;
  if (!db_ && !Connect(rc, detail)) return rc;
  rc = Run(begin_);
  if (rc == SQLITE_OK && clearFile_) rc = Run(eraseAll_);
  for (const auto& [key, entry] : entries_) {
    if (rc != SQLITE_OK) break;
    if (!entry.changed) continue;
    if (!entry.present) {
      BindText(erase_, 1, key);
      rc = Run(erase_);
      continue;
    }
    BindText(update_, 1, key);
    BindValue(update_, 2, entry.value);
    rc = Run(update_);
    if (rc == SQLITE_OK && sqlite3_changes(db_) == 0) {
      BindText(insert_, 1, key);
      BindValue(insert_, 2, entry.value);
      rc = Run(insert_);
    }
  }
  if (rc == SQLITE_OK) rc = Run(commit_);
  if (rc != SQLITE_OK) {
    detail = sqlite3_errmsg(db_);
    if (!sqlite3_get_autocommit(db_)) Run(rollback_);
  }
  return rc;
}

void SettingsStore::Save() {
  if (file_.empty()) return;
  bool pending = clearFile_ || moveAside_;
  for (auto it = entries_.begin(); !pending && it != entries_.end(); ++it)
    pending = it->second.changed;
  if (!pending) return;

  std::string detail;
  int rc = WriteChanges(detail);
  if (IsDamage(rc)) {
    // The file was damaged under us: every value is in memory, so a fresh file gets them all.
    Log::Write("Settings store: " + file_.string() + " was damaged while playing (" + detail + ")");
    Disconnect();
    moveAside_ = true;
    rc = WriteChanges(detail);
  }
  if (rc != SQLITE_OK) {
    // A full disk keeps its connection, so that the log it has already grown is reused; other
    // failures reconnect at the next save.
    if ((rc & 0xff) != SQLITE_FULL && (rc & 0xff) != SQLITE_BUSY) Disconnect();
    ReportProblem(rc, detail);
    return;
  }
  clearFile_ = false;
  std::erase_if(entries_, [](const auto& item) { return !item.second.present; });
  for (auto& [key, entry] : entries_)
    entry.changed = false;
  StorageSync::Request();
  if (!problem_.empty()) {
    Log::Write("Settings store: saving to " + file_.string() + " works again; nothing was lost");
    problem_.clear();
  }
}

void SettingsStore::ReportProblem(int rc, const std::string& detail) {
  std::string reason = PlayerReason(rc);
  if (reason == problem_) return;  // said once; the retries stay quiet
  Log::Write("Settings store: cannot save to " + file_.string() + " (" + detail +
             "); progress is kept in memory and saving is retried");
  problem_ = std::move(reason);
}

const StoredValue* SettingsStore::Find(std::string_view key) const {
  const auto found = entries_.find(key);
  return found != entries_.end() && found->second.present ? &found->second.value : nullptr;
}

void SettingsStore::Change(std::string_view key, StoredValue value) {
  auto found = entries_.find(key);
  if (found == entries_.end()) found = entries_.emplace(std::string(key), Entry{}).first;
  found->second = Entry{std::move(value), true, true};
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
  const StoredValue* value = Find(key);
  if (!value || value->kind != StoredValue::Kind::Integer) return fallback;
  return value->integer < INT_MIN || value->integer > INT_MAX ? fallback : static_cast<int>(value->integer);
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
  const StoredValue* value = Find(key);
  if (!value || value->kind != StoredValue::Kind::Real) return fallback;
  return static_cast<float>(value->real);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
  const StoredValue* value = Find(key);
  if (!value || value->kind != StoredValue::Kind::Text) return std::string(fallback);
  return value->bytes;
}

bool SettingsStore::HasKey(std::string_view key) const {
  return Find(key) != nullptr;
}

void SettingsStore::SetInt(std::string_view key, int value) {
  Change(key, {StoredValue::Kind::Integer, value});
}

void SettingsStore::SetFloat(std::string_view key, float value) {
  if (std::isnan(value)) {
    Log::Write("Settings store: SetFloat " + Quoted(key) +
               " got NaN, which cannot be stored; the key reads as its fallback");
    Change(key, {});
    return;
  }
  Change(key, {StoredValue::Kind::Real, 0, value});
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
  Change(key, {StoredValue::Kind::Text, 0, 0, std::string(value)});
}

void SettingsStore::DeleteKey(std::string_view key) {
  const auto found = entries_.find(key);
  if (found == entries_.end() || !found->second.present) return;
  found->second.present = false;
  found->second.changed = true;
}

void SettingsStore::DeleteAll() {
  entries_.clear();
  clearFile_ = true;
}

}  // namespace engine
