// A place (factory, line, area) counted one controller after the other, by the report's pie and by both tabs of the
// statistics, gives what the place's one statement gives: on a copy of the made file whose two controllers stand
// in one area and where a PSet of the first controller was first stored by the second (under another number), so
// that its number is that of the other controller's result, which is read after the first controller's. Between
// their parts (units, ranges of numbers) the threads tell the share of them counted.
#include "StatisticsTestSupport.h"

#include "report/ReportCountThread.h"
#include "report/ReportFilters.h"
#include "report/ReportStatements.h"
#include "report/StatisticsStatements.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTime>

#include <algorithm>

namespace placebycontrollerstest {

// The file: both controllers in the first one's area; the first stored result of the first controller but its
// number 1 is the second's, under PSet number 99, its PSet still the first controller's.
QString madePlace(const QTemporaryDir& folder)
{
    const QString file = statstest::copyOfMade(folder);
    statstest::sqlite3Exec(
        file, QStringLiteral(
                  "UPDATE Controllers_table SET ctrl_factory=(SELECT ctrl_factory FROM Controllers_table WHERE "
                  "ctrl_uniqueIdentifier=1), ctrl_assemblyLine=(SELECT ctrl_assemblyLine FROM Controllers_table "
                  "WHERE ctrl_uniqueIdentifier=1), ctrl_workingArea=(SELECT ctrl_workingArea FROM Controllers_table "
                  "WHERE ctrl_uniqueIdentifier=1) WHERE ctrl_uniqueIdentifier=2; "
                  "UPDATE Result_table SET res_cUniqueIdentifier=2, res_psetNum=99 WHERE rowid=(SELECT MIN(rowid) "
                  "FROM Result_table WHERE res_cUniqueIdentifier=1 AND res_resNum<>1);"));
    return file;
}

// What the place's one statement gives: the OK and NOK counts of the pie; the statistics' counts by status; the
// PSets in order, each "key number|version|name|ok|nok", taken from their first rows as the statistics take them.
struct OneStatement {
    double ok = 0, nok = 0;
    QMap<int, int> statuses;
    QStringList psets;
};

// The report threads' own run of a filtered statement.
class FilteredPie : public ReportRequestThread {
public:
    using ReportRequestThread::execWrapped;
};

OneStatement oneStatement(QSqlDatabase& db, int kind, const QVariantList& values,
                          const QMap<QString, Filter>& filters = {})
{
    OneStatement figures;
    QSqlQuery pie(db);
    EXPECT_TRUE(FilteredPie::execWrapped(pie, db, ReportStatements::statuses(kind, values), {0, kind, values, filters},
                                         &ReportStatements::countByStatusOf));
    while (pie.next()) {
        if (pie.value(0).toInt() == 1)
            figures.ok = pie.value(1).toDouble();
        else if (pie.value(0).toInt() == -1)
            figures.nok = pie.value(1).toDouble();
    }
    QSqlQuery results(db);
    StatisticsQueryThread::prepareFiltered(results, StatisticsStatements::results(kind, values), filters);
    EXPECT_TRUE(results.exec()) << results.lastError().text().toStdString();
    StatisticsQueryThread::StatusCounts counts;
    while (results.next())
        counts.add(results.value(0).toInt(), results.value(1).toInt());
    figures.statuses = statstest::asMap(counts);
    QSqlQuery psets(db);
    StatisticsQueryThread::prepareFiltered(psets, StatisticsStatements::psets(kind, values), filters);
    EXPECT_TRUE(psets.exec()) << psets.lastError().text().toStdString();
    QMap<QString, int> places;
    QList<QStringList> rows;
    while (psets.next()) {
        const QString key = psets.value(0).toString() + QLatin1Char(':') + psets.value(1).toString();
        if (!places.contains(key)) {
            places.insert(key, rows.size());
            rows.append({key, psets.value(3).toString(), psets.value(5).toString(), psets.value(6).toString(),
                         QStringLiteral("0"), QStringLiteral("0")});
        }
        QStringList& row = rows[places.value(key)];
        row[4] = QString::number(row[4].toInt() + psets.value(7).toInt());
        row[5] = QString::number(row[5].toInt() + psets.value(8).toInt());
    }
    for (const QStringList& row : rows)
        figures.psets << row[0] + QLatin1Char(' ') + row.mid(1).join(QLatin1Char('|'));
    return figures;
}

QStringList psetLines(const QList<StatisticsQueryThread::PsetCounts>& psets)
{
    QStringList lines;
    for (const StatisticsQueryThread::PsetCounts& pset : psets)
        lines << QStringLiteral("%1 %2|%3|%4|%5|%6")
                     .arg(pset.key, pset.number.toString(), pset.version.toString(), pset.name.toString())
                     .arg(pset.ok)
                     .arg(pset.nok);
    return lines;
}

// The steps told by the pie and by each statistics tab, in percents.
struct Told {
    QList<int> pie, byStatus, byPset;
};

// The report's pie and the statistics' tabs, each thread asked and followed for one selection after the other.
class Judged {
public:
    Judged()
    {
        QObject::connect(
            &statistics, &StatisticsQueryThread::progressed, &statistics,
            [this](quint64, int kind, int percent) {
                (kind == StatisticsQueryThread::ResultsByStatus ? told.byStatus : told.byPset) << percent;
            },
            Qt::QueuedConnection);
        answers.follow(pie);
    }

    // The pie and both statistics tabs of the selection under the filters, against the one statement: the same
    // figures, told in rising steps to 100. Returns the steps told.
    Told judge(QSqlDatabase& db, int kind, const QVariantList& values, const QMap<QString, Filter>& filters = {})
    {
        const OneStatement expected = oneStatement(db, kind, values, filters);
        told = Told();
        answers.ends.clear();
        answers.progress.clear();
        pie.setRequest({++m_token, kind, values, filters});
        pie.start();
        EXPECT_TRUE(answers.waitForEnds(1));
        EXPECT_EQ(answers.ends.value(0).value.toList(), (QVariantList{expected.ok, expected.nok}));
        bool ok = false;
        EXPECT_EQ(statstest::asMap(statstest::countResults(statistics, kind, values, filters, ok)), expected.statuses);
        EXPECT_TRUE(ok);
        const QList<StatisticsQueryThread::PsetCounts> psets = statstest::countPsets(statistics, kind, values, filters,
                                                                                     ok);
        EXPECT_TRUE(ok);
        EXPECT_EQ(psetLines(psets), expected.psets);
        QCoreApplication::sendPostedEvents();
        told.pie = answers.progress;
        for (const QList<int>* steps : {&told.pie, &told.byStatus, &told.byPset}) {
            EXPECT_TRUE(std::is_sorted(steps->begin(), steps->end()));
            EXPECT_EQ(steps->value(steps->size() - 1), 100);
        }
        return told;
    }

private:
    StatisticsQueryThread statistics;
    ReportCountThread pie;
    reporttest::Answers answers;
    Told told;
    quint64 m_token = 0;
};

// The pie and both statistics tabs of each place and of the controller on the file, against the one statement:
// the same figures, told in rising steps to 100. ofMadePlace: the file is madePlace's, whose controllers have as
// many parts each (a place is half counted at its first controller's end) and whose PSet the second controller
// stored first has that result's number.
void judgeAgainstOneStatement(const QString& file, bool ofMadePlace)
{
    Datas::getInstance(file);
    const QList<reporttest::Selection> selections = reporttest::selections(file);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("place_by_controllers"));
    db.setDatabaseName(file);
    ASSERT_TRUE(db.open());
    {
        Judged judged;
        int kinds = 0;
        for (const reporttest::Selection& selection : selections) {
            if (selection.kind > 4)
                continue;
            SCOPED_TRACE(selection.name.toStdString());
            EXPECT_GT(oneStatement(db, selection.kind, selection.values).ok, 0);
            // The pie is told after each part (of a unit, or of its numbers), the statistics after each unit.
            const Told told = judged.judge(db, selection.kind, selection.values);
            const bool place = selection.kind <= 3;
            for (const QList<int>* steps : {&told.pie, &told.byStatus, &told.byPset}) {
                EXPECT_GE(steps->size(), 3);
                if (place && ofMadePlace) {
                    EXPECT_TRUE(steps->contains(50));
                }
            }
            ++kinds;
        }
        EXPECT_EQ(kinds, 4);
        // The PSet that the second controller stored first has the number of that result.
        if (ofMadePlace) {
            EXPECT_EQ(oneStatement(db, 1, selections.first().values).psets.filter(QStringLiteral(" 99|")).size(), 1);
        }
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("place_by_controllers"));
    Datas::deleteInstance();
}

TEST(PlaceByControllers, CountsEqualThePlacesOneStatementAndTellTheShareOfControllersCounted)
{
    apptest::application();
    QTemporaryDir folder;
    judgeAgainstOneStatement(madePlace(folder), true);
}

// Counted one unit after the other, a controller's results without a unit, of a text unit, of a unit it does not
// have and of one at the 64-bit edge, and PSets whose results lie in several of them, give the one statement's
// figures, and the controller tells its progress after each unit.
TEST(PlaceByControllers, AControllerCountedByUnitsGivesTheOneStatementsFiguresOnHostileUnits)
{
    apptest::application();
    QTemporaryDir folder;
    judgeAgainstOneStatement(statstest::hostileNumbers(folder), false);
}

} // namespace placebycontrollerstest

namespace placebycontrollerstest {

// Under a window of days the pie counts a controller and a unit one sub-window of their days after the other, under
// a time of day alone by their numbers, and a place one controller after the other: each gives the one statement's
// figures, as the statistics' tabs do, on hostileDays' file (dates at the window's edges, at midnight, at one
// second in three forms, with an offset, at the edges of the calendar, empty, text and missing dates, numbers at
// the 64-bit edges), and the pie of a controller and a unit counted in parts tells at least three steps.
TEST(PlaceByControllers, AWindowOfDaysCountedInPartsGivesTheOneStatementsFiguresOnHostileDates)
{
    apptest::application();
    QTemporaryDir folder;
    const QString file = statstest::hostileDays(folder);
    Datas::getInstance(file);
    const QList<reporttest::Selection> selections = reporttest::selections(file);
    ASSERT_EQ(selections.size(), 11);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("window_of_days"));
    db.setDatabaseName(file);
    ASSERT_TRUE(db.open());
    {
        const auto days = [](const QDate& first, const QDate& last) {
            struct_FilterConfiguration window;
            window.value = QVariantList{first, last};
            window.valuesType = ARG_DATE_INTERVAL;
            return window;
        };
        struct_FilterConfiguration shift;
        shift.value = QVariantList{QTime(6, 0), QTime(13, 59, 59)};
        shift.valuesType = ARG_TIME_INTERVAL;
        struct_FilterConfiguration instants;
        instants.value = QVariantList{QDateTime(QDate(2026, 3, 5), QTime(0, 0), Qt::UTC),
                                      QDateTime(QDate(2026, 3, 30), QTime(23, 59, 59, 999), Qt::UTC)};
        instants.valuesType = ARG_DATE_TIME_INTERVAL;
        const QDate first(2026, 3, 5), last(2026, 3, 30);
        struct Profile {
            const char* name;
            QMap<Enum_ProfileColumn, struct_FilterConfiguration> columns;
            // Whether a controller and a unit are counted in parts by the pie (in sub-windows of their days, or by
            // numbers under a time of day alone).
            bool pieInParts;
        };
        const QList<Profile> profiles = {
            {"window", {{PROFILE_COL_RESULT_DATE, days(first, last)}}, true},
            {"window and a time of day",
             {{PROFILE_COL_RESULT_DATE, days(first, last)}, {PROFILE_COL_RESULT_TIME, shift}},
             true},
            {"window and instants",
             {{PROFILE_COL_RESULT_DATE, days(first, last)}, {PROFILE_COL_RESULT_DATE_TIME, instants}},
             true},
            {"one day", {{PROFILE_COL_RESULT_DATE, days(QDate(2026, 3, 12), QDate(2026, 3, 12))}}, false},
            {"every day", {{PROFILE_COL_RESULT_DATE, days(QDate(1, 1, 1), QDate(9999, 12, 31))}}, true},
            {"a window of no result", {{PROFILE_COL_RESULT_DATE, days(QDate(2030, 1, 1), QDate(2030, 2, 1))}}, false},
            {"a time of day", {{PROFILE_COL_RESULT_TIME, shift}}, true},
            {"instants", {{PROFILE_COL_RESULT_DATE_TIME, instants}}, false}};
        QVariantList secondUnit = selections.at(4).values;
        secondUnit[4] = 2;
        const QList<QPair<int, QVariantList>> asked = {
            {1, selections.at(0).values}, {4, selections.at(3).values}, {5, selections.at(4).values}, {5, secondUnit}};
        Judged judged;
        for (const Profile& profile : profiles) {
            const QMap<QString, Filter> filters = ReportFilters::fromProfile(profile.columns);
            for (const auto& selection : asked) {
                SCOPED_TRACE(std::string(profile.name) + ", kind " + std::to_string(selection.first));
                const Told told = judged.judge(db, selection.first, selection.second, filters);
                if (selection.first != 1 && profile.pieInParts) {
                    EXPECT_GE(told.pie.size(), 3);
                }
            }
        }
        // The window holds results of both units, some at its edges; the edges outside it and the dates that
        // name no day hold some too.
        const auto counted = [&file](const char* condition) {
            return reporttest::sqlite3Value(file, QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE "
                                                                 "res_cUniqueIdentifier=1 AND ")
                                                      + QLatin1String(condition))
                .toInt();
        };
        EXPECT_GT(counted("res_tuID=1 AND date(res_date) BETWEEN '2026-03-05' AND '2026-03-30'"), 10);
        EXPECT_GT(counted("res_tuID=2 AND date(res_date) BETWEEN '2026-03-05' AND '2026-03-30'"), 10);
        EXPECT_EQ(counted("res_date IN ('2026-03-05T00:00:00.000Z', '2026-03-30T23:59:59.999Z', "
                          "'2026-03-04T23:59:59.999Z', '2026-03-31T00:00:00.000Z')"),
                  6);
        EXPECT_EQ(counted("(date(res_date) IS NULL OR res_date LIKE '%+05:00')"), 8);
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("window_of_days"));
    Datas::deleteInstance();
}

} // namespace placebycontrollerstest
