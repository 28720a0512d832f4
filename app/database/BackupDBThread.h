// BackupDBThread: copies the loaded results database to a backup file and reports its progress in percent; asked
// to, it then purges the results from the loaded database (databasePurged()).
// The copy is written to a temporary file beside the chosen one, checked (PRAGMA integrity_check) and renamed
// over it only when complete, so a failed copy leaves the chosen file as it was; sg_backupFailed() tells such a
// failure. A backup file named by a symbolic link is the file the link leads to: that file is replaced, the link
// stays. A purge follows only a completed copy, of the file copied (held on it to its end: another file loaded
// since the copy began has no backup and is not purged), and only while the file is still at the commit the copy
// holds: a result committed since, by another program or another connection of this one, is in no backup, and the
// purge is refused, nothing deleted (the copy's last step reads the file's versions, FileVersions, which the purge
// compares before it deletes; a connection of the thread's own, open from before the copy to the purge's end, keeps
// a log in WAL mode from being begun anew meanwhile). Its failure is told by sg_purgeFailed() instead of
// databasePurged().
// The copy goes through SQLite (DatabaseCopy: its online backup, on connections of the thread's own), never
// through a descriptor of its own: closing one would release every lock the process's connections hold on the
// file. It copies a chunk of pages at a time, so that others write between two chunks; a commit of another
// connection begins it again, and beside commits that go on it copies the rest in one step only when that step is
// to end within a small share of the busy time-out, else it goes on in chunks for a bounded time and fails, told.
// Another program's lock is waited for up to the busy time-out (GenericDataBase::busyTimeoutMs()); the copy fails
// after that, told.
// Thread rule: setBackupParameters before start(); run() is the thread's own.
#pragma once

#include "database/DatabaseCopy.h"

#include <QByteArray>
#include <QString>
#include <QThread>

struct sqlite3;

class BackupDBThread : public QThread {
    Q_OBJECT

public:
    // The percentages a copy sends: every read after the first sends one, carrying bytes copied x 100 / size
    // after the last read that held data (a file of 1 MiB or less sends 100 once, one of 2.5 MiB 80, 100, 100,
    // an empty one nothing). Sizes and counts are 64-bit. A copy begun again counts from its start again.
    class Progress {
    public:
        explicit Progress(qint64 total) : m_total(total) {}
        // Counts a read of count bytes (0 at the end of the file); true when this read sends percentage().
        bool read(qint64 count)
        {
            const bool sends = m_reads > 0;
            ++m_reads;
            if (count > 0) {
                m_copied += count;
                m_percentage = percentageOf(m_copied, m_total);
            }
            return sends;
        }
        int percentage() const { return m_percentage; }
        qint64 copied() const { return m_copied; }

    private:
        qint64 m_total;
        qint64 m_copied = 0;
        qint64 m_reads = 0;
        int m_percentage = 0;
    };
    // copied x 100 / total in 64-bit arithmetic, within 0 to 100; 100 for an empty total.
    static int percentageOf(qint64 copied, qint64 total);

    BackupDBThread() = default;
    // With purge, a completed copy is followed by the deletion of every result of the loaded database.
    void setBackupParameters(const QString& backupPath, bool purge = false)
    {
        m_sBackupPath = backupPath;
        m_bPurge = purge;
    }
    const QString& backupPath() const { return m_sBackupPath; }
    // Result of the last run: whether the copy was written, and whether the purge that followed it failed.
    bool succeeded() const { return m_bSucceeded; }
    bool purgeFailed() const { return m_bPurgeFailed; }

signals:
    void sendPercentage(int percentage, int max);
    void databasePurged();
    // The purge after a completed copy failed: the results are still in the database.
    void sg_purgeFailed();
    // The copy was not written (no database, a lock held past the busy time-out, a read, write or check that
    // failed, a stop): the chosen file is as it was and no purge followed. Emitted before finished().
    void sg_backupFailed();
    // The copy waits for another program's lock of the loaded database (true), or no longer (false).
    void sg_fileHeld(bool held);
    // The same for the purge that follows the copy.
    void sg_purgeFileHeld(bool held);

protected:
    void run() override;

private:
    bool backup(const QString& source);
    // Copies the database of the file at source into the file at target (an empty one); false when the copy did
    // not complete.
    bool copyDatabase(const QString& source, const QString& target);
    // Checks the complete copy at copy and renames it over destination, the backup file or the file its links lead
    // to.
    bool replaceTarget(const QString& copy, const QString& destination);
    // A connection of its own to the file at source (null, told, when it does not open).
    static sqlite3* openKeeper(const QString& source);

    QString m_sBackupPath;
    bool m_bSucceeded = false;
    bool m_bPurge = false;
    bool m_bPurgeFailed = false;
    // The versions of the loaded file that the copy holds (FileVersions), for the purge after it.
    QByteArray m_copiedVersions;
    // The connection that holds the file from the copy's end to the purge's (run()'s own, null outside it).
    sqlite3* m_pKeeper = nullptr;
};
