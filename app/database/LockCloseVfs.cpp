#include "database/LockCloseVfs.h"

#include <sqlite3.h>

#include <cstring>
#include <mutex>

namespace {

sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_vfs;
sqlite3_io_methods g_methods;
// For a file whose real methods are of version 2 (no mapping) or 1 (no shared memory either).
sqlite3_io_methods g_secondMethods;
sqlite3_io_methods g_firstMethods;
// Held by every lock, unlock and close of a main database file.
std::mutex g_lockMutex;
std::once_flag g_installed;
bool g_ok = false;

struct File {
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* realOf(sqlite3_file* file)
{
    return reinterpret_cast<File*>(file)->real;
}

int fileClose(sqlite3_file* file)
{
    std::lock_guard<std::mutex> lock(g_lockMutex);
    sqlite3_file* real = realOf(file);
    return real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
}
int fileLock(sqlite3_file* file, int level)
{
    std::lock_guard<std::mutex> lock(g_lockMutex);
    return realOf(file)->pMethods->xLock(realOf(file), level);
}
int fileUnlock(sqlite3_file* file, int level)
{
    std::lock_guard<std::mutex> lock(g_lockMutex);
    return realOf(file)->pMethods->xUnlock(realOf(file), level);
}
int fileRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset)
{
    return realOf(file)->pMethods->xRead(realOf(file), buffer, amount, offset);
}
int fileWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset)
{
    return realOf(file)->pMethods->xWrite(realOf(file), buffer, amount, offset);
}
int fileTruncate(sqlite3_file* file, sqlite3_int64 size)
{
    return realOf(file)->pMethods->xTruncate(realOf(file), size);
}
int fileSync(sqlite3_file* file, int flags)
{
    return realOf(file)->pMethods->xSync(realOf(file), flags);
}
int fileSize(sqlite3_file* file, sqlite3_int64* size)
{
    return realOf(file)->pMethods->xFileSize(realOf(file), size);
}
int fileCheckReservedLock(sqlite3_file* file, int* out)
{
    return realOf(file)->pMethods->xCheckReservedLock(realOf(file), out);
}
int fileControl(sqlite3_file* file, int operation, void* argument)
{
    return realOf(file)->pMethods->xFileControl(realOf(file), operation, argument);
}
int fileSectorSize(sqlite3_file* file)
{
    return realOf(file)->pMethods->xSectorSize(realOf(file));
}
int fileDeviceCharacteristics(sqlite3_file* file)
{
    return realOf(file)->pMethods->xDeviceCharacteristics(realOf(file));
}
int fileShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out)
{
    return realOf(file)->pMethods->xShmMap(realOf(file), region, size, extend, out);
}
int fileShmLock(sqlite3_file* file, int offset, int n, int flags)
{
    return realOf(file)->pMethods->xShmLock(realOf(file), offset, n, flags);
}
void fileShmBarrier(sqlite3_file* file)
{
    realOf(file)->pMethods->xShmBarrier(realOf(file));
}
int fileShmUnmap(sqlite3_file* file, int deleting)
{
    return realOf(file)->pMethods->xShmUnmap(realOf(file), deleting);
}
int fileFetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out)
{
    return realOf(file)->pMethods->xFetch(realOf(file), offset, amount, out);
}
int fileUnfetch(sqlite3_file* file, sqlite3_int64 offset, void* page)
{
    return realOf(file)->pMethods->xUnfetch(realOf(file), offset, page);
}

int vfsOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    // Only a main database file takes locks. The journals, logs and temporary files are the real layer's alone: the
    // close of one drops no lock, and may take its time (the last close of a large deleted temporary file, such as a
    // VACUUM's, frees its blocks), which no other file's lock waits for.
    if ((flags & SQLITE_OPEN_MAIN_DB) == 0)
        return g_real->xOpen(g_real, name, file, flags, outFlags);
    File* own = reinterpret_cast<File*>(file);
    own->real = reinterpret_cast<sqlite3_file*>(own + 1);
    const int rc = g_real->xOpen(g_real, name, own->real, flags, outFlags);
    // A file the real layer did not open has no methods: SQLite then closes nothing.
    const sqlite3_io_methods* real = own->real->pMethods;
    own->base.pMethods = !real                 ? nullptr
                         : real->iVersion >= 3 ? &g_methods
                         : real->iVersion == 2 ? &g_secondMethods
                                               : &g_firstMethods;
    return rc;
}

void installOnce()
{
    sqlite3_initialize();
    g_real = sqlite3_vfs_find(nullptr);
    if (g_real == nullptr)
        return;
    std::memset(&g_methods, 0, sizeof g_methods);
    g_methods.iVersion = 3;
    g_methods.xClose = fileClose;
    g_methods.xRead = fileRead;
    g_methods.xWrite = fileWrite;
    g_methods.xTruncate = fileTruncate;
    g_methods.xSync = fileSync;
    g_methods.xFileSize = fileSize;
    g_methods.xLock = fileLock;
    g_methods.xUnlock = fileUnlock;
    g_methods.xCheckReservedLock = fileCheckReservedLock;
    g_methods.xFileControl = fileControl;
    g_methods.xSectorSize = fileSectorSize;
    g_methods.xDeviceCharacteristics = fileDeviceCharacteristics;
    g_methods.xShmMap = fileShmMap;
    g_methods.xShmLock = fileShmLock;
    g_methods.xShmBarrier = fileShmBarrier;
    g_methods.xShmUnmap = fileShmUnmap;
    g_methods.xFetch = fileFetch;
    g_methods.xUnfetch = fileUnfetch;
    g_secondMethods = g_methods;
    g_secondMethods.iVersion = 2;
    g_firstMethods = g_methods;
    g_firstMethods.iVersion = 1;
    g_firstMethods.xShmMap = nullptr;
    g_firstMethods.xShmLock = nullptr;
    g_firstMethods.xShmBarrier = nullptr;
    g_firstMethods.xShmUnmap = nullptr;
    g_firstMethods.xFetch = nullptr;
    g_firstMethods.xUnfetch = nullptr;
    // The real layer's own functions for the rest: they read nothing of the layer they are handed (the real one's
    // opening reads its own, and is handed it).
    g_vfs = *g_real;
    g_vfs.pNext = nullptr;
    g_vfs.szOsFile = static_cast<int>(sizeof(File)) + g_real->szOsFile;
    g_vfs.zName = "kelvo-lock-close";
    g_vfs.xOpen = vfsOpen;
    g_ok = sqlite3_vfs_register(&g_vfs, 1) == SQLITE_OK;
}

} // namespace

bool LockCloseVfs::install()
{
    std::call_once(g_installed, installOnce);
    return g_ok;
}
