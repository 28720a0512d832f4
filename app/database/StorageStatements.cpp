/*
 * Builds the SQL texts for storing transferred items; nothing is executed here. Values are left as
 * named placeholders for the caller to bind, while the controller id in a record name, the cache
 * size, and table and column names are written into the returned text. unreadRecordsName() gives
 * the value to bind as :name in the three unread-records statements, so all three must use the
 * same controller id.
 */
#include "database/StorageStatements.h"

QString StorageStatements::controllerTools()
{
    return QStringLiteral("SELECT ctools_tuID, ctools_spindleID, ctools_spindleSerial FROM ControllerTool_table WHERE "
                          "ctools_cUniqueIdentifier=:cidentifier order by ctools_tuID");
}

QString StorageStatements::insertControllerTool()
{
    // Without a column list the values go by position: the table must keep exactly these four
    // columns in this order.
    return QStringLiteral("INSERT INTO ControllerTool_table values(:cidentifier,:TUId,:ToolId,:tSerial)");
}

QString StorageStatements::resultController()
{
    return QStringLiteral("SELECT res_cUniqueIdentifier FROM Result_table WHERE res_GUIDFirstPart=:resGUID1 "
                          "AND res_GUIDSecondPart=:resGUID2 AND res_resNum=:resID");
}

QString StorageStatements::resultControllers()
{
    return QStringLiteral("SELECT res_cUniqueIdentifier FROM Result_table WHERE "
                          "res_GUIDFirstPart=:resGUID1 AND res_GUIDSecondPart=:resGUID2");
}

QString StorageStatements::resultsStoredSince()
{
    // Rowids stand for storing order. If the oldest matching row has rowid 41 and the unit's rows
    // are 40, 41 and 45, the count is 2. Without a match MIN gives NULL, the comparison holds for
    // no row and the count is 0.
    return QStringLiteral(
        "SELECT COUNT(*) FROM Result_table WHERE res_tuID=:tu AND res_cUniqueIdentifier=:cuid AND rowid >= (SELECT "
        "MIN(rowid) FROM Result_table WHERE res_GUIDFirstPart=:resGUID1 AND res_GUIDSecondPart=:resGUID2 AND "
        "res_cUniqueIdentifier=:oldestCuid)");
}

QString StorageStatements::unreadRecordsName(int controllerId)
{
    return QStringLiteral("UnreadRecords %1").arg(controllerId);
}

QString StorageStatements::unreadRecords()
{
    return QStringLiteral("SELECT info_value FROM InfoBase_table WHERE info_name=:name");
}

QString StorageStatements::storeUnreadRecords()
{
    return QStringLiteral("INSERT OR REPLACE INTO InfoBase_table (info_name, info_value) VALUES (:name, :value)");
}

QString StorageStatements::forgetUnreadRecords()
{
    return QStringLiteral("DELETE FROM InfoBase_table WHERE info_name=:name");
}

QString StorageStatements::beginWriting()
{
    return QStringLiteral("BEGIN IMMEDIATE");
}

QString StorageStatements::cacheSize(int kibibytes)
{
    // The minus sign makes SQLite read the number as KiB; a positive one would count pages.
    return QStringLiteral("PRAGMA cache_size = -%1").arg(kibibytes);
}

QString StorageStatements::insertRow(const QString& table, const QStringList& columns)
{
    QStringList placeholders;
    for (const QString& name : columns)
        placeholders << QLatin1Char(':') + name;
    // Columns a and b give "(a, b) VALUES (:a, :b)".
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, columns.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", ")));
}
