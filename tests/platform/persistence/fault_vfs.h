#pragma once
// SQLite's own file layer with faults switched on at will: a disk that is full
// (writes and growth fail with ENOSPC) and a folder that refuses writes (nothing
// new can be made, files open for reading only, as the unix layer does on EROFS).
// Root writes into a 0555 folder, so tests inject these instead of relying on
// permissions.
#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace fault_vfs {

struct Faults {
  bool full = false;
  bool read_only = false;
  // Bytes the files may still grow by, as on a nearly full disk; negative: no limit.
  // Growth takes from it, truncation gives back.
  long long room = -1;
};

inline Faults& faults() {
  static Faults f;
  return f;
}

inline int& last_errno() {
  static int e = 0;
  return e;
}

inline sqlite3_vfs*& real() {
  static sqlite3_vfs* v = nullptr;
  return v;
}

struct File {
  sqlite3_file base;
  sqlite3_file* inner;  // the real file, allocated right after this struct
};

inline sqlite3_file* inner(sqlite3_file* f) { return reinterpret_cast<File*>(f)->inner; }

inline int refuse(int rc, int err) {
  last_errno() = err;
  return rc;
}

inline int xClose(sqlite3_file* f) { return inner(f)->pMethods->xClose(inner(f)); }
inline int xRead(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return inner(f)->pMethods->xRead(inner(f), b, n, o); }
inline sqlite3_int64 size_of(sqlite3_file* f) {
  sqlite3_int64 size = 0;
  inner(f)->pMethods->xFileSize(inner(f), &size);
  return size;
}
inline int xWrite(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
  if (faults().full) return refuse(SQLITE_FULL, ENOSPC);
  const sqlite3_int64 growth = faults().room < 0 ? 0 : o + n - size_of(f);
  if (growth > faults().room && faults().room >= 0) return refuse(SQLITE_FULL, ENOSPC);
  const int rc = inner(f)->pMethods->xWrite(inner(f), b, n, o);
  if (rc == SQLITE_OK && growth > 0) faults().room -= growth;
  return rc;
}
inline int xTruncate(sqlite3_file* f, sqlite3_int64 size) {
  const sqlite3_int64 before = size_of(f);
  const int rc = inner(f)->pMethods->xTruncate(inner(f), size);
  if (rc == SQLITE_OK && faults().room >= 0 && size < before) faults().room += before - size;
  return rc;
}
inline int xSync(sqlite3_file* f, int flags) { return inner(f)->pMethods->xSync(inner(f), flags); }
inline int xFileSize(sqlite3_file* f, sqlite3_int64* size) { return inner(f)->pMethods->xFileSize(inner(f), size); }
inline int xLock(sqlite3_file* f, int l) { return inner(f)->pMethods->xLock(inner(f), l); }
inline int xUnlock(sqlite3_file* f, int l) { return inner(f)->pMethods->xUnlock(inner(f), l); }
inline int xCheckReservedLock(sqlite3_file* f, int* out) { return inner(f)->pMethods->xCheckReservedLock(inner(f), out); }
inline int xFileControl(sqlite3_file* f, int op, void* arg) { return inner(f)->pMethods->xFileControl(inner(f), op, arg); }
inline int xSectorSize(sqlite3_file* f) { return inner(f)->pMethods->xSectorSize(inner(f)); }
inline int xDeviceCharacteristics(sqlite3_file* f) { return inner(f)->pMethods->xDeviceCharacteristics(inner(f)); }
inline int xShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  // Growing the index writes into it; a folder that refuses writes cannot make it.
  if (faults().read_only) return refuse(SQLITE_CANTOPEN, EROFS);
  if (faults().full && extend) return refuse(SQLITE_IOERR_SHMSIZE, ENOSPC);
  return inner(f)->pMethods->xShmMap(inner(f), region, size, extend, out);
}
inline int xShmLock(sqlite3_file* f, int o, int n, int flags) { return inner(f)->pMethods->xShmLock(inner(f), o, n, flags); }
inline void xShmBarrier(sqlite3_file* f) { inner(f)->pMethods->xShmBarrier(inner(f)); }
inline int xShmUnmap(sqlite3_file* f, int del) { return inner(f)->pMethods->xShmUnmap(inner(f), del); }
inline int xFetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return inner(f)->pMethods->xFetch(inner(f), o, n, p); }
inline int xUnfetch(sqlite3_file* f, sqlite3_int64 o, void* p) { return inner(f)->pMethods->xUnfetch(inner(f), o, p); }

inline const sqlite3_io_methods kMethods = {
    3,        xClose,     xRead,   xWrite,     xTruncate, xSync,   xFileSize,
    xLock,    xUnlock,    xCheckReservedLock,  xFileControl, xSectorSize, xDeviceCharacteristics,
    xShmMap,  xShmLock,   xShmBarrier,         xShmUnmap, xFetch,  xUnfetch};

inline int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* out_flags) {
  File* file = reinterpret_cast<File*>(f);
  file->inner = reinterpret_cast<sqlite3_file*>(file + 1);
  file->base.pMethods = nullptr;
  if (faults().read_only && (flags & SQLITE_OPEN_READWRITE)) {
    struct stat st;
    const bool exists = name && ::stat(name, &st) == 0;
    if (!(flags & SQLITE_OPEN_MAIN_DB) || !exists) return refuse(SQLITE_CANTOPEN, EROFS);
    flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
  }
  const int rc = real()->xOpen(real(), name, file->inner, flags, out_flags);
  if (rc != SQLITE_OK) return rc;
  file->base.pMethods = &kMethods;
  return SQLITE_OK;
}

inline int xDelete(sqlite3_vfs*, const char* name, int sync) {
  if (faults().read_only) return refuse(SQLITE_IOERR_DELETE, EROFS);
  struct stat st;
  const bool sized = faults().room >= 0 && ::stat(name, &st) == 0;
  const int rc = real()->xDelete(real(), name, sync);
  if (rc == SQLITE_OK && sized) faults().room += st.st_size;
  return rc;
}

inline int xGetLastError(sqlite3_vfs*, int, char*) { return last_errno(); }

// Registers the layer once, under "faulty", and returns its name.
inline const char* install() {
  static sqlite3_vfs vfs = [] {
    real() = sqlite3_vfs_find(nullptr);
    sqlite3_vfs v = *real();
    v.szOsFile = int(sizeof(File)) + real()->szOsFile;
    v.zName = "faulty";
    v.xOpen = xOpen;
    v.xDelete = xDelete;
    v.xGetLastError = xGetLastError;
    return v;
  }();
  static const int registered = sqlite3_vfs_register(&vfs, 0);
  (void)registered;
  return "faulty";
}

}  // namespace fault_vfs
