// BackupRun: one run of the results database's backup thread behind the busy dialog. The thread copies the loaded
// database to the chosen file (and, asked to, purges the database after a completed copy), the dialog follows its
// percentage and says so while the copy or the purge waits for another program's lock, and once the thread has
// finished the user is told through the asker, over the window the run was started from (the main window when that
// has gone), how the run ended: the backup written; written but the purge failed
// (the results are still there); or not written (the chosen file as it was).
// The run closes the dialog and deletes itself after telling.
// GUI thread only; the asker outlives the run.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

class BackupDBThread;
class LoadingWheel;
class QWidget;
class UserAsker;

class BackupRun : public QObject {
    Q_OBJECT

public:
    enum Outcome : int { BACKUP_WRITTEN = 0, BACKUP_NOT_WRITTEN = 1, BACKUP_WRITTEN_NOT_PURGED = 2 };

    // Starts a run to destination with its dialog over parent; a run of the thread still going is waited for
    // first. Null, the failure told, when the results database has no backup thread.
    static BackupRun* start(QWidget* parent, UserAsker& asker, const QString& destination, bool purge);

    // The title and text of the box that tells an outcome.
    static QString title();
    // The dialog's text while the copy, or the purge after it, waits for another program's lock of the results file.
    static QString heldText();
    static QString purgeHeldText();
    static QString outcomeText(Outcome outcome, const QString& destination);

private:
    BackupRun(BackupDBThread* thread, LoadingWheel* wheel, QWidget* parent, UserAsker& asker,
              const QString& destination);
    void onFinished();

    UserAsker& m_asker;
    QPointer<LoadingWheel> m_pWheel;
    QPointer<QWidget> m_pParent;
    QString m_sDestination;
    Outcome m_outcome = BACKUP_WRITTEN;
    std::vector<QMetaObject::Connection> m_connections;
};
