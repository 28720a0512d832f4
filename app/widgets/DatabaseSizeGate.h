// DatabaseSizeGate: the size limit of the results database for new transfers. Below the limit a transfer may
// run; at or above it the user is told the file's size and the limit, and offered a backup of the database
// followed by a purge of its controllers' data (BackupRun, which tells how it ended). The transfer asked for does
// not run in that case, whatever the answer.
// GUI thread only.
#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;
class UserAsker;

class DatabaseSizeGate {
    Q_DECLARE_TR_FUNCTIONS(DatabaseSizeGate)

public:
    // 5 GiB: a file of this size or more takes no new transfer.
    static constexpr quint64 kMaxDatabaseSize = 5368709120ULL;

    // The size in bytes of the loaded results database's file; 0 while no database is loaded.
    static quint64 databaseSize();
    // True when a transfer may run. Otherwise the box over parent tells the size; closed with Ok, a save dialog
    // proposes a backup file in the user's data folder, and a chosen file starts the backup with purge.
    static bool pass(QWidget* parent, UserAsker& asker);

    // The box's title and its text for a file of size bytes.
    static QString title();
    static QString tooLargeText(quint64 size);
};
