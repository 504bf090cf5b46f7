#pragma once
#include <sqlite3.h>

#include <cstdint>
#include <limits>

namespace engine::testing {

/// SQLite's files on a disk of limited free space, for as long as this object lives (it is the
/// default VFS meanwhile; stores opened before it are not affected). As on a real full disk, a write
/// that would grow a file beyond the free space fails with SQLITE_FULL, while rewriting bytes a
/// file already has always succeeds; shrinking or deleting a file gives its space back. One at a
/// time.
class SmallDisk {
 public:
  static constexpr std::int64_t kUnlimited = std::numeric_limits<std::int64_t>::max() / 2;

  explicit SmallDisk(std::int64_t freeBytes = kUnlimited);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  /// Bytes that files may still grow by.
  static std::int64_t freeBytes();
  static void SetFreeBytes(std::int64_t bytes);

 private:
  sqlite3_vfs vfs_{};
};

}  // namespace engine::testing
