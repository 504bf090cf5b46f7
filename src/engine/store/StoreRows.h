#pragma once
#include <string_view>

#include "engine/store/StoredValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// Reads column `column` of the current row of `statement`.
StoredValue ReadValue(sqlite3_stmt* statement, int column);
/// Binds `value` to parameter `index`; both must stay unchanged until the statement is reset.
int BindValue(sqlite3_stmt* statement, int index, const StoredValue& value);
int BindText(sqlite3_stmt* statement, int index, std::string_view text);

/// Reads every row of the table kv (columns k and v) into `values`. SQLITE_OK, or the error that
/// stopped the scan; the rows read before it stay in `values`.
int ReadAllRows(sqlite3* db, StoredValues& values);

/// What could be read of a damaged table kv.
struct SalvageReport {
  int kept = 0;
  /// Keys that were found but whose values could not be read.
  int unreadable = 0;
  /// Some stretch of the table could not be reached at all, so rows may be missing uncounted.
  bool unreachable = false;
};

/// Reads, row by row, every key and value of a damaged table kv that can still be read: a scan
/// from each end of the key order, then probes between the points where damage stopped them, then
/// each value on its own, so that one damaged page costs only the rows it holds.
SalvageReport SalvageRows(sqlite3* db, StoredValues& values);

}  // namespace engine
