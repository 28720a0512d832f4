// ProgramDatabaseFiles: whether a path names a database file that the program holds open, or a file that SQLite keeps
// beside one: the loaded results database, the settings database and every file that a connection or a job has open or
// attached through SQLite (OpenDatabaseFiles), under any of their names (a link, a hard link, another path, the name a
// file was renamed to while open), and the rollback journal, write-ahead log and shared-memory file beside each, also
// through a link to one that is not there yet (a writer of the link would make it). Such a file is neither replaced
// (the open connections would go on writing into the removed one) nor opened by a descriptor of the program's own: the
// close of any descriptor of a file drops every lock the process holds on it, SQLite's too. Looked at by names and
// stat() only, no descriptor opened.
// Thread-safe.
#pragma once

#include <QString>

class ProgramDatabaseFiles {
public:
    // Once links are resolved; an existing file also by its device and inode.
    static bool holds(const QString& path);
};
