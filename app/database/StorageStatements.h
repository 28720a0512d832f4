// StorageStatements: the statements of the storage of transferred items in the results database: the tools
// seen on a controller, the system a stored result belongs to, a battery tool's records not read yet, the storage thread's write transaction and page
// cache, and the insert of a row of a table by its columns.
// Thread-safe: functions without state.
#pragma once

#include <QString>
#include <QStringList>

class StorageStatements {
public:
    // The tools stored for the controller ":cidentifier" (unit, spindle, serial number), by unit.
    static QString controllerTools();
    // Stores one tool: ":cidentifier", ":TUId", ":ToolId", ":tSerial".
    static QString insertControllerTool();
    // The controller of the stored result ":resGUID1", ":resGUID2", ":resID".
    static QString resultController();
    // The controllers under which a result of the GUID halves ":resGUID1", ":resGUID2" is stored.
    static QString resultControllers();
    // The count of the results of the unit ":tu" of the controller ":cuid" stored since the result ":resGUID1",
    // ":resGUID2" under the controller ":oldestCuid", that one included.
    static QString resultsStoredSince();
    // A battery tool's records not read yet, as the information of the results database named ":name" keeps them
    // (unreadRecordsName): read, stored (with ":value") and forgotten.
    static QString unreadRecordsName(int controllerId);
    static QString unreadRecords();
    static QString storeUnreadRecords();
    static QString forgetUnreadRecords();
    // Begins a transaction that takes the write lock at once.
    static QString beginWriting();
    // Sets the page cache of the connection to kibibytes.
    static QString cacheSize(int kibibytes);
    // "INSERT INTO table (c1, c2, ...) VALUES (:c1, :c2, ...)".
    static QString insertRow(const QString& table, const QStringList& columns);
};
