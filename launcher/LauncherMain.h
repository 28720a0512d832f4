// LauncherMain: the launcher program's start and end. GUI thread only.
#pragma once

#include <QString>

class LauncherMain {
public:
    // Runs the launcher and returns the process exit code; a second launcher returns 0 at once, silently.
    // When the per-user folder cannot be created or written, the reason goes to standard error and the
    // exit code is 1.
    static int run(int argc, char* argv[]);
    // The content of "stylesheet.qss" beside the program, read as Latin-1; empty when it cannot be read.
    static QString loadStyleSheet();
    // The text that --help prints: what the launcher does, where it keeps its program paths, its options.
    static QString usage();
};
