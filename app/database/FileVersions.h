// FileVersions: the bytes of a database file that every commit into it changes, read through SQLite's own handle
// of the file (a descriptor of our own, once closed, would drop every lock this process holds on the file). In
// rollback-journal mode they are the header's change counter, page count and freelist's head and size; in WAL mode,
// whose commits leave the file's header as the last checkpoint wrote it, the header of the log's index (its change
// counter, last frame, salts and checksums), read only when both of its copies agree. Two reads that give the same
// bytes saw the same commit of the file; bytes that cannot be read are empty. In WAL mode that holds as long as the
// log is not dropped meanwhile: the close of the last connection that read the file drops it, and its index begun
// anew has the bytes it had empty again; a caller comparing across a while keeps a connection that read the file
// open for it.
// A read taken while another connection writes can only differ from both the commit before and the one after.
// Thread-safe: it keeps no state; the connection is the caller's.
#pragma once

#include <QByteArray>

struct sqlite3;

class FileVersions {
public:
    // The versions of the file of the connection's schema ("main", or an attached one's name); empty when they
    // cannot be read (no such file, a WAL index not mapped yet, its copies torn by a write). In WAL mode only on a
    // connection that has read the file since it opened it (its read opened the log's index).
    static QByteArray read(sqlite3* connection, const char* schema);
};
