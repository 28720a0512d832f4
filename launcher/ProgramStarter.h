// ProgramStarter: starts a program file detached from the launcher, and tells why when it could not.
// Thread-safe: keeps no state.
#pragma once

#include <QString>

class ProgramStarter {
public:
    // Runs the program file at path, without arguments, in the launcher's working folder and environment.
    // The program belongs to no one: the launcher never waits for it and it runs on when the launcher ends.
    // False when it could not be run, with the system's reason in reason.
    static bool startDetached(const QString& path, QString* reason);
};
