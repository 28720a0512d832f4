// Helpers of the settings tests: a loaded settings object over a fresh data folder, settings files of older
// schema versions made from the built template, and the structure of a settings file.
#pragma once

#include "AppTestSupport.h"
#include "LoadedSettings.h"

#include "database/GenericDataBase.h"
#include "settings/Settings.h"

#include <QDir>
#include <QFile>
#include <QSqlRecord>

#include <map>
#include <memory>
#include <string>

// Readable test messages for the values the settings tests compare.
inline void PrintTo(const QVariant& value, std::ostream* os)
{
    *os << value.typeName() << ":"
        << (value.type() == QVariant::ByteArray ? value.toByteArray().toHex().toStdString()
                                                : value.toString().toStdString());
}

namespace settingstest {

// Table name (lower case) to its columns "name type" (lower case), in the order of the file.
using Structure = std::map<std::string, std::vector<std::string>>;

// Reads the table list first, then asks SQLite for each table's columns, folding names and types
// to lower case so that two files differing only in letter case compare equal.
inline Structure structureOf(const QString& file)
{
    Structure structure;
    const QVariantList tables = apptest::selectColumn(
        file, QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"));
    for (const QVariant& table : tables) {
        const QVariantList names = apptest::selectColumn(
            file, QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table.toString()));
        const QVariantList types = apptest::selectColumn(
            file, QStringLiteral("SELECT type FROM pragma_table_info('%1')").arg(table.toString()));
        // Taking the reference creates the entry, so a table is listed even if no column is found
        // for it.
        std::vector<std::string>& columns = structure[table.toString().toLower().toStdString()];
        for (int i = 0; i < names.size(); ++i)
            columns.push_back(
                (names.at(i).toString() + QLatin1Char(' ') + types.at(i).toString()).toLower().toStdString());
        // The columns end up in text order, not in table order. A column appended by ALTER TABLE
        // therefore compares equal to the same column declared in the middle of a CREATE TABLE.
        std::sort(columns.begin(), columns.end());
    }
    return structure;
}

inline int storedVersion(const QString& file)
{
    const QVariantList v = apptest::selectColumn(
        file, QStringLiteral("SELECT vers_firstDigit*1000 + vers_secondDigit*100 + vers_thirdDigit*10 + "
                             "vers_fourthDigit FROM BDDVersion_table"));
    return v.isEmpty() ? -1 : v.first().toInt();
}

// The columns of the one-table filters of the files up to 1.0.0.9.
inline QStringList oldFilterColumns()
{
    QStringList columns{QStringLiteral("Profile TEXT")};
    // These strings become column names exactly as spelled, TorquRateTrend included, so editing
    // one changes the table that is created.
    const char* const names[] = {"Factory",
                                 "AssemblyLine",
                                 "Station",
                                 "ControllerName",
                                 "ControllerType",
                                 "SoftVersion",
                                 "ControllerIP",
                                 "ControllerMAC",
                                 "ControllerSerial",
                                 "TU",
                                 "Spindle",
                                 "Tool",
                                 "Ident1",
                                 "Ident2",
                                 "Ident3",
                                 "Ident4",
                                 "Ident5",
                                 "Ident6",
                                 "Ident7",
                                 "Ident8",
                                 "Ident9",
                                 "Ident10",
                                 "ResultNum",
                                 "ResType",
                                 "Status",
                                 "PsetNum",
                                 "PsetName",
                                 "Step",
                                 "StepStatus",
                                 "Info",
                                 "TorqueTrend",
                                 "AngleTrend",
                                 "TorqueAdditionalTrend",
                                 "AngleAdditionalTrend",
                                 "ControllingTransducerTrend",
                                 "CurrentTrend",
                                 "OverallAngleTrend",
                                 "OverallTimeTrend",
                                 "RundownAngleTrend",
                                 "TimeTrend",
                                 "TorquRateTrend",
                                 "APNum",
                                 "APName",
                                 "APStatus",
                                 "ToolStatus"};
    // Each name yields a flag and a text value, for example StationFilterActive BOOLEAN and
    // StationFilterValue TEXT.
    for (const char* name : names)
        columns << QStringLiteral("%1FilterActive BOOLEAN").arg(QLatin1String(name))
                << QStringLiteral("%1FilterValue TEXT").arg(QLatin1String(name));
    // Date, time and torque offset are ranges with two bounds, so they do not fit the pairs made
    // by the loop.
    columns << QStringLiteral("DateFilterActive BOOLEAN") << QStringLiteral("DateStartFilterValue DATETIME")
            << QStringLiteral("DateEndFilterValue DATETIME") << QStringLiteral("TimeFilterActive BOOLEAN")
            << QStringLiteral("TimeStartFilterValue DATETIME") << QStringLiteral("TimeEndFilterValue DATETIME")
            << QStringLiteral("TorqueOffsetFilterActive BOOLEAN") << QStringLiteral("TorqueOffsetFilterMin DOUBLE")
            << QStringLiteral("TorqueOffsetFilterMax DOUBLE");
    return columns;
}

// A settings file at path as a program of schema version 1.0.0.<v> or 1.0.1.<v> left it (version given as
// 1005 to 1017): the built template without what the update steps add from that version on.
inline void makeOldSettings(const QString& path, int version)
{
    // QFile::copy does not overwrite an existing file, so one left at path would make the copy
    // fail.
    QFile::remove(path);
    // A failed assertion leaves only this function, which must return void for it; the caller goes
    // on unless it checks for the failure itself.
    ASSERT_TRUE(QFile::copy(AppFolders::templatePath(QStringLiteral("settings.db")), path));
    // The copy takes over the template's permissions, and a read-only one could not be altered
    // below.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QStringList sql;
    // SQLite drops one column per ALTER TABLE, hence a statement for each. The lambda only queues
    // text; the file stays untouched until runSql.
    const auto drop = [&sql](const char* table, std::initializer_list<const char*> columns) {
        for (const char* c : columns)
            sql << QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(QLatin1String(table), QLatin1String(c));
    };
    // The tests add up, newest first: 1012 passes this one and those down to 1012, losing
    // ShowPulse but keeping soft_paramArchive. 1017 passes none and only has its version written.
    // Each drop expects its column in the template, so a column added there by a later step needs
    // a block of its own here.
    if (version <= 1016)
        drop("CustomView_ViewParameters", {"ShowAPID"});
    if (version <= 1015) {
        drop("CustomView_ViewParameters", {"ShowAngleOffset", "ShowA0TorqueRate"});
        drop("SoftParameters", {"soft_curvesType", "soft_showCurveTorqueByTime", "soft_showCurveAngleByTime",
                                "soft_showCurveCurrentByTime", "soft_showCurveSpeedByTime", "soft_markers"});
    }
    // For 1013 and below the next block drops this table again, so these statements must stay
    // ahead of it: run after the drop, they would find no table.
    if (version <= 1014) // colours of an earlier list, replaced by the 1.0.1.4 step
        sql << QStringLiteral("DELETE FROM CurveColorsByType")
            << QStringLiteral("INSERT INTO CurveColorsByType VALUES (1, 0, 1, 2, 3)")
            << QStringLiteral("INSERT INTO CurveColorsByType VALUES (1, 1, 4, 5, 6)");
    if (version <= 1013) {
        sql << QStringLiteral("DROP TABLE CurveColorsByType");
        drop("CurveParameters", {"curve_maxNumberOfSelectedCurves"});
    }
    if (version <= 1012)
        drop("CustomView_ViewParameters", {"ShowPulse"});
    if (version <= 1011)
        drop("SoftParameters", {"soft_paramArchive"});
    if (version <= 1010)
        drop("CustomView_ViewParameters", {"ShowTorqueAdditional", "ShowAngleAdditional", "ShowControllingTransducer"});
    // The two filter tables give way to a single wide table, created without rows, so a file this
    // old starts with no filter profiles.
    if (version <= 1009)
        sql << QStringLiteral("DROP TABLE Filter_table") << QStringLiteral("DROP TABLE FilterProfile_table")
            << QStringLiteral("CREATE TABLE FilteringProfile_table (%1)")
                   .arg(oldFilterColumns().join(QStringLiteral(", ")));
    if (version <= 1008)
        drop("CustomView_ViewParameters", {"ShowResultDate", "ShowResultTime", "ShowResultDateTime"});
    // No test separates 1007 from 1008, or 1005 from 1006; within each pair the files differ only
    // in the stored version.
    if (version <= 1006)
        drop("SoftParameters", {"soft_pageSizeIndex", "soft_lastDBLoaded"});
    // The first two digits are fixed and the others come from the number: 1013 gives 101 % 10 = 1
    // and 1013 % 10 = 3, while 1009 gives 0 and 9. A number outside 1000 to 1099 would thus be
    // stored as a different version.
    sql << QStringLiteral("UPDATE BDDVersion_table SET vers_firstDigit=1, vers_secondDigit=0, vers_thirdDigit=%1, "
                          "vers_fourthDigit=%2")
               .arg((version / 10) % 10)
               .arg(version % 10);
    apptest::runSql(path, sql);
}

// A GenericDataBase opened on path.
inline std::unique_ptr<GenericDataBase> openDataBase(const QString& path)
{
    // The caller owns the object.
    std::unique_ptr<GenericDataBase> db(new GenericDataBase(path, QStringLiteral("QSQLITE")));
    // These are expectations, not assertions, because a fatal assertion cannot be used in a
    // function that returns a value. After a failure the test is marked failed but still receives
    // the object.
    EXPECT_TRUE(db->loadDataBase());
    EXPECT_TRUE(db->connection());
    return db;
}

using apptest::LoadedSettings;

} // namespace settingstest
