#include "database/BackupDBThread.h"

#include "database/Datas.h"
#include "utils/AppLog.h"

#include <QFile>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>
#include <vector>

namespace {
const char* const kBackupDBThreadUnit = "BackupDBThread";
constexpr qint64 kChunk = 1 << 20;
} // namespace

bool BackupDBThread::copyFile(const QString& source)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        APP_CRITICAL(kBackupDBThreadUnit, QStringLiteral("cannot read ") + source + QStringLiteral(" : ")
                                              + in.errorString());
        return false;
    }
    // The copy goes to a temporary file beside the destination and replaces it only once it is whole: a copy
    // that fails half-way leaves the file that was there as it was.
    QSaveFile out(m_sBackupPath);
    if (!out.open(QIODevice::WriteOnly)) {
        APP_CRITICAL(kBackupDBThreadUnit, QStringLiteral("cannot write ") + m_sBackupPath + QStringLiteral(" : ")
                                              + out.errorString());
        return false;
    }
    const qint64 total = in.size();
    std::vector<char> buffer(static_cast<size_t>(kChunk));
    qint64 copied = 0;
    emit sendPercentage(0, 100);
    for (;;) {
        if (isInterruptionRequested()) {
            APP_WARNING(kBackupDBThreadUnit, QStringLiteral("backup stopped : ") + m_sBackupPath);
            out.cancelWriting();
            return false;
        }
        const qint64 read = in.read(buffer.data(), kChunk);
        if (read < 0) {
            APP_CRITICAL(kBackupDBThreadUnit, QStringLiteral("read failed : ") + in.errorString());
            out.cancelWriting();
            return false;
        }
        if (read == 0)
            break;
        if (out.write(buffer.data(), read) != read) {
            APP_CRITICAL(kBackupDBThreadUnit, QStringLiteral("write failed : ") + out.errorString());
            out.cancelWriting();
            return false;
        }
        copied += read;
        emit sendPercentage(total > 0 ? static_cast<int>(qMin<qint64>(copied * 100 / total, 100)) : 100, 100);
    }
    if (copied != total) {
        APP_CRITICAL(kBackupDBThreadUnit, QStringLiteral("copied %1 bytes of %2").arg(copied).arg(total));
        out.cancelWriting();
        return false;
    }
    if (!out.commit()) {
        APP_CRITICAL(kBackupDBThreadUnit, QStringLiteral("cannot write ") + m_sBackupPath + QStringLiteral(" : ")
                                              + out.errorString());
        return false;
    }
    return true;
}

void BackupDBThread::run()
{
    m_bSucceeded = false;
    m_bPurgeFailed = false;
    APP_DEBUG(kBackupDBThreadUnit, QStringLiteral("BackupDBThread"));
    if (m_sBackupPath.isEmpty())
        return;
    Datas* datas = Datas::getInstance();
    const QString source = datas->getDatabaseLocation();
    QSqlDatabase* db = datas->getDataBase();
    std::unique_ptr<QSqlQuery> query(datas->createQuery(false));
    if (source.isEmpty() || !db || !query || !db->transaction()) {
        APP_CRITICAL(kBackupDBThreadUnit, QStringLiteral("cannot open ") + source);
        return;
    }
    // A read inside the transaction takes the shared lock that keeps the file still during the copy.
    if (!query->exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"))) {
        APP_CRITICAL(kBackupDBThreadUnit, QStringLiteral("SQL Error ") + query->lastError().text());
        db->rollback();
        return;
    }
    query->finish();
    const bool copied = copyFile(source);
    db->commit();
    if (!copied) {
        APP_CRITICAL(kBackupDBThreadUnit, QStringLiteral("backup failed : ") + m_sBackupPath);
        return;
    }
    emit sendPercentage(100, 100);
    m_bSucceeded = true;
    // Only a completed backup is followed by the purge.
    if (m_bPurge) {
        if (datas->deleteAllResults(true)) {
            emit databasePurged();
        } else {
            m_bPurgeFailed = true;
            APP_CRITICAL(kBackupDBThreadUnit, QStringLiteral("purge failed : ") + source);
            emit sg_purgeFailed();
        }
    }
}
