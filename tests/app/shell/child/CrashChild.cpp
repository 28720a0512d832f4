// A small program for the crash tests: it logs through the analyzer's log handler, installs the crash
// catcher and then either faults ("segv", "abort", a bus error "bus"), is asked to terminate ("term"), or, as the
// next start would, packs the crash logs ("start") and prints the archive's path.
#include "shell/LogFiles.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <cstring>

namespace {
// A real fault: a store through a null pointer (the undefined-behaviour check of the sanitizer build would stop
// the program before the fault, so it is off here; that build also lets the catcher take the signal). The
// pointer is read from a volatile variable: a store through a pointer the compiler knows to be null is one it
// may drop, as g++ does in the thread checker's build.
int* volatile g_nowhere = nullptr;

__attribute__((no_sanitize("undefined"), noinline)) void storeThroughNull()
{
    *g_nowhere = 1;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const char* mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "start") == 0) {
        const QString archive = packCrashLogs();
        std::printf("%s\n", archive.toLocal8Bit().constData());
        return 0;
    }
    qInstallMessageHandler(logMessageHandler);
    qDebug("child started");
    installSignalCatcher();
    if (std::strcmp(mode, "segv") == 0) {
        storeThroughNull();
    } else if (std::strcmp(mode, "abort") == 0) {
        qFatal("child gives up");
    } else if (std::strcmp(mode, "bus") == 0) {
        std::raise(SIGBUS);
    } else if (std::strcmp(mode, "term") == 0) {
        std::raise(SIGTERM);
    }
    return 0;
}
