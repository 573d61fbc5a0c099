/*
 * Wraps SQLite's default file system in one that forwards every file call to it, but answers reads
 * with a read error, or writes with a write error or a full disk, while a failure is set. The
 * constructor copies the default file system, swaps in its own xOpen and registers the copy as the
 * new default. Each file it opens keeps the real file right behind its own header, and every file
 * method looks up that real file and calls it. The failure and the file filter live in file-scope
 * variables that fail() sets and the destructor resets, so they reach files that are already open.
 */
#include "io_fault_vfs.h"

#include <QFile>
#include <cstring>
#include <sqlite3.h>

namespace {

IoFaultVfs::Fail failing = IoFaultVfs::Fail::Nothing;
QByteArray failingFile; // empty: every file
sqlite3_vfs* real = nullptr;
sqlite3_vfs vfs;

// xOpen lays this out at the start of the block SQLite allocates for each file; base must stay
// first so that SQLite's sqlite3_file pointer can be cast to FaultFile.
struct FaultFile {
    sqlite3_file base;
    sqlite3_file* inner;
    QByteArray* name; // as SQLite opened it
};

sqlite3_file* inner(sqlite3_file* f) {
    return reinterpret_cast<FaultFile*>(f)->inner;
}

// Decided on every call, not at open. With a filter set, a file matches when its name starts with
// the filter, so "x.db" also hits "x.db-journal"; a file opened without a name never matches.
IoFaultVfs::Fail failure(sqlite3_file* f) {
    const QByteArray* name = reinterpret_cast<FaultFile*>(f)->name;
    if (!failingFile.isEmpty() && !(name && name->startsWith(failingFile))) return IoFaultVfs::Fail::Nothing;
    return failing;
}

// Frees the name copy xOpen made, then closes the real file.
int xClose(sqlite3_file* f) {
    delete reinterpret_cast<FaultFile*>(f)->name;
    return inner(f)->pMethods->xClose(inner(f));
}
int xRead(sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
    if (failure(f) == IoFaultVfs::Fail::Reads) return SQLITE_IOERR_READ;
    return inner(f)->pMethods->xRead(inner(f), b, n, o);
}
int xWrite(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
    if (failure(f) == IoFaultVfs::Fail::Writes) return SQLITE_IOERR_WRITE;
    if (failure(f) == IoFaultVfs::Fail::DiskFull) return SQLITE_FULL;
    return inner(f)->pMethods->xWrite(inner(f), b, n, o);
}
// Truncate, sync, lock and the rest pass straight through, so only reads and writes fail.
int xTruncate(sqlite3_file* f, sqlite3_int64 s) {
    return inner(f)->pMethods->xTruncate(inner(f), s);
}
int xSync(sqlite3_file* f, int flags) {
    return inner(f)->pMethods->xSync(inner(f), flags);
}
int xFileSize(sqlite3_file* f, sqlite3_int64* s) {
    return inner(f)->pMethods->xFileSize(inner(f), s);
}
int xLock(sqlite3_file* f, int l) {
    return inner(f)->pMethods->xLock(inner(f), l);
}
int xUnlock(sqlite3_file* f, int l) {
    return inner(f)->pMethods->xUnlock(inner(f), l);
}
int xCheckReservedLock(sqlite3_file* f, int* r) {
    return inner(f)->pMethods->xCheckReservedLock(inner(f), r);
}
int xFileControl(sqlite3_file* f, int op, void* a) {
    return inner(f)->pMethods->xFileControl(inner(f), op, a);
}
int xSectorSize(sqlite3_file* f) {
    return inner(f)->pMethods->xSectorSize(inner(f));
}
int xDeviceCharacteristics(sqlite3_file* f) {
    return inner(f)->pMethods->xDeviceCharacteristics(inner(f));
}

// Version 1 tells SQLite to use only the entries up to xDeviceCharacteristics, so the trailing
// null entries are never called.
const sqlite3_io_methods methods = {1,
                                    xClose,
                                    xRead,
                                    xWrite,
                                    xTruncate,
                                    xSync,
                                    xFileSize,
                                    xLock,
                                    xUnlock,
                                    xCheckReservedLock,
                                    xFileControl,
                                    xSectorSize,
                                    xDeviceCharacteristics,
                                    nullptr,
                                    nullptr,
                                    nullptr,
                                    nullptr,
                                    nullptr,
                                    nullptr};

int xOpen(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = reinterpret_cast<FaultFile*>(f);
    // The real file sits right after the header, in the extra szOsFile bytes the constructor
    // reserved.
    file->inner = reinterpret_cast<sqlite3_file*>(file + 1);
    const int rc = real->xOpen(real, name, file->inner, flags, outFlags);
    // When the real open leaves no methods, no name is kept and base gets none either, so SQLite
    // treats the file as never opened and does not call xClose.
    file->name = file->inner->pMethods ? new QByteArray(name ? name : "") : nullptr;
    file->base.pMethods = file->inner->pMethods ? &methods : nullptr;
    return rc;
}

} // namespace

IoFaultVfs::IoFaultVfs() {
    // Whatever is the default at construction becomes the file system every call is forwarded to.
    real = sqlite3_vfs_find(nullptr);
    vfs = *real;
    // Version 1 keeps SQLite from using the later-version entries copied from the real file
    // system.
    vfs.iVersion = 1;
    vfs.zName = "lk_io_fault";
    vfs.szOsFile = int(sizeof(FaultFile)) + real->szOsFile;
    vfs.xOpen = xOpen;
    // The 1 makes this the default, so connections that name no file system go through it.
    sqlite3_vfs_register(&vfs, 1);
}

// Resets the failure before unregistering, so a later instance starts out failing nothing.
IoFaultVfs::~IoFaultVfs() {
    failing = Fail::Nothing;
    failingFile.clear();
    sqlite3_vfs_unregister(&vfs);
}

void IoFaultVfs::fail(Fail what, const QString& file) {
    failing = what;
    // Stored in the local 8-bit file-name encoding so it can be compared with the names SQLite
    // passes to xOpen.
    failingFile = QFile::encodeName(file);
}
