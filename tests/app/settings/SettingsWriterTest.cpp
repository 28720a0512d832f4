// The settings object's writes off the GUI thread, over a real settings file that another connection holds
// locked: a change returns at once and is read back from the object, the file takes the changes in their order
// once the lock goes, and the end of the object waits for every queued change. A change of a custom view profile
// or a filter profile returns at once too and is told its outcome later: it is stored once the lock goes, refused
// when the lock outlasts the busy time-out (and then changes nothing), and a new filter's id is the file's, also
// with a second object on the same file.
#include "HeldFileLock.h"
#include "HeldWriteTransaction.h"
#include "LogCapture.h"
#include "SanitizedBuild.h"
#include "SavedProfiles.h"
#include "SettingsTestSupport.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QTimer>

#include <future>
#include <thread>

namespace {

using apptest::HeldFileLock;
using settingstest::LoadedSettings;

// A thread of its own that holds the write lock of the file from before the call returns until 300 ms later;
// joining it waits until the lock is gone.
std::thread holdLockAWhile(const QString& file)
{
    std::promise<void> taken;
    std::future<void> ready = taken.get_future();
    std::thread holder([file, taken = std::move(taken)]() mutable {
        const HeldFileLock lock(file, HeldFileLock::Write);
        taken.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    });
    ready.wait();
    return holder;
}

const QByteArray kGeometry("\x01\x00g", 3);
const QByteArray kState("\x02\x00s", 3);

TEST(SettingsWriter, ChangesReturnWhileTheFileIsLockedAndReachItOnceItIsFree)
{
    LoadedSettings settings;
    const struct {
        const char* name;
        std::function<void(Settings*)> change;
        std::function<QVariant(Settings*)> inMemory;
        const char* statement;
        QVariant changed;
    } cases[] = {
        {"default layout", [](Settings* s) { s->setDefaultLayout(kGeometry, kState); },
         [](Settings* s) {
             return QVariant(QString::fromLatin1((s->getDefaultGeometry() + s->getDefaultState()).toHex()));
         },
         "SELECT lower(hex(soft_DefaultWinGeom) || hex(soft_DefaultWinstate)) FROM SoftParameters",
         QString::fromLatin1((kGeometry + kState).toHex())},
        {"page size", [](Settings* s) { s->changePageSizeIndex(3); },
         [](Settings* s) { return QVariant(s->getPageSizeIndex()); }, "SELECT soft_pageSizeIndex FROM SoftParameters",
         3},
        {"torque unit", [](Settings* s) { s->changeUnit(UNIT_TYPE_TORQUE, UNIT_FT_LB); },
         [](Settings* s) { return QVariant(static_cast<int>(s->getUnitByType(UNIT_TYPE_TORQUE))); },
         "SELECT Unit_unit FROM UnitParameters WHERE Unit_type=2", static_cast<int>(UNIT_FT_LB)},
        {"date format", [](Settings* s) { s->addDateFormat(QStringLiteral("yy~MM")); },
         [](Settings* s) { return QVariant(s->getDateFormats().last()); },
         "SELECT format_date FROM DateFormat ORDER BY rowid DESC LIMIT 1", QStringLiteral("yy~MM")},
        {"column",
         [](Settings* s) { s->changeHeader(QStringLiteral("psetTightResultView"), QStringLiteral("Tool"), false); },
         [](Settings* s) {
             return QVariant(s->getViewVisibility(QStringLiteral("psetTightResultView"), QStringLiteral("Tool")));
         },
         "SELECT Tool FROM ColumnParameters WHERE View_type='psetTightResultView'", 1},
        // The number of results to retrieve, changed in the transfer dialogs, also keystroke by keystroke.
        {"results to retrieve", [](Settings* s) { s->changeNumberToRetrieve(321); },
         [](Settings* s) { return QVariant(s->getNumberToRetrieve()); }, "SELECT soft_nbResults FROM SoftParameters",
         321},
        {"recent file", [](Settings* s) { s->addRecentFile(QStringLiteral("/data/r.db")); },
         [](Settings* s) { return QVariant(s->getLastLoadedDB()); }, "SELECT soft_lastDBLoaded FROM SoftParameters",
         QStringLiteral("/data/r.db")},
    };
    {
        const HeldFileLock lock(settings.file(), HeldFileLock::Write);
        for (const auto& c : cases) {
            const QVariant before = lock.value(QLatin1String(c.statement));
            ASSERT_NE(before, c.changed) << c.name;
            c.change(settings.get());
            EXPECT_EQ(c.inMemory(settings.get()), c.changed) << c.name;
            EXPECT_EQ(lock.value(QLatin1String(c.statement)), before) << c.name << ": written while locked";
        }
    }
    for (const auto& c : cases)
        EXPECT_EQ(settings.select(QLatin1String(c.statement)), QVariantList{c.changed}) << c.name;
}

TEST(SettingsWriter, TheEndWaitsForEveryQueuedChangeInItsOrder)
{
    apptest::DataFolder folder;
    Settings* settings = Settings::getInstance();
    settings->load();
    const QString file = Settings::dataBasePath();

    // The lock is held until a moment after the end of the object has begun.
    std::thread holder = holdLockAWhile(file);
    for (int index : {1, 2, 3})
        settings->changePageSizeIndex(index);
    settings->addTimeFormat(QStringLiteral("a"));
    settings->deleteTimeFormat(QStringLiteral("a"));
    settings->addTimeFormat(QStringLiteral("b"));
    settings->changeUnit(UNIT_TYPE_TORQUE, UNIT_FT_LB);
    settings->changeUnit(UNIT_TYPE_TORQUE, UNIT_N_CM);
    settings->addRecentFile(QStringLiteral("/x/1.db"));
    settings->addRecentFile(QStringLiteral("/x/2.db"));
    settings->setLastLoadedIsDefaultDB();
    Settings::deleteInstance();
    holder.join();

    const struct {
        const char* statement;
        QVariantList stored;
    } cases[] = {
        {"SELECT soft_pageSizeIndex FROM SoftParameters", {3}},
        {"SELECT format_time FROM TimeFormat", {QStringLiteral("HH:mm:ss"), QStringLiteral("b")}},
        {"SELECT Unit_unit FROM UnitParameters WHERE Unit_type=2", {static_cast<int>(UNIT_N_CM)}},
        {"SELECT soft_lastFileLoaded FROM SoftParameters", {QStringLiteral("/x/1.db;/x/2.db")}},
        {"SELECT soft_lastDBLoaded FROM SoftParameters", {QString(QLatin1String(""))}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(apptest::selectColumn(file, QLatin1String(c.statement)), c.stored) << c.statement;
}

// ---- Profiles ---------------------------------------------------------------------------------------------

// A profile whose stored members depend on seed.
sCustomViewProfile viewProfile(int seed)
{
    sCustomViewProfile p;
    p.iStepSelection = seed % 2;
    p.bShowFactory = seed % 3 == 0;
    p.bShowAPID = true;
    p.bShowValues[seed % sCustomViewProfile::kMeasureCount] = seed % 2 == 0;
    p.bShowTightCodes[seed % sCustomViewProfile::kTightCodeCount] = true;
    p.dtLastModifDate = QDateTime(QDate(2024, 2, seed), QTime(8, 9, 10, 120 + seed));
    return p;
}

struct_FilterConfiguration queuedCondition(const QVariant& value, Enum_ARG_Types kind)
{
    struct_FilterConfiguration c;
    c.value = value;
    c.valuesType = kind;
    c.applyType = FILTER_APPLY_RESULT;
    return c;
}

QString shown(const QVariant& value)
{
    if (value.type() != QVariant::List)
        return QLatin1String(value.typeName()) + QLatin1Char(':') + value.toString();
    QStringList items;
    for (const QVariant& item : value.toList())
        items << shown(item);
    return QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']');
}

// The view profiles as the object lists them, the default one starred: "c* d".
QString viewProfiles(Settings* s)
{
    QString defaultName;
    QStringList names = s->CustomViewprofiles(defaultName);
    for (QString& name : names)
        if (name == defaultName)
            name += QLatin1Char('*');
    return names.join(QLatin1Char(' '));
}

// The filter profiles as the object lists them, by id: "1:x 2:y".
QString filterProfiles(Settings* s)
{
    QMap<int, QString> byId;
    const QMap<QString, int> profiles = s->filterProfiles();
    for (auto it = profiles.cbegin(); it != profiles.cend(); ++it)
        byId.insert(it.value(), it.key());
    QStringList entries;
    for (auto it = byId.cbegin(); it != byId.cend(); ++it)
        entries << QString::number(it.key()) + QLatin1Char(':') + it.value();
    return entries.join(QLatin1Char(' '));
}

// Everything the object answers about its profiles: lists, dates, stored members and conditions.
QStringList answers(Settings* s)
{
    QStringList all{viewProfiles(s), filterProfiles(s)};
    QString ignored;
    QList<QDateTime> dates;
    for (const QString& name : s->CustomViewprofiles(ignored, dates)) {
        sCustomViewProfile p;
        EXPECT_TRUE(s->loadProfile(name, p)) << name.toStdString();
        QString flags;
        for (bool shownValue : p.bShowValues)
            flags += shownValue ? QLatin1Char('1') : QLatin1Char('0');
        for (bool code : p.bShowTightCodes)
            flags += code ? QLatin1Char('1') : QLatin1Char('0');
        all << name
                   + QStringLiteral(" %1 %2 %3 %4 ")
                         .arg(p.iStepSelection)
                         .arg(p.bShowFactory)
                         .arg(p.bShowAPID)
                         .arg(p.dtLastModifDate.toString(Qt::ISODateWithMs))
                   + flags;
    }
    for (const QDateTime& date : dates)
        all << date.toString(Qt::ISODateWithMs);
    for (int id : s->filterProfiles().values()) {
        const auto conditions = s->loadFilterProfile(id);
        for (auto it = conditions.cbegin(); it != conditions.cend(); ++it)
            all << QStringLiteral("%1/%2 %3 %4 ")
                           .arg(id)
                           .arg(it.key())
                           .arg(it.value().valuesType)
                           .arg(it.value().applyType)
                       + shown(it.value().value);
    }
    return all;
}

// Every row of a table in the file's order, rowid first, each value with its stored type.
QStringList rowsOf(const QString& file, const char* table)
{
    return apptest::rowTexts(file, QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(QLatin1String(table)));
}

using Conditions = QMap<Enum_ProfileColumn, struct_FilterConfiguration>;

// The outcome of a step's change.
using StepOutcome = std::function<void(bool stored, int id)>;

// One change of a profile with its outcome and the lists that follow it once it had its outcome.
struct ProfileStep {
    const char* what;
    // Makes the change; its outcome gives whether it was stored and a new filter's id (0 for other changes).
    std::function<void(Settings*, const StepOutcome&)> change;
    bool result;
    int newId; // the id of a new filter, or 0
    const char* views;
    const char* filters;
};

const std::vector<ProfileStep>& profileSteps()
{
    static const std::vector<ProfileStep> steps = {
        {"save b",
         [](Settings* s, const StepOutcome& o) {
             s->saveCustomViewProfile("b", false, viewProfile(1), nullptr, [o](bool stored) { o(stored, 0); });
         },
         true, 0, "b*", ""},
        {"save a asking the mark",
         [](Settings* s, const StepOutcome& o) {
             s->saveCustomViewProfile("a", true, viewProfile(2), nullptr, [o](bool stored) { o(stored, 0); });
         },
         true, 0, "a* b", ""},
        {"save over b",
         [](Settings* s, const StepOutcome& o) {
             s->saveCustomViewProfile("b", false, viewProfile(3), nullptr, [o](bool stored) { o(stored, 0); });
         },
         true, 0, "a* b", ""},
        {"rename a to c",
         [](Settings* s, const StepOutcome& o) {
             s->renameCustomViewProfile("a", "c", viewProfile(4), nullptr, [o](bool stored) { o(stored, 0); });
         },
         true, 0, "b c*", ""},
        {"update b with the mark",
         [](Settings* s, const StepOutcome& o) {
             s->updateCustomViewProfile("b", true, viewProfile(5), nullptr, [o](bool stored) { o(stored, 0); });
         },
         true, 0, "b* c", ""},
        {"delete b",
         [](Settings* s, const StepOutcome& o) {
             s->deleteCustomViewProfile("b", nullptr, [o](bool stored) { o(stored, 0); });
         },
         true, 0, "c*", ""},
        {"save d",
         [](Settings* s, const StepOutcome& o) {
             s->saveCustomViewProfile("d", false, viewProfile(6), nullptr, [o](bool stored) { o(stored, 0); });
         },
         true, 0, "c* d", ""},
        {"new filter x", [](Settings* s, const StepOutcome& o) { s->createNewFilterProfile("x", nullptr, o); }, true, 1,
         "c* d", "1:x"},
        {"new filter y", [](Settings* s, const StepOutcome& o) { s->createNewFilterProfile("y", nullptr, o); }, true, 2,
         "c* d", "1:x 2:y"},
        {"conditions of y",
         [](Settings* s, const StepOutcome& o) {
             Conditions c;
             c[PROFILE_COL_STATION] = queuedCondition(QVariantList{2.0, QStringLiteral("s")}, ARG_TEXT);
             c[PROFILE_COL_TORQUE_OFFSET] = queuedCondition(QVariantList{0.1 + 0.2, -1.5}, ARG_NUMBER_INTERVAL);
             c[PROFILE_COL_RESULT_DATE] = queuedCondition(QVariantList{QDate(2024, 3, 5), QDate(2024, 3, 7)},
                                                          ARG_DATE_INTERVAL);
             s->updateFilter(2, c, nullptr, [o](bool stored) { o(stored, 0); });
         },
         true, 0, "c* d", "1:x 2:y"},
        {"conditions of a missing filter",
         [](Settings* s, const StepOutcome& o) {
             Conditions c;
             c[PROFILE_COL_FACTORY] = queuedCondition(QStringLiteral("F"), ARG_TEXT);
             s->updateFilter(9, c, nullptr, [o](bool stored) { o(stored, 0); });
         },
         false, 0, "c* d", "1:x 2:y"},
        {"rename x",
         [](Settings* s, const StepOutcome& o) {
             s->updateFilterName(1, "x2", nullptr, [o](bool stored) { o(stored, 0); });
         },
         true, 0, "c* d", "1:x2 2:y"},
        {"conditions of x",
         [](Settings* s, const StepOutcome& o) {
             Conditions c;
             c[PROFILE_COL_FACTORY] = queuedCondition(7, ARG_INTEGER_CODE);
             c[PROFILE_COL_AP_STATUS] = queuedCondition(true, ARG_INTEGER_CODE);
             c[PROFILE_COL_ZERO_T_ANGLE] = queuedCondition(QVariant(), ARG_NUMBER_INTERVAL);
             s->updateFilter(1, c, nullptr, [o](bool stored) { o(stored, 0); });
         },
         true, 0, "c* d", "1:x2 2:y"},
        {"new filter w", [](Settings* s, const StepOutcome& o) { s->createNewFilterProfile("w", nullptr, o); }, true, 3,
         "c* d", "1:x2 2:y 3:w"},
        {"conditions of w",
         [](Settings* s, const StepOutcome& o) {
             Conditions c;
             c[PROFILE_COL_FACTORY] = queuedCondition(QStringLiteral("w"), ARG_TEXT);
             s->updateFilter(3, c, nullptr, [o](bool stored) { o(stored, 0); });
         },
         true, 0, "c* d", "1:x2 2:y 3:w"},
        {"delete w",
         [](Settings* s, const StepOutcome& o) {
             s->deleteFilterProfile(3, nullptr, [o](bool stored) { o(stored, 0); });
         },
         true, 0, "c* d", "1:x2 2:y"},
        // The id the table gives: one past the highest left, so w's id again.
        {"new filter z", [](Settings* s, const StepOutcome& o) { s->createNewFilterProfile("z", nullptr, o); }, true, 3,
         "c* d", "1:x2 2:y 3:z"},
    };
    return steps;
}

// Makes the step's change and waits for its outcome; id takes a new filter's.
bool changeNow(Settings* s, const ProfileStep& step, int& id)
{
    bool stored = false;
    step.change(s, [&stored, &id](bool saved, int newId) {
        stored = saved;
        if (saved)
            id = newId;
    });
    s->flushWrites();
    return stored;
}

void runProfileSteps(Settings* s)
{
    for (const ProfileStep& step : profileSteps()) {
        int id = 0;
        EXPECT_EQ(changeNow(s, step, id), step.result) << step.what;
        EXPECT_EQ(id, step.newId) << step.what;
        EXPECT_EQ(viewProfiles(s), QLatin1String(step.views)) << step.what;
        EXPECT_EQ(filterProfiles(s), QLatin1String(step.filters)) << step.what;
    }
}

// The rows the steps leave, as the statements of each change give them: the rowid of a new row is one past the
// highest, the default mark is an integer, the unset columns are null.
void expectStepRows(const QString& file)
{
    const auto keyColumns = [&file](const char* statement) {
        return apptest::selectColumn(file, QLatin1String(statement));
    };
    EXPECT_EQ(
        keyColumns("SELECT rowid || ' ' || Profile || ' ' || typeof(isDefault) || isDefault || ' ' || "
                   "StepSelection || ShowFactory || ' ' || lastModifDate || ' ' || "
                   "coalesce(Show2Angle, Show2Torque, 'null') FROM CustomView_ViewParameters ORDER BY rowid"),
        (QVariantList{"4 c integer1 00 2024-02-04T08:09:10.124 null", "5 d integer0 01 2024-02-06T08:09:10.126 null"}));
    EXPECT_EQ(keyColumns("SELECT FilterProfile_id || ' ' || FilterProfile_name FROM FilterProfile_table "
                         "ORDER BY rowid"),
              (QVariantList{"1 x2", "2 y", "3 z"}));
    EXPECT_EQ(keyColumns("SELECT Filter_Id || ' ' || Filter_Column_Id || ' ' || typeof(Filter_ValuesType) || "
                         "Filter_ValuesType || ' ' || Filter_ApplyType || ' ' || quote(Filter_Value1) || ' ' || "
                         "quote(Filter_Value2) FROM Filter_table ORDER BY rowid"),
              (QVariantList{"2 1 text4 0 '5/3/2024' '7/3/2024'", "2 8 text3 0 '2.0' 's'", "2 83 text2 0 '0.3' '-1.5'",
                            "1 6 text0 0 '7' ''", "1 20 text0 0 '1' ''", "1 52 text2 0 NULL ''"}));
}

TEST(SettingsWriterProfiles, ChangesMadeWhileTheFileIsLockedAWhileAreStoredWithTheirOutcome)
{
    QStringList lockedAnswers;
    QStringList lockedRows;
    {
        LoadedSettings settings;
        QSignalSpy deleted(settings.get(), &Settings::profileDeleted);
        QSignalSpy removed(settings.get(), &Settings::filterRemoved);
        // The first change waits for the lock to go; none is reported before it is stored.
        std::thread holder = holdLockAWhile(settings.file());
        runProfileSteps(settings.get());
        holder.join();
        EXPECT_EQ(deleted.count(), 2); // b saved over, then b deleted
        EXPECT_EQ(removed.count(), 1);
        lockedAnswers = answers(settings.get());
        // In the file as the last change returned, without a flush.
        expectStepRows(settings.file());
        for (const char* table : {"CustomView_ViewParameters", "FilterProfile_table", "Filter_table"})
            lockedRows << rowsOf(settings.file(), table);

        // The object loaded again from the file answers as the one that made the changes.
        Settings::deleteInstance();
        Settings::getInstance()->load();
        EXPECT_EQ(answers(Settings::getInstance()), lockedAnswers);
    }
    // The same changes, each stored before the next is made, leave the same rows.
    LoadedSettings settings;
    QStringList rows;
    for (const ProfileStep& step : profileSteps()) {
        int id = 0;
        changeNow(settings.get(), step, id);
    }
    for (const char* table : {"CustomView_ViewParameters", "FilterProfile_table", "Filter_table"})
        rows << rowsOf(settings.file(), table);
    EXPECT_EQ(rows, lockedRows);
    EXPECT_EQ(answers(settings.get()), lockedAnswers);
}

TEST(SettingsWriterProfiles, TheEndWaitsForQueuedProfileChangesInTheirOrder)
{
    apptest::DataFolder folder;
    Settings::getInstance()->load();
    const QString file = Settings::dataBasePath();
    std::thread holder = holdLockAWhile(file);
    // Every change is made before the first had its outcome; each has it in its order, by the end at the latest.
    QStringList outcomes;
    QStringList expected;
    for (const ProfileStep& step : profileSteps()) {
        step.change(Settings::getInstance(), [&outcomes, &step](bool stored, int id) {
            outcomes << QStringLiteral("%1 %2 %3").arg(QLatin1String(step.what)).arg(stored).arg(stored ? id : 0);
        });
        expected << QStringLiteral("%1 %2 %3").arg(QLatin1String(step.what)).arg(step.result).arg(step.newId);
    }
    EXPECT_TRUE(outcomes.isEmpty());
    Settings::deleteInstance();
    holder.join();
    EXPECT_EQ(outcomes, expected);
    expectStepRows(file);
}

// Another program holds the file past the busy time-out: every profile change is refused and reported so, and
// neither the object nor the file changes; once the lock has gone, a change made again is stored.
TEST(SettingsWriterProfiles, AChangeTheLockedFileRefusesIsReportedAndChangesNothing)
{
    const apptest::BusyTimeoutScope busy(100);
    LoadedSettings settings;
    runProfileSteps(settings.get());
    const QStringList stored = answers(settings.get());
    QSignalSpy deleted(settings.get(), &Settings::profileDeleted);
    QSignalSpy updated(settings.get(), &Settings::profileUpdated);
    QSignalSpy removed(settings.get(), &Settings::filterRemoved);
    {
        const HeldFileLock lock(settings.file(), HeldFileLock::Exclusive);
        for (const ProfileStep& step : profileSteps()) {
            int id = 0;
            EXPECT_FALSE(changeNow(settings.get(), step, id)) << step.what;
            EXPECT_EQ(id, 0) << step.what;
            EXPECT_EQ(answers(settings.get()), stored) << step.what;
        }
    }
    EXPECT_EQ(deleted.count() + updated.count() + removed.count(), 0);

    Settings::deleteInstance();
    Settings* again = Settings::getInstance();
    again->load();
    EXPECT_EQ(answers(again), stored);
    int id = 0;
    EXPECT_TRUE(apptest::createNewFilterProfile(again, QStringLiteral("w"), id));
    EXPECT_EQ(id, 4);
    EXPECT_EQ(filterProfiles(again), QStringLiteral("1:x2 2:y 3:z 4:w"));
}

// A profile change that meets another program's lock says so before its outcome, and once again after it, so
// that the user sees the wait; one that meets no lock says nothing of a wait. The lock goes at a step of the run,
// not after a time: once the wait is told (well within a long busy time-out), or only once the change has heard
// its outcome (past a short one).
TEST(SettingsWriterProfiles, AChangeThatWaitsForTheFileSaysSoAroundItsOutcome)
{
    enum class Lock { None, LetGoOnceTheWaitIsTold, HeldPastTheOutcome };
    const struct {
        const char* name;
        Lock lock;
        int busyMs;
        QStringList heard;
    } cases[] = {
        {"a free file", Lock::None, 300, {QStringLiteral("stored 1")}},
        {"a lock that goes before the busy time-out",
         Lock::LetGoOnceTheWaitIsTold,
         20000,
         {QStringLiteral("waits"), QStringLiteral("stored 1"), QStringLiteral("waited")}},
        {"a lock that outlasts it",
         Lock::HeldPastTheOutcome,
         300,
         {QStringLiteral("waits"), QStringLiteral("stored 0"), QStringLiteral("waited")}},
    };
    LoadedSettings settings;
    int number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const apptest::BusyTimeoutScope busy(c.busyMs);
        std::unique_ptr<HeldFileLock> lock;
        if (c.lock != Lock::None)
            lock = std::make_unique<HeldFileLock>(settings.file(), HeldFileLock::Exclusive);
        QStringList heard;
        const QMetaObject::Connection told = QObject::connect(
            settings.get(), &Settings::profileChangeWaits, [&](bool waiting) {
                heard << (waiting ? QStringLiteral("waits") : QStringLiteral("waited"));
                if (waiting && c.lock == Lock::LetGoOnceTheWaitIsTold)
                    lock.reset();
            });
        bool answered = false;
        settings->createNewFilterProfile(QStringLiteral("f%1").arg(++number), nullptr,
                                         [&heard, &answered](bool stored, int) {
                                             heard << QStringLiteral("stored %1").arg(stored);
                                             answered = true;
                                         });
        EXPECT_TRUE(QTest::qWaitFor([&] { return answered; }, 60000));
        lock.reset();
        QTest::qWait(50);
        EXPECT_EQ(heard, c.heard);
        QObject::disconnect(told);
    }
}

// Another program holds the write lock of the file through the end of the object (the quit of the program): the
// end waits one busy time-out in all, however many changes are queued (plain ones and profile changes, each of
// which queues the next when it hears its outcome); every change hears it was refused, the log names each one
// not written, and the file holds none of them.
TEST(SettingsWriterProfiles, TheEndUnderAHeldFileWaitsOneBusyTimeOutInAllAndNamesWhatItDidNotWrite)
{
    const int busyMs = 1000;
    const apptest::BusyTimeoutScope busy(busyMs);
    apptest::DataFolder folder;
    Settings::getInstance()->load();
    const QString file = Settings::dataBasePath();
    const char* const tables[] = {"SoftParameters",      "TimeFormat",  "UnitParameters", "CustomView_ViewParameters",
                                  "FilterProfile_table", "Filter_table"};
    QStringList before;
    for (const char* table : tables)
        before << rowsOf(file, table);
    QStringList outcomes;
    qint64 endTook = 0;
    LogCapture log;
    {
        const HeldFileLock lock(file, HeldFileLock::Write);
        Settings* s = Settings::getInstance();
        s->changePageSizeIndex(3);
        s->addTimeFormat(QStringLiteral("a"));
        s->changeUnit(UNIT_TYPE_TORQUE, UNIT_FT_LB);
        s->addRecentFile(QStringLiteral("/x/1.db"));
        for (const ProfileStep& step : profileSteps())
            step.change(s, [&outcomes, &step](bool stored, int) {
                outcomes << QStringLiteral("%1 %2").arg(QLatin1String(step.what)).arg(stored);
            });
        QElapsedTimer clock;
        clock.start();
        Settings::deleteInstance();
        endTook = clock.elapsed();
    }
    const QString logged = QString::fromStdString(log.text());
    QStringList refused;
    for (const ProfileStep& step : profileSteps())
        refused << QStringLiteral("%1 0").arg(QLatin1String(step.what));
    EXPECT_EQ(outcomes, refused);
    // Each change waited the whole busy time-out before.
    if (!kSanitizedBuild) {
        EXPECT_LT(endTook, 2 * busyMs);
    }
    for (const char* written : {"soft_pageSizeIndex", "TimeFormat", "Unit_unit", "soft_lastFileLoaded",
                                "CustomView_ViewParameters", "FilterProfile_table"})
        EXPECT_TRUE(logged.contains(QRegularExpression(QStringLiteral("Not written at the end[^\n]*")
                                                       + QRegularExpression::escape(QLatin1String(written)))))
            << written << "\n"
            << logged.toStdString();
    QStringList after;
    for (const char* table : tables)
        after << rowsOf(file, table);
    EXPECT_EQ(after, before);
}

// A second analyzer on the same settings file, loaded before either made a filter.
class SecondAnalyzer : public Settings {
public:
    SecondAnalyzer() { load(); }
};

TEST(SettingsWriterProfiles, TwoObjectsOnOneFileGiveEachNewFilterAnIdOfItsOwn)
{
    LoadedSettings first;
    SecondAnalyzer second;
    int a = 0;
    int b = 0;
    ASSERT_TRUE(apptest::createNewFilterProfile(first, QStringLiteral("a"), a));
    ASSERT_TRUE(apptest::createNewFilterProfile(&second, QStringLiteral("b"), b));
    EXPECT_NE(a, b);
    Conditions ofA{{PROFILE_COL_FACTORY, queuedCondition(QStringLiteral("A"), ARG_TEXT)}};
    Conditions ofB{{PROFILE_COL_STATION, queuedCondition(QStringLiteral("B"), ARG_TEXT)}};
    EXPECT_TRUE(apptest::updateFilter(first, a, ofA));
    EXPECT_TRUE(apptest::updateFilter(&second, b, ofB));
    first->flushWrites();
    second.flushWrites();
    EXPECT_EQ(apptest::selectColumn(first.file(),
                                    QStringLiteral("SELECT FilterProfile_name || ':' || group_concat(Filter_Value1) "
                                                   "FROM FilterProfile_table LEFT JOIN Filter_table ON "
                                                   "Filter_Id = FilterProfile_id GROUP BY FilterProfile_id "
                                                   "ORDER BY FilterProfile_name")),
              (QVariantList{"a:A", "b:B"}));
}

} // namespace
