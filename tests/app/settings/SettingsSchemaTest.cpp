// The settings file's creation, version and the update walk from every older version.
#include "SettingsTestSupport.h"

#include "utils/AppLog.h"

#include <QTemporaryDir>

namespace {

using apptest::DataFolder;
using apptest::runSql;
using apptest::selectColumn;
using settingstest::makeOldSettings;
using settingstest::openDataBase;
using settingstest::storedVersion;
using settingstest::structureOf;

// The path depends on the folder and the version alone, so a second call with the same version
// names the same file again. Loops rely on makeOldSettings starting that file afresh: the last
// case of ResetOfTheSelections leaves two date formats in settings_1005.db, and the next call must
// yield three. The fixed name also lets a test find a case's file again after its loop.
QString oldFile(const DataFolder& folder, int version)
{
    const QString path = folder.file(QStringLiteral("settings_%1.db").arg(version));
    makeOldSettings(path, version);
    return path;
}

QString versionText(int version)
{
    return QStringLiteral("1.0.%1.%2").arg((version / 10) % 10).arg(version % 10);
}

TEST(SettingsFile, CreationFromTheTemplate)
{
    {
        DataFolder folder; // no DataBases folder yet: it is made, then the copy
        // Checked first so that the success on the next line proves the folder was made, not
        // merely found.
        EXPECT_FALSE(QFileInfo::exists(AppFolders::dataFolder() + QStringLiteral("/DataBases")));
        EXPECT_TRUE(Settings::createSettingDBIfNotExists());
        EXPECT_EQ(structureOf(Settings::dataBasePath()), structureOf(Settings::templatePath()));
        // An existing file is left as it is.
        runSql(Settings::dataBasePath(), {QStringLiteral("UPDATE SoftParameters SET soft_info='mine'")});
        // True means that a settings file is there, not that this call made it. The text 'mine' is
        // the marker: a second copy of the template would have put its own soft_info back.
        EXPECT_TRUE(Settings::createSettingDBIfNotExists());
        EXPECT_EQ(selectColumn(Settings::dataBasePath(), QStringLiteral("SELECT soft_info FROM SoftParameters")),
                  QVariantList{QStringLiteral("mine")});
    }
    {
        DataFolder folder;
        QTemporaryDir noTemplate;
        // With an empty directory as resource folder there is no template to copy. The override is
        // shared by the whole program, so it is taken back two lines further down, before later
        // tests ask for the template.
        AppFolders::setResourceFolder(noTemplate.path());
        EXPECT_FALSE(Settings::createSettingDBIfNotExists());
        AppFolders::setResourceFolder(QString());
        // A failed creation must not leave an empty or partial file, because the next call would
        // take it for an existing settings file and leave it as it is.
        EXPECT_FALSE(QFileInfo::exists(Settings::dataBasePath()));
    }
}

// Walks the stored number from 1008 to 1009 with explicit digits and on to 1010 without them, then
// shows that the update needs an existing version row.
TEST(SettingsFile, UpdateVersionSetsTheFourDigits)
{
    DataFolder folder;
    const QString path = oldFile(folder, 1008);
    {
        auto db = openDataBase(path);
        EXPECT_TRUE(Settings::updateVersion(db.get(), 1, 0, 0, 9));
        // The number is read from the file by path while db is still open, so it shows what has
        // been written to the file and not just what the connection holds.
        EXPECT_EQ(storedVersion(path), 1009);
        EXPECT_TRUE(Settings::updateVersion(db.get()));
        EXPECT_EQ(storedVersion(path), 1010);
        // With the version row gone the update has nothing to change. It must report false rather
        // than succeed on zero rows, and the count after the block shows that it does not insert a
        // row of its own.
        runSql(path, {QStringLiteral("DELETE FROM BDDVersion_table")});
        EXPECT_FALSE(Settings::updateVersion(db.get(), 1, 0, 1, 7));
    }
    EXPECT_EQ(selectColumn(path, QStringLiteral("SELECT count(*) FROM BDDVersion_table")), QVariantList{0});
}

// Every version the walk knows ends at the template's version with the template's tables and columns, in one
// walk; the rows already there stay.
TEST(SettingsUpdateWalk, EveryKnownVersionEndsAtTheTemplate)
{
    DataFolder folder;
    // Read once, outside the loop: the template is the common target, so each starting version is
    // compared with the same structure.
    const settingstest::Structure templateStructure = structureOf(Settings::templatePath());
    for (int version : {1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013, 1014, 1015, 1016}) {
        const QString path = oldFile(folder, version);
        // These rows go in before the walk, while the file still has its old layout, so the
        // statements may name just columns that the oldest version, 1005, already has.
        runSql(path, {QStringLiteral("INSERT INTO CustomView_ViewParameters (Profile, isDefault, ShowFactory) "
                                     "VALUES ('kept', 1, 1)"),
                      QStringLiteral("UPDATE SoftParameters SET soft_lastFileLoaded='a.db'")});
        QString text = versionText(version);
        {
            // The inner block ends the connection before the checks, which then read the file as
            // the next start of the program would find it.
            auto db = openDataBase(path);
            EXPECT_TRUE(Settings::updateSettingDatabase(db.get(), text)) << version;
        }
        // The text goes in as the starting version and comes back as the version reached, so the
        // caller's copy has to agree with the number stored in the file.
        EXPECT_EQ(text, QStringLiteral("1.0.1.7")) << version;
        EXPECT_EQ(storedVersion(path), 1017) << version;
        EXPECT_EQ(structureOf(path), templateStructure) << version;
        // SQLite joins the text and the flag into one value: 'kept' and 1 give 'kept1'. A list of
        // one value also shows that the row was neither lost nor doubled.
        EXPECT_EQ(selectColumn(path, QStringLiteral("SELECT Profile || ShowFactory FROM CustomView_ViewParameters")),
                  QVariantList{QStringLiteral("kept1")})
            << version;
        EXPECT_EQ(selectColumn(path, QStringLiteral("SELECT soft_lastFileLoaded FROM SoftParameters")),
                  QVariantList{QStringLiteral("a.db")})
            << version;
        // The 110 rows are 10 colour indexes for each of 11 curve types. A step that added the new
        // colours without removing the former ones would give more.
        EXPECT_EQ(selectColumn(path, QStringLiteral("SELECT count(*) FROM CurveColorsByType")), QVariantList{110})
            << version;
    }
}

// Starts from 1005, the oldest version the walk is tested with, so one run adds all the columns
// queried below to rows that were there before it.
TEST(SettingsUpdateWalk, AddedColumnsTakeTheirDefaultsInExistingRows)
{
    DataFolder folder;
    const QString path = oldFile(folder, 1005);
    // Only the profile name is given, so the other columns of this row hold whatever the table or
    // the added columns supply by default.
    runSql(path, {QStringLiteral("INSERT INTO CustomView_ViewParameters (Profile) VALUES ('p')")});
    QString text = QStringLiteral("1.0.0.5");
    {
        auto db = openDataBase(path);
        ASSERT_TRUE(Settings::updateSettingDatabase(db.get(), text));
    }
    // Each statement yields one value from one row. Columns added without a default are tested
    // with IS NULL, so 1 means that the value is NULL. The three result flags are joined into
    // '110': date and time shown, the combined date and time hidden.
    struct Case {
        const char* statement;
        QVariant expected;
    } cases[] = {
        {"SELECT curve_maxNumberOfSelectedCurves FROM CurveParameters", 10},
        {"SELECT soft_pageSizeIndex FROM SoftParameters", 0},
        {"SELECT soft_lastDBLoaded FROM SoftParameters", QString(QLatin1String(""))},
        {"SELECT soft_showCurveTorqueByTime FROM SoftParameters", 1},
        {"SELECT soft_showCurveSpeedByTime FROM SoftParameters", 0},
        {"SELECT soft_markers IS NULL FROM SoftParameters", 1},
        {"SELECT ShowResultDate || ShowResultTime || ShowResultDateTime FROM CustomView_ViewParameters",
         QStringLiteral("110")},
        {"SELECT ShowPulse FROM CustomView_ViewParameters", 0},
        {"SELECT ShowAPID IS NULL FROM CustomView_ViewParameters", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(selectColumn(path, QLatin1String(c.statement)), QVariantList{c.expected}) << c.statement;
}

// A walk that cannot run or fails part-way leaves the file exactly as it was.
TEST(SettingsUpdateWalk, FailuresRollTheWholeWalkBack)
{
    DataFolder folder;
    // The version is what the file holds, and entryText is what the caller claims. They differ in
    // kind in the case "unknown text": the file is a valid 1010, but "2.0" names no step to enter
    // the walk at. The prepare statements plant an obstacle that makes one step fail.
    struct Case {
        const char* name;
        int version;
        const char* entryText;
        QStringList prepare;
    } cases[] = {
        {"current version", 1017, "1.0.1.7", {}},
        {"unknown text", 1010, "2.0", {}},
        {"first added column exists",
         1010,
         "1.0.1.0",
         {QStringLiteral("ALTER TABLE CustomView_ViewParameters ADD COLUMN ShowTorqueAdditional BOOLEAN")}},
        {"one colour insert fails",
         1014,
         "1.0.1.4",
         {QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON CurveColorsByType WHEN NEW.curve_type=5 AND "
                         "NEW.curve_index=3 BEGIN SELECT RAISE(ABORT, 'refused'); END")}},
        {"old filter table exists already",
         1009,
         "1.0.0.9",
         {QStringLiteral("CREATE TABLE FilterProfile_table (x INTEGER)")}},
    };
    for (const Case& c : cases) {
        const QString path = oldFile(folder, c.version);
        if (!c.prepare.isEmpty())
            runSql(path, c.prepare);
        // Both snapshots are taken after the prepare statements, so the planted column, trigger or
        // table counts as part of the state that must survive.
        const settingstest::Structure before = structureOf(path);
        // sqlite_master has a row for each table, index, trigger and view, so an object left
        // behind by a half-run walk would make this list longer.
        const QVariantList colours = selectColumn(path, QStringLiteral("SELECT * FROM sqlite_master"));
        QString text = QLatin1String(c.entryText);
        {
            auto db = openDataBase(path);
            EXPECT_FALSE(Settings::updateSettingDatabase(db.get(), text)) << c.name;
        }
        // For the file of version 1009 this also covers the steps after the failing one: none of
        // them may run and raise the number.
        EXPECT_EQ(storedVersion(path), c.version) << c.name;
        EXPECT_EQ(structureOf(path), before) << c.name;
        EXPECT_EQ(selectColumn(path, QStringLiteral("SELECT * FROM sqlite_master")), colours) << c.name;
    }
    // The colour rows of the failed 1.0.1.4 step are the former ones.
    const QString path = folder.file(QStringLiteral("settings_1014.db"));
    // The file made for version 1014 holds two colour rows with red 1 and 4. Their return shows
    // that their removal was undone along with the inserts, where a finished walk leaves 110 rows.
    // The extra parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(selectColumn(path, QStringLiteral("SELECT curve_red FROM CurveColorsByType")), (QVariantList{1, 4}));
}

// The counterpart of the case "first added column exists" above. There ShowTorqueAdditional was
// present and the walk from 1010 stopped; here ShowAngleAdditional is present, and the walk passes
// over it and carries on.
TEST(SettingsUpdateWalk, LaterAddedColumnsThatExistDoNotStopTheStep)
{
    DataFolder folder;
    const QString path = oldFile(folder, 1010);
    runSql(path, {QStringLiteral(
                     "ALTER TABLE CustomView_ViewParameters ADD COLUMN ShowAngleAdditional BOOLEAN DEFAULT FALSE")});
    QString text = QStringLiteral("1.0.1.0");
    {
        auto db = openDataBase(path);
        EXPECT_TRUE(Settings::updateSettingDatabase(db.get(), text));
    }
    // Reaching 1017 shows that the steps after the one that met the existing column ran too.
    EXPECT_EQ(storedVersion(path), 1017);
}

// A 1.0.0.6 file that has the page size column already is migrated all the same.
TEST(SettingsUpdateWalk, A1006FileWithThePageSizeColumnIsBroughtForward)
{
    DataFolder folder;
    const QString path = oldFile(folder, 1006);
    // The second statement stores a filter in the old layout, a value in a column named after the
    // filtered property. It is there to be followed into the new filter tables.
    runSql(path,
           {QStringLiteral("ALTER TABLE SoftParameters ADD COLUMN soft_pageSizeIndex INTEGER DEFAULT 0"),
            QStringLiteral("INSERT INTO FilteringProfile_table (Profile, StationFilterActive, StationFilterValue) "
                           "VALUES ('p', 1, 'S1')")});
    QString text = QStringLiteral("1.0.0.6");
    {
        auto db = openDataBase(path);
        EXPECT_TRUE(Settings::updateSettingDatabase(db.get(), text));
    }
    EXPECT_EQ(storedVersion(path), 1017);
    // The template has a single page size column and no FilteringProfile_table, so equality shows
    // that the column was not added twice and that the old table is gone.
    EXPECT_EQ(structureOf(path), structureOf(Settings::templatePath()));
    // The station value 'S1' has moved from StationFilterValue into a Filter_table row of its own.
    // The inactive filters of the profile gave no further rows.
    EXPECT_EQ(selectColumn(path, QStringLiteral("SELECT Filter_Value1 FROM Filter_table")),
              QVariantList{QStringLiteral("S1")});
}

// ---- Date and time formats --------------------------------------------------------------------------------

TEST(SettingsFormats, ResetOfTheSelections)
{
    DataFolder folder;
    // Each case gives the selected formats and the one date format listed, then what the two
    // resets report and leave. In the second case the flag is true although the text ends as it
    // began, so the flag does not mean that the value differs. In the third the new selection was
    // not listed and is appended to the list.
    struct Case {
        const char* selectedDate;
        const char* listed;
        bool dateReset;
        const char* dateAfter;
        QVariantList formatsAfter;
        const char* selectedTime;
        bool timeReset;
        const char* timeAfter;
    } cases[] = {
        {"dd-MM-yyyy",
         "yyyy/MM/dd",
         false,
         "dd-MM-yyyy",
         {QStringLiteral("yyyy/MM/dd")},
         "HH:mm:ss",
         false,
         "HH:mm:ss"},
        {"dd/MM/yyyy", "dd/MM/yyyy", true, "dd/MM/yyyy", {QStringLiteral("dd/MM/yyyy")}, "hh:mm", true, "HH:mm:ss"},
        {"dd.MM.yyyy",
         "yyyy/MM/dd",
         true,
         "dd/MM/yyyy",
         {QStringLiteral("yyyy/MM/dd"), QStringLiteral("dd/MM/yyyy")},
         "HH:mm",
         true,
         "HH:mm:ss"},
    };
    for (const Case& c : cases) {
        const QString path = oldFile(folder, 1005);
        runSql(path, {QStringLiteral("DELETE FROM DateFormat"),
                      QStringLiteral("INSERT INTO DateFormat VALUES ('%1')").arg(QLatin1String(c.listed)),
                      QStringLiteral("UPDATE SoftParameters SET soft_dateFormat='%1', soft_timeFormat='%2'")
                          .arg(QLatin1String(c.selectedDate), QLatin1String(c.selectedTime))});
        auto db = openDataBase(path);
        // createQuery hands over a raw pointer that the caller must delete. Declared after db, the
        // query is destroyed before it, as a query should not outlive its connection.
        std::unique_ptr<QSqlQuery> query(db->createQuery(false));
        // Set to the opposite of the expected result, so a function that forgets to write the flag
        // fails the check. The time reset below does the same.
        bool reset = !c.dateReset;
        EXPECT_TRUE(Settings::resetDateFormat(query.get(), reset)) << c.selectedDate;
        EXPECT_EQ(reset, c.dateReset) << c.selectedDate;
        reset = !c.timeReset;
        EXPECT_TRUE(Settings::resetTimeFormat(query.get(), reset)) << c.selectedTime;
        EXPECT_EQ(reset, c.timeReset) << c.selectedTime;
        EXPECT_EQ(
            selectColumn(path, QStringLiteral("SELECT soft_dateFormat || ' ' || soft_timeFormat FROM SoftParameters")),
            QVariantList{QStringLiteral("%1 %2").arg(QLatin1String(c.dateAfter), QLatin1String(c.timeAfter))});
        EXPECT_EQ(selectColumn(path, QStringLiteral("SELECT format_date FROM DateFormat")), c.formatsAfter)
            << c.selectedDate;
    }
    // Without the settings row both give false and touch nothing.
    const QString path = oldFile(folder, 1005);
    runSql(path, {QStringLiteral("DELETE FROM SoftParameters")});
    auto db = openDataBase(path);
    std::unique_ptr<QSqlQuery> query(db->createQuery(false));
    // Starts as true, so the false found after the call was written by resetDateFormat itself,
    // even though it failed.
    bool reset = true;
    EXPECT_FALSE(Settings::resetDateFormat(query.get(), reset));
    EXPECT_FALSE(reset);
    EXPECT_FALSE(Settings::resetTimeFormat(query.get(), reset));
    // The new file lists three date formats. A reset that added its default before noticing the
    // missing settings row would leave a different count.
    EXPECT_EQ(selectColumn(path, QStringLiteral("SELECT count(*) FROM DateFormat")), QVariantList{3});
}

// 'DD/MM/YYYY' and 'hh:mm:ss' differ from offered formats just by their case and must go, because
// upper and lower case letters mean different things in Qt format texts. A comparison with LIKE,
// which ignores ASCII case in SQLite by default, would let them stay.
TEST(SettingsFormats, RemovalKeepsOnlyTheOfferedFormatsCaseSensitively)
{
    DataFolder folder;
    const QString path = oldFile(folder, 1005);
    runSql(path, {QStringLiteral("INSERT INTO DateFormat VALUES ('dd-MM-yyyy')"),
                  QStringLiteral("INSERT INTO DateFormat VALUES ('DD/MM/YYYY')"),
                  QStringLiteral("INSERT INTO TimeFormat VALUES ('HH::mm ss')"),
                  QStringLiteral("INSERT INTO TimeFormat VALUES ('hh:mm:ss')")});
    auto db = openDataBase(path);
    EXPECT_TRUE(Settings::removeInvalidDateFormat(db.get()));
    EXPECT_TRUE(Settings::removeInvalidTimeFormat(db.get()));
    EXPECT_EQ(selectColumn(path, QStringLiteral("SELECT format_date FROM DateFormat")),
              (QVariantList{QStringLiteral("dd/MM/yyyy"), QStringLiteral("yyyy/MM/dd"), QStringLiteral("MM/dd/yyyy")}));
    // 'HH::mm ss' was inserted above and stays, so unusual spacing alone is no reason for removal.
    EXPECT_EQ(selectColumn(path, QStringLiteral("SELECT format_time FROM TimeFormat")),
              (QVariantList{QStringLiteral("HH:mm:ss"), QStringLiteral("HH::mm ss")}));
}

TEST(SettingsFormats, SetDateFormatsEnsuresTheOfferedList)
{
    DataFolder folder;
    // The first case drops two unlisted variants and moves the selection to dd/MM/yyyy. The second
    // fills an empty list and keeps a valid selection. In the third the entry already there keeps
    // its place and the missing ones follow it, so the resulting order depends on what was listed
    // before.
    struct Case {
        QStringList listed;
        const char* selected;
        QVariantList formatsAfter;
        const char* selectedAfter;
    } cases[] = {
        {{QStringLiteral("dd-MM-yyyy"), QStringLiteral("dd/MM/yyyy"), QStringLiteral("MM-dd-yyyy")},
         "dd-MM-yyyy",
         {QStringLiteral("dd/MM/yyyy"), QStringLiteral("yyyy/MM/dd"), QStringLiteral("MM/dd/yyyy")},
         "dd/MM/yyyy"},
        {{},
         "MM/dd/yyyy",
         {QStringLiteral("dd/MM/yyyy"), QStringLiteral("yyyy/MM/dd"), QStringLiteral("MM/dd/yyyy")},
         "MM/dd/yyyy"},
        {{QStringLiteral("MM/dd/yyyy")},
         "dd.MM.yyyy",
         {QStringLiteral("MM/dd/yyyy"), QStringLiteral("dd/MM/yyyy"), QStringLiteral("yyyy/MM/dd")},
         "dd/MM/yyyy"},
    };
    for (const Case& c : cases) {
        const QString path = oldFile(folder, 1005);
        // The list is emptied before the inserts, so it holds exactly the formats of the case, and
        // in their order.
        QStringList sql{
            QStringLiteral("DELETE FROM DateFormat"),
            QStringLiteral("UPDATE SoftParameters SET soft_dateFormat='%1'").arg(QLatin1String(c.selected))};
        for (const QString& f : c.listed)
            sql << QStringLiteral("INSERT INTO DateFormat VALUES ('%1')").arg(f);
        runSql(path, sql);
        auto db = openDataBase(path);
        std::unique_ptr<QSqlQuery> query(db->createQuery(false));
        EXPECT_TRUE(Settings::setDateFormats(query.get())) << c.selected;
        // The order is compared as well as the content: the query has no ORDER BY, and the rows
        // come back in the order they are stored.
        EXPECT_EQ(selectColumn(path, QStringLiteral("SELECT format_date FROM DateFormat")), c.formatsAfter)
            << c.selected;
        EXPECT_EQ(selectColumn(path, QStringLiteral("SELECT soft_dateFormat FROM SoftParameters")),
                  QVariantList{QLatin1String(c.selectedAfter)})
            << c.selected;
    }
}

} // namespace

namespace {

// A file already at the current version gives false just like a failed walk, so the log line is
// what tells a reader of the log that no update took place.
TEST(SettingsUpdateWalk, AWalkThatRunsNoStepIsLogged)
{
    apptest::DataFolder folder;
    const QString path = oldFile(folder, 1017);
    auto db = openDataBase(path);
    QString text = QStringLiteral("1.0.1.7");
    // The log level belongs to the whole program. It is saved here and set back once the output
    // has been captured, before the checks.
    const int32_t level = Loggable::getLogLevel();
    Loggable::setLogLevel(Loggable::DEBUG1);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(Settings::updateSettingDatabase(db.get(), text));
    const std::string out = testing::internal::GetCapturedStdout();
    Loggable::setLogLevel(level);
    EXPECT_NE(out.find("Settings::updateSettingDatabase()| can't update database"), std::string::npos) << out;
    EXPECT_EQ(text, QStringLiteral("1.0.1.7"));
}

} // namespace
