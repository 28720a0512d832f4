#include "AppTestSupport.h"

#include "database/ControllersTreeReader.h"
#include "database/GenericDataBase.h"

#include <QSqlError>
#include <QSqlQuery>

#include <memory>

namespace {

using apptest::DataFolder;

// The PSet level as it read every result of the unit: the rows the new statement must give again.
const QString kEveryResultPsets = QStringLiteral(
    "SELECT DISTINCT res_psetGUIDFirstPart, res_psetGUIDSecondPart, res_psetNum, Pset_name,Pset_version, "
    "Pset_nbStep, Pset_date FROM Result_table "
    "LEFT OUTER JOIN PsetInfo_table ON res_psetGUIDFirstPart=Pset_GUIDFirstPart AND "
    "res_psetGUIDSecondPart=Pset_GUIDSecondPart "
    "WHERE res_cUniqueIdentifier=:cid AND res_tuID=:tuID ORDER BY res_psetNum ASC, Pset_date ASC, res_date ASC");

class ControllersTreePsets : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString path = m_folder.file(QStringLiteral("datas.db"));
        apptest::copyTemplate(path);
        m_db.reset(new GenericDataBase(path, QStringLiteral("QSQLITE")));
        ASSERT_TRUE(m_db->loadDataBase() && m_db->connection());
    }
    void TearDown() override { m_db.reset(); }

    void pset(int cid, int tu, int num, const QString& guid1, const QString& guid2, const QString& version,
              const QString& date)
    {
        QSqlQuery q(*m_db->getDataBase());
        ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO PsetInfo_table VALUES (:cId, :tuId, :num, :guid1, :guid2, "
                                             ":psetVers, 2, :psetName, :pDate, NULL)")));
        q.bindValue(QStringLiteral(":cId"), cid);
        q.bindValue(QStringLiteral(":tuId"), tu);
        q.bindValue(QStringLiteral(":num"), num);
        q.bindValue(QStringLiteral(":guid1"), guid1);
        q.bindValue(QStringLiteral(":guid2"), guid2);
        q.bindValue(QStringLiteral(":psetVers"), version);
        q.bindValue(QStringLiteral(":psetName"), QStringLiteral("PSet %1").arg(num));
        q.bindValue(QStringLiteral(":pDate"), date);
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
    // One result of the unit, numbered in the order of the calls.
    void result(int cid, int tu, const QVariant& num, const QVariant& guid1, const QVariant& guid2, const QString& date)
    {
        QSqlQuery q(*m_db->getDataBase());
        ASSERT_TRUE(
            q.prepare(QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                                     "res_cUniqueIdentifier, res_tuID, res_psetGUIDFirstPart, res_psetGUIDSecondPart, "
                                     "res_psetNum, res_date) VALUES (:g1, 1, :n, :cid, :tu, :p1, :p2, :num, :date)")));
        ++m_results;
        q.bindValue(QStringLiteral(":g1"), m_results);
        q.bindValue(QStringLiteral(":n"), m_results);
        q.bindValue(QStringLiteral(":cid"), cid);
        q.bindValue(QStringLiteral(":tu"), tu);
        q.bindValue(QStringLiteral(":p1"), guid1);
        q.bindValue(QStringLiteral(":p2"), guid2);
        q.bindValue(QStringLiteral(":num"), num);
        q.bindValue(QStringLiteral(":date"), date);
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
    // The rows of statement for the unit that the tree makes items of (a row without PSet GUID makes none).
    QStringList rows(const QString& statement, int cid, int tu)
    {
        QSqlQuery q(*m_db->getDataBase());
        EXPECT_TRUE(q.prepare(statement)) << q.lastError().text().toStdString();
        q.bindValue(QStringLiteral(":cid"), cid);
        q.bindValue(QStringLiteral(":tuID"), tu);
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        QStringList read;
        while (q.next()) {
            if (q.value(0).isNull())
                continue;
            QStringList row;
            for (int column = 0; column < 7; ++column)
                row << (q.value(column).isNull() ? QStringLiteral("<null>") : q.value(column).toString());
            read << row.join(QLatin1Char('|'));
        }
        return read;
    }
    QStringList plan(const QString& statement)
    {
        QSqlQuery q(*m_db->getDataBase());
        EXPECT_TRUE(q.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + statement));
        q.bindValue(QStringLiteral(":cid"), 1);
        q.bindValue(QStringLiteral(":tuID"), 0);
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        QStringList steps;
        while (q.next())
            steps << q.value(3).toString();
        return steps;
    }

    DataFolder m_folder;
    std::unique_ptr<GenericDataBase> m_db;
    int m_results = 0;
};

TEST_F(ControllersTreePsets, SameRowsAsReadingEveryResultOfTheUnit)
{
    const QString early = QStringLiteral("2024-01-02 08:00:00");
    const QString later = QStringLiteral("2024-02-01 08:00:00");
    // Two versions of PSet 3, PSet 4 twice with one date, PSet 5 stored without a result.
    pset(1, 0, 3, QStringLiteral("31"), QStringLiteral("1"), QStringLiteral("1.0"), early);
    pset(1, 0, 3, QStringLiteral("32"), QStringLiteral("1"), QStringLiteral("2.0"), later);
    pset(1, 0, 4, QStringLiteral("41"), QStringLiteral("1"), QStringLiteral("1.0"), later);
    pset(1, 0, 4, QStringLiteral("42"), QStringLiteral("1"), QStringLiteral("1.0"), later);
    pset(1, 0, 5, QStringLiteral("51"), QStringLiteral("1"), QStringLiteral("1.0"), early);
    const QString s1 = QStringLiteral("1");
    result(1, 0, 3, QStringLiteral("32"), s1, QStringLiteral("2024-02-02 00:00:00"));
    result(1, 0, 3, QStringLiteral("31"), s1, QStringLiteral("2024-02-03 00:00:00"));
    // Results of PSets no longer stored: ordered by their first result's date, the first by result number.
    result(1, 0, 3, QStringLiteral("33"), s1, QStringLiteral("2024-02-04 00:00:00"));
    result(1, 0, 3, QStringLiteral("33"), s1, QStringLiteral("2024-01-01 00:00:00"));
    result(1, 0, 3, QStringLiteral("34"), s1, QStringLiteral("2024-01-05 00:00:00"));
    result(1, 0, 3, QStringLiteral("31"), QStringLiteral("2"), QStringLiteral("2023-12-01 00:00:00"));
    result(1, 0, 3, QStringLiteral("35"), QVariant(), QStringLiteral("2023-11-01 00:00:00"));
    result(1, 0, 4, QStringLiteral("42"), s1, QStringLiteral("2024-03-02 00:00:00"));
    result(1, 0, 4, QStringLiteral("41"), s1, QStringLiteral("2024-03-03 00:00:00"));
    result(1, 0, 4, QStringLiteral("42"), s1, QStringLiteral("2024-03-01 00:00:00"));
    result(1, 0, 2, QVariant(), QVariant(), QStringLiteral("2024-01-01 00:00:00"));
    result(1, 0, -1, QStringLiteral("91"), s1, QStringLiteral("2024-01-02 00:00:00"));
    result(1, 0, -1, QStringLiteral("90"), s1, QStringLiteral("2024-01-03 00:00:00"));
    // One PSet run under a second number, and PSets of other units.
    result(1, 0, 7, QStringLiteral("31"), s1, QStringLiteral("2024-04-01 00:00:00"));
    result(1, 1, 3, QStringLiteral("31"), s1, QStringLiteral("2024-01-01 00:00:00"));
    result(2, 0, 3, QStringLiteral("32"), s1, QStringLiteral("2024-01-01 00:00:00"));
    // A result without a PSet number and one with a number: both read, the one without first.
    result(3, 0, QVariant(), QStringLiteral("36"), s1, QStringLiteral("2024-01-01 00:00:00"));
    result(3, 0, 2, QStringLiteral("37"), s1, QStringLiteral("2024-01-01 00:00:00"));
    // One first GUID part without a second part and with two: all three read (the step after the one without a
    // second part lost the others).
    result(5, 0, 3, QStringLiteral("38"), QStringLiteral("2"), QStringLiteral("2024-01-01 00:00:00"));
    result(5, 0, 3, QStringLiteral("38"), QVariant(), QStringLiteral("2024-01-02 00:00:00"));
    result(5, 0, 3, QStringLiteral("38"), s1, QStringLiteral("2024-01-03 00:00:00"));

    const QString psets = ControllersTreeReader::statement(ControllersTreeReader::Psets);
    const struct {
        int cid;
        int tu;
        int rows;
    } units[] = {{1, 0, 11}, {1, 1, 1}, {2, 0, 1}, {3, 0, 2}, {4, 0, 0}, {5, 0, 3}};
    for (const auto& unit : units) {
        const QStringList expected = rows(kEveryResultPsets, unit.cid, unit.tu);
        EXPECT_EQ(expected.size(), unit.rows) << unit.cid << "/" << unit.tu;
        EXPECT_EQ(rows(psets, unit.cid, unit.tu), expected) << unit.cid << "/" << unit.tu;
    }
    const QStringList unit = rows(psets, 1, 0);
    ASSERT_EQ(unit.size(), 11);
    EXPECT_TRUE(unit.at(2).startsWith(QStringLiteral("35|<null>|3|<null>"))) << unit.at(2).toStdString();
    EXPECT_EQ(unit.at(6), QStringLiteral("31|1|3|PSet 3|1.0|2|") + early);
    EXPECT_EQ(unit.at(7), QStringLiteral("32|1|3|PSet 3|2.0|2|") + later);
    EXPECT_TRUE(unit.at(8).startsWith(QStringLiteral("42|1|4|"))) << unit.at(8).toStdString();
    EXPECT_FALSE(unit.join(QLatin1Char(' ')).contains(QStringLiteral("|5|")));
}

TEST_F(ControllersTreePsets, ReadsTheUnitsPsetsThroughAnIndexWithoutTheirResults)
{
    const QStringList steps = plan(ControllersTreeReader::statement(ControllersTreeReader::Psets));
    // Only the rows are sorted: each step takes its PSet's first result in the index's order (a sorting step
    // would read every result of the PSet), and that result's row gives the date the rows are ordered by.
    EXPECT_EQ(steps.filter(QStringLiteral("TEMP B-TREE")).size(), 1) << steps.join(QLatin1Char(';')).toStdString();
    for (const QString& step : steps) {
        EXPECT_FALSE(step.startsWith(QStringLiteral("SCAN Result_table"))) << step.toStdString();
        EXPECT_FALSE(step.contains(QStringLiteral("DISTINCT"))) << step.toStdString();
        if (step.startsWith(QStringLiteral("SEARCH Result_table"))) {
            EXPECT_TRUE(step.contains(QStringLiteral("IDX_RESULT_UNIT_PSET"))) << step.toStdString();
        }
    }
}

// A file made before the index reads every result of the unit as it did: the stepping statement would read
// them once per PSet there.
TEST_F(ControllersTreePsets, AFileWithoutTheIndexReadsEveryResultOfTheUnit)
{
    QSqlQuery q(*m_db->getDataBase());
    EXPECT_TRUE(ControllersTreeReader::hasPsetIndex(q));
    ASSERT_TRUE(q.exec(QStringLiteral("DROP INDEX IDX_RESULT_UNIT_PSET")));
    EXPECT_FALSE(ControllersTreeReader::hasPsetIndex(q));
    result(1, 0, 3, QStringLiteral("31"), QStringLiteral("1"), QStringLiteral("2024-02-02 00:00:00"));
    const QString psets = ControllersTreeReader::statement(ControllersTreeReader::Psets, false);
    EXPECT_EQ(rows(psets, 1, 0), rows(kEveryResultPsets, 1, 0));
    for (const QString& step : plan(psets))
        EXPECT_FALSE(step.contains(QStringLiteral("IDX_RESULT_UNIT_PSET"))) << step.toStdString();
}

} // namespace
