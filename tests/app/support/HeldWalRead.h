// A read of the program's own kept open on a results database in WAL mode: the connection given puts the file in WAL
// mode, commits a row into its log and begins a read, which end() (or the object's end) finishes before it puts the
// file back in rollback mode. The locks of such a read are in the file's shared-memory file: checkpointKeptOut() has
// another program (the sqlite3 shell) checkpoint and truncate the log, and tells whether the read kept it from going
// past (SQLite's answer "busy"). A test asks it after a road of the program that must never open that file.
// One thread (the one that made it).
#pragma once

#include "SqliteShell.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

#include <gtest/gtest.h>

namespace apptest {

class HeldWalRead {
public:
    HeldWalRead(const QSqlDatabase& db, const QString& file) : m_read(db), m_file(file)
    {
        m_held = m_read.exec(QStringLiteral("PRAGMA journal_mode=WAL")) && m_read.next()
                 && m_read.value(0).toString() == QLatin1String("wal");
        m_read.finish();
        m_held = m_held && m_read.exec(QStringLiteral("INSERT OR REPLACE INTO Factory_table VALUES ('Wal', '')"))
                 && m_read.exec(QStringLiteral("BEGIN"))
                 && m_read.exec(QStringLiteral("SELECT COUNT(*) FROM Factory_table")) && m_read.next();
    }
    ~HeldWalRead() { end(); }
    HeldWalRead(const HeldWalRead&) = delete;
    HeldWalRead& operator=(const HeldWalRead&) = delete;

    // Whether the file is in WAL mode and the read is open.
    bool held() const { return m_held; }
    // Another program's checkpoint that truncates the log; false (with what the shell said) when it went past the
    // read.
    ::testing::AssertionResult checkpointKeptOut() const
    {
        SqliteShell other(m_file);
        if (!other.run(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE);")))
            return ::testing::AssertionFailure() << other.said();
        const bool busy = other.printed().value(0).section(QLatin1Char('|'), 0, 0) == QLatin1String("1");
        const std::string said = other.said();
        other.end();
        if (busy)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << said << ": the checkpoint went past the program's read";
    }
    // Ends the read and puts the file back in rollback mode; whether both were done.
    bool end()
    {
        if (!m_held)
            return false;
        m_held = false;
        m_read.finish();
        return m_read.exec(QStringLiteral("COMMIT")) && m_read.exec(QStringLiteral("PRAGMA journal_mode=DELETE"))
               && m_read.next() && m_read.value(0).toString() == QLatin1String("delete");
    }

private:
    QSqlQuery m_read;
    QString m_file;
    bool m_held = false;
};

} // namespace apptest
