/* Loaded before the C library (LD_PRELOAD) into a child program of the tests: a file system without unnamed files
 * (no O_TMPFILE, as a network share or a FAT stick has none). Every open of an unnamed file fails as there, and the
 * program makes named files instead. */
#include "OpenWrappers.h"

#include <dlfcn.h>
#include <errno.h>

typedef int (*NamedFilesOnlyOpenAt)(int, const char*, int, ...);

static int namedFilesOnlyOpen(int folder, const char* path, int flags, mode_t mode)
{
    if ((flags & O_TMPFILE) == O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
    }
    static NamedFilesOnlyOpenAt next = 0;
    if (!next)
        next = (NamedFilesOnlyOpenAt)dlsym(RTLD_NEXT, "openat");
    return next(folder, path, flags, mode);
}

OPEN_WRAPPERS(namedFilesOnlyOpen)
