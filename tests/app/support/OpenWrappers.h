/* The C library's opens, wrapped for a module loaded before it (LD_PRELOAD): OPEN_WRAPPERS(handler) defines open,
 * open64, openat and openat64, each passing its call to handler(folder, path, flags, mode) of the module (mode 0
 * when the call makes no file). */
#pragma once

#define _GNU_SOURCE
#include <fcntl.h>
#include <stdarg.h>
#include <sys/types.h>

/* The mode argument, passed only with a file to make. */
#define OPEN_WRAPPERS_MODE(flags) \
    mode_t mode = 0; \
    if ((flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE) { \
        va_list arguments; \
        va_start(arguments, flags); \
        mode = (mode_t)va_arg(arguments, int); \
        va_end(arguments); \
    }

#define OPEN_WRAPPERS(handler) \
    int open(const char* path, int flags, ...) \
    { \
        OPEN_WRAPPERS_MODE(flags) \
        return handler(AT_FDCWD, path, flags, mode); \
    } \
    int open64(const char* path, int flags, ...) \
    { \
        OPEN_WRAPPERS_MODE(flags) \
        return handler(AT_FDCWD, path, flags, mode); \
    } \
    int openat(int folder, const char* path, int flags, ...) \
    { \
        OPEN_WRAPPERS_MODE(flags) \
        return handler(folder, path, flags, mode); \
    } \
    int openat64(int folder, const char* path, int flags, ...) \
    { \
        OPEN_WRAPPERS_MODE(flags) \
        return handler(folder, path, flags, mode); \
    }
