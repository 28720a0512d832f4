// The settings object over a real settings file: loading, setters written through, recent files and the
// column visibility of the result views.
#include "SettingsTestSupport.h"
#include "SqliteShell.h"

#include "database/BackupDBThread.h"
#include "database/Datas.h"
#include "framework/ThreadHandOver.h"

#include <QSignalSpy>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "utils/AppLog.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace {

using settingstest::LoadedSettings;

// A settings file in a fresh data folder, prepared by statements and then loaded by a settings object made
// after the spies can be attached.
class PreparedFile {
public:
    // Builds the file but does not load it. The test can then fetch the settings object, attach
    // its spies or connections and call load() itself, and so sees the signals that loading sends.
    explicit PreparedFile(const QStringList& statements)
    {
        // QFile::copy does not create missing folders, so the target folder has to exist first.
        QDir().mkpath(AppFolders::dataBasesFolder());
        QFile::copy(Settings::templatePath(), Settings::dataBasePath());
        // The copy can inherit the permissions of a read-only template, yet the statements below
        // and the settings object have to write to it.
        QFile::setPermissions(Settings::dataBasePath(), QFile::ReadOwner | QFile::WriteOwner);
        if (!statements.isEmpty())
            apptest::runSql(Settings::dataBasePath(), statements);
    }
    // The body of a destructor runs before the members are destroyed, so the settings object is
    // gone and has let go of its file before m_folder is destroyed.
    ~PreparedFile() { Settings::deleteInstance(); }

private:
    // Members are initialised before the constructor's body, so the data folder is in place when
    // the body first asks for dataBasePath().
    apptest::DataFolder m_folder{};
};

// No statements are given, so the values below are those of the untouched template. A changed
// default in the template has to be followed here.
TEST(SettingsLoad, FirstStartCopiesTheTemplateAndReadsIt)
{
    LoadedSettings settings;
    EXPECT_TRUE(QFileInfo::exists(settings.file()));
    EXPECT_TRUE(settings->isSettingsDataBaseReady());
    EXPECT_EQ(settings->getLanguage(), QStringLiteral("en-US"));
    EXPECT_EQ(settings->getDateFormat(), QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(settings->getDateTimeFormat(), QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    EXPECT_EQ(settings->getSoftVersion(), QStringLiteral("1.0.1.7"));
    EXPECT_EQ(settings->getNumberToRetrieve(), 100u);
    EXPECT_EQ(settings->getEmitPort(), 4545);
    EXPECT_EQ(settings->getUnitByType(UNIT_TYPE_CURRENT), UNIT_AMPERE);
    EXPECT_EQ(settings->getMaxSelectedCurves(), 10);
    // Index -1 asks for the colour of the type itself and 9 for the last of its ten stored
    // colours, so the two lines reach the colours by different ways.
    EXPECT_EQ(settings->getCurveColorByType(CURVE_CURRENT_BY_TIME, -1), QColor(128, 0, 128));
    EXPECT_EQ(settings->getCurveColorByType(CURVE_SPEED_BY_TIME, 9), QColor(229, 75, 226));
    EXPECT_EQ(settings->getDateFormats(),
              (QStringList{QStringLiteral("dd/MM/yyyy"), QStringLiteral("yyyy/MM/dd"), QStringLiteral("MM/dd/yyyy")}));
    EXPECT_TRUE(settings->getMarkers().isEmpty());
}

TEST(SettingsLoad, NoFileAndNoTemplateReportsTheError)
{
    apptest::DataFolder folder;
    QTemporaryDir noTemplate;
    AppFolders::setResourceFolder(noTemplate.path());
    // Getting the instance does not load it, which leaves room to attach the spy before load()
    // reports its error.
    Settings* settings = Settings::getInstance();
    QSignalSpy errors(settings, &Settings::onError);
    settings->load();
    // Undone before the first ASSERT, because a failing ASSERT leaves the function at once and the
    // override would stay in force for the following tests.
    AppFolders::setResourceFolder(QString());
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.at(0).at(0).toInt(), 1);
    EXPECT_EQ(errors.at(0).at(1).toString(), QStringLiteral("DCT_MOT_FILE_DOESNTEXIST"));
    // A connection name stays registered in Qt until it is removed. One left over from the failed
    // load would stand in the way of the next attempt to open the file under this name.
    EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("settings.db")));
    EXPECT_FALSE(QFileInfo::exists(Settings::dataBasePath()));
    // Setters without the models store nothing and write nothing.
    settings->changeDateFormat(QStringLiteral("yyyy/MM/dd"));
    // The refused change must not show up in memory either, or the program would display a format
    // that is stored nowhere.
    EXPECT_EQ(settings->getDateFormat(), QString());
    EXPECT_TRUE(settings->getDateFormats().isEmpty());
    Settings::deleteInstance();
}

TEST(SettingsLoad, StoredValuesAndTheirGaps)
{
    // Each case changes the file before it is loaded and then looks at the object through its own
    // check function, since the values to compare differ in type from case to case.
    struct Case {
        const char* name;
        QStringList statements;
        std::function<void(Settings*)> check;
    } cases[] = {
        {"markers with an empty entry",
         {QStringLiteral("UPDATE SoftParameters SET soft_markers='a,,b'")},
         [](Settings* s) {
             // The empty entry between the two commas is kept, so the list has three entries and
             // the position of "b" does not shift.
             EXPECT_EQ(s->getMarkers(), (QStringList{"a", "", "b"}));
         }},
        {"time curve columns missing",
         {QStringLiteral("ALTER TABLE SoftParameters DROP COLUMN soft_showCurveTorqueByTime"),
          QStringLiteral("ALTER TABLE SoftParameters DROP COLUMN soft_showCurveCurrentByTime")},
         [](Settings* s) {
             // With their columns missing, the two flags fall back to different values: torque is
             // shown and current is hidden. A common default for both would be wrong for one of
             // them.
             EXPECT_TRUE(s->m_bShowTorqueByTime);
             EXPECT_FALSE(s->m_bShowCurrentByTime);
         }},
        {"curve parameters without their row",
         {QStringLiteral("DELETE FROM CurveParameters")},
         [](Settings* s) {
             // Without the row the colours that come from it turn black. The additional torque
             // colour two lines below keeps its value, so it does not depend on this row.
             EXPECT_EQ(s->getCurveColorByType(CURVE_TORQUE_BY_TIME, -1), QColor(0, 0, 0));
             EXPECT_EQ(s->getCurveColorByType(CURVE_TORQUE_RATE, -1), QColor(0, 0, 0));
             EXPECT_EQ(s->getCurveColorByType(CURVE_ADDITIONAL_TORQUE_BY_ANGLE, -1), QColor(0, 142, 142));
             EXPECT_EQ(s->getMaxSelectedCurves(), 0);
         }},
        {"empty language",
         {QStringLiteral("UPDATE SoftParameters SET soft_language=''")},
         [](Settings* s) {
             EXPECT_EQ(s->getLanguage(), QStringLiteral("en-US"));
             // The replacement is also written to the file, so the gap is mended there and not
             // just hidden in memory.
             EXPECT_EQ(apptest::selectColumn(Settings::dataBasePath(),
                                             QStringLiteral("SELECT soft_language FROM SoftParameters")),
                       QVariantList{QStringLiteral("en-US")});
         }},
        {"stored dates and retrieve choices",
         {QStringLiteral(
             "UPDATE SoftParameters SET soft_startDate='2024-03-05', soft_retrieveConf=1, soft_pageSizeIndex=3")},
         [](Settings* s) {
             EXPECT_EQ(s->getStartRetrieveDate(), QDate(2024, 3, 5));
             // The statement sets the start date alone. The unset end date must load as a null
             // date and not as some default day.
             EXPECT_TRUE(s->getEndRetrieveDate().isNull());
             EXPECT_TRUE(s->getRetrieveConf());
             EXPECT_EQ(s->getPageSizeIndex(), 3);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew in each round and destroyed at its end, so a changed file or a loaded value
        // cannot carry over to the next case.
        LoadedSettings settings(c.statements);
        c.check(settings.get());
    }
}

// The number of results to retrieve as the file may hold it, at its type's edges and past them: the transfers take
// it as an int, which never wraps (a -1 there reads every result of a tool), and a change the caller makes past it
// is held the same way.
TEST(SettingsLoad, TheNumberToRetrieveStaysWithinTheTransfersInt)
{
    constexpr uint kIntMaximum = static_cast<uint>(std::numeric_limits<int>::max());
    // The stored text goes into the UPDATE as it stands, which is why the text values bring their
    // own quotes and NULL has none. Negative numbers, unreadable text and NULL read as 0, numbers
    // too large read as the maximum, 2.5 is rounded to 3, and the text '12' still counts as a
    // number.
    const struct {
        const char* stored;
        uint read;
    } cases[] = {{"0", 0},
                 {"1", 1},
                 {"250", 250},
                 {"2147483647", kIntMaximum},
                 {"2147483648", kIntMaximum},
                 {"4294967295", kIntMaximum},
                 {"4294967296", kIntMaximum},
                 {"4294967297", kIntMaximum},
                 {"9223372036854775807", kIntMaximum},
                 {"-1", 0},
                 {"-2147483648", 0},
                 {"-4294967295", 0},
                 {"-9223372036854775808", 0},
                 {"2.5", 3},
                 {"1e300", kIntMaximum},
                 {"-1e300", 0},
                 {"'12'", 12},
                 {"'many'", 0},
                 {"NULL", 0}};
    for (const auto& c : cases) {
        LoadedSettings settings(
            {QStringLiteral("UPDATE SoftParameters SET soft_nbResults = %1").arg(QLatin1String(c.stored))});
        EXPECT_EQ(settings->getNumberToRetrieve(), c.read) << c.stored;
        // The cast is the one the transfers depend on. An unchecked 4294967295 would become -1
        // here, while the held value 2147483647 stays positive.
        EXPECT_GE(static_cast<int>(settings->getNumberToRetrieve()), 0) << c.stored;
    }
    // The same limit applied to the setter. kIntMaximum + 1 is an unsigned sum, so it gives
    // 2147483648 without overflowing.
    for (const uint changed : {0u, kIntMaximum, kIntMaximum + 1, std::numeric_limits<uint>::max()}) {
        LoadedSettings settings;
        settings->changeNumberToRetrieve(changed);
        EXPECT_EQ(settings->getNumberToRetrieve(), std::min(changed, kIntMaximum)) << changed;
        // The file receives the held number, not the one passed in, so the next start reads the
        // same value that is in use now.
        EXPECT_EQ(settings.select(QStringLiteral("SELECT soft_nbResults FROM SoftParameters")),
                  QVariantList{static_cast<qlonglong>(std::min(changed, kIntMaximum))})
            << changed;
    }
}

// The stored integers at the int's edges and one past them (64-bit values of a foreign or hand-edited file): read
// as they are within the int, held at its nearest end past it; never wrapped into another, plausible value that a
// range check would then let through (4294967297 into 1, 2^32 + 30000 into the port 30000).
TEST(SettingsLoad, StoredIntegersPastTheIntAreHeldAtItsEnds)
{
    constexpr int kMaximum = std::numeric_limits<int>::max();
    constexpr int kMinimum = std::numeric_limits<int>::min();
    // Each statement stores one value, and read fetches it as an int. Cutting the values down to
    // 32 bits would give believable results: 4294967298 would become 2, and -4294967295 would
    // become 1. The expected values are therefore the ends of the int range.
    const struct {
        const char* statement;
        std::function<int(Settings*)> read;
        int expected;
    } cases[] = {
        {"UPDATE EthernetParameters SET ethernet_connectTimeOut = 2147483647", &Settings::getConnectTimeOut, kMaximum},
        {"UPDATE EthernetParameters SET ethernet_connectTimeOut = 2147483648", &Settings::getConnectTimeOut, kMaximum},
        {"UPDATE EthernetParameters SET ethernet_connectTimeOut = 4294967297", &Settings::getConnectTimeOut, kMaximum},
        {"UPDATE EthernetParameters SET ethernet_connectTimeOut = -2147483648", &Settings::getConnectTimeOut, kMinimum},
        {"UPDATE EthernetParameters SET ethernet_connectTimeOut = -2147483649", &Settings::getConnectTimeOut, kMinimum},
        {"UPDATE EthernetParameters SET ethernet_timeout = 9223372036854775807", &Settings::getEthernetTimeout,
         kMaximum},
        {"UPDATE EthernetParameters SET ethernet_EmitPort = 4294997296", &Settings::getEmitPort, kMaximum},
        {"UPDATE EthernetParameters SET ethernet_AnswerPort = -4294967295", &Settings::getAnswerPort, kMinimum},
        {"UPDATE EthernetParameters SET ethernet_AnswerPort = 0", &Settings::getAnswerPort, 0},
        {"UPDATE SoftParameters SET soft_pageSizeIndex = -9223372036854775808", &Settings::getPageSizeIndex, kMinimum},
        {"UPDATE SoftParameters SET soft_curvesType = 4294967298", &Settings::getCurvesType, kMaximum},
        {"UPDATE CurveParameters SET curve_viewed = 4294967296", &Settings::getCurveViewed, kMaximum},
        {"UPDATE CurveParameters SET curve_maxNumberOfSelectedCurves = 4294967298", &Settings::getMaxSelectedCurves,
         kMaximum},
        {"UPDATE ColumnParameters SET Factory = 4294967297 WHERE View_type = 'psetTightResultView'",
         [](Settings* s) { return s->getViewVisibility(QStringLiteral("psetTightResultView"), "Factory"); }, kMaximum},
        {"UPDATE ColumnParameters SET Factory = 4294967297 WHERE View_type = 'psetTightResultView'",
         [](Settings* s) {
             // The held maximum is neither 1 for hidden nor 2 for visible, so the column is left
             // out of the map. Cut down to 32 bits, 4294967297 would have become 1 and the column
             // would have appeared as hidden.
             return static_cast<int>(s->getColumnVisibility(QStringLiteral("psetTightResultView")).contains("Factory"));
         },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        // The statement runs on the file before it is loaded, so the value goes through the same
        // reading as one found at a normal start.
        LoadedSettings settings({QString::fromLatin1(c.statement)});
        EXPECT_EQ(c.read(settings.get()), c.expected);
    }
    // A colour row of a type or a part one past the int: refused as out of range, not taken for type 1 or red 10.
    LoadedSettings settings({QStringLiteral("DELETE FROM CurveColorsByType"),
                             QStringLiteral("INSERT INTO CurveColorsByType VALUES (1, 0, 1, 2, 3)"),
                             QStringLiteral("INSERT INTO CurveColorsByType VALUES (4294967297, 1, 4, 5, 6)"),
                             QStringLiteral("INSERT INTO CurveColorsByType VALUES (1, 2, 4294967306, 5, 6)")});
    EXPECT_EQ(settings->getCurveColorByType(static_cast<eCurveType>(1), 0), QColor(1, 2, 3));
    // Index 1 lies past the end of the list, because just the first of the three rows was
    // accepted. Had the second row been taken for type 1, the answer would be (4, 5, 6).
    EXPECT_EQ(settings->getCurveColorByType(static_cast<eCurveType>(1), 1), QColor(0, 0, 255)) << "the default";
}

// Two of the four rows are refused, one for red 300 and one for type 12. The other two form the
// list of type 1 in the order they are stored: the row with curve_index 5 becomes entry 0 and the
// row with curve_index 0 becomes entry 1.
TEST(SettingsLoad, CurveColourRowsAreCheckedAndKeptInOrder)
{
    LoadedSettings settings({QStringLiteral("DELETE FROM CurveColorsByType"),
                             QStringLiteral("INSERT INTO CurveColorsByType VALUES (1, 0, 300, 0, 0)"),
                             QStringLiteral("INSERT INTO CurveColorsByType VALUES (12, 0, 10, 20, 30)"),
                             QStringLiteral("INSERT INTO CurveColorsByType VALUES (1, 5, 1, 2, 3)"),
                             QStringLiteral("INSERT INTO CurveColorsByType VALUES (1, 0, 4, 5, 6)")});
    // The fallbacks differ. A known type with no list, an index past its list or a negative index
    // gives the default colour of that type, while the types 11, 12 and -1 all give red.
    const struct {
        int type;
        int index;
        QColor expected;
    } cases[] = {
        {1, 0, QColor(1, 2, 3)},    {1, 1, QColor(4, 5, 6)},      {1, 2, QColor(0, 0, 255)}, // past the list: default
        {0, 0, QColor(80, 40, 0)},  {3, -1, QColor(0, 142, 142)}, // no list, negative index
        {11, 0, QColor(255, 0, 0)}, {12, 0, QColor(255, 0, 0)},   {-1, 0, QColor(255, 0, 0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(settings->getCurveColorByType(static_cast<eCurveType>(c.type), c.index), c.expected)
            << c.type << " " << c.index;
}

// Loading replaces other current and speed units with ampere and rpm, writes them back and sends a
// signal for each type it had to change. With 0 and 11 stored just type 3 is signalled, with 10
// and 11 none, and with 2 and 4 both.
TEST(SettingsLoad, CurrentAndSpeedUnitsAreForced)
{
    const struct {
        int current;
        int speed;
        QList<int> signalledTypes;
    } cases[] = {{0, 11, {3}}, {10, 11, {}}, {2, 4, {3, 4}}};
    for (const auto& c : cases) {
        // LoadedSettings would have loaded the file already, and the signals would be gone before
        // anything could be connected.
        PreparedFile file({QStringLiteral("UPDATE UnitParameters SET Unit_unit=%1 WHERE Unit_type=3").arg(c.current),
                           QStringLiteral("UPDATE UnitParameters SET Unit_unit=%1 WHERE Unit_type=4").arg(c.speed)});
        Settings* settings = Settings::getInstance();
        QList<int> types;
        // Has to stand before load(), since the corrections are signalled while the file is being
        // read. The values are gathered as plain numbers to compare with the expected list.
        QObject::connect(settings, &SoftSettings::unitChanged, [&types](eUnitType type) { types << type; });
        settings->load();
        EXPECT_EQ(types, c.signalledTypes) << c.current;
        EXPECT_EQ(settings->getUnitByType(UNIT_TYPE_CURRENT), UNIT_AMPERE);
        EXPECT_EQ(settings->getUnitByType(UNIT_TYPE_SPEED), UNIT_RPM);
        // Sorted by type, the stored units are 10 and then 11 in each case, so a corrected unit
        // needs no correction at the next start.
        EXPECT_EQ(
            apptest::selectColumn(
                Settings::dataBasePath(),
                QStringLiteral("SELECT Unit_unit FROM UnitParameters WHERE Unit_type IN (3, 4) ORDER BY Unit_type")),
            (QVariantList{10, 11}));
    }
}

// ---- Setters ----------------------------------------------------------------------------------------------

TEST(SettingsSetters, EachSetterWritesItsColumnAtOnce)
{
    // One object serves all the cases, so a later write to the same column replaces an earlier
    // one. The checks after the loop rely on this: the torque unit ends as the last one set.
    LoadedSettings settings;
    // The bytes include a zero and a value above 127. Code that treated them as text would cut
    // them short or change them. The length is given because the constructor would otherwise stop
    // at the zero.
    const QByteArray bytes("\x01\x00\xff", 3);
    // The two values differ, so an exchange of geometry and state would be noticed. The letters g
    // and s are no hex digits, so the escape \x00 ends before them.
    const QByteArray layout[] = {QByteArray("\x02\x00g", 3), QByteArray("\x03\x00s", 3)};
    // Each case calls one setter and names the statement that reads its column back. For the
    // markers the stored text is "m1,m,2": entries are joined with commas, and a comma inside an
    // entry is not marked in any way.
    struct Case {
        const char* name;
        std::function<void(Settings*)> set;
        const char* statement;
        QVariant stored;
    } cases[] = {
        {"retrieve choice", [](Settings* s) { s->changeRetrieveConf(true); },
         "SELECT soft_retrieveConf FROM SoftParameters", 1},
        {"start date", [](Settings* s) { s->changeStartRetrieveDate(QDate(2024, 2, 29)); },
         "SELECT soft_startDate FROM SoftParameters", QStringLiteral("2024-02-29")},
        {"end date", [](Settings* s) { s->changeEndRetrieveDate(QDate(2025, 1, 1)); },
         "SELECT soft_endDate FROM SoftParameters", QStringLiteral("2025-01-01")},
        {"page size", [](Settings* s) { s->changePageSizeIndex(4); }, "SELECT soft_pageSizeIndex FROM SoftParameters",
         4},
        {"curves type", [](Settings* s) { s->changeCurvesType(2); }, "SELECT soft_curvesType FROM SoftParameters", 2},
        {"speed curve", [](Settings* s) { s->changeCurveVisibility(CURVE_SPEED_BY_TIME, true); },
         "SELECT soft_showCurveSpeedByTime FROM SoftParameters", 1},
        {"angle curve", [](Settings* s) { s->changeCurveVisibility(CURVE_ANGLE_BY_TIME, false); },
         "SELECT soft_showCurveAngleByTime FROM SoftParameters", 0},
        {"markers",
         [](Settings* s) {
             s->updateCheckedMarkers({"m1", "m,2"});
         },
         "SELECT soft_markers FROM SoftParameters", QStringLiteral("m1,m,2")},
        {"geometry", [&bytes](Settings* s) { s->changeGeometry(bytes); }, "SELECT soft_WinGeom FROM SoftParameters",
         bytes},
        {"state", [&bytes](Settings* s) { s->changeState(bytes); }, "SELECT soft_WinState FROM SoftParameters", bytes},
        // Both defaults in one write (before the two single setters, which write bytes over them).
        {"default layout, geometry", [&layout](Settings* s) { s->setDefaultLayout(layout[0], layout[1]); },
         "SELECT soft_DefaultWinGeom FROM SoftParameters", layout[0]},
        {"default layout, state", [&layout](Settings* s) { s->setDefaultLayout(layout[0], layout[1]); },
         "SELECT soft_DefaultWinstate FROM SoftParameters", layout[1]},
        {"default geometry", [&bytes](Settings* s) { s->setDefaultGeometry(bytes); },
         "SELECT soft_DefaultWinGeom FROM SoftParameters", bytes},
        {"default state", [&bytes](Settings* s) { s->setDefaultState(bytes); },
         "SELECT soft_DefaultWinstate FROM SoftParameters", bytes},
        {"archive", [&bytes](Settings* s) { s->saveParamArchive(bytes); },
         "SELECT soft_paramArchive FROM SoftParameters", bytes},
        {"last IP", [](Settings* s) { s->changeLastIp(QStringLiteral("10.0.0.7")); },
         "SELECT ethernet_lastIP FROM EthernetParameters", QStringLiteral("10.0.0.7")},
        {"time-out", [](Settings* s) { s->changeTimeOut(1234); },
         "SELECT ethernet_connectTimeOut FROM EthernetParameters", 1234},
        {"results to retrieve", [](Settings* s) { s->changeNumberToRetrieve(50); },
         "SELECT soft_nbResults FROM SoftParameters", 50},
        {"time format", [](Settings* s) { s->changeTimeFormat(QStringLiteral("hh:mm")); },
         "SELECT soft_timeFormat FROM SoftParameters", QStringLiteral("hh:mm")},
        {"torque unit", [](Settings* s) { s->changeUnit(UNIT_TYPE_TORQUE, UNIT_FT_LB); },
         "SELECT Unit_unit FROM UnitParameters WHERE Unit_type=2", 5},
        {"torque unit slot", [](Settings* s) { s->changeTorqueUnitTo_DN_M(); },
         "SELECT Unit_unit FROM UnitParameters WHERE Unit_type=2", 8},
    };
    for (const Case& c : cases) {
        c.set(settings.get());
        // Read back straight after the call, so a setter that kept its change for a later save
        // would fail here.
        EXPECT_EQ(settings.select(QLatin1String(c.statement)), QVariantList{c.stored}) << c.name;
    }
    EXPECT_EQ(settings->getNumberToRetrieve(), 50u);
    // Two cases wrote this unit, first foot-pounds and then the slot's unit. The value in memory
    // has to follow the second, just as the file does.
    EXPECT_EQ(settings->getUnitByType(UNIT_TYPE_TORQUE), UNIT_DN_M);
    EXPECT_EQ(settings->getLastIp(), QStringLiteral("10.0.0.7"));
    EXPECT_EQ(settings->getTimeFormat(), QStringLiteral("hh:mm"));
    // setDefaultLayout had stored layout[0] here before, so finding bytes shows that the single
    // setter replaced the value in memory too.
    EXPECT_EQ(settings->getDefaultGeometry(), bytes);
    // The time curve flags in memory keep their loaded values; only the file changes.
    EXPECT_FALSE(settings->m_bShowSpeedByTime);
}

TEST(SettingsSetters, SignalsAndRefusedChanges)
{
    // The trigger turns away one single value, 77. That produces a failed write on demand while
    // other numbers still get through.
    LoadedSettings settings({QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF soft_nbResults ON SoftParameters "
                                            "WHEN NEW.soft_nbResults=77 BEGIN SELECT RAISE(ABORT, 'refused'); END")});
    QSignalSpy dates(settings.get(), &SoftSettings::dateFormatChanged);
    QList<int> units;
    QObject::connect(settings.get(), &SoftSettings::unitChanged, [&units](eUnitType type) { units << type; });
    settings->changeDateFormat(QStringLiteral("yyyy/MM/dd"));
    ASSERT_EQ(dates.count(), 1);
    EXPECT_EQ(dates.at(0).at(0).toString(), QStringLiteral("yyyy/MM/dd"));
    settings->changeUnit(UNIT_TYPE_TORQUE, UNIT_FT_LB);
    EXPECT_EQ(units, QList<int>{2});
    // 12 is no known unit type. The change must be dropped without a signal, so the list still
    // holds just the 2 from the torque change.
    settings->changeUnit(static_cast<eUnitType>(12), UNIT_FT_LB);
    EXPECT_EQ(units, QList<int>{2});

    // A refused write leaves the file its number for the next start; the number chosen holds for this run, and
    // later writes still go through.
    settings->changeNumberToRetrieve(77);
    // Memory and file differ on purpose at this point: 77 is in use while the file still holds the
    // template's 100.
    EXPECT_EQ(settings->getNumberToRetrieve(), 77u);
    EXPECT_EQ(settings.select(QStringLiteral("SELECT soft_nbResults FROM SoftParameters")), QVariantList{100});
    settings->changeNumberToRetrieve(60);
    EXPECT_EQ(settings.select(QStringLiteral("SELECT soft_nbResults FROM SoftParameters")), QVariantList{60});

    // Only the four time curves have a stored visibility.
    const QVariantList before = settings.select(QStringLiteral("SELECT * FROM SoftParameters"));
    settings->changeCurveVisibility(CURVE_TORQUE_BY_ANGLE, true);
    EXPECT_EQ(settings.select(QStringLiteral("SELECT * FROM SoftParameters")), before);
}

TEST(SettingsSetters, MarkersRoundTripThroughTheFile)
{
    // An empty list comes back empty and not as one empty marker. The entry "a,b" comes back as
    // two, because the comma that separates entries is also part of its text.
    const struct {
        QStringList written;
        QStringList loaded;
    } cases[] = {{{}, {}}, {{"a"}, {"a"}}, {{"a,b", "c"}, {"a", "b", "c"}}};
    for (const auto& c : cases) {
        apptest::DataFolder folder;
        {
            Settings* settings = Settings::getInstance();
            settings->load();
            settings->updateCheckedMarkers(c.written);
            // Deleting the instance makes the next one start with nothing in memory, so what it
            // returns can come from the file alone.
            Settings::deleteInstance();
        }
        // Opened in the same data folder as the first instance, which is why folder is declared
        // outside the inner block.
        Settings* settings = Settings::getInstance();
        settings->load();
        EXPECT_EQ(settings->getMarkers(), c.loaded) << c.written.join(QLatin1Char('+')).toStdString();
        Settings::deleteInstance();
    }
}

TEST(SettingsSetters, FormatLists)
{
    // Adds a second 'yyyy/MM/dd' to the template's three formats, so the list starts with a
    // duplicate.
    LoadedSettings settings({QStringLiteral("INSERT INTO DateFormat VALUES ('yyyy/MM/dd')")});
    settings->deleteDateFormat(QStringLiteral("d.M.yy"));
    // Removing a format that is not listed changes nothing: three from the template and the
    // duplicate still make 4.
    EXPECT_EQ(settings->getDateFormats().size(), 4);
    // Removes the first match only. The duplicate at the end stays, which is why 'yyyy/MM/dd' now
    // stands after 'MM/dd/yyyy' in the expected list.
    settings->deleteDateFormat(QStringLiteral("yyyy/MM/dd"));
    settings->addDateFormat(QStringLiteral("yyyy-MM-dd"));
    const QStringList expected{QStringLiteral("dd/MM/yyyy"), QStringLiteral("MM/dd/yyyy"), QStringLiteral("yyyy/MM/dd"),
                               QStringLiteral("yyyy-MM-dd")};
    EXPECT_EQ(settings->getDateFormats(), expected);
    // The same formats as QVariants, the type that select returns, so the file can be compared
    // with the list in memory, order included.
    QVariantList stored;
    for (const QString& f : expected)
        stored << f;
    EXPECT_EQ(settings.select(QStringLiteral("SELECT format_date FROM DateFormat")), stored);
    settings->addTimeFormat(QStringLiteral("hh:mm"));
    settings->deleteTimeFormat(QStringLiteral("HH:mm:ss"));
    // Adding before deleting means the list is not empty in between, and the new format is the one
    // left, in memory and in the file.
    EXPECT_EQ(settings->getTimeFormats(), QStringList{QStringLiteral("hh:mm")});
    EXPECT_EQ(settings.select(QStringLiteral("SELECT format_time FROM TimeFormat")),
              QVariantList{QStringLiteral("hh:mm")});
}

// ---- Recent files -----------------------------------------------------------------------------------------

TEST(SettingsRecentFiles, AddingKeepsFourWholeEntries)
{
    // The stored text lists the paths from oldest to newest, separated by semicolons. Adding "e"
    // to four entries drops "a" at the front, and adding "b" again leaves the order alone. An
    // empty text must not lead to ";x". An added name that holds a semicolon is compared and
    // stored whole.
    const struct {
        const char* stored;
        const char* added;
        const char* after;
    } cases[] = {
        {"a;b;c;d", "e", "b;c;d;e"},
        {"a;b;c;d", "b", "a;b;c;d"},
        {"", "x", "x"},
        {"x", "y", "x;y"},
        // A path that is only part of a stored one is an entry of its own.
        {"C:/data/old.db", "C:/data/old", "C:/data/old.db;C:/data/old"},
        {"a;b", "a;b", "a;b;a;b"},
    };
    for (const auto& c : cases) {
        LoadedSettings settings(
            {QStringLiteral("UPDATE SoftParameters SET soft_lastFileLoaded='%1'").arg(QLatin1String(c.stored))});
        EXPECT_TRUE(settings->addRecentFile(QLatin1String(c.added))) << c.stored << " + " << c.added;
        EXPECT_EQ(settings.select(QStringLiteral("SELECT soft_lastFileLoaded FROM SoftParameters")),
                  QVariantList{QLatin1String(c.after)})
            << c.stored << " + " << c.added;
        // The last loaded file is kept apart from the list. After adding "b" to "a;b;c;d" it is
        // "b", although "d" still stands at the end.
        EXPECT_EQ(settings->getLastLoadedDB(), QLatin1String(c.added));
        // Reading splits at each semicolon, so the name "a;b", stored as one addition, comes back
        // as two entries.
        EXPECT_EQ(settings->getRecentFiles(), QString::fromLatin1(c.after).split(QLatin1Char(';')));
    }
}

TEST(SettingsRecentFiles, LastLoadedAndAMissingRow)
{
    {
        LoadedSettings settings;
        // An empty stored text splits into one empty string, so callers get a list of one blank
        // entry here and not an empty list.
        EXPECT_EQ(settings->getRecentFiles(), QStringList{QString()});
        ASSERT_TRUE(settings->addRecentFile(QStringLiteral("/data/r.db")));
        EXPECT_EQ(settings->getLastLoadedDB(), QStringLiteral("/data/r.db"));
        // Clears the last loaded file and nothing else: the path remains among the recent files.
        settings->setLastLoadedIsDefaultDB();
        EXPECT_EQ(settings->getLastLoadedDB(), QString());
        EXPECT_EQ(settings->getRecentFiles(), QStringList{QStringLiteral("/data/r.db")});
    }
    {
        // The first object went out of scope with its block, so this one starts from its own file.
        // With the row deleted there is no text to split, and the list of recent files is really
        // empty.
        LoadedSettings settings({QStringLiteral("DELETE FROM SoftParameters")});
        EXPECT_FALSE(settings->addRecentFile(QStringLiteral("/data/r.db")));
        EXPECT_TRUE(settings->getRecentFiles().isEmpty());
        // A refused addition must not be remembered as the last loaded file either.
        EXPECT_EQ(settings->getLastLoadedDB(), QString());
        // The missing row is not created on the way: the update fails and the table stays empty.
        EXPECT_EQ(settings.select(QStringLiteral("SELECT count(*) FROM SoftParameters")), QVariantList{0});
    }
}

// ---- Column visibility ------------------------------------------------------------------------------------

TEST(SettingsColumns, ChangeHeaderStoresTheVisibilityAndSignalsTheGroup)
{
    LoadedSettings settings;
    QSignalSpy ap(settings.get(), &Settings::attAPVisibilityChange);
    QSignalSpy tight(settings.get(), &Settings::attTightVisibilityChange);
    // In the file 2 means visible and 1 hidden. The two signal numbers are running totals over the
    // cases, not counts for each case: the third changes a value without a signal and leaves both
    // at 1. The last stores the 1 that is already there and still signals, so a signal follows the
    // request and not a difference.
    const struct {
        const char* view;
        const char* attribute;
        bool visible;
        bool withSignal;
        int stored;
        int apSignals;
        int tightSignals;
    } cases[] = {
        {"psetTightResultView", "Factory", true, true, 2, 0, 1},
        {"controllerAssemblyProcessResultView", "Factory", true, true, 2, 1, 1},
        {"spindleTightResultView", "Torque", false, false, 1, 1, 1},
        {"psetTightResultView", "torque", false, true, 1, 1, 2}, // names match without regard to case
    };
    // The view decides which signal is sent: the assembly process view raises the ap count, and
    // the pset tightening view the tight count.
    for (const auto& c : cases) {
        settings->changeHeader(QLatin1String(c.view), QLatin1String(c.attribute), c.visible, c.withSignal);
        EXPECT_EQ(settings.select(QStringLiteral("SELECT %1 FROM ColumnParameters WHERE View_type='%2'")
                                      .arg(QLatin1String(c.attribute), QLatin1String(c.view))),
                  QVariantList{c.stored})
            << c.view << " " << c.attribute;
        EXPECT_EQ(ap.count(), c.apSignals);
        EXPECT_EQ(tight.count(), c.tightSignals);
        EXPECT_EQ(settings->getViewVisibility(QLatin1String(c.view), QLatin1String(c.attribute)), c.stored);
    }
    // Without the fourth argument no signal is sent, so the tight count stays at 2 although the
    // value changes.
    settings->changeHeader(QStringLiteral("psetTightResultView"), QStringLiteral("Station"), true);
    EXPECT_EQ(settings->getViewVisibility(QStringLiteral("psetTightResultView"), QStringLiteral("Station")), 2);
    EXPECT_EQ(tight.count(), 2);
}

// Attribute names reach the statement text, so a name that is no column of the table is refused.
TEST(SettingsColumns, UnknownAttributeNamesChangeNothing)
{
    LoadedSettings settings;
    QSignalSpy tight(settings.get(), &Settings::attTightVisibilityChange);
    // Joins the two columns of all views into one text, so a change to any row would show, not
    // just to the row of the view that is named below.
    const QVariantList before = settings.select(
        QStringLiteral("SELECT group_concat(Factory || Torque) FROM ColumnParameters"));
    // Several names would change the statement's meaning if they were placed in it, by adding a
    // second assignment, a comment or a closing quote. View_type is refused as well, although it
    // is a column of the table, because it holds the key that finds the row.
    const char* const names[] = {"Factory=2, Torque", "View_type", "Factory=1 --",
                                 "NoSuchColumn",      "",          "Torque\" = 1, \"Factory"};
    for (const char* name : names) {
        settings->changeHeader(QStringLiteral("psetTightResultView"), QLatin1String(name), true, true);
        // An unknown name reads as 2, visible. It is the same answer that an unknown view gets, so
        // a mistake shows a column rather than hiding it.
        EXPECT_EQ(settings->getViewVisibility(QStringLiteral("psetTightResultView"), QLatin1String(name)), 2) << name;
    }
    // Each call asked for a signal, so the zero shows that a refused name ends the call before the
    // signal is sent.
    EXPECT_EQ(tight.count(), 0);
    EXPECT_EQ(settings.select(QStringLiteral("SELECT group_concat(Factory || Torque) FROM ColumnParameters")), before);
    EXPECT_EQ(
        settings.select(QStringLiteral("SELECT count(*) FROM ColumnParameters WHERE View_type='psetTightResultView'")),
        QVariantList{1});
}

TEST(SettingsColumns, ColumnVisibilityOfAView)
{
    // Sets up the four kinds of value a column may hold: 2, 1, 0 and NULL. The first two become
    // true and false, and the other two leave the column out of the map.
    LoadedSettings settings({QStringLiteral("UPDATE ColumnParameters SET Factory=2, Station=1, Tool=0, Spindle=NULL "
                                            "WHERE View_type='psetTightResultView'")});
    const QMap<QString, bool> visibility = settings->getColumnVisibility(QStringLiteral("psetTightResultView"));
    EXPECT_TRUE(visibility.value(QStringLiteral("Factory")));
    // The default passed here is true, so a missing key would fail the check and false must really
    // be stored in the map.
    EXPECT_FALSE(visibility.value(QStringLiteral("Station"), true));
    EXPECT_FALSE(visibility.contains(QStringLiteral("Tool")));
    EXPECT_FALSE(visibility.contains(QStringLiteral("Spindle")));
    EXPECT_FALSE(visibility.contains(QStringLiteral("View_type")));
    // Tool and Spindle are not among the 21 entries, and neither is View_type, which names the row
    // and is no attribute.
    EXPECT_EQ(visibility.size(), 21);
    EXPECT_TRUE(settings->getColumnVisibility(QStringLiteral("noView")).isEmpty());
    EXPECT_EQ(settings->getViewVisibility(QStringLiteral("noView"), QStringLiteral("Factory")), 2);
    // This method gives the stored number, 2, where getColumnVisibility gives a bool for the same
    // column.
    EXPECT_EQ(
        settings->attributeVisibility(QStringLiteral("psetTightResultView")).value(QStringLiteral("Factory")).toInt(),
        2);
    EXPECT_TRUE(settings->attributeVisibility(QStringLiteral("noView")).isEmpty());
}

} // namespace

namespace {

// Log lines of the settings as the lines of their own, captured at debug level.
std::string capturedLog(const std::function<void()>& run)
{
    const int32_t level = Loggable::getLogLevel();
    Loggable::setLogLevel(Loggable::DEBUG1);
    testing::internal::CaptureStdout();
    run();
    const std::string out = testing::internal::GetCapturedStdout();
    Loggable::setLogLevel(level);
    return out;
}

TEST(SettingsLog, RejectedValuesAreLogged)
{
    // Held by pointer because the object has to be made inside the first capture, where loading
    // writes its lines, and still exist for the second.
    std::unique_ptr<LoadedSettings> settings;
    const std::string loading = capturedLog([&settings] {
        // Both inserted rows are refused while the file is loaded: the first for red 300, the
        // second for type 12.
        settings.reset(
            new LoadedSettings({QStringLiteral("INSERT INTO CurveColorsByType VALUES (1, 0, 300, 0, 0)"),
                                QStringLiteral("INSERT INTO CurveColorsByType VALUES (12, 0, 10, 20, 30)")}));
    });
    EXPECT_NE(loading.find("Settings::load()|Bad RGB values: Red=300 Green=0 Blue=0"), std::string::npos) << loading;
    EXPECT_NE(loading.find("Settings::load()|Unknown curve type"), std::string::npos) << loading;
    // These calls are refused without a return value to show it, so the log is what tells them
    // apart from calls that worked.
    const std::string later = capturedLog([&settings] {
        (*settings)->changeCurveVisibility(CURVE_TORQUE_BY_ANGLE, true);
        (*settings)->getCurveColorByType(CURVE_POSITION_BY_TIME, 0);
        (*settings)->changeHeader(QStringLiteral("psetTightResultView"), QStringLiteral("x; DROP TABLE y"), true);
    });
    EXPECT_NE(later.find("Can't change visibility of non-time curve:2"), std::string::npos) << later;
    EXPECT_NE(later.find("Unmanaged curve type"), std::string::npos) << later;
    // The name is logged just as it was passed, so the reader sees what was refused.
    EXPECT_NE(later.find("Unknown attribute column x; DROP TABLE y"), std::string::npos) << later;
}

// The settings file is one the program holds from its first open to its close: neither it nor a file SQLite keeps
// beside it is ever the user's backup. The copy would take the file's place under the open connections, and the
// close of a descriptor of one would drop their locks: another program asking for the file alone is still refused.
TEST(SettingsHeldFile, NeitherTheSettingsFileNorOneBesideItIsEverABackup)
{
    LoadedSettings settings;
    const QString file = settings.file();
    // Datas needs a database of its own to open. It is put in place before the instance is asked
    // to load.
    apptest::copyTemplate(Datas::defaultDataBasePath());
    // Set up before the instance is fetched, so a failing ASSERT below still deletes it. As it is
    // declared after settings, it also runs before the settings object goes.
    const auto dropDatas = qScopeGuard([] { Datas::deleteInstance(); });
    Datas* datas = Datas::getInstance();
    ASSERT_TRUE(datas->loadDataBase());
    ASSERT_TRUE(datas->connectDataBase());
    ASSERT_TRUE(datas->initialize());
    BackupDBThread* backup = datas->getBackupDBThread();
    // The settings object's own connection reads the file, holding its lock.
    QSqlDatabase connection = QSqlDatabase::database(QStringLiteral("settings.db"), false);
    ASSERT_TRUE(connection.isOpen());
    QSqlQuery read(connection);
    // A plain BEGIN takes no lock yet. The SELECT after it takes the shared lock, and the open
    // transaction holds it until the COMMIT near the end, through all the backup attempts.
    ASSERT_TRUE(read.exec(QStringLiteral("BEGIN")));
    ASSERT_TRUE(read.exec(QStringLiteral("SELECT count(*) FROM SoftParameters")) && read.next());
    // Taken while the lock is held and before the first attempt, so each target is compared with
    // the same untouched state.
    const apptest::FileState before = apptest::fileState(file);
    // The journal, write-ahead log and shared memory files carry the database's name with these
    // endings. SQLite would take a foreign file of such a name for its own, so they are refused
    // like the settings file itself.
    for (const QString& target :
         {file, file + QStringLiteral("-journal"), file + QStringLiteral("-wal"), file + QStringLiteral("-shm")}) {
        SCOPED_TRACE(target.toStdString());
        backup->setBackupParameters(target, false);
        backup->start();
        // The result belongs to the backup's thread, so it is read only after that thread has
        // ended. The limit of 20 seconds turns a hanging backup into a failed test.
        ASSERT_TRUE(backup->wait(20000));
        ThreadHandOver::acquire(static_cast<QThread*>(backup));
        EXPECT_FALSE(backup->succeeded());
        EXPECT_TRUE(apptest::fileState(file) == before);
        // None of the three files existed beside the database before, so a refused backup must not
        // leave one behind, whichever target was asked for.
        for (const char* beside : {"-journal", "-wal", "-shm"})
            EXPECT_FALSE(QFileInfo::exists(file + QLatin1String(beside))) << beside;
    }
    {
        apptest::SqliteShell other(file);
        // An exclusive transaction needs the file without any other lock. Its refusal proves that
        // the shared lock survived the four attempts.
        EXPECT_FALSE(other.run(QStringLiteral("BEGIN EXCLUSIVE;")));
        other.end();
    }
    // An unfinished SELECT can keep its shared lock past the COMMIT, so the query is ended first.
    read.finish();
    ASSERT_TRUE(read.exec(QStringLiteral("COMMIT")));
    apptest::SqliteShell other(file);
    // The same request now succeeds, so the refusal above came from the lock and not from the path
    // or the file's permissions.
    EXPECT_TRUE(other.run(QStringLiteral("BEGIN EXCLUSIVE; COMMIT;")));
    EXPECT_TRUE(other.end());
}

} // namespace
