// Caps the size of the files this process writes for one scope, so that a write past the cap fails with EFBIG (the
// signal it would raise is ignored meanwhile). The cap holds for every file of the process, the standard output
// too when it goes into a file (a test program's output kept in a file, as with --gtest_repeat): one already past
// the cap refuses the log lines written meanwhile, and a stream that failed once writes nothing more. At the end of
// the scope the limit and the signal's handler are put back and the standard output made good again, so that the
// lines that follow are written (and the log checks of the later tests of the process see them).
// Not thread-safe: the limit is process-wide; make and end it on one thread.
#pragma once

#include <csignal>
#include <cstdio>
#include <iostream>
#include <sys/resource.h>

namespace apptest {

class FileSizeCap {
public:
    explicit FileSizeCap(rlim_t bytes)
    {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit capped = m_old;
        capped.rlim_cur = bytes;
        m_set = setrlimit(RLIMIT_FSIZE, &capped) == 0;
    }
    ~FileSizeCap()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
        std::cout.clear();
        std::clearerr(stdout);
    }
    FileSizeCap(const FileSizeCap&) = delete;
    FileSizeCap& operator=(const FileSizeCap&) = delete;

    bool set() const { return m_set; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_set = false;
};

} // namespace apptest
