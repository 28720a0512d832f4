// ExportFileStatements: the reads of a controller's database export: the rows of one of its tables and their
// markups. The table name is quoted as an identifier; it is never a value.
// Thread-safe: functions without state.
#pragma once

#include <QString>

class ExportFileStatements {
public:
    // The number of rows of the table.
    static QString rowCount(const QString& table);
    // The Markup column of every row of the table.
    static QString markups(const QString& table);
};
