#include "engine/store/StoreRows.h"

#include <sqlite3.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <set>
#include <string>

namespace engine {

namespace {

/// Finalizes a statement when the scope ends.
struct Statement {
  sqlite3_stmt* handle = nullptr;
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &handle, nullptr); }
  ~Statement() { sqlite3_finalize(handle); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
};

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, column));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : "";
}

// Probes between damaged stretches: enough to step over a handful of damaged pages in a store of
// thousands of keys, few enough that a file damaged throughout is given up on quickly.
constexpr int kMaxProbes = 256;

/// The keys of a damaged table, found by seeks that each stop at the first damaged page they meet.
class KeyFinder {
 public:
  explicit KeyFinder(sqlite3* db)
      : upFrom_(db, "SELECT k FROM kv WHERE k >= ?1 ORDER BY k"),
        downFrom_(db, "SELECT k FROM kv WHERE k < ?1 ORDER BY k DESC"),
        upAll_(db, "SELECT k FROM kv ORDER BY k"),
        downAll_(db, "SELECT k FROM kv ORDER BY k DESC") {}

  /// Finds every key that can be reached, looking into the stretches where damage stopped the scans
  /// breadth first, so that each damaged stretch gets its share of the probes.
  void ExploreAll() {
    std::deque<std::pair<std::optional<std::string>, std::optional<std::string>>> stretches;
    stretches.emplace_back();  // the whole table
    while (!stretches.empty()) {
      const auto [low, high] = std::move(stretches.front());
      stretches.pop_front();
      std::optional<std::string> reachedUp = low;
      if (Scan(true, low, high, reachedUp)) continue;
      std::optional<std::string> reachedDown = high;
      if (Scan(false, high, reachedUp, reachedDown)) continue;
      // Damage lies somewhere between the two points reached: look again from the middle of it.
      const std::optional<std::string> middle = Between(reachedUp.value_or(""), reachedDown);
      if (probes_ >= kMaxProbes || !middle) {
        unreachable = true;
        continue;
      }
      ++probes_;
      stretches.emplace_back(reachedUp, middle);
      stretches.emplace_back(middle, reachedDown);
    }
  }

  std::set<std::string, std::less<>> keys;
  bool unreachable = false;

 private:
  /// Reads keys from `from` (inclusive going up, exclusive going down) towards `to`. True when the
  /// scan reached `to` or the end of the table; false when damage stopped it, with `reached` the
  /// last key read.
  bool Scan(bool up, const std::optional<std::string>& from, const std::optional<std::string>& to,
            std::optional<std::string>& reached) {
    sqlite3_stmt* statement = from ? (up ? upFrom_ : downFrom_).handle : (up ? upAll_ : downAll_).handle;
    if (!statement) return false;
    sqlite3_reset(statement);
    if (from) BindText(statement, 1, *from);
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
      std::string key = ColumnText(statement, 0);
      if (to && (up ? key >= *to : key <= *to)) break;
      reached = key;
      keys.insert(std::move(key));
    }
    sqlite3_reset(statement);
    return rc == SQLITE_ROW || rc == SQLITE_DONE;
  }

  /// A string strictly between `low` and `high` in byte order (their mean as base-256 fractions),
  /// or none when there is no room. No `high` stands for a string above every text key.
  static std::optional<std::string> Between(const std::string& low, const std::optional<std::string>& high) {
    const std::string top = high.value_or(std::string(low.size() + 1, '\xff'));
    const std::size_t length = std::max(low.size(), top.size()) + 1;
    std::string middle(length, '\0');
    int carry = 0;
    for (std::size_t i = length; i-- > 0;) {
      const int sum = (i < low.size() ? static_cast<unsigned char>(low[i]) : 0) +
                      (i < top.size() ? static_cast<unsigned char>(top[i]) : 0) + carry;
      middle[i] = static_cast<char>(sum & 0xff);
      carry = sum >> 8;
    }
    // Halve the sum, carry first, from the most significant byte down.
    int remainder = carry;
    for (char& byte : middle) {
      const int value = (remainder << 8) | static_cast<unsigned char>(byte);
      byte = static_cast<char>(value >> 1);
      remainder = value & 1;
    }
    while (!middle.empty() && middle.back() == '\0')
      middle.pop_back();
    if (middle <= low || middle >= top) return std::nullopt;
    return middle;
  }

  Statement upFrom_;
  Statement downFrom_;
  Statement upAll_;
  Statement downAll_;
  int probes_ = 0;
};

}  // namespace

StoredValue ReadValue(sqlite3_stmt* statement, int column) {
  StoredValue value;
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
      value.kind = StoredValue::Kind::Integer;
      value.integer = sqlite3_column_int64(statement, column);
      break;
    case SQLITE_FLOAT:
      value.kind = StoredValue::Kind::Real;
      value.real = sqlite3_column_double(statement, column);
      break;
    case SQLITE_TEXT:
      value.kind = StoredValue::Kind::Text;
      value.bytes = ColumnText(statement, column);
      break;
    case SQLITE_BLOB:
      value.kind = StoredValue::Kind::Blob;
      value.bytes = ColumnText(statement, column);
      break;
    default:
      break;
  }
  return value;
}

int BindValue(sqlite3_stmt* statement, int index, const StoredValue& value) {
  switch (value.kind) {
    case StoredValue::Kind::Integer:
      return sqlite3_bind_int64(statement, index, value.integer);
    case StoredValue::Kind::Real:
      return sqlite3_bind_double(statement, index, value.real);
    case StoredValue::Kind::Text:
      return BindText(statement, index, value.bytes);
    case StoredValue::Kind::Blob:
      return sqlite3_bind_blob(statement, index, value.bytes.data(), static_cast<int>(value.bytes.size()),
                               SQLITE_STATIC);
    case StoredValue::Kind::Null:
      break;
  }
  return sqlite3_bind_null(statement, index);
}

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // An empty view may carry no pointer, and SQLite binds a null pointer as NULL, not as "".
  return sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                           SQLITE_STATIC);
}

int ReadAllRows(sqlite3* db, StoredValues& values) {
  Statement rows(db, "SELECT k, v FROM kv");
  if (!rows.handle) return sqlite3_errcode(db);
  int rc;
  while ((rc = sqlite3_step(rows.handle)) == SQLITE_ROW)
    values.insert_or_assign(ColumnText(rows.handle, 0), ReadValue(rows.handle, 1));
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

SalvageReport SalvageRows(sqlite3* db, StoredValues& values) {
  SalvageReport report;
  // A plain scan first: a table without an index on k can be read in no other order.
  ReadAllRows(db, values);
  KeyFinder finder(db);
  finder.ExploreAll();
  report.unreachable = finder.unreachable;
  // A key that also parts two pages is found by a seek from below, which lands in the page before
  // it, or by one from above, which lands in the page after it: either may be the damaged one.
  Statement fromBelow(db, "SELECT k, v FROM kv WHERE k >= ?1 ORDER BY k LIMIT 1");
  Statement fromAbove(db, "SELECT k, v FROM kv WHERE k <= ?1 ORDER BY k DESC LIMIT 1");
  for (const std::string& key : finder.keys) {
    if (values.contains(key)) continue;
    for (sqlite3_stmt* lookup : {fromBelow.handle, fromAbove.handle}) {
      if (!lookup) continue;
      BindText(lookup, 1, key);
      if (sqlite3_step(lookup) == SQLITE_ROW && ColumnText(lookup, 0) == key)
        values.emplace(key, ReadValue(lookup, 1));
      sqlite3_reset(lookup);
      if (values.contains(key)) break;
    }
    if (!values.contains(key)) ++report.unreadable;
  }
  report.kept = static_cast<int>(values.size());
  return report;
}

}  // namespace engine
