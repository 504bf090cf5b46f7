/*
 * Puts a SQLite VFS in front of the default one and charges file growth to one shared counter.
 * Open pairs our file with the real one and installs kMethods, whose functions pass calls on to
 * the real file; Write and Truncate also adjust the counter, as Delete does by name. The counter
 * and the real VFS are globals because the file callbacks receive no SmallDisk, so the constructor
 * sets both before it registers the VFS.
 */
#include "engine/store/SmallDisk.h"

#include <sys/stat.h>

namespace engine::testing {

namespace {

// kUnlimited is half the largest value, which leaves room for the sizes that Truncate and Delete
// add back.
std::int64_t freeSpace = SmallDisk::kUnlimited;
sqlite3_vfs* realVfs = nullptr;

/// Our file, with the real VFS's file right behind it.
struct File {
  // Must stay first: SQLite passes a pointer to this member, and Real casts it back to File.
  sqlite3_file base;
  sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) {
  return reinterpret_cast<File*>(file)->real;
}

int Close(sqlite3_file* f) {
  return Real(f)->pMethods->xClose(Real(f));
}
int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
  return Real(f)->pMethods->xRead(Real(f), data, amount, offset);
}
int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
  sqlite3_int64 size = 0;
  if (const int rc = Real(f)->pMethods->xFileSize(Real(f), &size); rc != SQLITE_OK) return rc;
  // Only bytes past the current end count: 4096 bytes at offset 8192 of a 10000-byte file grow it
  // by 2288, while a rewrite inside the file gives zero or less.
  const sqlite3_int64 growth = offset + amount - size;
  if (growth > 0) {
    // Refused before the charge and the real write, so file and counter stay as they were.
    if (growth > freeSpace) return SQLITE_FULL;
    freeSpace -= growth;
  }
  return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  sqlite3_int64 before = 0;
  Real(f)->pMethods->xFileSize(Real(f), &before);
  if (size > before) {
    if (size - before > freeSpace) return SQLITE_FULL;
    freeSpace -= size - before;
  } else {
    freeSpace += before - size;
  }
  return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
  return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
  return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
  return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
  return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
  return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
  return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
  return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
  Real(f)->pMethods->xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
  return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
  return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
  return Real(f)->pMethods->xUnfetch(Real(f), offset, page);
}

const sqlite3_io_methods kMethods = {
    3,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  File* ours = reinterpret_cast<File*>(file);
  // The real file starts right after ours, in the extra szOsFile bytes the constructor asks SQLite
  // for.
  ours->real = reinterpret_cast<sqlite3_file*>(ours + 1);
  const int rc = realVfs->xOpen(realVfs, name, ours->real, flags, outFlags);
  // A null table tells SQLite that no file is open here, so it makes no calls through Real.
  ours->base.pMethods = rc == SQLITE_OK && ours->real->pMethods ? &kMethods : nullptr;
  return rc;
}

int Delete(sqlite3_vfs*, const char* name, int syncDirectory) {
  // The size has to be read first, since the name is gone after the delete.
  struct stat info {};
  const bool known = stat(name, &info) == 0;
  const int rc = realVfs->xDelete(realVfs, name, syncDirectory);
  if (rc == SQLITE_OK && known) freeSpace += info.st_size;
  return rc;
}

}  // namespace

SmallDisk::SmallDisk(std::int64_t freeBytes) {
  // Looked up before ours becomes the default, or the wrappers would end up calling themselves.
  realVfs = sqlite3_vfs_find(nullptr);
  freeSpace = freeBytes;
  vfs_ = *realVfs;
  vfs_.zName = "small-disk";
  vfs_.szOsFile = static_cast<int>(sizeof(File)) + realVfs->szOsFile;
  vfs_.pNext = nullptr;
  vfs_.xOpen = Open;
  vfs_.xDelete = Delete;
  sqlite3_vfs_register(&vfs_, 1);
}

SmallDisk::~SmallDisk() {
  // SQLite holds a pointer to vfs_, so it must be unregistered before the member goes away.
  sqlite3_vfs_unregister(&vfs_);
  sqlite3_vfs_register(realVfs, 1);
}

std::int64_t SmallDisk::freeBytes() {
  return freeSpace;
}

void SmallDisk::SetFreeBytes(std::int64_t bytes) {
  freeSpace = bytes;
}

}  // namespace engine::testing
