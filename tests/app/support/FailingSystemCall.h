// FailingSystemCall: a system call of the calling thread failing from now on with the error the kernel gives, as
// a disk, a full or lost network share or a file system without permissions gives it (a failed close, a folder
// that is not synced or not removed, permissions not kept), while the process's other threads go on as before. The
// thread keeps the failure until it ends: a test runs the failing step on a thread of its own.
#pragma once

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstddef>

namespace apptest {

struct FailingSystemCall {
    long call; // SYS_...
    int error; // errno told
    int argument; // the argument (0 to 5) that tells which calls fail, or -1: every one
    unsigned value; // those whose argument is value (its low half)
    bool bits; // those whose argument has any of value's bits instead
};

// Gives the calling thread the failure; false when it could not be given.
inline bool failOnThisThread(const FailingSystemCall& failing)
{
#if defined(__x86_64__)
    const unsigned architecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
    const unsigned architecture = AUDIT_ARCH_AARCH64;
#else
    return false;
#endif
    if (failing.argument > 5)
        return false;
    const bool every = failing.argument < 0;
    // An argument's low half (both machines are little-endian).
    const unsigned argument = static_cast<unsigned>(offsetof(seccomp_data, args))
                              + static_cast<unsigned>(every ? 0 : failing.argument) * sizeof(__u64);
    const unsigned char skips = every ? 0 : 1;
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, architecture, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(failing.call), 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, argument),
        BPF_JUMP(BPF_JMP | (failing.bits ? BPF_JSET : BPF_JEQ) | BPF_K, failing.value, 0, skips),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<unsigned>(failing.error) & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{static_cast<unsigned short>(sizeof(filter) / sizeof(filter[0])), filter};
    // Only this thread: no flag that would give the filter to the process's other threads.
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0
           && ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &program) == 0;
}

} // namespace apptest
