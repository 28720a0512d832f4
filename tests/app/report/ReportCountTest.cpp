#include "StatisticsTestSupport.h"

#include "report/ReportCountThread.h"
#include "report/ReportFilters.h"

#include <QDate>
#include <QDateTime>
#include <QSemaphore>
#include <QTime>

#include <algorithm>

namespace {

// The counts of one request, waited for, and the progress it told (into progress, when given).
QPair<double, double> countedBy(ReportCountThread& thread, const ReportRequest& request, QList<int>* progress = nullptr)
{
    reporttest::Answers answers;
    reporttest::runOnce(thread, request, answers);
    EXPECT_EQ(answers.tokens(), QList<quint64>{request.token});
    if (progress)
        *progress = answers.progress;
    if (answers.ends.isEmpty())
        return {-1.0, -1.0};
    const QVariantList counts = answers.ends.first().value.toList();
    return {counts.value(0).toDouble(), counts.value(1).toDouble()};
}

class ReportCountTest : public reporttest::ReportThreadFixture {
protected:
    QPair<double, double> counted(ReportCountThread& thread, const ReportRequest& request)
    {
        return countedBy(thread, request);
    }
    int sqliteCount(const reporttest::Selection& selection, int status, const QString& extra = QString())
    {
        return reporttest::sqlite3Value(m_file, QStringLiteral("SELECT COUNT(*) FROM (%1)")
                                                    .arg(reporttest::selectedResults(selection, status, extra)))
            .toInt();
    }
};

// The count of a request in the selection's one statement, as the thread counted it before it counted in parts.
class OneStatementCount : public ReportRequestThread {
public:
    static QPair<double, double> of(QSqlDatabase& db, const ReportRequest& request)
    {
        QSqlQuery byStatus(db);
        if (!execWrapped(byStatus, db, ReportStatements::statuses(request.selectionKind, request.selectionValues),
                         request, &ReportStatements::countByStatusOf)) {
            ADD_FAILURE() << "the one statement failed";
            return {-1.0, -1.0};
        }
        QPair<double, double> counts{0.0, 0.0};
        while (byStatus.next()) {
            if (byStatus.value(0).toInt() == 1)
                counts.first += byStatus.value(1).toDouble();
            else if (byStatus.value(0).toInt() == -1)
                counts.second += byStatus.value(1).toDouble();
        }
        return counts;
    }

protected:
    void compute(const ReportRequest&, QSqlDatabase&) override {}
};

// The results database of the report threads for one test.
struct DatasOf {
    explicit DatasOf(const QString& file) { Datas::getInstance(file); }
    ~DatasOf() { Datas::deleteInstance(); }
};

} // namespace

// Counted in parts (a place by controller, a controller by unit, a unit by ranges of its numbers), the OK and NOK
// counts are those of the selection's one statement on numbers and units at every edge, with no filter, a
// filter on the tool rows, a day (which keeps a controller and a unit whole) and a status.
TEST(ReportCountInParts, GivesTheOneStatementsCountsOnHostileNumbersAndUnits)
{
    apptest::application();
    QTemporaryDir folder;
    const QString file = statstest::hostileNumbers(folder);
    const DatasOf datas(file);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("count_in_parts"));
    db.setDatabaseName(file);
    ASSERT_TRUE(db.open());
    {
        const QList<reporttest::Selection> selections = reporttest::selections(file);
        ASSERT_EQ(selections.size(), 11);
        QVariantList secondUnit = selections.at(4).values;
        secondUnit[4] = 2;
        const QList<QPair<int, QVariantList>> asked = {
            {1, selections.at(0).values}, {4, selections.at(3).values}, {5, selections.at(4).values}, {9, secondUnit}};
        const QDate day = QDateTime::fromString(reporttest::sqlite3Value(file, QStringLiteral("SELECT MIN(res_date) "
                                                                                              "FROM Result_table")),
                                                Qt::ISODateWithMs)
                              .toUTC()
                              .date();
        ASSERT_TRUE(day.isValid());
        struct_FilterConfiguration spindle;
        spindle.value = QStringLiteral("2");
        spindle.valuesType = ARG_NUMBER_INTERVAL;
        struct_FilterConfiguration dayOnly;
        dayOnly.value = QVariantList{day, day};
        dayOnly.valuesType = ARG_DATE_INTERVAL;
        struct_FilterConfiguration ok;
        ok.value = 1;
        const QList<QPair<const char*, QMap<Enum_ProfileColumn, struct_FilterConfiguration>>> profiles = {
            {"no filter", {}},
            {"spindle", {{PROFILE_COL_SPINDLE, spindle}}},
            {"day", {{PROFILE_COL_RESULT_DATE, dayOnly}}},
            {"status", {{PROFILE_COL_RESULT_STATUS, ok}}}};
        ReportCountThread thread;
        quint64 token = 0;
        for (const auto& profile : profiles) {
            for (const auto& selection : asked) {
                SCOPED_TRACE(std::string(profile.first) + ", kind " + std::to_string(selection.first));
                const ReportRequest request{++token, selection.first, selection.second,
                                            ReportFilters::fromProfile(profile.second)};
                const QPair<double, double> expected = OneStatementCount::of(db, request);
                QList<int> progress;
                EXPECT_EQ(countedBy(thread, request, &progress), expected);
                EXPECT_EQ(progress.value(progress.size() - 1), 100);
                EXPECT_GT(expected.first + expected.second, 0);
            }
        }
        // The edges are in the units counted.
        EXPECT_EQ(reporttest::sqlite3Value(file, QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE "
                                                                "res_cUniqueIdentifier=1 AND (res_tuID IS NULL OR "
                                                                "res_tuID IN ('u', 99, -1, 9223372036854775807))")),
                  QStringLiteral("5"));
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("count_in_parts"));
}

// The controller and the unit of the file each tell their progress while they are counted under the filters: held
// after its twentieth part, the run has told a share between 0 and 100 and no end; let go, it ends at 100.
void judgeProgressBeforeTheEnd(const QString& file, const QMap<QString, Filter>& filters)
{
    const DatasOf datas(file);
    const QList<reporttest::Selection> selections = reporttest::selections(file);
    ASSERT_EQ(selections.size(), 11);
    ReportCountThread thread;
    quint64 token = 0;
    for (const int place : {3, 4}) {
        const reporttest::Selection& selection = selections.at(place);
        SCOPED_TRACE(selection.name.toStdString());
        QSemaphore reached, goOn;
        thread.setRowHook([&](quint64, qint64 row) {
            if (row == 20) {
                reached.release();
                goOn.acquire();
            }
        });
        reporttest::Answers answers;
        answers.follow(thread);
        thread.setRequest({++token, selection.kind, selection.values, filters});
        thread.start();
        // Held at its twentieth part, or ended short of it (however long the parts take on a loaded machine).
        bool held = false;
        while (!(held = reached.tryAcquire(1, 50)) && thread.isRunning()) {}
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(held) << "counted in one part";
        EXPECT_TRUE(answers.ends.isEmpty());
        ASSERT_FALSE(answers.progress.isEmpty());
        EXPECT_GT(answers.progress.last(), 0);
        EXPECT_LT(answers.progress.last(), 100);
        goOn.release();
        ASSERT_TRUE(answers.waitForEnds(1));
        EXPECT_TRUE(reporttest::waitIdle(thread));
        thread.setRowHook({});
        EXPECT_TRUE(std::is_sorted(answers.progress.begin(), answers.progress.end()));
        EXPECT_GE(answers.progress.size(), 3);
        EXPECT_EQ(answers.progress.last(), 100);
    }
}

// A controller and a unit tell their progress while they are counted.
TEST(ReportCountInParts, AControllerAndAUnitTellTheirProgressBeforeTheirEnd)
{
    apptest::application();
    QTemporaryDir folder;
    judgeProgressBeforeTheEnd(statstest::hostileNumbers(folder), {});
}

// So they do under a window of days, alone or with a time of day (each counted in sub-windows of its days).
TEST(ReportCountInParts, AControllerAndAUnitUnderAWindowOfDaysTellTheirProgressBeforeTheirEnd)
{
    apptest::application();
    QTemporaryDir folder;
    const QString file = statstest::hostileDays(folder);
    struct_FilterConfiguration window;
    window.value = QVariantList{QDate(2026, 3, 5), QDate(2026, 3, 30)};
    window.valuesType = ARG_DATE_INTERVAL;
    struct_FilterConfiguration shift;
    shift.value = QVariantList{QTime(6, 0), QTime(13, 59, 59)};
    shift.valuesType = ARG_TIME_INTERVAL;
    for (const auto& profile : QList<QMap<Enum_ProfileColumn, struct_FilterConfiguration>>{
             {{PROFILE_COL_RESULT_DATE, window}},
             {{PROFILE_COL_RESULT_DATE, window}, {PROFILE_COL_RESULT_TIME, shift}}}) {
        SCOPED_TRACE(profile.size() == 1 ? "window" : "window and a time of day");
        judgeProgressBeforeTheEnd(file, ReportFilters::fromProfile(profile));
    }
}

// Every kind of selection: the OK and NOK counts are those of the results of the selection, each once, as
// sqlite3 counts them.
TEST_F(ReportCountTest, CountsEachResultOnceAsSqlite3Does)
{
    ReportCountThread thread;
    quint64 token = 0;
    const QList<reporttest::Selection> selections = reporttest::selections(m_file);
    ASSERT_EQ(selections.size(), 11);
    for (const reporttest::Selection& selection : selections) {
        SCOPED_TRACE(selection.name.toStdString());
        const QPair<double, double> counts = counted(thread, {++token, selection.kind, selection.values, {}});
        EXPECT_EQ(counts.first, sqliteCount(selection, 1));
        EXPECT_EQ(counts.second, sqliteCount(selection, -1));
        EXPECT_GT(counts.first + counts.second, 0);
    }
}

// The profile's date and time-of-day intervals, merged into one filter, and a spindle: applied as sqlite3
// applies the same conditions; an interval that holds no result gives no OK and no NOK result.
TEST_F(ReportCountTest, AppliesTheProfileFilters)
{
    const QStringList span = reporttest::sqlite3Value(m_file, QStringLiteral("SELECT MIN(res_date), MAX(res_date) FROM "
                                                                             "Result_table"))
                                 .split(QLatin1Char('|'));
    ASSERT_EQ(span.size(), 2);
    const QDateTime first = QDateTime::fromString(span[0], Qt::ISODateWithMs).toUTC();
    const QDateTime last = QDateTime::fromString(span[1], Qt::ISODateWithMs).toUTC();
    ASSERT_TRUE(first.isValid() && last.isValid());
    ASSERT_EQ(first.date(), last.date()) << "the times of day below assume one day";
    const QTime from = first.time().addSecs(first.time().secsTo(last.time()) / 4);
    const QTime to = first.time().addSecs(first.time().secsTo(last.time()) * 3 / 4);
    const auto interval = [](const QVariant& begin, const QVariant& end, Enum_ARG_Types type) {
        struct_FilterConfiguration config;
        config.value = QVariantList{begin, end};
        config.valuesType = type;
        return config;
    };
    struct_FilterConfiguration spindle;
    spindle.value = QStringLiteral("2"); // typed spindle 2: the stored spindle 1 (the second tool)
    spindle.valuesType = ARG_NUMBER_INTERVAL;
    QMap<Enum_ProfileColumn, struct_FilterConfiguration> profile;
    profile.insert(PROFILE_COL_RESULT_DATE, interval(first.date(), first.date(), ARG_DATE_INTERVAL));
    profile.insert(PROFILE_COL_RESULT_TIME, interval(from, to, ARG_TIME_INTERVAL));
    profile.insert(PROFILE_COL_SPINDLE, spindle);

    const reporttest::Selection controller = reporttest::selections(m_file).value(3);
    ASSERT_EQ(controller.kind, 4);
    const QString conditions
        = QStringLiteral(
              "date(r.res_date) >= '%1' AND date(r.res_date) <= '%1' AND time(r.res_date) >= '%2' AND "
              "time(r.res_date) <= '%3' AND EXISTS (SELECT 1 FROM Tools_table t WHERE "
              "t.tools_resGUIDFirstPart=r.res_GUIDFirstPart AND t.tools_resGUIDSecondPart=r.res_GUIDSecondPart "
              "AND t.tools_resNum=r.res_resNum AND t.tools_spindleID=1)")
              .arg(first.date().toString(Qt::ISODate), from.toString(QStringLiteral("HH:mm:ss")),
                   to.toString(QStringLiteral("HH:mm:ss")));
    ReportCountThread thread;
    const QPair<double, double> counts = counted(
        thread, {1, controller.kind, controller.values, ReportFilters::fromProfile(profile)});
    const int ok = sqliteCount(controller, 1, conditions);
    EXPECT_EQ(counts.first, ok);
    EXPECT_EQ(counts.second, sqliteCount(controller, -1, conditions));
    EXPECT_GT(ok, 0);
    EXPECT_LT(ok, sqliteCount(controller, 1));

    profile.insert(PROFILE_COL_RESULT_DATE,
                   interval(first.date().addDays(1), first.date().addDays(2), ARG_DATE_INTERVAL));
    EXPECT_EQ(counted(thread, {2, controller.kind, controller.values, ReportFilters::fromProfile(profile)}),
              qMakePair(0.0, 0.0));
}

// Selections that hold no result, kinds of no statement and too few values: both counts 0, answered once.
TEST_F(ReportCountTest, NoResultGivesZeroCounts)
{
    struct Case {
        const char* name;
        int kind;
        QVariantList values;
    };
    const QList<Case> cases = {
        {"controller of no result", 4, {QString(), QString(), QString(), 99}},
        {"kind 0", 0, {QStringLiteral("F")}},
        {"kind 12", 12, {QString(), QString(), QString(), 1, 1, 1, 1, 1}},
        {"spindle without its number", 6, {QString(), QString(), QString(), 1, 1}},
    };
    ReportCountThread thread;
    quint64 token = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(counted(thread, {++token, c.kind, c.values, {}}), qMakePair(0.0, 0.0));
    }
}
