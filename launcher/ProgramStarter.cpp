#include "ProgramStarter.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Between fork and exec only async-signal-safe calls are made: the launcher runs more than one thread.
[[noreturn]] void reportAndExit(int pipeOut, int error)
{
    [[maybe_unused]] const ssize_t written = ::write(pipeOut, &error, sizeof error);
    ::_exit(127);
}

}

bool ProgramStarter::startDetached(const QString& path, QString* reason)
{
    const QByteArray file = QFile::encodeName(path);
    char* const arguments[] = {const_cast<char*>(file.constData()), nullptr};

    // The program's exec closes the pipe's writing end; a failed exec writes its error number first.
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        *reason = qt_error_string(errno);
        return false;
    }
    const pid_t middle = ::fork();
    if (middle < 0) {
        const int error = errno;
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        *reason = qt_error_string(error);
        return false;
    }
    if (middle == 0) {
        // A go-between in a session of its own runs the program and ends at once: the program is then
        // nobody's child that the launcher would have to reap.
        ::close(pipeFds[0]);
        ::setsid();
        const pid_t program = ::fork();
        if (program == 0) {
            ::execv(file.constData(), arguments);
            reportAndExit(pipeFds[1], errno);
        }
        if (program < 0)
            reportAndExit(pipeFds[1], errno);
        ::_exit(0);
    }

    ::close(pipeFds[1]);
    int status = 0;
    while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {}
    int error = 0;
    ssize_t received = 0;
    do
        received = ::read(pipeFds[0], &error, sizeof error);
    while (received < 0 && errno == EINTR);
    ::close(pipeFds[0]);
    if (received == static_cast<ssize_t>(sizeof error)) {
        *reason = qt_error_string(error);
        return false;
    }
    return true;
}
