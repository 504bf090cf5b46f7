#pragma once
#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The player's saved values: named 32-bit ints, 32-bit floats and strings in one SQLite file
/// (table `kv`, WAL journal, synchronous=NORMAL). Writes go into an open transaction and Save()
/// commits it, so a process killed at any moment leaves a sound file holding every saved value;
/// unsaved writes are committed when the store closes normally.
///
/// Nothing here fails from the caller's view: problems are logged and the store keeps working.
/// A file that is not a readable store is moved aside (renamed with a time suffix, with its -wal
/// and -shm) and a fresh store starts; when the folder cannot be created or written, the values
/// live in memory only. Key names are case-sensitive and stored byte for byte.
///
/// A key holds one kind at a time; writing another kind replaces it. Reading a key as a kind it
/// does not hold gives the fallback (an int key read as a string gives "", not "5"); HasKey is
/// true whatever the kind. Main thread only.
class SettingsStore {
 public:
  /// Opens or creates the store at `file`, creating its folder; an empty path keeps it in memory.
  /// A file that another open store (or process) holds counts as unwritable after a 0.5 s wait.
  /// The newest open store becomes Current().
  explicit SettingsStore(const std::filesystem::path& file);
  /// Commits pending writes.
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

  /// Commits every write so far; a kill after this returns loses none of them.
  void Save();

  /// False when the values live in memory only and will not survive the process.
  bool persistent() const { return persistent_; }
  /// The file in use; empty when in memory.
  const std::filesystem::path& file() const { return file_; }

 private:
  enum class OpenResult { kOpen, kNotAStore, kCannotWrite };

  void Open(const std::filesystem::path& file);
  OpenResult OpenFile(const std::filesystem::path& file, std::string& reason);
  void OpenInMemory();
  bool PrepareStatements(std::string& reason);
  void Close();
  bool BeginTransaction();
  /// Steps the lookup for `key`; true (and the row readable from lookup_) when it exists. The
  /// caller resets lookup_.
  bool Find(std::string_view key) const;
  /// Binds `key` (if the statement takes one) after the caller bound the value, runs, logs failure.
  void Write(sqlite3_stmt* statement, const char* what, std::string_view key);
  void LogError(const char* what, std::string_view key) const;

  sqlite3* db_ = nullptr;
  sqlite3_stmt* lookup_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  sqlite3_stmt* eraseAll_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  std::filesystem::path file_;
  bool persistent_ = false;
};

}  // namespace engine
