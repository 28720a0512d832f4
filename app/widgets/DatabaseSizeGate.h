// DatabaseSizeGate: the size limit of the results database for new transfers and imports. Below the limit the
// road asked for may run; at or above it the user is told the file's size and the limit and asked whether to back
// the database up and purge its controllers' data (BackupRun, which tells how it ended). The road asked for does
// not run in that case, whatever the answer; when no backup starts (No, Escape, no file chosen), the user is told
// that it was not done.
// GUI thread only.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class QWidget;
class UserAsker;

class DatabaseSizeGate {
    Q_DECLARE_TR_FUNCTIONS(DatabaseSizeGate)

public:
    // 5 GiB: a file of this size or more takes no new transfer.
    static constexpr quint64 kMaxDatabaseSize = 5368709120ULL;

    // What the user asked for, named when it is not done.
    enum Road { ROAD_NEW_SYSTEM, ROAD_UPDATE, ROAD_IMPORT };

    // The size in bytes of the loaded results database (its pages, not a tail past them that a stopped shrink
    // left); 0 while no database is loaded.
    static quint64 databaseSize();
    // True when a transfer may run. Otherwise the question over parent tells the size; on Yes a save dialog
    // proposes a backup file in the user's data folder, and a chosen file starts the backup with purge.
    static bool pass(QWidget* parent, UserAsker& asker, Road road);
    // The same below limit, where backUp offers the backup with purge and says whether it started.
    static bool passUnder(QWidget* parent, UserAsker& asker, Road road, quint64 limit,
                          const std::function<bool()>& backUp);

    // The question's title and its text for a file of size bytes against the limit.
    static QString title();
    static QString tooLargeText(quint64 size, quint64 limit = kMaxDatabaseSize);
    // What the user is told when the road did not run and no backup started.
    static QString notDoneText(Road road);
};
