#include "widgets/DatabaseSizeGate.h"

#include "database/Datas.h"
#include "database/GenericDataBase.h"
#include "paths/AppFolders.h"
#include "widgets/BackupRun.h"
#include "widgets/UserAsker.h"

#include <QDateTime>

quint64 DatabaseSizeGate::databaseSize()
{
    const QString location = Datas::getInstance()->getDatabaseLocation();
    if (location.isEmpty())
        return 0;
    const qint64 size = GenericDataBase::databaseBytes(location);
    return size > 0 ? static_cast<quint64>(size) : 0;
}

QString DatabaseSizeGate::title()
{
    return tr("DCT_MOT_DB_TOO_LARGE");
}

QString DatabaseSizeGate::tooLargeText(quint64 size, quint64 limit)
{
    return tr("DCT_MOT_DB_FILE_IS") + QLatin1Char(' ') + Datas::sizeToMegaBytesText(static_cast<qint64>(size))
           + tr("DCT_MOT_MEGA_BYTES") + QLatin1Char('\n') + tr("DCT_MOT_AUTHORIZED_LIMIT_IS") + QLatin1Char(' ')
           + Datas::sizeToMegaBytesText(static_cast<qint64>(limit)) + tr("DCT_MOT_MEGA_BYTES") + QLatin1Char('\n')
           + tr("DCT_MOT_BACKUP_AND_PURGE_QUESTION");
}

QString DatabaseSizeGate::notDoneText(Road road)
{
    switch (road) {
    case ROAD_UPDATE:
        return tr("DCT_MOT_UPDATE_NOT_DONE");
    case ROAD_IMPORT:
        return tr("DCT_MOT_IMPORT_NOT_DONE");
    case ROAD_NEW_SYSTEM:
        break;
    }
    return tr("DCT_MOT_SYSTEM_NOT_ADDED");
}

bool DatabaseSizeGate::passUnder(QWidget* parent, UserAsker& asker, Road road, quint64 limit,
                                 const std::function<bool()>& backUp)
{
    const quint64 size = databaseSize();
    if (size < limit)
        return true;
    // Yes is the way the box proposes; No (Escape too) leaves the database as it is.
    if (!asker.askYesNo(parent, title(), tooLargeText(size, limit), true) || !backUp())
        asker.acknowledge(parent, title(), notDoneText(road));
    return false;
}

bool DatabaseSizeGate::pass(QWidget* parent, UserAsker& asker, Road road)
{
    return passUnder(parent, asker, road, kMaxDatabaseSize, [parent, &asker] {
        // The backup is proposed in the user's data folder, never beside the program.
        const QString proposed = AppFolders::dataFile(
            QStringLiteral("datas_") + QDateTime::currentDateTime().toString(QStringLiteral("dd_MM_yyyy_hh_mm_ss"))
            + QStringLiteral(".db"));
        const QString file = asker.saveFileName(parent, tr("DCT_MOT_BACKUP"), proposed,
                                                QStringLiteral("Database (*.db)"));
        if (file.isEmpty())
            return false;
        BackupRun::start(parent, asker, file, true);
        return true;
    });
}
