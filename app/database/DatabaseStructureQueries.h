// DatabaseStructureQueries: the texts with which the analyzer asks SQLite about the structure of a database.
// Table names are always bound to the placeholder of tableExists, never pasted into a text.
// Thread-safe: constant texts.
#pragma once

#include <QString>

class DatabaseStructureQueries {
public:
    // The names of all tables, in name order.
    static QString tableList()
    {
        return QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name");
    }
    // One row holding 1 when a table of the name bound to tableNamePlaceholder exists (names compared exactly).
    static QString tableExists()
    {
        return QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='table' AND name=:tableName");
    }
    static QString tableNamePlaceholder() { return QStringLiteral(":tableName"); }
    // The schema version record: columns vers_firstDigit, vers_secondDigit, vers_thirdDigit, vers_fourthDigit.
    static QString versionRecord() { return QStringLiteral("SELECT * FROM BDDVersion_table"); }
};
