// BackupDBThread: copies the loaded results database to a backup file and reports its progress in percent; asked
// to, it then purges the results from the loaded database (databasePurged()).
// The copy is written to a temporary file beside the chosen one and renamed over it only when complete, so a
// failed copy leaves the chosen file as it was. A purge follows only a completed copy; its failure is told by
// sg_purgeFailed() instead of databasePurged().
// The copy reads the file while the thread's own connection holds a read transaction, so that no other
// connection commits into it half-way; writers wait for the end of the copy.
// Thread rule: setBackupParameters before start(); run() is the thread's own.
#pragma once

#include <QString>
#include <QThread>

class BackupDBThread : public QThread {
    Q_OBJECT

public:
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
    void sg_purgeFailed();

protected:
    void run() override;

private:
    bool copyFile(const QString& source);

    QString m_sBackupPath;
    bool m_bSucceeded = false;
    bool m_bPurge = false;
    bool m_bPurgeFailed = false;
};
