// OldResultsDatabase: what the program knows of results databases written by its older versions: the version
// record, the tables and columns such a database must have to be taken over (they differ below and from
// version 1.0.0.5 on), and the schema step from 1.0.0.5 to 1.0.0.6, which the start-up also applies to the
// results database itself.
// Not thread-safe: functions without state, used on the thread that owns the connection they are given.
#pragma once

#include "database/StoredVersion.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class GenericDataBase;

class OldResultsDatabase {
public:
    // The four digits of a version record; number() is digit1*1000 + digit2*100 + digit3*10 + digit4, or
    // StoredVersion::kNotAVersion when the digits do not pack into that form.
    struct Version {
        uint32_t digits[4] = {0, 0, 0, 0};
        int number() const { return StoredVersion::packed(digits); }
    };

    // The version the schema changed its way of naming controllers and PSets (1.0.0.5).
    static constexpr int kUniqueIdentifierVersion = 1005;

    // Reads the first row of BDDVersion_table; false (logged) when the statement fails, finds no row or finds
    // numbers that make no version (StoredVersion).
    static bool readVersion(const QSqlDatabase& database, Version& version);
    // The names of the database's tables; ok false (logged) when they cannot be listed.
    static QStringList tableNames(const QSqlDatabase& database, bool& ok);
    // The columns a database of the version must have in the table; empty for a table that is not checked.
    static QStringList requiredColumns(const QString& table, int version);
    // True when the table is listed and its record has every required column for the version.
    static bool hasRequiredColumns(const QSqlDatabase& database, const QStringList& tables, const QString& table,
                                   int version);
    // Adds ctrl_displayOrder to Controllers_table and moves every version row whose fourth digit is 5 to 6.
    // False (logged) when the column cannot be added; the version is then left alone.
    static bool update1005To1006(GenericDataBase& database);
};
