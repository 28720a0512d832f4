#include "ReportTestSupport.h"

#include "report/ReportCountThread.h"
#include "report/ReportFilters.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace {

class ReportCountTest : public reporttest::ReportThreadFixture {
protected:
    // The counts of one request, waited for.
    QPair<double, double> counted(ReportCountThread& thread, const ReportRequest& request)
    {
        reporttest::Answers answers;
        answers.follow(thread);
        thread.setRequest(request);
        thread.start();
        EXPECT_TRUE(answers.waitForEnds(1));
        EXPECT_TRUE(reporttest::waitIdle(thread));
        EXPECT_EQ(answers.tokens(), QList<quint64>{request.token});
        if (answers.ends.isEmpty())
            return {-1.0, -1.0};
        const QVariantList counts = answers.ends.first().value.toList();
        return {counts.value(0).toDouble(), counts.value(1).toDouble()};
    }
    int sqliteCount(const reporttest::Selection& selection, int status, const QString& extra = QString())
    {
        return reporttest::sqlite3Value(m_file, QStringLiteral("SELECT COUNT(*) FROM (%1)")
                                                    .arg(reporttest::selectedResults(selection, status, extra)))
            .toInt();
    }
};

} // namespace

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
