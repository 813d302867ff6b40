/*
 * Lays a file layer over SQLite's default one, to count written bytes and to make a simulated full
 * or unreadable disk look like ordinary SQLite errors. Open lets the default layer open its file
 * directly behind ours, then installs the method table through which SQLite's later calls come.
 * Most of these are forwarded unchanged; writing and the mapping of shared memory first ask
 * whether the disk is full. The layer stays registered for the whole process, while faults and
 * counts belong to a run.
 */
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
  // Has to stay first: SQLite knows the block only by a pointer to this member, which is cast back
  // to File.
  sqlite3_file base;
  // A bare pointer, because SQLite provides raw memory and runs no constructor or destructor. Open
  // makes the string and Close deletes it.
  std::string* path;
  // With 8-byte pointers File takes 16 bytes, so SQLite's own file begins at byte 16 of the block.
  sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File& Of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
sqlite3_file* Real(sqlite3_file* file) { return Of(file).Real(); }

/// A method of ours that hands the call to the same method of SQLite's own file behind ours.
template <auto Method>
struct ForwardFile;
template <typename Result, typename... Arguments, Result (*sqlite3_io_methods::*Method)(sqlite3_file*, Arguments...)>
struct ForwardFile<Method> {
  static Result Call(sqlite3_file* file, Arguments... arguments) {
    // The real file must be passed on, not ours, since SQLite's methods cast the pointer to their
    // own structure.
    return (Real(file)->pMethods->*Method)(Real(file), arguments...);
  }
};

int Close(sqlite3_file* file) {
  const int result = Real(file)->pMethods ? Real(file)->pMethods->xClose(Real(file)) : SQLITE_OK;
  // Freed whatever the close returned, since SQLite does not close the same file a second time.
  delete Of(file).path;
  return result;
}
int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
  if (DiskIsFull()) {
    // Rewriting a block that the file already has needs no room; growing it does.
    sqlite3_int64 size = 0;
    // In a file of 8192 bytes, 4096 bytes at offset 4096 end at 8192 and pass; at offset 8192 they
    // would end at 12288 and are refused. A size that cannot be read refuses the write as well.
    if (Real(file)->pMethods->xFileSize(Real(file), &size) != SQLITE_OK || offset + amount > size) return SQLITE_FULL;
  }
  // Counted before the write, so an attempt that then fails is included; one refused for a full
  // disk is not.
  PerRun<StorageStats>().bytesWritten += static_cast<uint64_t>(amount);
  return Real(file)->pMethods->xWrite(Real(file), buffer, amount, offset);
}
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
  if (extend && DiskIsFull()) {
    // The shared-memory file beside the database has to be given its blocks first.
    struct stat status{};
    const std::string shm = *Of(file).path + "-shm";
    // Regions count from 0, so region 1 of 32768 bytes needs a file of 65536. The cast comes
    // before the product to keep it from overflowing an int. A missing file counts as too short.
    if (::stat(shm.c_str(), &status) != 0 || status.st_size < static_cast<off_t>(region + 1) * size) {
      return SQLITE_IOERR_SHMSIZE;
    }
  }
  return Real(file)->pMethods->xShmMap(Real(file), region, size, extend, memory);
}

// The entries must follow the order of SQLite's structure, and version 3 promises all of them up
// to xUnfetch. The forwarders call the real method without a null check, so the default layer's
// files have to provide each one.
const sqlite3_io_methods kMethods = {3,
                                     Close,
                                     ForwardFile<&sqlite3_io_methods::xRead>::Call,
                                     Write,
                                     ForwardFile<&sqlite3_io_methods::xTruncate>::Call,
                                     ForwardFile<&sqlite3_io_methods::xSync>::Call,
                                     ForwardFile<&sqlite3_io_methods::xFileSize>::Call,
                                     ForwardFile<&sqlite3_io_methods::xLock>::Call,
                                     ForwardFile<&sqlite3_io_methods::xUnlock>::Call,
                                     ForwardFile<&sqlite3_io_methods::xCheckReservedLock>::Call,
                                     ForwardFile<&sqlite3_io_methods::xFileControl>::Call,
                                     ForwardFile<&sqlite3_io_methods::xSectorSize>::Call,
                                     ForwardFile<&sqlite3_io_methods::xDeviceCharacteristics>::Call,
                                     ShmMap,
                                     ForwardFile<&sqlite3_io_methods::xShmLock>::Call,
                                     ForwardFile<&sqlite3_io_methods::xShmBarrier>::Call,
                                     ForwardFile<&sqlite3_io_methods::xShmUnmap>::Call,
                                     ForwardFile<&sqlite3_io_methods::xFetch>::Call,
                                     ForwardFile<&sqlite3_io_methods::xUnfetch>::Call};

sqlite3_vfs* Default() { return sqlite3_vfs_find(nullptr); }

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  File& ours = Of(file);
  // SQLite calls xClose after a failed open if this is set, so it stays null until the open has
  // succeeded.
  ours.base.pMethods = nullptr;
  ours.path = nullptr;
  struct stat status{};
  // Only a file that does not exist yet is refused; an existing one opens even on a full disk.
  if (name && (flags & SQLITE_OPEN_CREATE) && DiskIsFull() && ::stat(name, &status) != 0) return SQLITE_CANTOPEN;
  if (name && IsMadeUnreadable(name)) return SQLITE_CANTOPEN;
  const int result = Default()->xOpen(Default(), name, ours.Real(), flags, outFlags);
  if (result != SQLITE_OK) return result;
  ours.path = new std::string(name ? name : "");
  ours.base.pMethods = &kMethods;
  return SQLITE_OK;
}

/// A method of ours that hands the call to the same method of the default file system.
template <auto Method>
struct Forward;
template <typename Result, typename... Arguments, Result (*sqlite3_vfs::*Method)(sqlite3_vfs*, Arguments...)>
struct Forward<Method> {
  static Result Call(sqlite3_vfs*, Arguments... arguments) { return (Default()->*Method)(Default(), arguments...); }
};

sqlite3_vfs* Register() {
  // SQLite keeps the pointer it is given, so the structure has to be static.
  static sqlite3_vfs vfs = [] {
    sqlite3_vfs made{};
    made.iVersion = 2;
    // SQLite allocates this many bytes for each open file, so both our part and the default
    // layer's must fit.
    made.szOsFile = static_cast<int>(sizeof(File)) + Default()->szOsFile;
    made.mxPathname = Default()->mxPathname;
    made.zName = "quazrig-storage";
    made.xOpen = Open;
    made.xDelete = Forward<&sqlite3_vfs::xDelete>::Call;
    made.xAccess = Forward<&sqlite3_vfs::xAccess>::Call;
    made.xFullPathname = Forward<&sqlite3_vfs::xFullPathname>::Call;
    made.xDlOpen = Forward<&sqlite3_vfs::xDlOpen>::Call;
    made.xDlError = Forward<&sqlite3_vfs::xDlError>::Call;
    made.xDlSym = Forward<&sqlite3_vfs::xDlSym>::Call;
    made.xDlClose = Forward<&sqlite3_vfs::xDlClose>::Call;
    made.xRandomness = Forward<&sqlite3_vfs::xRandomness>::Call;
    made.xSleep = Forward<&sqlite3_vfs::xSleep>::Call;
    made.xCurrentTime = Forward<&sqlite3_vfs::xCurrentTime>::Call;
    made.xGetLastError = Forward<&sqlite3_vfs::xGetLastError>::Call;
    made.xCurrentTimeInt64 = Forward<&sqlite3_vfs::xCurrentTimeInt64>::Call;
    return made;
  }();
  // The 0 keeps this layer from becoming the default. Otherwise Default() would find this very
  // layer, and each forwarded call would call itself without end.
  sqlite3_vfs_register(&vfs, 0);
  return &vfs;
}

}  // namespace

const char* StorageVfs() {
  static const sqlite3_vfs* const registered = Register();
  return registered->zName;
}

}  // namespace engine
