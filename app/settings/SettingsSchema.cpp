// The static operations of Settings on the settings database file: creation from the template, the stored
// version, the update walk with its steps, the date and time format repairs and the filter migration.
#include "settings/Settings.h"

#include "database/DatabaseCopy.h"
#include "database/GenericDataBase.h"
#include "database/TransactionGuard.h"
#include "paths/AppFolders.h"
#include "settings/SettingsSql.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlRecord>

#include <memory>

namespace {

const char* const kSettingsSchemaUnit = "Settings";

// Must stay one of kKeptDateFormats: setDateFormats and removeInvalidDateFormat delete every other
// format from DateFormat, so a default outside that list would be selected but no longer listed.
const QString kDefaultDateFormat = QStringLiteral("dd/MM/yyyy");
// Position matters. removeInvalidDateFormat binds entries 0 to 2 to its three placeholders, and
// setDateFormats handles a failed insert differently for the first two entries and the third, so a
// change in length must be followed in both.
const QStringList kKeptDateFormats{QStringLiteral("dd/MM/yyyy"), QStringLiteral("yyyy/MM/dd"),
                                   QStringLiteral("MM/dd/yyyy")};
const QStringList kAcceptedDateSelections{QStringLiteral("dd-MM-yyyy"), QStringLiteral("yyyy-MM-dd"),
                                          QStringLiteral("MM-dd-yyyy")};
const QString kDefaultTimeFormat = QStringLiteral("HH:mm:ss");

using QueryPtr = std::unique_ptr<QSqlQuery>;

// Runs a statement on the walk's query (RUN_LOGGED), or the statement prepared on it (EXEC_LOGGED); a failure is
// logged at debug level under the caller's name.
#define RUN_LOGGED(query, statement) ranLogged((query), (query)->exec(statement), __PRETTY_FUNCTION__)
#define EXEC_LOGGED(query) ranLogged((query), (query)->exec(), __PRETTY_FUNCTION__)

// Takes the outcome of a statement that has already run: the macros call exec while building the
// arguments, so lastQuery and lastError here still belong to that statement. The function name
// also comes from the macro's place of use, which makes the log name the step that failed and not
// this helper.
bool ranLogged(const QSqlQuery* query, bool ran, const char* function)
{
    if (ran)
        return true;
    KLOG_STATIC(Loggable::DEBUG1, kSettingsSchemaUnit, getShortFunctionName(function),
                (QStringLiteral("SQL Error ") + query->lastQuery() + QLatin1Char(' ') + query->lastError().text())
                    .toUtf8()
                    .constData());
    return false;
}

// Lets a step skip an ALTER TABLE for a column that is already there, since adding it twice is an
// SQL error. A table the driver does not know gives a record with no fields, so the answer is then
// false.
bool hasField(GenericDataBase* database, const QString& table, const QString& field)
{
    // Record look-ups match names without regard to case.
    const QSqlRecord record = database->getDataBase()->record(table);
    for (int i = 0; i < record.count(); ++i)
        if (record.fieldName(i).compare(field, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Indexed as curve index, then curve type, then red, green and blue. updateSettingFrom1014 stores
// the first two positions as curve_index and curve_type, so moving a row gives its colour to
// another curve. Index 0 with type 1, for instance, is 142, 14, 34.
const int kColorsByIndex[10][11][3] = {
    {{133, 0, 38},
     {142, 14, 34},
     {151, 28, 30},
     {160, 42, 26},
     {169, 57, 22},
     {178, 71, 19},
     {187, 85, 15},
     {196, 100, 11},
     {205, 114, 7},
     {214, 128, 3},
     {224, 143, 0}},
    {{80, 0, 133},
     {97, 8, 128},
     {115, 16, 123},
     {123, 24, 118},
     {150, 32, 114},
     {167, 41, 109},
     {185, 49, 104},
     {202, 57, 100},
     {220, 65, 95},
     {237, 73, 90},
     {255, 81, 85}},
    {{0, 67, 133},
     {4, 58, 145},
     {10, 48, 157},
     {16, 37, 169},
     {23, 25, 181},
     {49, 31, 194},
     {78, 39, 206},
     {109, 49, 218},
     {141, 59, 230},
     {173, 70, 242},
     {206, 81, 255}},
    {{0, 133, 55},
     {4, 145, 81},
     {16, 133, 95},
     {24, 133, 115},
     {32, 133, 135},
     {41, 133, 155},
     {49, 133, 175},
     {57, 133, 195},
     {65, 133, 215},
     {73, 133, 235},
     {82, 134, 255}},
    {{46, 97, 0},
     {44, 112, 9},
     {43, 128, 19},
     {41, 144, 28},
     {40, 160, 38},
     {38, 176, 47},
     {37, 191, 57},
     {35, 207, 66},
     {34, 223, 76},
     {32, 239, 85},
     {31, 255, 95}},
    {{97, 63, 0},
     {102, 82, 3},
     {107, 101, 6},
     {112, 120, 9},
     {117, 139, 12},
     {122, 159, 15},
     {127, 178, 18},
     {132, 197, 21},
     {137, 216, 24},
     {142, 235, 27},
     {148, 255, 31}},
    {{97, 0, 11},
     {112, 17, 13},
     {128, 35, 15},
     {144, 53, 17},
     {160, 70, 19},
     {176, 88, 21},
     {191, 106, 23},
     {207, 123, 25},
     {223, 141, 27},
     {239, 159, 29},
     {255, 177, 31}},
    {{122, 0, 22},
     {135, 21, 26},
     {148, 42, 31},
     {161, 63, 36},
     {175, 84, 41},
     {188, 105, 46},
     {201, 126, 51},
     {215, 147, 56},
     {228, 168, 61},
     {241, 189, 66},
     {255, 211, 71}},
    {{83, 0, 97},
     {100, 3, 96},
     {117, 6, 95},
     {134, 9, 94},
     {151, 12, 93},
     {169, 15, 92},
     {186, 18, 91},
     {203, 21, 90},
     {220, 24, 89},
     {237, 27, 88},
     {255, 31, 87}},
    {{0, 19, 117},
     {25, 25, 129},
     {51, 31, 141},
     {75, 37, 153},
     {102, 44, 165},
     {127, 50, 178},
     {153, 56, 190},
     {178, 63, 202},
     {204, 69, 214},
     {229, 75, 226},
     {255, 82, 239}},
};

} // namespace

// Returns true at once when the file exists, whatever its version; bringing it forward is left to
// updateSettingDatabase. Otherwise the template is copied, and without a template nothing is
// created.
bool Settings::createSettingDBIfNotExists()
{
    APP_DEBUG(kSettingsSchemaUnit, QString());
    const QString path = dataBasePath();
    if (QFileInfo::exists(path))
        return true;
    APP_WARNING(kSettingsSchemaUnit, QStringLiteral("() ") + path + QStringLiteral(" Not exists"));
    if (!QFileInfo::exists(templatePath())) {
        APP_CRITICAL(kSettingsSchemaUnit, templatePath() + QStringLiteral(" Not exists"));
        return false;
    }
    // A folder that can't be made does not stop the copy from being tried, but it is remembered
    // and makes the final result false.
    bool folderMade = true;
    const QString folder = AppFolders::dataBasesFolder();
    // mkpath also creates missing parent folders, so the databases folder may be several levels
    // deep.
    if (!QFileInfo::exists(folder) && !QDir().mkpath(folder)) {
        APP_CRITICAL(kSettingsSchemaUnit, folder + QStringLiteral(" can't be created"));
        folderMade = false;
    }
    if (!DatabaseCopy::toNewFile(templatePath(), path, DatabaseCopy::Watch())) {
        APP_CRITICAL(kSettingsSchemaUnit, path + QStringLiteral(" can't be created"));
        return false;
    }
    // Adds the owner's read and write rights to those the copy already has, so a copy that came
    // out read-only can still be opened for the update walk. The outcome is not part of the
    // result.
    QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner | QFile::ReadOwner);
    return folderMade;
}

bool Settings::updateVersion(GenericDataBase* database)
{
    return updateVersion(database, 1, 0, 1, 0);
}

// Reads the stored digits first and then replaces exactly those. Fails on a null database, on a
// failed statement and on an empty version table, as there is no row to update then. It opens its
// own query, so a step's shared query is left as it was.
bool Settings::updateVersion(GenericDataBase* database, int d1, int d2, int d3, int d4)
{
    QueryPtr query(database ? database->createQuery(false) : nullptr);
    if (!query)
        return false;
    if (!RUN_LOGGED(query.get(), QStringLiteral("SELECT vers_firstDigit, vers_secondDigit, vers_thirdDigit, "
                                                "vers_fourthDigit FROM BDDVersion_table")))
        return false;
    if (!query->next()) {
        APP_DEBUG(kSettingsSchemaUnit, QStringLiteral("No version found"));
        return false;
    }
    // The digits are copied out before the prepare below, because preparing the same query
    // discards the row it stands on.
    const int old[4] = {query->value(0).toInt(), query->value(1).toInt(), query->value(2).toInt(),
                        query->value(3).toInt()};
    query->prepare(
        QStringLiteral("UPDATE BDDVersion_table SET vers_firstDigit=:newDigit1, vers_secondDigit=:newDigit2, "
                       "vers_thirdDigit=:newDigit3, vers_fourthDigit=:newDigit4  WHERE vers_firstDigit=:oldDigit1 AND "
                       "vers_secondDigit=:oldDigit2 AND vers_thirdDigit=:oldDigit3 AND vers_fourthDigit=:oldDigit4"));
    const int fresh[4] = {d1, d2, d3, d4};
    // Placeholders count from 1 and the arrays from 0: i = 0 binds :newDigit1 and :oldDigit1.
    for (int i = 0; i < 4; ++i) {
        query->bindValue(QStringLiteral(":newDigit%1").arg(i + 1), fresh[i]);
        query->bindValue(QStringLiteral(":oldDigit%1").arg(i + 1), old[i]);
    }
    return EXEC_LOGGED(query.get());
}

// ---- Update walk ------------------------------------------------------------------------------------------

bool Settings::updateSettingDatabase(GenericDataBase* database, QString& version)
{
    // The pointer is tested before getDataBase is called on it, and a closed database is refused
    // before a transaction is tried.
    if (!database || !database->getDataBase()->isOpen()) {
        APP_DEBUG(kSettingsSchemaUnit, QStringLiteral(" can't update database"));
        return false;
    }
    // Declared before the query, so the query is destroyed first and holds no open statement when
    // the guard goes away.
    TransactionGuard transaction(*database->getDataBase());
    QueryPtr query(database->createQuery(false));
    bool result = false;
    if (query) {
        // First stage: the 1.0.0.x files, each with its own step.
        const auto tail = [&](bool first) {
            // The argument is the result of a version's own step, which has therefore run before
            // this body starts. A failed step, or a failed format repair, fails the first stage.
            if (!first || !setDateFormats(query.get()))
                return false;
            // The result columns are an optional extra here: if the first can't be added, for
            // instance because it exists, the stage still succeeds. The formats are repaired again
            // after a successful addition, and that second outcome is ignored.
            if (updateSettingFrom1008(database, query.get()))
                setDateFormats(query.get());
            return true;
        };
        bool firstStage = false;
        if (version == QLatin1String("1.0.0.5"))
            result = firstStage = tail(updateSettingFrom1005(database, query.get()));
        else if (version == QLatin1String("1.0.0.6"))
            result = firstStage = tail(updateSettingFrom1006(database, query.get()));
        else if (version == QLatin1String("1.0.0.7") || version == QLatin1String("1.0.0.8"))
            result = firstStage = tail(updateSettingFrom1007(database, query.get()));
        else if (version == QLatin1String("1.0.0.9")) {
            result = updateSettingFrom1009(database);
            if (result)
                version = QStringLiteral("1.0.1.0");
        }
        // A first stage leaves the file at 1.0.1.0: the chain goes on from there in the same walk, so the file
        // ends at the template's version instead of waiting for another start.
        if (firstStage) {
            const int stored = database->getVersion();
            if (stored == 1010)
                version = QStringLiteral("1.0.1.0");
        }

        using Step = bool (*)(GenericDataBase*, QSqlQuery*, QString&);
        // Must stay in ascending order, because the loop passes through it once and each step
        // hands over to the entry after it. A new step is appended here, and the step before it
        // must store the version that the new entry names.
        const struct {
            const char* version;
            const char* name;
            Step step;
        } chain[] = {{"1.0.1.0", "updateSettingFrom1010", &Settings::updateSettingFrom1010},
                     {"1.0.1.1", "updateSettingFrom1011", &Settings::updateSettingFrom1011},
                     {"1.0.1.2", "updateSettingFrom1012", &Settings::updateSettingFrom1012},
                     {"1.0.1.3", "updateSettingFrom1013", &Settings::updateSettingFrom1013},
                     {"1.0.1.4", "updateSettingFrom1014", &Settings::updateSettingFrom1014},
                     {"1.0.1.5", "updateSettingFrom1015", &Settings::updateSettingFrom1015},
                     {"1.0.1.6", "updateSettingFrom1016", &Settings::updateSettingFrom1016}};
        for (const auto& link : chain) {
            if (version != QLatin1String(link.version))
                continue;
            APP_DEBUG(kSettingsSchemaUnit, QLatin1String(link.name));
            result = link.step(database, query.get(), version);
        }
    }
    // A walk whose commit fails is undone, not taken for an update.
    if (result && transaction.began())
        result = transaction.commit();
    if (!result)
        APP_DEBUG(kSettingsSchemaUnit, QStringLiteral(" can't update database"));
    return result;
}

bool Settings::updateSettingFrom1005(GenericDataBase* database, QSqlQuery* query)
{
    if (!RUN_LOGGED(query, QStringLiteral("ALTER TABLE SoftParameters ADD column soft_lastDBLoaded TEXT DEFAULT ''")))
        return false;
    // The new version is written before the rest of the step is done. That holds only because a
    // later failure returns false, and the walk is then not committed.
    if (!updateVersion(database))
        return false;
    bool reset = false;
    // A failed date reset skips the clean-up of the lists and the time reset, but not the rest of
    // the step. The lists are cleaned only after the reset, when the selected format is one that
    // was accepted or just written.
    if (resetDateFormat(query, reset)) {
        removeInvalidDateFormat(database);
        if (resetTimeFormat(query, reset))
            removeInvalidTimeFormat(database);
    }
    if (!RUN_LOGGED(query,
                    QStringLiteral("ALTER TABLE SoftParameters ADD COLUMN soft_pageSizeIndex INTEGER DEFAULT 0")))
        return false;
    return updateFiltering(database);
}

bool Settings::updateSettingFrom1006(GenericDataBase* database, QSqlQuery* query)
{
    if (!hasField(database, QStringLiteral("SoftParameters"), QStringLiteral("soft_lastDBLoaded"))
        && !RUN_LOGGED(query,
                       QStringLiteral("ALTER TABLE SoftParameters ADD column soft_lastDBLoaded TEXT DEFAULT ''")))
        return false;
    // A 1.0.0.6 file may have the page size column already; the rest of the step is still due then.
    if (!hasField(database, QStringLiteral("SoftParameters"), QStringLiteral("soft_pageSizeIndex"))
        && !RUN_LOGGED(query,
                       QStringLiteral("ALTER TABLE SoftParameters ADD COLUMN soft_pageSizeIndex INTEGER DEFAULT 0")))
        return false;
    // With its two columns a 1.0.0.6 file is brought forward as a 1.0.0.7 one.
    return updateSettingFrom1007(database, query);
}

bool Settings::updateSettingFrom1007(GenericDataBase* database, QSqlQuery* query)
{
    if (!updateFiltering(database) || !updateVersion(database))
        return false;
    bool reset = false;
    if (!resetDateFormat(query, reset))
        return false;
    removeInvalidDateFormat(database);
    if (!resetTimeFormat(query, reset))
        return false;
    removeInvalidTimeFormat(database);
    return true;
}

// Only the first column decides the result. If it can't be added the other two are not tried; once
// it is in, a failure of the others is logged and the step still counts as done.
bool Settings::updateSettingFrom1008(GenericDataBase*, QSqlQuery* query)
{
    if (!RUN_LOGGED(query, QStringLiteral(
                               "ALTER TABLE CustomView_ViewParameters ADD COLUMN ShowResultDate BOOLEAN DEFAULT TRUE")))
        return false;
    RUN_LOGGED(query,
               QStringLiteral("ALTER TABLE CustomView_ViewParameters ADD COLUMN ShowResultTime BOOLEAN DEFAULT TRUE"));
    RUN_LOGGED(query, QStringLiteral(
                          "ALTER TABLE CustomView_ViewParameters ADD COLUMN ShowResultDateTime BOOLEAN DEFAULT FALSE"));
    return true;
}

// The version is stored only after the filters have been migrated, so a failed migration leaves
// the old digits in place.
bool Settings::updateSettingFrom1009(GenericDataBase* database)
{
    if (!updateFiltering(database))
        return false;
    return updateVersion(database);
}

namespace {

bool advance(GenericDataBase* database, QString& version, int fourth)
{
    if (!Settings::updateVersion(database, 1, 0, 1, fourth))
        return false;
    version = QStringLiteral("1.0.1.%1").arg(fourth);
    return true;
}

} // namespace

// As in updateSettingFrom1008, the first column decides; the two after it may fail with a log
// entry and the version still moves on to 1.0.1.1.
bool Settings::updateSettingFrom1010(GenericDataBase* database, QSqlQuery* query, QString& version)
{
    if (!RUN_LOGGED(query,
                    QStringLiteral(
                        "ALTER TABLE CustomView_ViewParameters ADD COLUMN ShowTorqueAdditional BOOLEAN DEFAULT FALSE")))
        return false;
    RUN_LOGGED(
        query,
        QStringLiteral("ALTER TABLE CustomView_ViewParameters ADD COLUMN ShowAngleAdditional BOOLEAN DEFAULT FALSE"));
    RUN_LOGGED(query,
               QStringLiteral(
                   "ALTER TABLE CustomView_ViewParameters ADD COLUMN ShowControllingTransducer BOOLEAN DEFAULT FALSE"));
    return advance(database, version, 1);
}

// The new column has no default, so existing rows hold NULL in it and readers must expect that.
bool Settings::updateSettingFrom1011(GenericDataBase* database, QSqlQuery* query, QString& version)
{
    if (!RUN_LOGGED(query, QStringLiteral("ALTER TABLE SoftParameters ADD COLUMN soft_paramArchive BLOB")))
        return false;
    return advance(database, version, 2);
}

bool Settings::updateSettingFrom1012(GenericDataBase* database, QSqlQuery* query, QString& version)
{
    if (!RUN_LOGGED(query,
                    QStringLiteral("ALTER TABLE CustomView_ViewParameters ADD COLUMN ShowPulse BOOLEAN DEFAULT FALSE")))
        return false;
    return advance(database, version, 3);
}

// Creates the colour table empty; updateSettingFrom1014 fills it in the next link. The table has
// no key, so the database itself does not stop two rows for the same type and index.
bool Settings::updateSettingFrom1013(GenericDataBase* database, QSqlQuery* query, QString& version)
{
    if (!RUN_LOGGED(query,
                    QStringLiteral(
                        "ALTER TABLE CurveParameters ADD COLUMN curve_maxNumberOfSelectedCurves NUMERIC DEFAULT 10")))
        return false;
    if (!RUN_LOGGED(query, QStringLiteral("CREATE TABLE CurveColorsByType (curve_type INTEGER NOT NULL, curve_index "
                                          "INTEGER NOT NULL, curve_red INTEGER NOT NULL, curve_green INTEGER NOT "
                                          "NULL, curve_blue INTEGER NOT NULL)")))
        return false;
    return advance(database, version, 4);
}

// Fills the colour table with one row per index and type, and advances only when all of them went
// in. Works on the table that updateSettingFrom1013 created.
bool Settings::updateSettingFrom1014(GenericDataBase* database, QSqlQuery* query, QString& version)
{
    // Clearing first keeps rows already present from standing beside the new ones, which the table
    // would accept because it has no unique key.
    if (!query->exec(QStringLiteral("DELETE FROM CurveColorsByType"))) {
        SETTINGS_SQL_WARNING(*query);
        return false;
    }
    bool allInserted = true;
    QString lastError;
    for (int index = 0; index < 10; ++index) {
        // kCurveTypeCount must not be larger than 11, the second dimension of kColorsByIndex, or
        // the read below runs past the table.
        for (int type = 0; type < kCurveTypeCount; ++type) {
            const int* rgb = kColorsByIndex[index][type];
            // The values are given without column names, so their order must match the CREATE
            // TABLE in updateSettingFrom1013: type, index, red, green, blue. The loops run the
            // other way round, index outside and type inside.
            query->prepare(QStringLiteral("INSERT INTO CurveColorsByType VALUES (:type, :index, :red, :green, :blue)"));
            query->bindValue(QStringLiteral(":type"), type);
            query->bindValue(QStringLiteral(":index"), index);
            query->bindValue(QStringLiteral(":red"), rgb[0]);
            query->bindValue(QStringLiteral(":green"), rgb[1]);
            query->bindValue(QStringLiteral(":blue"), rgb[2]);
            // A failed insert does not end the loops. Only the last error is kept, so the log gets
            // one warning instead of one for each colour, and the step fails afterwards.
            if (!query->exec()) {
                allInserted = false;
                lastError = query->lastQuery() + QLatin1Char(' ') + query->lastError().text();
            }
        }
    }
    if (!allInserted) {
        APP_WARNING(kSettingsSchemaUnit, QStringLiteral("SQL Error ") + lastError);
        return false;
    }
    return advance(database, version, 5);
}

// Every statement has to succeed, unlike the steps that treat some columns as optional.
// soft_curvesType and soft_markers have no default and are NULL in existing rows.
bool Settings::updateSettingFrom1015(GenericDataBase* database, QSqlQuery* query, QString& version)
{
    const char* const statements[] = {
        "ALTER TABLE CustomView_ViewParameters ADD COLUMN ShowAngleOffset BOOLEAN DEFAULT FALSE",
        "ALTER TABLE CustomView_ViewParameters ADD COLUMN ShowA0TorqueRate BOOLEAN DEFAULT FALSE",
        "ALTER TABLE SoftParameters ADD COLUMN soft_curvesType INTEGER",
        "ALTER TABLE SoftParameters ADD COLUMN soft_showCurveTorqueByTime BOOLEAN DEFAULT TRUE",
        "ALTER TABLE SoftParameters ADD COLUMN soft_showCurveAngleByTime BOOLEAN DEFAULT TRUE",
        "ALTER TABLE SoftParameters ADD COLUMN soft_showCurveCurrentByTime BOOLEAN DEFAULT FALSE",
        "ALTER TABLE SoftParameters ADD COLUMN soft_showCurveSpeedByTime BOOLEAN DEFAULT FALSE",
        "ALTER TABLE SoftParameters ADD COLUMN soft_markers TEXT"};
    for (const char* statement : statements)
        if (!RUN_LOGGED(query, QLatin1String(statement)))
            return false;
    return advance(database, version, 6);
}

// The last link of the chain: its 7 is the version the walk ends at. ShowAPID has no default, so
// existing rows hold NULL. The table name is spelled in lower case here, which SQL treats as the
// same name.
bool Settings::updateSettingFrom1016(GenericDataBase* database, QSqlQuery* query, QString& version)
{
    if (!RUN_LOGGED(query, QStringLiteral("ALTER TABLE customview_viewparameters ADD COLUMN ShowAPID BOOLEAN")))
        return false;
    return advance(database, version, 7);
}

// ---- Date and time format lists ---------------------------------------------------------------------------

bool Settings::resetDateFormat(QSqlQuery* query, bool& reset)
{
    // Set on each call, so a caller can use one variable for both resets; it becomes true only
    // when a stored selection is about to be replaced.
    reset = false;
    if (!RUN_LOGGED(query, QStringLiteral("SELECT soft_dateFormat FROM SoftParameters")))
        return false;
    // Without a settings row there is no selection to judge, and the reset counts as failed.
    // updateSettingFrom1005 goes on in that case, updateSettingFrom1007 does not.
    if (!query->next())
        return false;
    if (kAcceptedDateSelections.contains(query->value(0).toString()))
        return true;
    reset = true;
    // The default is looked up in the list and added if absent before it is selected, so the
    // selection does not name a format that the list lacks. A failed insert is logged and the
    // selection is still written.
    query->prepare(QStringLiteral("SELECT * FROM DateFormat WHERE format_date=:format"));
    query->bindValue(QStringLiteral(":format"), kDefaultDateFormat);
    if (!EXEC_LOGGED(query))
        return false;
    if (!query->next()) {
        query->prepare(QStringLiteral("INSERT INTO DateFormat VALUES(:format)"));
        query->bindValue(QStringLiteral(":format"), kDefaultDateFormat);
        if (!query->exec())
            SETTINGS_SQL_ERROR(*query);
    }
    // There is no WHERE part, so every row of SoftParameters gets the default.
    query->prepare(QStringLiteral("UPDATE SoftParameters SET soft_dateFormat=:defaultVal"));
    query->bindValue(QStringLiteral(":defaultVal"), kDefaultDateFormat);
    return EXEC_LOGGED(query);
}

// Works like resetDateFormat, but accepts a single format and changes the selection only; the
// TimeFormat list is not looked at.
bool Settings::resetTimeFormat(QSqlQuery* query, bool& reset)
{
    reset = false;
    if (!RUN_LOGGED(query, QStringLiteral("SELECT soft_timeFormat FROM SoftParameters")))
        return false;
    if (!query->next())
        return false;
    if (query->value(0).toString() == kDefaultTimeFormat)
        return true;
    reset = true;
    query->prepare(QStringLiteral("UPDATE SoftParameters SET soft_timeFormat=:defaultVal"));
    query->bindValue(QStringLiteral(":defaultVal"), kDefaultTimeFormat);
    return query->exec();
}

// Deletes every listed format outside kKeptDateFormats. A row whose format is NULL stays, because
// a comparison with NULL is not true in SQL. Missing formats are not added here; setDateFormats
// does that.
bool Settings::removeInvalidDateFormat(GenericDataBase* database)
{
    QueryPtr query(database ? database->createQuery(false) : nullptr);
    if (!query)
        return false;
    query->prepare(QStringLiteral("DELETE FROM DateFormat WHERE format_date<>:format1 AND format_date<>:format2 AND "
                                  "format_date<>:format3"));
    for (int i = 0; i < 3; ++i)
        query->bindValue(QStringLiteral(":format%1").arg(i + 1), kKeptDateFormats.at(i));
    return EXEC_LOGGED(query.get());
}

bool Settings::removeInvalidTimeFormat(GenericDataBase* database)
{
    QueryPtr query(database ? database->createQuery(false) : nullptr);
    if (!query)
        return false;
    query->prepare(QStringLiteral("DELETE FROM TimeFormat WHERE format_time<>:format1 AND format_time<>:format2"));
    query->bindValue(QStringLiteral(":format1"), kDefaultTimeFormat);
    query->bindValue(QStringLiteral(":format2"), QStringLiteral("HH::mm ss"));
    return EXEC_LOGGED(query.get());
}

// Brings the selection and the DateFormat list to the three kept formats: other entries go,
// missing ones are added. A second run on a repaired file finds nothing to change, which is why
// the walk can call it twice.
bool Settings::setDateFormats(QSqlQuery* query)
{
    if (!RUN_LOGGED(query, QStringLiteral("SELECT Soft_dateFormat FROM SoftParameters")))
        return false;
    // With no settings row the selection counts as not kept; the update below then has no row to
    // change and still succeeds.
    const QString selected = query->next() ? query->value(0).toString() : QString();
    if (!kKeptDateFormats.contains(selected)) {
        query->prepare(QStringLiteral("UPDATE SoftParameters SET Soft_dateFormat = :newDate"));
        query->bindValue(QStringLiteral(":newDate"), kDefaultDateFormat);
        if (!EXEC_LOGGED(query))
            return false;
    }
    // A list that can't be read is not a failure: the selection has been dealt with, and the
    // caller may go on.
    if (!query->exec(QStringLiteral("SELECT format_date FROM DateFormat")))
        return true;
    QStringList kept;
    QStringList others;
    // The names are collected before anything is deleted, because the deletes reuse this query and
    // preparing them would end the SELECT in the middle of its rows.
    while (query->next()) {
        const QString format = query->value(0).toString();
        if (kKeptDateFormats.contains(format))
            kept << format;
        else
            others << format;
    }
    for (const QString& format : others) {
        query->prepare(QStringLiteral("DELETE FROM DateFormat where format_date = :newFormat"));
        query->bindValue(QStringLiteral(":newFormat"), format);
        if (!EXEC_LOGGED(query))
            return false;
    }
    bool result = true;
    // If the list held dd/MM/yyyy and dd.MM.yyyy, the second has been deleted above and this loop
    // adds yyyy/MM/dd and MM/dd/yyyy.
    for (int i = 0; i < kKeptDateFormats.size(); ++i) {
        if (kept.contains(kKeptDateFormats.at(i)))
            continue;
        query->prepare(QStringLiteral("INSERT INTO DateFormat values(:val)"));
        query->bindValue(QStringLiteral(":val"), kKeptDateFormats.at(i));
        const bool inserted = query->exec();
        if (i < 2 && !inserted) {
            SETTINGS_SQL_ERROR(*query);
            return false;
        }
        if (i == 2)
            result = inserted;
    }
    return result;
}

// ---- Filter migration -------------------------------------------------------------------------------------

QString Settings::flagListToMask(const QString& flags)
{
    // Parts beyond the 32nd have no bit of their own and leave the mask as it is.
    const QStringList parts = flags.split(QLatin1Char('|'), Qt::KeepEmptyParts);
    // Part i sets bit i, counted from the left: "1|0|1|0" sets bits 0 and 2 and gives "5". Empty
    // parts are kept so that later ones hold their place: "|1" gives "2". Any part other than
    // exactly "1" leaves its bit clear.
    uint32_t mask = 0;
    for (int i = 0; i < parts.size() && i < 32; ++i)
        if (parts.at(i) == QLatin1String("1"))
            mask |= (1u << i);
    // The mask is written as a signed number, so a list whose 32nd part is "1" gives a negative
    // text. A reader has to take it back as a signed 32-bit value.
    return QString::number(static_cast<int32_t>(mask));
}

// Gives the default of an old filter setting by its key, and the type of the returned value
// depends on the group the key is in: text, whole number, date or time. The match is exact and
// regards case; an unknown key gives an invalid QVariant, which callers can tell from a real
// default.
QVariant Settings::oldFilterDefaultValue(const QString& key)
{
    static const QStringList emptyText{
        "FactoryFilter", "AssemblyLineFilter", "ControllerNameFilter", "SoftVersionFilter",  "ControllerIP",
        "ControllerMAC", "ControllerSerial",   "TUFilterValue",        "SpindleFilterValue", "ToolFilter",
        "Ident1Filter",  "Ident2Filter",       "Ident3Filter",         "Ident4Filter",       "Ident5Filter",
        "Ident6Filter",  "Ident7Filter",       "Ident8Filter",         "Ident9Filter",       "Ident10Filter",
        "PsetNumFilter", "PsetNameFilter",     "StepFilter",           "APNumFilter",        "ResultNum"};
    static const QStringList flagText{
        "ResTypeFilter",          "TorqueTrendFilter",           "AngleTrendFilter",
        "CurrentTrendFilter",     "TorqueAdditionalTrendFilter", "AngleAdditionalTrendFilter",
        "Angle2TrendFilter",      "Torque2TrendFilter",          "OverallAngleTrendFilter",
        "OverallTimeTrendFilter", "RundownAngleTrendFilter",     "TimeTrendFilter",
        "TorquRateTrendFilter"};
    static const QStringList minusTwo{"ControllerType", "StatusFilter", "StepStatusFilter", "ToolStatusFilter"};
    static const QStringList zero{"InfoFilter", "TorqueOffsetFilterMin", "TorqueOffsetFilterMax"};
    if (emptyText.contains(key))
        return QString(QLatin1String(""));
    if (flagText.contains(key))
        return QStringLiteral("0|0|0|0");
    if (minusTwo.contains(key))
        return -2;
    if (key == QLatin1String("APStatusFilter"))
        return -1;
    if (zero.contains(key))
        return 0;
    // The dates here and the times below are null values, so they stand for no limit set rather
    // than for a particular day or hour.
    if (key == QLatin1String("DateStartFilter") || key == QLatin1String("DateEndFilter"))
        return QDate();
    if (key == QLatin1String("TimeStartFilter") || key == QLatin1String("TimeEndFilter"))
        return QTime();
    return QVariant();
}

// Replaces the single wide FilteringProfile_table with one row per profile and one row per active
// filter. The tables are created without a test for existence, so a file that already has either
// one fails here.
bool Settings::updateFiltering(GenericDataBase* database)
{
    QueryPtr query(database ? database->createQuery(false) : nullptr);
    if (!query)
        return false;
    if (!RUN_LOGGED(query.get(), QStringLiteral("CREATE TABLE FilterProfile_table (FilterProfile_id INTEGER NOT NULL, "
                                                "FilterProfile_name TEXT, PRIMARY KEY(FilterProfile_id))")))
        return false;
    if (!RUN_LOGGED(query.get(),
                    QStringLiteral("CREATE TABLE Filter_table (Filter_Id INTEGER NOT NULL, Filter_Column_Id INTEGER, "
                                   "Filter_ValuesType CHAR, Filter_ApplyType CHAR, Filter_Value1 TEXT, Filter_Value2 "
                                   "TEXT, FOREIGN KEY(Filter_Id) REFERENCES FilterProfile_table(FilterProfile_id))")))
        return false;
    // Being unable to read the old table means there is nothing to convert; the new tables stay
    // empty and the migration counts as done.
    QueryPtr rows(database->createQuery(false));
    if (!rows || !RUN_LOGGED(rows.get(), QStringLiteral("SELECT * FROM FilteringProfile_table")))
        return true;
    // Every old row is read first: the conversion writes to the same connection.
    QList<QSqlRecord> records;
    while (rows->next())
        records << rows->record();
    // Ends the SELECT before dropTableFilter runs, since an open read could keep the table in use
    // and make the drop fail.
    rows->finish();
    // One row that can't be converted ends the migration before the old table is dropped.
    for (const QSqlRecord& record : records)
        if (!convertOldFilteringProfile(database, record))
            return false;
    return dropTableFilter(database);
}

namespace {

enum class ValueForm { Text, Mask, Date, Time, Number };

// One line of the conversion table: where an old filter lies in the wide row, and what is stored
// for it in Filter_table. The three numbers are written as they are.
struct OldFilter {
    const char* name; // flag column is name + "FilterActive"
    const char* value1;
    // Null for a filter with one value; set for a range, where value1 is the lower column and
    // value2 the upper.
    const char* value2;
    int column;
    int application;
    int valuesType;
    ValueForm form;
};

// Turns an old column value into the text kept in Filter_Value1 or Filter_Value2. Both ends of a
// range go through the same form, so they are written alike.
QString valueText(const QVariant& value, ValueForm form)
{
    switch (form) {
    case ValueForm::Text:
        return value.isNull() ? QString(QLatin1String("")) : value.toString();
    case ValueForm::Mask:
        // A null value reads as a list without any "1" and becomes "0".
        return Settings::flagListToMask(value.toString());
    case ValueForm::Date:
        // Day and month are written without leading zeros: 5 March 2020 becomes "5/3/2020". A
        // value that is no date gives an empty text.
        return value.toDateTime().date().toString(QStringLiteral("d/M/yyyy"));
    case ValueForm::Time:
        return value.toDateTime().time().toString(QStringLiteral("hh:mm:ss"));
    case ValueForm::Number:
        // Six significant digits are kept: 12.345678 becomes "12.3457", and 1234567 becomes
        // "1.23457e+06". A null value becomes "0".
        return QString::number(value.toDouble(), 'g', 6);
    }
    // Reached only by a value outside the enumerators; a new form needs a case of its own above.
    return QString();
}

} // namespace

// Splits one wide row into a profile and its active filters. A profile without active filters is
// still kept, with no rows in Filter_table.
bool Settings::convertOldFilteringProfile(GenericDataBase* database, const QSqlRecord& oldRow)
{
    int id = 0;
    // The profile comes first because the filter rows refer to the id it is given.
    if (!updateAddFilterProfile(database, oldRow.value(QStringLiteral("Profile")).toString(), id))
        return false;
    QueryPtr query(database->createQuery(false));
    if (!query)
        return false;
    static const OldFilter kFilters[] = {
        {"Factory", "FactoryFilterValue", nullptr, 6, 0, 3, ValueForm::Text},
        {"AssemblyLine", "AssemblyLineFilterValue", nullptr, 7, 0, 3, ValueForm::Text},
        {"Station", "StationFilterValue", nullptr, 8, 0, 3, ValueForm::Text},
        {"ControllerName", "ControllerNameFilterValue", nullptr, 9, 0, 3, ValueForm::Text},
        {"ControllerType", "ControllerTypeFilterValue", nullptr, 11, 0, 0, ValueForm::Text},
        {"SoftVersion", "SoftVersionFilterValue", nullptr, 12, 0, 3, ValueForm::Text},
        {"ControllerIP", "ControllerIPFilterValue", nullptr, 15, 0, 3, ValueForm::Text},
        {"ControllerMAC", "ControllerMACFilterValue", nullptr, 13, 0, 3, ValueForm::Text},
        {"ControllerSerial", "ControllerSerialFilterValue", nullptr, 14, 0, 3, ValueForm::Text},
        {"TU", "TUFilterValue", nullptr, 16, 0, 3, ValueForm::Text},
        {"Spindle", "SpindleFilterValue", nullptr, 24, 0, 3, ValueForm::Text},
        {"Tool", "ToolFilterValue", nullptr, 25, 0, 3, ValueForm::Text},
        {"Ident1", "Ident1FilterValue", nullptr, 85, 0, 3, ValueForm::Text},
        {"Ident2", "Ident2FilterValue", nullptr, 86, 0, 3, ValueForm::Text},
        {"Ident3", "Ident3FilterValue", nullptr, 87, 0, 3, ValueForm::Text},
        {"Ident4", "Ident4FilterValue", nullptr, 88, 0, 3, ValueForm::Text},
        {"Ident5", "Ident5FilterValue", nullptr, 89, 0, 3, ValueForm::Text},
        {"Ident6", "Ident6FilterValue", nullptr, 90, 0, 3, ValueForm::Text},
        {"Ident7", "Ident7FilterValue", nullptr, 91, 0, 3, ValueForm::Text},
        {"Ident8", "Ident8FilterValue", nullptr, 92, 0, 3, ValueForm::Text},
        {"Ident9", "Ident9FilterValue", nullptr, 93, 0, 3, ValueForm::Text},
        {"Ident10", "Ident10FilterValue", nullptr, 94, 0, 3, ValueForm::Text},
        {"ResultNum", "ResultNumFilterValue", nullptr, 0, 0, 3, ValueForm::Text},
        {"ResType", "ResTypeFilterValue", nullptr, 4, 0, 1, ValueForm::Mask},
        {"Status", "StatusFilterValue", nullptr, 5, 0, 0, ValueForm::Text},
        {"Date", "DateStartFilterValue", "DateEndFilterValue", 1, 0, 4, ValueForm::Date},
        {"Time", "TimeStartFilterValue", "TimeEndFilterValue", 2, 0, 5, ValueForm::Time},
        {"PsetNum", "PsetNumFilterValue", nullptr, 21, 0, 3, ValueForm::Text},
        {"PsetName", "PsetNameFilterValue", nullptr, 22, 0, 3, ValueForm::Text},
        {"Step", "StepFilterValue", nullptr, 23, 1, 3, ValueForm::Text},
        {"StepStatus", "StepStatusFilterValue", nullptr, 29, 1, 0, ValueForm::Text},
        {"Info", "InfoFilterValue", nullptr, 31, 1, 0, ValueForm::Text},
        {"TorqueTrend", "TorqueTrendFilterValue", nullptr, 36, 1, 1, ValueForm::Mask},
        {"AngleTrend", "AngleTrendFilterValue", nullptr, 35, 1, 1, ValueForm::Mask},
        {"TorqueAdditionalTrend", "TorqueAdditionalTrendFilterValue", nullptr, 38, 1, 1, ValueForm::Mask},
        {"AngleAdditionalTrend", "AngleAdditionalTrendFilterValue", nullptr, 37, 1, 1, ValueForm::Mask},
        {"ControllingTransducerTrend", "ControllingTransducerTrendFilterValue", nullptr, 39, 1, 1, ValueForm::Mask},
        {"CurrentTrend", "CurrentTrendFilterValue", nullptr, 40, 1, 1, ValueForm::Mask},
        {"OverallAngleTrend", "OverallAngleTrendFilterValue", nullptr, 47, 1, 1, ValueForm::Mask},
        {"OverallTimeTrend", "OverallTimeTrendFilterValue", nullptr, 48, 1, 1, ValueForm::Mask},
        {"RundownAngleTrend", "RundownAngleTrendFilterValue", nullptr, 49, 1, 1, ValueForm::Mask},
        {"TimeTrend", "TimeTrendFilterValue", nullptr, 50, 1, 1, ValueForm::Mask},
        {"TorquRateTrend", "TorquRateTrendFilterValue", nullptr, 51, 1, 1, ValueForm::Mask},
        {"APNum", "APNumFilterValue", nullptr, 18, 0, 3, ValueForm::Text},
        {"APName", "APNameFilterValue", nullptr, 19, 0, 3, ValueForm::Text},
        {"APStatus", "APStatusFilterValue", nullptr, 20, 0, 0, ValueForm::Text},
        {"TorqueOffset", "TorqueOffsetFilterMin", "TorqueOffsetFilterMax", 83, 1, 2, ValueForm::Number},
        {"ToolStatus", "ToolStatusFilterValue", nullptr, 20, 2, 0, ValueForm::Text},
    };
    bool result = true;
    for (const OldFilter& f : kFilters) {
        if (!result)
            break;
        // A missing column reads as a null value: a missing flag is false, a missing value the empty text.
        if (!oldRow.value(QLatin1String(f.name) + QStringLiteral("FilterActive")).toBool())
            continue;
        // For "Ident1" the flag is read from Ident1FilterActive and the value from
        // Ident1FilterValue. The value's column name is written out in the table because some
        // names follow another pattern, such as TorqueOffsetFilterMin.
        const QString value1 = valueText(oldRow.value(QLatin1String(f.value1)), f.form);
        const QString value2 = f.value2 ? valueText(oldRow.value(QLatin1String(f.value2)), f.form)
                                        : QString(QLatin1String(""));
        // The call takes application before column, while the table lists column first. The casts
        // keep the numbers, which updateAddFilter turns back into integers.
        result = updateAddFilter(query.get(), id, static_cast<Enum_FilterApplication>(f.application),
                                 static_cast<Enum_ProfileColumn>(f.column), value1, value2,
                                 static_cast<Enum_ARG_Types>(f.valuesType));
    }
    return result;
}

// Writes id only on success; it is the key the database gave to the new profile. Names are not
// compared, so two old profiles with the same name stay two profiles.
bool Settings::updateAddFilterProfile(GenericDataBase* database, const QString& name, int& id)
{
    QueryPtr query(database ? database->createQuery(false) : nullptr);
    if (!query)
        return false;
    query->prepare(QStringLiteral("INSERT INTO FilterProfile_table (FilterProfile_name) VALUES (:name)"));
    query->bindValue(QStringLiteral(":name"), name);
    if (!EXEC_LOGGED(query.get()))
        return false;
    // Read from the query that did the insert, before that query runs anything else.
    id = query->lastInsertId().toInt();
    return true;
}

bool Settings::updateAddFilter(QSqlQuery* query, int id, Enum_FilterApplication application, Enum_ProfileColumn column,
                               const QString& value1, const QString& value2, Enum_ARG_Types valuesType)
{
    // No column names are given, so the order must follow the CREATE TABLE in updateFiltering: the
    // value type comes before the apply type, although the parameters of this method arrive in
    // another order.
    query->prepare(
        QStringLiteral("INSERT INTO Filter_table VALUES(:id, :columnId, :valueType, :applyType, :value1, :value2)"));
    query->bindValue(QStringLiteral(":id"), id);
    query->bindValue(QStringLiteral(":columnId"), static_cast<int>(column));
    query->bindValue(QStringLiteral(":valueType"), static_cast<int>(valuesType));
    query->bindValue(QStringLiteral(":applyType"), static_cast<int>(application));
    query->bindValue(QStringLiteral(":value1"), value1);
    query->bindValue(QStringLiteral(":value2"), value2);
    return EXEC_LOGGED(query);
}

// The last act of the migration, run once every old row has been converted, because the old
// filters can't be read again afterwards.
bool Settings::dropTableFilter(GenericDataBase* database)
{
    QueryPtr query(database ? database->createQuery(false) : nullptr);
    if (!query)
        return false;
    return RUN_LOGGED(query.get(), QStringLiteral("DROP TABLE FilteringProfile_table"));
}
