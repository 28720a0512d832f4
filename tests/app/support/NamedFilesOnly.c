/* Loaded before the C library (LD_PRELOAD) into a child program of the tests: a file system without unnamed files
 * (no O_TMPFILE, as a network share or a FAT stick has none). Every open of an unnamed file fails as there, and the
 * program makes named files instead. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>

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

/* The mode argument, passed only with a file to make. */
#define NAMED_FILES_ONLY_MODE(flags)                                                                                   \
    mode_t mode = 0;                                                                                                   \
    if ((flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE) {                                                       \
        va_list arguments;                                                                                             \
        va_start(arguments, flags);                                                                                    \
        mode = (mode_t)va_arg(arguments, int);                                                                         \
        va_end(arguments);                                                                                             \
    }

int open(const char* path, int flags, ...)
{
    NAMED_FILES_ONLY_MODE(flags)
    return namedFilesOnlyOpen(AT_FDCWD, path, flags, mode);
}

int open64(const char* path, int flags, ...)
{
    NAMED_FILES_ONLY_MODE(flags)
    return namedFilesOnlyOpen(AT_FDCWD, path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...)
{
    NAMED_FILES_ONLY_MODE(flags)
    return namedFilesOnlyOpen(folder, path, flags, mode);
}

int openat64(int folder, const char* path, int flags, ...)
{
    NAMED_FILES_ONLY_MODE(flags)
    return namedFilesOnlyOpen(folder, path, flags, mode);
}
