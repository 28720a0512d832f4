/*
 * Puts a VFS of its own in front of SQLite's default one, so that the process can be killed,
 * traced or watched just before chosen file operations. Once install() has made it the default,
 * databases opened without naming a VFS get File handles, whose methods pass each call on to the
 * real file. Database writes, truncates, syncs and deletes go through step() first, which tells
 * the watcher, numbers and traces the step, and may kill the process before the operation is done.
 * A connection opened before the install keeps the VFS it was opened with, so the install must
 * come first.
 */
#include "KillPointVfs.h"

#include <sqlite3.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <unistd.h>

namespace killpoint {
namespace {

enum Kind { KIND_OTHER, KIND_DB, KIND_JOURNAL, KIND_SUPER };

const char* kindName(Kind kind)
{
    switch (kind) {
    case KIND_DB:
        return "db";
    case KIND_JOURNAL:
        return "journal";
    case KIND_SUPER:
        return "super";
    default:
        return "other";
    }
}

// Null until install() has looked up the VFS that was the default before; the functions below
// forward to it.
sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_vfs;
// Numbered across all connections and threads, from 1 on; a g_killAt of 0 therefore matches no
// step.
std::atomic<long> g_steps{0};
long g_killAt = 0;
std::string g_tracePath;
std::mutex g_traceMutex;
// A sort of step in KELVO_KILL_AT_NTH: the operation, the kind, the end of the file's name, and the number of the
// step of that sort to die at (0: none), counted in seen.
struct Sort {
    std::string operation;
    std::string kind;
    std::string fileEnd;
    long number = 0;
    std::atomic<long> seen{0};
};
Sort g_nth;
// Its second sort, counted from the step of the first (then taken, not died at) on.
Sort g_then;
// Guards g_watch and g_watchReads, which may be replaced while another thread is in a file
// operation.
std::mutex g_watchMutex;
std::function<void(const char*, const char*)> g_watch;
std::function<void(const char*, int)> g_watchReads;

// The callback is copied under the lock and called outside it, so it may itself use a database or
// call watch() without a deadlock. A callback just replaced can thus still be running in another
// thread.
void watched(const char* operation, const char* name)
{
    std::function<void(const char*, const char*)> before;
    {
        std::lock_guard<std::mutex> lock(g_watchMutex);
        before = g_watch;
    }
    if (before)
        before(operation, name ? name : "");
}

// Whether the name ends so; a "?" of the end stands for any one character (the random part of a temporary file's
// name, another in each run).
bool endsWith(const char* name, const std::string& end)
{
    const size_t length = name ? std::strlen(name) : 0;
    if (length < end.size())
        return false;
    const char* tail = name + length - end.size();
    for (size_t i = 0; i < end.size(); ++i)
        if (end[i] != '?' && end[i] != tail[i])
            return false;
    return true;
}

// The kind is compared by the word the trace prints, so the words of a trace line can be used in
// KELVO_KILL_AT_NTH as they stand.
bool isOf(const Sort& sort, const char* operation, Kind kind, const char* name)
{
    return sort.operation == operation && sort.kind == kindName(kind) && endsWith(name, sort.fileEnd);
}

// Counts the step, traces it, and dies when it is the one to die at.
void step(const char* operation, Kind kind, const char* name)
{
    if (kind == KIND_OTHER)
        return;
    watched(operation, name);
    const long n = ++g_steps;
    if (!g_tracePath.empty()) {
        // The file is opened and closed for each step: a line left in a stdio buffer would be lost
        // with the SIGKILL below, and the step died at must be in the trace.
        std::lock_guard<std::mutex> lock(g_traceMutex);
        if (FILE* trace = std::fopen(g_tracePath.c_str(), "a")) {
            std::fprintf(trace, "%ld %s %s %s\n", n, operation, kindName(kind), name ? name : "");
            std::fclose(trace);
        }
    }
    // SIGKILL cannot be caught: no destructor, rollback or close runs, and the caller has not yet
    // forwarded the operation.
    if (n == g_killAt)
        ::kill(::getpid(), SIGKILL);
    // The second sort is looked at before the first is counted, so one step never counts for both.
    // With "sync db .db 1 sync db .db 1", the first sync only brings g_nth.seen to 1; the second
    // finds it reached, brings g_then.seen to 1 and dies.
    if (g_then.number > 0 && g_nth.seen >= g_nth.number && isOf(g_then, operation, kind, name)
        && ++g_then.seen == g_then.number)
        ::kill(::getpid(), SIGKILL);
    if (g_nth.number > 0 && isOf(g_nth, operation, kind, name) && ++g_nth.seen == g_nth.number && g_then.number == 0)
        ::kill(::getpid(), SIGKILL);
}

// SQLite allocates this block and knows it as a sqlite3_file, so base must stay the first member.
// No constructor runs on it, hence the name is a pointer, owned from vfsOpen() to fileClose().
struct File {
    sqlite3_file base;
    sqlite3_file* real;
    Kind kind;
    std::string* name;
};

sqlite3_file* realOf(sqlite3_file* file)
{
    return reinterpret_cast<File*>(file)->real;
}

int fileClose(sqlite3_file* file)
{
    File* own = reinterpret_cast<File*>(file);
    const int rc = own->real->pMethods ? own->real->pMethods->xClose(own->real) : SQLITE_OK;
    delete own->name;
    own->name = nullptr;
    return rc;
}
int fileRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset)
{
    const File* own = reinterpret_cast<File*>(file);
    // Reads change nothing on the disk, so they are reported to their own watcher but neither
    // numbered nor traced.
    if (own->kind == KIND_DB) {
        std::function<void(const char*, int)> before;
        {
            std::lock_guard<std::mutex> lock(g_watchMutex);
            before = g_watchReads;
        }
        if (before)
            before(own->name->c_str(), amount);
    }
    return own->real->pMethods->xRead(own->real, buffer, amount, offset);
}
int fileWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset)
{
    const File* own = reinterpret_cast<File*>(file);
    // Journal writes reach the watcher without being counted: the step numbers move on with
    // database writes only.
    if (own->kind == KIND_DB)
        step("write", own->kind, own->name->c_str());
    else if (own->kind != KIND_OTHER)
        watched("write", own->name->c_str());
    return own->real->pMethods->xWrite(own->real, buffer, amount, offset);
}
int fileTruncate(sqlite3_file* file, sqlite3_int64 size)
{
    const File* own = reinterpret_cast<File*>(file);
    step("truncate", own->kind, own->name->c_str());
    return own->real->pMethods->xTruncate(own->real, size);
}
int fileSync(sqlite3_file* file, int flags)
{
    const File* own = reinterpret_cast<File*>(file);
    // Dying here leaves the earlier writes with the system, since only the process ends, not the
    // machine.
    step("sync", own->kind, own->name->c_str());
    return own->real->pMethods->xSync(own->real, flags);
}
int fileSize(sqlite3_file* file, sqlite3_int64* size)
{
    return realOf(file)->pMethods->xFileSize(realOf(file), size);
}
int fileLock(sqlite3_file* file, int level)
{
    return realOf(file)->pMethods->xLock(realOf(file), level);
}
int fileUnlock(sqlite3_file* file, int level)
{
    return realOf(file)->pMethods->xUnlock(realOf(file), level);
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
// kMethods announces version 3 whatever the real file has, so the shared-memory and fetch
// functions check the real version themselves and answer in its place when it is lower.
int fileShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out)
{
    sqlite3_file* real = realOf(file);
    return real->pMethods->iVersion >= 2 ? real->pMethods->xShmMap(real, region, size, extend, out)
                                         : SQLITE_IOERR_SHMMAP;
}
int fileShmLock(sqlite3_file* file, int offset, int n, int flags)
{
    sqlite3_file* real = realOf(file);
    return real->pMethods->iVersion >= 2 ? real->pMethods->xShmLock(real, offset, n, flags) : SQLITE_IOERR_SHMLOCK;
}
void fileShmBarrier(sqlite3_file* file)
{
    sqlite3_file* real = realOf(file);
    if (real->pMethods->iVersion >= 2)
        real->pMethods->xShmBarrier(real);
}
int fileShmUnmap(sqlite3_file* file, int deleteFlag)
{
    sqlite3_file* real = realOf(file);
    return real->pMethods->iVersion >= 2 ? real->pMethods->xShmUnmap(real, deleteFlag) : SQLITE_OK;
}
int fileFetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out)
{
    // A null page with SQLITE_OK tells SQLite that nothing is mapped, and it reads through
    // fileRead() instead.
    sqlite3_file* real = realOf(file);
    if (real->pMethods->iVersion >= 3)
        return real->pMethods->xFetch(real, offset, amount, out);
    *out = nullptr;
    return SQLITE_OK;
}
int fileUnfetch(sqlite3_file* file, sqlite3_int64 offset, void* page)
{
    sqlite3_file* real = realOf(file);
    return real->pMethods->iVersion >= 3 ? real->pMethods->xUnfetch(real, offset, page) : SQLITE_OK;
}

const sqlite3_io_methods kMethods = {
    3,
    fileClose,
    fileRead,
    fileWrite,
    fileTruncate,
    fileSync,
    fileSize,
    fileLock,
    fileUnlock,
    fileCheckReservedLock,
    fileControl,
    fileSectorSize,
    fileDeviceCharacteristics,
    fileShmMap,
    fileShmLock,
    fileShmBarrier,
    fileShmUnmap,
    fileFetch,
    fileUnfetch,
};

// A delete comes with a name and no open flags, so the kind is told from the name: "a.db-journal"
// is a journal, "a.db-mj" followed by more characters a super-journal, and "a.db-wal" is other, so
// its delete is no step.
Kind kindOfName(const char* name)
{
    if (name == nullptr)
        return KIND_OTHER;
    const std::string text(name);
    const std::string journal("-journal");
    if (text.size() > journal.size() && text.compare(text.size() - journal.size(), journal.size(), journal) == 0)
        return KIND_JOURNAL;
    if (text.find("-mj") != std::string::npos)
        return KIND_SUPER;
    return KIND_OTHER;
}

int vfsOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    File* own = reinterpret_cast<File*>(file);
    // The real file's own structure lies right behind File in the same block; szOsFile in
    // install() makes room for both.
    own->real = reinterpret_cast<sqlite3_file*>(own + 1);
    own->kind = (flags & SQLITE_OPEN_MAIN_DB)         ? KIND_DB
                : (flags & SQLITE_OPEN_MAIN_JOURNAL)  ? KIND_JOURNAL
                : (flags & SQLITE_OPEN_SUPER_JOURNAL) ? KIND_SUPER
                                                      : KIND_OTHER;
    own->name = new std::string(name ? name : "");
    own->base.pMethods = nullptr;
    const int rc = g_real->xOpen(g_real, name, own->real, flags, outFlags);
    // SQLite calls xClose whenever pMethods is set, even after a failed open. The methods are
    // therefore set only if the real file has some; otherwise no close will come, and the name is
    // freed here.
    if (own->real->pMethods != nullptr)
        own->base.pMethods = &kMethods;
    else {
        delete own->name;
        own->name = nullptr;
    }
    return rc;
}
int vfsDelete(sqlite3_vfs*, const char* name, int syncDir)
{
    // In SQLite's DELETE journal mode, removing the journal is what commits: killed here, the
    // process leaves it behind, and the next opening rolls the transaction back.
    step("delete", kindOfName(name), name);
    return g_real->xDelete(g_real, name, syncDir);
}
int vfsAccess(sqlite3_vfs*, const char* name, int flags, int* out)
{
    return g_real->xAccess(g_real, name, flags, out);
}
int vfsFullPathname(sqlite3_vfs*, const char* name, int size, char* out)
{
    return g_real->xFullPathname(g_real, name, size, out);
}
void* vfsDlOpen(sqlite3_vfs*, const char* name)
{
    return g_real->xDlOpen(g_real, name);
}
void vfsDlError(sqlite3_vfs*, int size, char* out)
{
    g_real->xDlError(g_real, size, out);
}
void (*vfsDlSym(sqlite3_vfs*, void* handle, const char* symbol))(void)
{
    return g_real->xDlSym(g_real, handle, symbol);
}
void vfsDlClose(sqlite3_vfs*, void* handle)
{
    g_real->xDlClose(g_real, handle);
}
int vfsRandomness(sqlite3_vfs*, int size, char* out)
{
    return g_real->xRandomness(g_real, size, out);
}
int vfsSleep(sqlite3_vfs*, int microseconds)
{
    return g_real->xSleep(g_real, microseconds);
}
int vfsCurrentTime(sqlite3_vfs*, double* out)
{
    return g_real->xCurrentTime(g_real, out);
}
int vfsGetLastError(sqlite3_vfs*, int size, char* out)
{
    return g_real->xGetLastError ? g_real->xGetLastError(g_real, size, out) : 0;
}
int vfsCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out)
{
    return g_real->xCurrentTimeInt64(g_real, out);
}

} // namespace

bool install();

// False, with nothing registered, when all three variables are unset or empty. To be called before
// any step, as step() reads these settings without a lock.
bool installFromEnvironment()
{
    const char* trace = std::getenv("KELVO_KILL_TRACE");
    const char* at = std::getenv("KELVO_KILL_AT");
    const char* nth = std::getenv("KELVO_KILL_AT_NTH");
    if ((trace == nullptr || *trace == '\0') && (at == nullptr || *at == '\0') && (nth == nullptr || *nth == '\0'))
        return false;
    if (nth != nullptr && *nth != '\0') {
        char operation[2][16] = {};
        char kind[2][16] = {};
        char fileEnd[2][256] = {};
        long number[2] = {};
        const int read = std::sscanf(nth, "%15s %15s %255s %ld %15s %15s %255s %ld", operation[0], kind[0], fileEnd[0],
                                     &number[0], operation[1], kind[1], fileEnd[1], &number[1]);
        Sort* sorts[2] = {&g_nth, &g_then};
        // Four fields read set the first sort, eight set both; a second sort cut short is ignored,
        // and so is one whose first has no positive number.
        for (int i = 0; i < 2 && read >= 4 * (i + 1) && number[i] > 0 && (i == 0 || g_nth.number > 0); ++i) {
            sorts[i]->operation = operation[i];
            sorts[i]->kind = kind[i];
            sorts[i]->fileEnd = fileEnd[i];
            sorts[i]->number = number[i];
        }
    }
    g_tracePath = trace ? trace : "";
    g_killAt = at ? std::atol(at) : 0;
    return install();
}

// Called in the thread that does the operation, before it is done. An empty function ends the
// watching.
bool watch(std::function<void(const char* operation, const char* file)> before)
{
    {
        std::lock_guard<std::mutex> lock(g_watchMutex);
        g_watch = std::move(before);
    }
    return install();
}

bool watchReads(std::function<void(const char* file, int bytes)> before)
{
    {
        std::lock_guard<std::mutex> lock(g_watchMutex);
        g_watchReads = std::move(before);
    }
    return install();
}

bool install()
{
    if (g_real != nullptr)
        return true;
    sqlite3_initialize();
    // Looked up before the registration below: afterwards the default would be g_vfs itself, and
    // each call would forward to itself without end.
    g_real = sqlite3_vfs_find(nullptr);
    if (g_real == nullptr || g_real->iVersion < 2)
        return false;
    std::memset(&g_vfs, 0, sizeof g_vfs);
    g_vfs.iVersion = 2;
    // With a File of 32 bytes and a real structure of 120, SQLite allocates 152 bytes for each
    // file, the real one starting at byte 32.
    g_vfs.szOsFile = static_cast<int>(sizeof(File)) + g_real->szOsFile;
    g_vfs.mxPathname = g_real->mxPathname;
    g_vfs.zName = "kelvo-killpoint";
    g_vfs.xOpen = vfsOpen;
    g_vfs.xDelete = vfsDelete;
    g_vfs.xAccess = vfsAccess;
    g_vfs.xFullPathname = vfsFullPathname;
    g_vfs.xDlOpen = vfsDlOpen;
    g_vfs.xDlError = vfsDlError;
    g_vfs.xDlSym = vfsDlSym;
    g_vfs.xDlClose = vfsDlClose;
    g_vfs.xRandomness = vfsRandomness;
    g_vfs.xSleep = vfsSleep;
    g_vfs.xCurrentTime = vfsCurrentTime;
    g_vfs.xGetLastError = vfsGetLastError;
    g_vfs.xCurrentTimeInt64 = vfsCurrentTimeInt64;
    return sqlite3_vfs_register(&g_vfs, 1) == SQLITE_OK;
}

} // namespace killpoint
