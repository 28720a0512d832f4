// Another program's write into a file while a connection waits for a lock: made the connection's busy handler, it
// has the other program write the file (otherProgramWrites, on its short busy time-out) at the connection's first
// look at the lock, then lets the lock's holder go, and waits on as SQLite's busy time-out does (5 ms a look, about
// 10 s at most). What it tells is whether that write got in while the connection waited, whatever the machine's pace.
// Thread rule: install() on the connection's thread; the figures are read once that connection's wait is over.
#pragma once

#include "HeldFileLock.h"
#include "OtherProgramWrite.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QString>

#include <sqlite3.h>

namespace apptest {

class OtherProgramWriteAtWait {
public:
    OtherProgramWriteAtWait(const QString& file, HeldReadThread& holder) : m_file(file), m_holder(holder) {}
    OtherProgramWriteAtWait(const OtherProgramWriteAtWait&) = delete;
    OtherProgramWriteAtWait& operator=(const OtherProgramWriteAtWait&) = delete;

    void install(sqlite3* connection) { sqlite3_busy_handler(connection, &OtherProgramWriteAtWait::onBusy, this); }
    void install(const QSqlDatabase& db)
    {
        const QVariant handle = db.driver()->handle();
        install(*static_cast<sqlite3* const*>(handle.constData()));
    }

    int looks() const { return m_looks; }
    // Whether the other program's write committed.
    bool written() const { return m_bWritten; }

private:
    static int onBusy(void* self, int)
    {
        auto* wait = static_cast<OtherProgramWriteAtWait*>(self);
        if (wait->m_looks++ == 0) {
            wait->m_bWritten = otherProgramWrites(wait->m_file, QStringLiteral("CREATE TABLE other_program (x)"));
            wait->m_holder.release();
        }
        sqlite3_sleep(5);
        return wait->m_looks < 2000 ? 1 : 0;
    }

    QString m_file;
    HeldReadThread& m_holder;
    int m_looks = 0;
    bool m_bWritten = false;
};

} // namespace apptest
