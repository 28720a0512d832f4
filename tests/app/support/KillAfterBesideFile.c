/* Loaded before the C library (LD_PRELOAD) into a child program of the tests: when KELVO_KILL_AFTER_BESIDE names a
 * file, the program kills itself (SIGKILL, as kill -9) just after it has given a file the name of a file written
 * beside that one: that file's name, a dot and six letters or digits ("export.csv.Ab12Cd"), made by an open or a
 * link. Opens and links of other names go on as they are. */
#include "OpenWrappers.h"

#include <dlfcn.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

typedef int (*KillAfterBesideOpenAt)(int, const char*, int, ...);
typedef int (*KillAfterBesideLinkAt)(int, const char*, int, const char*, int);

static int killAfterBesideIsDigitOrLetter(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

/* Whether path's last part is the named file's, a dot and six letters or digits. */
static int killAfterBesideMatches(const char* path)
{
    const char* named = getenv("KELVO_KILL_AFTER_BESIDE");
    if (!named || !*named || !path)
        return 0;
    const char* slash = strrchr(path, '/');
    const char* name = slash ? slash + 1 : path;
    const size_t length = strlen(named);
    if (strncmp(name, named, length) != 0 || name[length] != '.' || strlen(name) != length + 7)
        return 0;
    for (size_t i = length + 1; i < length + 7; ++i)
        if (!killAfterBesideIsDigitOrLetter(name[i]))
            return 0;
    return 1;
}

static int killAfterBesideOpen(int folder, const char* path, int flags, mode_t mode)
{
    static KillAfterBesideOpenAt next = 0;
    if (!next)
        next = (KillAfterBesideOpenAt)dlsym(RTLD_NEXT, "openat");
    const int descriptor = next(folder, path, flags, mode);
    if (descriptor >= 0 && (flags & O_CREAT) && killAfterBesideMatches(path))
        kill(getpid(), SIGKILL);
    return descriptor;
}

OPEN_WRAPPERS(killAfterBesideOpen)

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags)
{
    static KillAfterBesideLinkAt next = 0;
    if (!next)
        next = (KillAfterBesideLinkAt)dlsym(RTLD_NEXT, "linkat");
    const int linked = next(fromFolder, from, toFolder, to, flags);
    if (linked == 0 && killAfterBesideMatches(to))
        kill(getpid(), SIGKILL);
    return linked;
}
