// A place (factory, line, area) counted one controller after the other, by the report's pie and by both tabs of the
// statistics, gives what the place's one statement gives: on a copy of the made file whose two controllers stand
// in one area and where a PSet of the first controller was first stored by the second (under another number), so
// that its number is that of the other controller's result, which is read after the first controller's. Between
// their parts (units, ranges of numbers) the threads tell the share of them counted.
#include "StatisticsTestSupport.h"

#include "report/ReportCountThread.h"
#include "report/ReportStatements.h"
#include "report/StatisticsStatements.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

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

OneStatement oneStatement(QSqlDatabase& db, int kind, const QVariantList& values)
{
    OneStatement figures;
    QSqlQuery pie(db);
    const ReportStatements::Statement statuses = ReportStatements::statuses(kind, values);
    EXPECT_TRUE(pie.prepare(ReportStatements::countByStatusOf(statuses.text)));
    for (auto it = statuses.boundValues.constBegin(); it != statuses.boundValues.constEnd(); ++it)
        pie.bindValue(it.key(), it.value());
    EXPECT_TRUE(pie.exec()) << pie.lastError().text().toStdString();
    while (pie.next()) {
        if (pie.value(0).toInt() == 1)
            figures.ok = pie.value(1).toDouble();
        else if (pie.value(0).toInt() == -1)
            figures.nok = pie.value(1).toDouble();
    }
    QSqlQuery results(db);
    StatisticsQueryThread::prepareFiltered(results, StatisticsStatements::results(kind, values), {});
    EXPECT_TRUE(results.exec()) << results.lastError().text().toStdString();
    StatisticsQueryThread::StatusCounts counts;
    while (results.next())
        counts.add(results.value(0).toInt(), results.value(1).toInt());
    figures.statuses = statstest::asMap(counts);
    QSqlQuery psets(db);
    StatisticsQueryThread::prepareFiltered(psets, StatisticsStatements::psets(kind, values), {});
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
        StatisticsQueryThread statistics;
        QList<QPair<int, int>> told; // kind, percent
        QObject::connect(
            &statistics, &StatisticsQueryThread::progressed, &statistics,
            [&told](quint64, int kind, int percent) {
                told.append({kind, percent});
            },
            Qt::QueuedConnection);
        ReportCountThread pie;
        reporttest::Answers answers;
        answers.follow(pie);
        int judged = 0;
        for (const reporttest::Selection& selection : selections) {
            if (selection.kind > 4)
                continue;
            SCOPED_TRACE(selection.name.toStdString());
            const OneStatement expected = oneStatement(db, selection.kind, selection.values);
            EXPECT_GT(expected.ok + expected.nok, 0);
            told.clear();
            answers.ends.clear();
            answers.progress.clear();
            pie.setRequest({quint64(judged + 1), selection.kind, selection.values, {}});
            pie.start();
            ASSERT_TRUE(answers.waitForEnds(1));
            EXPECT_EQ(answers.ends.first().value.toList(), (QVariantList{expected.ok, expected.nok}));
            bool ok = false;
            EXPECT_EQ(statstest::asMap(statstest::countResults(statistics, selection.kind, selection.values, {}, ok)),
                      expected.statuses);
            EXPECT_TRUE(ok);
            const QList<StatisticsQueryThread::PsetCounts> psets = statstest::countPsets(statistics, selection.kind,
                                                                                         selection.values, {}, ok);
            EXPECT_TRUE(ok);
            EXPECT_EQ(psetLines(psets), expected.psets);
            QCoreApplication::sendPostedEvents();
            // The pie is told after each part (of a unit, or of its numbers), the statistics after each unit.
            const bool place = selection.kind <= 3;
            QList<int> byStatus, byPset;
            for (const QPair<int, int>& step : qAsConst(told))
                (step.first == StatisticsQueryThread::ResultsByStatus ? byStatus : byPset) << step.second;
            EXPECT_EQ(told.size(), byStatus.size() + byPset.size());
            for (const QList<int>* steps : {&answers.progress, &byStatus, &byPset}) {
                EXPECT_TRUE(std::is_sorted(steps->begin(), steps->end()));
                EXPECT_GE(steps->size(), 3);
                EXPECT_EQ(steps->value(steps->size() - 1), 100);
                if (place && ofMadePlace)
                    EXPECT_TRUE(steps->contains(50));
            }
            ++judged;
        }
        EXPECT_EQ(judged, 4);
        // The PSet that the second controller stored first has the number of that result.
        if (ofMadePlace)
            EXPECT_EQ(oneStatement(db, 1, selections.first().values).psets.filter(QStringLiteral(" 99|")).size(), 1);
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
