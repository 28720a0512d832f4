// DatabaseFileBytes: the bytes of a database file, read through a descriptor of SQLite's own, which SQLite closes
// as it closes its others: a descriptor opened and closed beside them would drop the locks that this process's
// connections hold on the file (a writer's among them). Nothing is read through the connection itself, so SQLite
// never looks at a journal beside the file, nor takes a lock of it but the one lockShared() asks for.
// Not thread-safe: one object serves the thread that made it.
#pragma once

#include "database/OpenDatabaseFiles.h"

#include <QByteArray>
#include <QString>

struct sqlite3;
struct sqlite3_file;

class DatabaseFileBytes {
public:
    explicit DatabaseFileBytes(const QString& path);
    ~DatabaseFileBytes();
    DatabaseFileBytes(const DatabaseFileBytes&) = delete;
    DatabaseFileBytes& operator=(const DatabaseFileBytes&) = delete;

    // Whether the file could be opened for reading.
    bool isOpen() const { return m_file != nullptr; }
    // The file's size in bytes; 0 when it is not open.
    qint64 size() const;
    // The bytes from at on; fewer when the file is shorter, none when it cannot be read.
    QByteArray read(int bytes, qint64 at = 0) const;
    // Takes the file's shared lock through the handle, as SQLite takes it before it reads, without waiting: while
    // it is held no connection commits or plays a journal back onto the file. Held until the object goes. False
    // when it cannot be taken (a commit or a playback holds the file, or waits for its readers to end).
    bool lockShared();
    // Whether a connection beside this handle, of this process or another, holds the file's write lock (a
    // transaction is under way: its journal is live, and SQLite plays no journal then); true when it cannot be
    // told.
    bool writeLockHeld() const;

private:
    OpenDatabaseFiles::Hold m_held; // from before the open to after the close
    sqlite3* m_connection = nullptr;
    sqlite3_file* m_file = nullptr;
    bool m_bShared = false;
};
