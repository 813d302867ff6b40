#include "engine/storage/sqlite_vfs.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <string>

#include "engine/core/run_state.h"
#include "engine/storage/disk.h"

namespace engine {
namespace {

bool DiskIsFull() {
  const auto* faults = PerRunIfMade<DiskFaults>();
  return faults && faults->full;
}

/// Our file, with SQLite's own right behind it in the same block.
struct File {
  sqlite3_file base;
  std::string* path;
  sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File& Of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
sqlite3_file* Real(sqlite3_file* file) { return Of(file).Real(); }

int Close(sqlite3_file* file) {
  const int result = Real(file)->pMethods ? Real(file)->pMethods->xClose(Real(file)) : SQLITE_OK;
  delete Of(file).path;
  return result;
}
int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
  return Real(file)->pMethods->xRead(Real(file), buffer, amount, offset);
}
int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
  if (DiskIsFull()) {
    // Rewriting a block that the file already has needs no room; growing it does.
    sqlite3_int64 size = 0;
    if (Real(file)->pMethods->xFileSize(Real(file), &size) != SQLITE_OK || offset + amount > size) return SQLITE_FULL;
  }
  PerRun<StorageStats>().bytesWritten += static_cast<uint64_t>(amount);
  return Real(file)->pMethods->xWrite(Real(file), buffer, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) { return Real(file)->pMethods->xTruncate(Real(file), size); }
int Sync(sqlite3_file* file, int flags) { return Real(file)->pMethods->xSync(Real(file), flags); }
int FileSize(sqlite3_file* file, sqlite3_int64* size) { return Real(file)->pMethods->xFileSize(Real(file), size); }
int Lock(sqlite3_file* file, int level) { return Real(file)->pMethods->xLock(Real(file), level); }
int Unlock(sqlite3_file* file, int level) { return Real(file)->pMethods->xUnlock(Real(file), level); }
int CheckReservedLock(sqlite3_file* file, int* out) {
  return Real(file)->pMethods->xCheckReservedLock(Real(file), out);
}
int FileControl(sqlite3_file* file, int op, void* argument) {
  return Real(file)->pMethods->xFileControl(Real(file), op, argument);
}
int SectorSize(sqlite3_file* file) { return Real(file)->pMethods->xSectorSize(Real(file)); }
int DeviceCharacteristics(sqlite3_file* file) { return Real(file)->pMethods->xDeviceCharacteristics(Real(file)); }
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
  if (extend && DiskIsFull()) {
    // The shared-memory file beside the database has to be given its blocks first.
    struct stat status{};
    const std::string shm = *Of(file).path + "-shm";
    if (::stat(shm.c_str(), &status) != 0 || status.st_size < static_cast<off_t>(region + 1) * size) {
      return SQLITE_IOERR_SHMSIZE;
    }
  }
  return Real(file)->pMethods->xShmMap(Real(file), region, size, extend, memory);
}
int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
  return Real(file)->pMethods->xShmLock(Real(file), offset, count, flags);
}
void ShmBarrier(sqlite3_file* file) { Real(file)->pMethods->xShmBarrier(Real(file)); }
int ShmUnmap(sqlite3_file* file, int deleteFlag) { return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag); }
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pages) {
  return Real(file)->pMethods->xFetch(Real(file), offset, amount, pages);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
  return Real(file)->pMethods->xUnfetch(Real(file), offset, page);
}

const sqlite3_io_methods kMethods = {3,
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
                                     Unfetch};

sqlite3_vfs* Default() { return sqlite3_vfs_find(nullptr); }

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  File& ours = Of(file);
  ours.base.pMethods = nullptr;
  ours.path = nullptr;
  struct stat status{};
  if (name && (flags & SQLITE_OPEN_CREATE) && DiskIsFull() && ::stat(name, &status) != 0) return SQLITE_CANTOPEN;
  if (name && IsMadeUnreadable(name)) return SQLITE_CANTOPEN;
  const int result = Default()->xOpen(Default(), name, ours.Real(), flags, outFlags);
  if (result != SQLITE_OK) return result;
  ours.path = new std::string(name ? name : "");
  ours.base.pMethods = &kMethods;
  return SQLITE_OK;
}

int Delete(sqlite3_vfs*, const char* name, int syncDirectory) {
  return Default()->xDelete(Default(), name, syncDirectory);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
  return Default()->xAccess(Default(), name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  return Default()->xFullPathname(Default(), name, size, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) { return Default()->xDlOpen(Default(), name); }
void DlError(sqlite3_vfs*, int size, char* out) { Default()->xDlError(Default(), size, out); }
void (*DlSym(sqlite3_vfs*, void* library, const char* symbol))(void) {
  return Default()->xDlSym(Default(), library, symbol);
}
void DlClose(sqlite3_vfs*, void* library) { Default()->xDlClose(Default(), library); }
int Randomness(sqlite3_vfs*, int size, char* out) { return Default()->xRandomness(Default(), size, out); }
int Sleep(sqlite3_vfs*, int microseconds) { return Default()->xSleep(Default(), microseconds); }
int CurrentTime(sqlite3_vfs*, double* now) { return Default()->xCurrentTime(Default(), now); }
int GetLastError(sqlite3_vfs*, int size, char* out) { return Default()->xGetLastError(Default(), size, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* now) { return Default()->xCurrentTimeInt64(Default(), now); }

sqlite3_vfs* Register() {
  static sqlite3_vfs vfs = [] {
    sqlite3_vfs made{};
    made.iVersion = 2;
    made.szOsFile = static_cast<int>(sizeof(File)) + Default()->szOsFile;
    made.mxPathname = Default()->mxPathname;
    made.zName = "quazrig-storage";
    made.xOpen = Open;
    made.xDelete = Delete;
    made.xAccess = Access;
    made.xFullPathname = FullPathname;
    made.xDlOpen = DlOpen;
    made.xDlError = DlError;
    made.xDlSym = DlSym;
    made.xDlClose = DlClose;
    made.xRandomness = Randomness;
    made.xSleep = Sleep;
    made.xCurrentTime = CurrentTime;
    made.xGetLastError = GetLastError;
    made.xCurrentTimeInt64 = CurrentTimeInt64;
    return made;
  }();
  sqlite3_vfs_register(&vfs, 0);
  return &vfs;
}

}  // namespace

const char* StorageVfs() {
  static const sqlite3_vfs* const registered = Register();
  return registered->zName;
}

}  // namespace engine
