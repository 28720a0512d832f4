// A small program for the crash tests: it logs through the analyzer's log handler, installs the crash
// catcher and then either faults ("segv"), or, as the next start would, packs the crash logs ("start") and
// prints the archive's path.
#include "shell/LogFiles.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <cstring>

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
        volatile int* nowhere = nullptr;
        *nowhere = 1;
    } else if (std::strcmp(mode, "abort") == 0) {
        qFatal("child gives up");
    }
    return 0;
}
