// Whether a statement that a file carries of its own (a trigger's, a view's) ever starts, on any connection of the
// process: every connection SQLite opens once installed has the SQL function kelvo_started(), which counts its
// call and fails its statement at once. endless() is a statement that would never end but fails as it starts,
// telling so: a test that puts it in a file's trigger or view sees whether the program ran it without waiting for
// a statement that never ends.
#pragma once

#include <QString>

namespace apptest {

class StartedStatements {
public:
    // Gives the connections opened from now on the function; once per process, later calls do nothing. Called as
    // the test program starts, before its first connection (a connection opened before lacks the function).
    static bool install();
    // The calls of the function since the last take().
    static int take();
    // A statement that counts the rows of an endless recursive table, its first row made by the function.
    static QString endless();
};

} // namespace apptest
