/*
 * Checks the SQL statement constants in two ways: as plain text, and by running them on a real
 * SQLite file. The text test pins exact fragments and requires narrower statistics statements to
 * begin with the text of their wider scope. The other tests use a fixture that gives each of them
 * a fresh copy of the template database, so row ids are predictable. They insert rows with the
 * statements under test, then read them back through the matching selects, so the names of the
 * bound placeholders are checked along with the SQL.
 */
#include "AppTestSupport.h"

#include "database/GenericDataBase.h"
#include "database/SqlStatements.h"

#include <QSqlQuery>

#include <memory>

namespace {

using apptest::DataFolder;

TEST(SqlStatements, StatisticsTextsExtendTheirWiderScope)
{
    // Placeholder names are part of what is pinned: this text binds :asLine, while the controller
    // statements below bind :asline. A value has to be bound under the exact spelling of its own
    // statement.
    EXPECT_EQ(SQL_RESULT_STATS_BY_ASSEMBLY_LINE,
              QStringLiteral("SELECT res_status, res_date FROM Result_table JOIN Controllers_table ON "
                             "res_cUniqueIdentifier=ctrl_uniqueIdentifier WHERE ctrl_factory=:fact AND "
                             "ctrl_assemblyLine=:asLine"));
    EXPECT_TRUE(SQL_PSET_STATS_BY_PSET_GUID.contains(
        QStringLiteral("Pset_GUIDSecondPart)WHERE res_psetGUIDFirstPart=:psetGUID1")));
    EXPECT_TRUE(SQL_RESULT_STATS_BY_PSET_GUID.endsWith(
        QStringLiteral("Result_table WHERE res_psetGUIDFirstPart=:psetGUID1 AND res_psetGUIDSecondPart=:psetGUID2")));
    // The two spindle texts differ by one blank: this one has two before AND, the next has one.
    // endsWith compares characters, so tidying the spacing in either statement fails the test.
    EXPECT_TRUE(
        SQL_RESULT_STATS_BY_SPINDLE.endsWith(QStringLiteral("tools_resGUIDSecondPart  AND res_resNum=tools_resNum")));
    EXPECT_TRUE(
        SQL_PSET_STATS_BY_SPINDLE.endsWith(QStringLiteral("tools_resGUIDSecondPart AND res_resNum=tools_resNum")));
    EXPECT_TRUE(SQL_RESULT_STATS_BY_SPINDLE_SERIAL.contains(
        QStringLiteral("tools_spindleID=:sID AND tools_spindleSerial=:toolSerial)AS Tools ON")));
    // Each pair holds the wider statement first and the narrower second. The narrower one may only
    // append to the wider one; a condition inserted in the middle breaks the prefix even if the
    // SQL still means the same.
    const QPair<const QString*, const QString*> extensions[] = {
        {&SQL_RESULT_STATS_BY_FACTORY, &SQL_RESULT_STATS_BY_ASSEMBLY_LINE},
        {&SQL_RESULT_STATS_BY_ASSEMBLY_LINE, &SQL_RESULT_STATS_BY_WORKING_AREA},
        {&SQL_RESULT_STATS_BY_CONTROLLER, &SQL_RESULT_STATS_BY_TIGHTENING_UNIT},
        {&SQL_RESULT_STATS_BY_TIGHTENING_UNIT, &SQL_RESULT_STATS_BY_PSET_NUMBER},
        {&SQL_PSET_STATS_BY_FACTORY, &SQL_PSET_STATS_BY_WORKING_AREA},
        {&SQL_PSET_STATS_BY_CONTROLLER, &SQL_PSET_STATS_BY_PSET_NUMBER},
        {&SQL_SPINDLE_RESULTS_SUBQUERY, &SQL_SPINDLE_SERIAL_RESULTS_SUBQUERY},
    };
    for (const auto& pair : extensions)
        EXPECT_TRUE(pair.second->startsWith(*pair.first)) << pair.second->toStdString();
}

class StatementsOnTemplate : public ::testing::Test {
protected:
    // A fatal failure here makes googletest skip the test body, so the tests can use m_db and its
    // connection without checking them again.
    void SetUp() override
    {
        const QString path = m_folder.file(QStringLiteral("datas.db"));
        apptest::copyTemplate(path);
        m_db.reset(new GenericDataBase(path, QStringLiteral("QSQLITE")));
        ASSERT_TRUE(m_db->loadDataBase() && m_db->connection());
    }
    // Prepares, binds and executes in that order, since preparing a statement drops values bound
    // before. The returned query stands before its first row, so a caller must call next() before
    // reading. Failures are recorded with EXPECT, so the query comes back even when it did not
    // run.
    QSqlQuery prepared(const QString& statement, const QVariantMap& values)
    {
        QSqlQuery q(*m_db->getDataBase());
        EXPECT_TRUE(q.prepare(statement)) << q.lastError().text().toStdString();
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            q.bindValue(it.key(), it.value());
        EXPECT_TRUE(q.exec()) << statement.toStdString() << ": " << q.lastError().text().toStdString();
        return q;
    }
    // One map of eleven values serves both the insert and the id look-up, so a row is searched
    // with exactly what was stored. Callers vary only the name, the MAC and the order.
    QVariantMap controller(const QString& name, const QString& mac, int order) const
    {
        return {{QStringLiteral(":fact"), QStringLiteral("F")},
                {QStringLiteral(":asline"), QStringLiteral("L")},
                {QStringLiteral(":workingArea"), QStringLiteral("W")},
                {QStringLiteral(":mac"), mac},
                {QStringLiteral(":sn"), QStringLiteral("SN1")},
                {QStringLiteral(":name"), name},
                {QStringLiteral(":ip"), QStringLiteral("10.0.0.1")},
                {QStringLiteral(":type"), 3},
                {QStringLiteral(":softVersion"), QStringLiteral("2.1")},
                {QStringLiteral(":isWkgrp"), false},
                {QStringLiteral(":iorder"), order}};
    }
    // Steps through the rows because Qt's SQLite driver does not report a result size. For a
    // SELECT COUNT(*) this would give 1 whatever the count is; such statements are read through
    // value(0) instead.
    int count(const QString& statement, const QVariantMap& values)
    {
        QSqlQuery q = prepared(statement, values);
        int rows = 0;
        while (q.next())
            ++rows;
        return rows;
    }

    // Members are destroyed in reverse order, so the database object goes before the folder that
    // holds its file.
    DataFolder m_folder;
    std::unique_ptr<GenericDataBase> m_db;
};

TEST_F(StatementsOnTemplate, ANewControllerIsFoundByItsElevenValuesAndTheWorkingAreaOrder)
{
    QSqlQuery max = prepared(SQL_SELECT_MAX_DISPLAY_ORDER, {{QStringLiteral(":fact"), QStringLiteral("F")},
                                                            {QStringLiteral(":asline"), QStringLiteral("L")},
                                                            {QStringLiteral(":workingArea"), QStringLiteral("W")}});
    ASSERT_TRUE(max.next());
    // With no controller in the working area the maximum is still one row, but its value is null.
    // Null means "none yet" and differs from a stored order of 0, which toInt() alone would not
    // show.
    EXPECT_TRUE(max.value(0).isNull());
    prepared(SQL_INSERT_CONTROLLER, controller(QStringLiteral("C"), QStringLiteral("AA"), 0));
    prepared(SQL_INSERT_CONTROLLER, controller(QStringLiteral("C"), QStringLiteral("BB"), 1));
    // The two controllers share every value except MAC and order. In a fresh copy they get ids 1
    // and 2, so the look-up for BB must give 2 and no second row.
    QSqlQuery id = prepared(SQL_SELECT_CONTROLLER_ID, controller(QStringLiteral("C"), QStringLiteral("BB"), 1));
    ASSERT_TRUE(id.next());
    EXPECT_EQ(id.value(0).toInt(), 2);
    EXPECT_FALSE(id.next());
    QSqlQuery byMac = prepared(SQL_SELECT_CONTROLLER_BY_MAC_SERIAL, {{QStringLiteral(":mac"), QStringLiteral("AA")},
                                                                     {QStringLiteral(":sn"), QStringLiteral("SN1")}});
    ASSERT_TRUE(byMac.next());
    // The column is read by position: the IP address is the sixth selected column, and reordering
    // the select list would break readers like this one.
    EXPECT_EQ(byMac.value(5).toString(), QStringLiteral("10.0.0.1"));
    prepared(SQL_INSERT_TIGHTENING_UNIT, {{QStringLiteral(":cIdentifier"), 2},
                                          {QStringLiteral(":idInController"), 7},
                                          {QStringLiteral(":name"), QStringLiteral("TU7")}});
    // The number stored as :idInController is searched here as :place, both 7.
    QSqlQuery units = prepared(SQL_COUNT_TIGHTENING_UNIT,
                               {{QStringLiteral(":cIdentifier"), 2}, {QStringLiteral(":place"), 7}});
    ASSERT_TRUE(units.next());
    EXPECT_EQ(units.value(0).toInt(), 1);
}

TEST_F(StatementsOnTemplate, AResultWithoutStoredProgramCountsOnlyInTheResultStatistics)
{
    prepared(SQL_INSERT_CONTROLLER, controller(QStringLiteral("C"), QStringLiteral("AA"), 0));
    // The only stored program has the GUID halves 10 and 0x9000000000000000. The second half
    // exceeds the signed 64-bit range of SQLite integers, so the joins below also show that such a
    // value still matches between the two tables.
    prepared(SQL_INSERT_PSET, {{QStringLiteral(":cId"), 1},
                               {QStringLiteral(":tuId"), 1},
                               {QStringLiteral(":num"), 4},
                               {QStringLiteral(":guid1"), quint64(10)},
                               {QStringLiteral(":guid2"), quint64(0x9000000000000000ull)},
                               {QStringLiteral(":psetVers"), QStringLiteral("1")},
                               {QStringLiteral(":stepNum"), 2u},
                               {QStringLiteral(":psetName"), QStringLiteral("P4")},
                               {QStringLiteral(":pDate"), QDateTime(QDate(2026, 1, 2), QTime(3, 4))},
                               {QStringLiteral(":markup"), QByteArray("m")}});
    QSqlQuery insert(*m_db->getDataBase());
    ASSERT_TRUE(insert.prepare(QStringLiteral(
        "INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, res_cUniqueIdentifier, res_tuID, "
        "res_psetGUIDFirstPart, res_psetGUIDSecondPart, res_psetNum, res_status) VALUES (:g1, :g2, :n, 1, 1, :p1, :p2, 4, 1)")));
    // Results 1 and 2 point to the stored program; result 3 has the second half 11, which no
    // program has. All three carry program number 4, so only the GUID tells them apart.
    for (int n = 1; n <= 3; ++n) {
        insert.bindValue(QStringLiteral(":g1"), quint64(n));
        insert.bindValue(QStringLiteral(":g2"), quint64(n));
        insert.bindValue(QStringLiteral(":n"), n);
        insert.bindValue(QStringLiteral(":p1"), quint64(10));
        insert.bindValue(QStringLiteral(":p2"), n == 3 ? quint64(11) : quint64(0x9000000000000000ull));
        ASSERT_TRUE(insert.exec()) << insert.lastError().text().toStdString();
    }
    const QVariantMap factory{{QStringLiteral(":fact"), QStringLiteral("F")}};
    // The result statistics count all three rows, while the program statistics join on the
    // program's GUID and lose result 3, leaving 2.
    EXPECT_EQ(count(SQL_RESULT_STATS_BY_FACTORY, factory), 3);
    EXPECT_EQ(count(SQL_PSET_STATS_BY_FACTORY, factory), 2);
    const QVariantMap unit{{QStringLiteral(":cid"), 1}, {QStringLiteral(":tuID"), 1}, {QStringLiteral(":psetID"), 4}};
    // Filtering by number gives the same split, because result 3 also has number 4 although its
    // program is not stored.
    EXPECT_EQ(count(SQL_RESULT_STATS_BY_PSET_NUMBER, unit), 3);
    EXPECT_EQ(count(SQL_PSET_STATS_BY_PSET_NUMBER, unit), 2);
    const QVariantMap guid{{QStringLiteral(":psetGUID1"), quint64(10)},
                           {QStringLiteral(":psetGUID2"), quint64(0x9000000000000000ull)}};
    // Filtering by GUID excludes result 3 from both statements, so here they agree on 2.
    EXPECT_EQ(count(SQL_RESULT_STATS_BY_PSET_GUID, guid), 2);
    EXPECT_EQ(count(SQL_PSET_STATS_BY_PSET_GUID, guid), 2);
    QSqlQuery exists = prepared(SQL_SELECT_RESULT_EXISTS, {{QStringLiteral(":resGUID1"), quint64(2)},
                                                           {QStringLiteral(":resGUID2"), quint64(2)},
                                                           {QStringLiteral(":resID"), 2}});
    // The presence of a row is the answer; its contents are not looked at.
    EXPECT_TRUE(exists.next());
}

} // namespace
