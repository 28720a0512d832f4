#include "widgets/BackupRun.h"

#include "database/BackupDBThread.h"
#include "database/Datas.h"
#include "utils/ThreadJoin.h"
#include "widgets/BoxPlace.h"
#include "widgets/ExportSaveFile.h"
#include "widgets/LoadingWheel.h"
#include "widgets/UserAsker.h"

BackupRun::BackupRun(BackupDBThread* thread, LoadingWheel* wheel, QWidget* parent, UserAsker& asker,
                     const QString& destination)
    : m_asker(asker), m_pWheel(wheel), m_pParent(parent), m_sDestination(destination)
{
    // The thread's signals reach this object queued, in the order it sent them: its failures before finished().
    connect(thread, &BackupDBThread::sendPercentage, wheel, &LoadingWheel::percentage);
    // While the copy waits for another program to let the results file go, the box says so.
    connect(thread, &BackupDBThread::sg_fileHeld, wheel,
            [wheel](bool held) { wheel->setText(held ? heldText() : title()); });
    connect(thread, &BackupDBThread::sg_purgeFileHeld, wheel,
            [wheel](bool held) { wheel->setText(held ? purgeHeldText() : title()); });
    m_connections = {
        connect(thread, &BackupDBThread::sg_backupFailed, this, [this] { m_outcome = BACKUP_NOT_WRITTEN; }),
        connect(thread, &BackupDBThread::sg_purgeFailed, this, [this] { m_outcome = BACKUP_WRITTEN_NOT_PURGED; }),
        connect(thread, &QThread::finished, this, &BackupRun::onFinished)};
}

BackupRun* BackupRun::start(QWidget* parent, UserAsker& asker, const QString& destination, bool purge)
{
    // The copy would replace the file: never one that the program holds open (the thread refuses the results
    // file itself too).
    if (ExportSaveFile::heldByTheProgram(destination)) {
        asker.critical(parent, title(),
                       outcomeText(BACKUP_NOT_WRITTEN, destination) + QLatin1Char('\n')
                           + ExportSaveFile::refusalText());
        return nullptr;
    }
    BackupDBThread* thread = Datas::getInstance()->getBackupDBThread();
    if (!thread) {
        asker.critical(parent, title(), outcomeText(BACKUP_NOT_WRITTEN, destination));
        return nullptr;
    }
    ThreadJoin::join(*thread);
    auto* wheel = new LoadingWheel(parent, false);
    wheel->setText(title());
    // Centred again when the text of a wait for another program widens it.
    BoxPlace::keepOver(*wheel, parent);
    wheel->show();
    thread->setBackupParameters(destination, purge);
    auto* run = new BackupRun(thread, wheel, parent, asker, destination);
    thread->start(QThread::InheritPriority);
    return run;
}

void BackupRun::onFinished()
{
    // Told once: the run ends here, and with it its connections to the thread (a later run of the thread may
    // start while the box is open).
    for (const QMetaObject::Connection& connection : m_connections)
        disconnect(connection);
    if (m_pWheel)
        m_pWheel->ondestroy();
    QWidget* over = UserAsker::boxOwner(m_pParent);
    if (m_outcome == BACKUP_WRITTEN)
        m_asker.information(over, title(), outcomeText(m_outcome, m_sDestination));
    else
        m_asker.critical(over, title(), outcomeText(m_outcome, m_sDestination));
    deleteLater();
}

QString BackupRun::title()
{
    return tr("DCT_MOT_BACKUP");
}

QString BackupRun::heldText()
{
    return tr("DCT_MOT_RESULTS_FILE_HELD_BACKUP");
}

QString BackupRun::purgeHeldText()
{
    return tr("DCT_MOT_RESULTS_FILE_HELD_PURGE");
}

QString BackupRun::outcomeText(Outcome outcome, const QString& destination)
{
    switch (outcome) {
    case BACKUP_WRITTEN:
        return tr("DCT_MOT_BACKUP_WRITTEN_PERCENT1").arg(destination);
    case BACKUP_WRITTEN_NOT_PURGED:
        return tr("DCT_MOT_BACKUP_WRITTEN_PERCENT1").arg(destination) + QLatin1Char('\n') + tr("DCT_MOT_PURGE_FAILED");
    case BACKUP_NOT_WRITTEN:
        break;
    }
    return tr("DCT_MOT_BACKUP_FAILED_PERCENT1").arg(destination);
}

#include "moc_BackupRun.cpp"
