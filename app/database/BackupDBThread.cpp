#include "database/BackupDBThread.h"

#include "database/Datas.h"
#include "utils/AppLog.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>

namespace {
const char* const kBackupDBThreadUnit = "BackupDBThread";
constexpr qint64 kChunk = 1 << 20;
} // namespace

void BackupDBThread::run()
{
    m_bSucceeded = false;
    if (m_sBackupPath.isEmpty())
        return;
    Datas* datas = Datas::getInstance();
    const QString source = datas->getDatabaseLocation();
    QSqlDatabase* db = datas->getDataBase();
    std::unique_ptr<QSqlQuery> query(datas->createQuery(false));
    if (!db || !query || !db->transaction()) {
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
    QFile in(source);
    QFile out(m_sBackupPath);
    bool ok = in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    const qint64 total = in.size();
    qint64 copied = 0;
    emit sendPercentage(0, 100);
    while (ok && !in.atEnd()) {
        if (isInterruptionRequested()) {
            ok = false;
            break;
        }
        const QByteArray chunk = in.read(kChunk);
        ok = !chunk.isEmpty() && out.write(chunk) == chunk.size();
        copied += chunk.size();
        emit sendPercentage(total > 0 ? static_cast<int>(copied * 100 / total) : 100, 100);
    }
    ok = ok && out.flush();
    out.close();
    db->commit();
    if (!ok) {
        APP_CRITICAL(kBackupDBThreadUnit, QStringLiteral("backup failed : ") + m_sBackupPath);
        QFile::remove(m_sBackupPath);
        return;
    }
    emit sendPercentage(100, 100);
    m_bSucceeded = true;
    if (m_bPurge) {
        if (!datas->deleteAllResults(true))
            APP_CRITICAL(kBackupDBThreadUnit, QStringLiteral("purge failed : ") + source);
        emit databasePurged();
    }
}
