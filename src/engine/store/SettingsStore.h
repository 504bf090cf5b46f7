#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/store/StoredValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The player's saved values: named 32-bit ints, 32-bit floats and strings in one SQLite file
/// (table `kv`, WAL journal, synchronous=NORMAL). The values are read when the store opens and
/// then live in memory; Save() writes every change since the last save in one transaction, so a
/// process killed at any moment leaves a sound file holding every saved value. Unsaved changes are
/// saved when the store closes normally.
///
/// Nothing here fails from the caller's view: problems are logged and play goes on from memory.
/// - A damaged file is salvaged row by row: what can still be read goes into a fresh file, and the
///   damaged one is moved aside (renamed with a time suffix, with its -wal and -shm). A file that
///   holds no table `kv` of keys `k` and values `v` is moved aside and a fresh store starts. Other
///   tables, views, indexes and columns beside those are left alone.
/// - When the file cannot be written (read-only file or folder, full disk, locked by another
///   program), changes stay in memory, saveProblem() says why, and every later Save tries again.
/// - A file that exists but cannot be read (or whose latest saves, in its -wal, cannot be) is never
///   written in this session: what it holds is worth more than this session's values, which live
///   in memory only.
/// Key names are case-sensitive and stored byte for byte.
///
/// A key holds one kind at a time; writing another kind replaces it. Reading a key as a kind it
/// does not hold gives the fallback (an int key read as a string gives "", not "5"); HasKey is
/// true whatever the kind. Main thread only; no call waits for another process.
class SettingsStore {
 public:
  /// Opens or creates the store at `file`, creating its folder; an empty path keeps it in memory.
  /// The newest open store becomes Current().
  explicit SettingsStore(const std::filesystem::path& file);
  /// Saves pending changes.
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  /// The runtime's store: the most recently opened store still open. With none open, a store in
  /// memory that lasts the whole process (logged once).
  static SettingsStore& Current();

  /// Absent keys, and keys holding another kind, read as `fallback`.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;

  void SetInt(std::string_view key, int value);
  /// NaN cannot be stored: it is logged and the key then reads as the fallback.
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Writes every change so far; once it succeeds a kill loses none of them. When the file cannot
  /// be written the changes are kept and the next Save tries again.
  void Save();

  /// True while saved values reach the file and will survive the process.
  bool persistent() const { return !file_.empty() && problem_.empty(); }
  /// The file the store saves to; empty when the values live in memory only.
  const std::filesystem::path& file() const { return file_; }
  /// Empty while saves reach the file; otherwise why progress cannot be saved, in words for the
  /// player ("the disk is full").
  const std::string& saveProblem() const { return problem_; }

 private:
  struct Entry {
    StoredValue value;
    bool present = true;   // false: deleted, and the deletion not yet saved
    bool changed = false;  // to be written by the next save
  };
  enum class Reading { kAbsent, kRead, kStale, kSalvaged, kNotAStore, kUnreadable };

  void Open(const std::filesystem::path& file);
  Reading ReadFile(const std::filesystem::path& file, std::string& detail);
  bool Connect(int& rc, std::string& detail);
  void Disconnect();
  int PrepareStatements();
  int WriteChanges(std::string& detail);
  void ReportProblem(int rc, const std::string& detail);
  void MarkAllChanged();

  const StoredValue* Find(std::string_view key) const;
  void Change(std::string_view key, StoredValue value);

  std::map<std::string, Entry, std::less<>> entries_;
  bool clearFile_ = false;  // DeleteAll since the last save
  bool moveAside_ = false;  // the file on disk is damaged or not a store: replace it at the next save
  std::filesystem::path file_;
  std::string problem_;

  sqlite3* db_ = nullptr;
  sqlite3_stmt* update_ = nullptr;
  sqlite3_stmt* insert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  sqlite3_stmt* eraseAll_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
};

}  // namespace engine
