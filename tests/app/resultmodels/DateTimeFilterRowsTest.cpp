// The date-time filter of the result views reads the window's results on the index of the normalised date and
// time: on a file whose dates sit on and around the bounds, in the form the storage writes and in the forms older
// files and copies may hold (no milliseconds, a blank for the "T", a zone, an offset, a date alone, a day past the
// month's end, hour 24, NULL, text that is no date), the statement gives the same rows in the same order as the
// comparison tested on every result without an index, and its plan reads the results through that index.
#include "AppTestSupport.h"
#include "FactoryTestSupport.h"
#include "TimeZone.h"

#include "filtermenus/DateTimeBounds.h"
#include "filtermenus/FilterDateAndTime.h"
#include "resultmodels/ResultToolRowHybridFilterFactory.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

#include <vector>

namespace datetimefilterrowstest {

namespace {

// The normalised comparison, and the same as two comparisons (its meaning written out).
const char* const kComparison = "replace(datetime(res_date), ' ', 'T') BETWEEN :BeginDateTime AND :EndDateTime";
const char* const kComparisonApart = "replace(datetime(res_date), ' ', 'T')>=:BeginDateTime AND "
                                     "replace(datetime(res_date), ' ', 'T')<=:EndDateTime";

// The stored texts around a date-time of the bounds, in every form.
QStringList storedAround(const QString& day, const QString& time)
{
    QStringList texts;
    for (const QString& t : {time}) {
        texts << day + QLatin1Char('T') + t + QStringLiteral(".000Z")
              << day + QLatin1Char('T') + t + QStringLiteral(".999Z")
              << day + QLatin1Char('T') + t + QStringLiteral(".500") << day + QLatin1Char('T') + t
              << day + QLatin1Char('T') + t + QLatin1Char('Z') << day + QLatin1Char(' ') + t
              << day + QLatin1Char(' ') + t + QStringLiteral(".250")
              << day + QLatin1Char('T') + t + QStringLiteral("+02:00")
              << day + QLatin1Char('T') + t + QStringLiteral("-05:30")
              << day + QLatin1Char('T') + t + QStringLiteral("+14:59")
              << day + QLatin1Char('T') + t + QStringLiteral("-14:59") << day + QLatin1Char('T') + t.left(5);
    }
    return texts;
}

QString shifted(const QDateTime& at, int seconds, const char* format)
{
    return at.addSecs(seconds).toString(QString::fromLatin1(format));
}

class DateTimeFilterRows : public ::testing::Test {
protected:
    static void SetUpTestSuite() { factorytest::ensureApplication(); }

    void SetUp() override
    {
        m_path = m_folder.file(QStringLiteral("dates.db"));
        apptest::copyTemplate(m_path);
        QStringList stored;
        // On, just before and just after each bound of the cases, a day and a few days away, in every form.
        const QList<QDateTime> around = {QDateTime(QDate(2024, 3, 10), QTime(8, 0, 0), Qt::UTC),
                                         QDateTime(QDate(2024, 3, 10), QTime(17, 30, 0), Qt::UTC),
                                         QDateTime(QDate(2024, 3, 10), QTime(0, 0, 0), Qt::UTC),
                                         QDateTime(QDate(2024, 3, 10), QTime(23, 59, 59), Qt::UTC),
                                         QDateTime(QDate(2023, 2, 28), QTime(23, 59, 59), Qt::UTC),
                                         QDateTime(QDate(2023, 3, 1), QTime(0, 0, 0), Qt::UTC),
                                         QDateTime(QDate(2023, 12, 31), QTime(22, 0, 0), Qt::UTC)};
        for (const QDateTime& at : around) {
            for (int seconds : {-5 * 86400, -2 * 86400, -86400, -3600, -1, 0, 1, 3600, 86400, 2 * 86400, 5 * 86400}) {
                const QDateTime t = at.addSecs(seconds);
                stored << storedAround(t.date().toString(Qt::ISODate), t.time().toString(QStringLiteral("HH:mm:ss")));
            }
            stored << shifted(at, 0, "yyyy-MM-dd") << shifted(at, 86400, "yyyy-MM-dd")
                   << shifted(at, -86400, "yyyy-MM-dd");
        }
        // Texts in the storage's form, or nearly, that datetime() reads otherwise than their text's order
        // says: hour 24, a day past the month's end, a blank or two "T" before the time, a blank before the
        // zone, more or fewer digits of milliseconds.
        stored << QStringLiteral("2024-03-09T24:40:00.000Z") << QStringLiteral("2024-03-09T24:00:00.000Z")
               << QStringLiteral("2023-02-31T24:30:00.000Z") << QStringLiteral("2023-02-29T10:00:00.000Z")
               << QStringLiteral("2023-02-30T23:00:00.000Z") << QStringLiteral("2024-03-10 12:00:00.000Z")
               << QStringLiteral("2024-03-10 17:30:00Z") << QStringLiteral("2024-03-10TT12:00:00.000Z")
               << QStringLiteral("2024-03-10T12:00:00.000 Z") << QStringLiteral("2024-03-10T17:30:00.0000Z")
               << QStringLiteral("2024-03-10T08:00:00.00Z") << QStringLiteral("2024-03-10T07:59:59.999+00:00")
               << QStringLiteral("2024-03-10T12:00:00.1  Z") << QStringLiteral("2024-03-10T12:00:0a.000Z")
               << QStringLiteral("2024-03-10T 9:00:00.000Z") << QStringLiteral("-024-03-10T12:00:00.000Z")
               << QStringLiteral("2024-03-10T12:00:00.+1:Z") << QStringLiteral("2024-03-10T17:30:00.000z");
        stored << QStringLiteral("2023-02-29T10:00:00") << QStringLiteral("2023-02-31T23:00:00+02:00")
               << QStringLiteral("2023-02-31T10:00:00") << QStringLiteral("2023-02-31T24:59:59-14:59")
               << QStringLiteral("2024-03-09T24:30:00") << QStringLiteral("2024-03-10T24:00:00-14:00")
               << QStringLiteral("2024-03-10TT 12:00:00") << QStringLiteral("not a date") << QString()
               << QStringLiteral("0001-01-01T00:00:00.000Z") << QStringLiteral("9999-12-31T23:59:59.999Z");
        QStringList sql = {
            QStringLiteral("BEGIN"),
            QStringLiteral("INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_factory, ctrl_assemblyLine, "
                           "ctrl_workingArea, ctrl_name, ctrl_type, ctrl_isWorkgroup) VALUES (1, 'Factory', 'Line 1', "
                           "'Area 1', 'Ctrl 1', 2, 0)"),
            QStringLiteral(
                "INSERT INTO TighteningUnits_table (tUnint_cUniqueIdentifier, tUnint_ID, tUnint_name) VALUES (1, 1, 'Unit')")};
        for (int i = 0; i < stored.size(); ++i) {
            const QString date = stored.at(i).isNull() ? QStringLiteral("NULL")
                                                       : QLatin1Char('\'') + stored.at(i) + QLatin1Char('\'');
            sql << QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                                  "res_cUniqueIdentifier, res_tuID, res_date, res_status, res_type) VALUES "
                                  "('%1', '7', %1, 1, 1, %2, 1, 1)")
                       .arg(i + 1)
                       .arg(date);
        }
        sql << QStringLiteral("COMMIT");
        apptest::runSql(m_path, sql);
        m_stored = stored.size();
    }

    // The result numbers of the rows of a statement in the order they come (a count: its one value), or with
    // explain the detail lines of its query plan.
    QStringList rowsOf(const QString& text, const ResultToolRowHybridFilterFactory::Binds& binds, bool explain = false)
    {
        QStringList rows;
        const QString name = QUuid::createUuid().toString();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(m_path);
            EXPECT_TRUE(db.open());
            QSqlQuery query(db);
            EXPECT_TRUE(query.prepare(explain ? QStringLiteral("EXPLAIN QUERY PLAN ") + text : text))
                << query.lastError().text().toStdString();
            for (const auto& bind : binds)
                query.bindValue(bind.first, bind.second);
            EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
            const int number = query.record().indexOf(QStringLiteral("res_resNum"));
            const int column = explain ? 3 : number < 0 ? 0 : number;
            while (query.next())
                rows << query.value(column).toString();
        }
        QSqlDatabase::removeDatabase(name);
        return rows;
    }

    apptest::DataFolder m_folder;
    QString m_path;
    int m_stored = 0;
};

// The statement with its comparison written as two and the results read without an index: the comparison
// tested on every result.
ResultToolRowHybridFilterFactory::Statement comparisonAlone(
    const ResultToolRowHybridFilterFactory::Statement& statement)
{
    ResultToolRowHybridFilterFactory::Statement alone = statement;
    alone.text.replace(QString::fromLatin1(kComparison), QString::fromLatin1(kComparisonApart));
    alone.text.replace(QStringLiteral("FROM Result_table JOIN"), QStringLiteral("FROM Result_table NOT INDEXED JOIN"));
    return alone;
}

} // namespace

TEST_F(DateTimeFilterRows, TheIndexKeepsTheRowsOfTheComparison)
{
    struct Case {
        const char* name;
        QDateTime begin;
        QDateTime end;
        const char* zone;
        int atLeast; // rows the case must select, so that no case passes by selecting nothing
    };
    const auto utc = [](int y, int mo, int d, int h, int mi, int s, int ms = 0) {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
    };
    const auto local = [](int y, int mo, int d, int h, int mi, int s, int ms = 0) {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms));
    };
    const std::vector<Case> cases = {
        {"hours of a day", utc(2024, 3, 10, 8, 0, 0), utc(2024, 3, 10, 17, 30, 0), "UTC", 20},
        {"bounds with milliseconds", utc(2024, 3, 10, 8, 0, 0, 700), utc(2024, 3, 10, 17, 30, 0, 300), "UTC", 20},
        {"one second", utc(2024, 3, 10, 8, 0, 0), utc(2024, 3, 10, 8, 0, 0), "UTC", 5},
        {"a whole day", utc(2024, 3, 10, 0, 0, 0), utc(2024, 3, 10, 23, 59, 59), "UTC", 50},
        {"across the end of February", utc(2023, 2, 28, 23, 59, 59), utc(2023, 3, 1, 0, 0, 0), "UTC", 10},
        {"a day past February's end reaching into March", utc(2023, 3, 4, 0, 0, 0), utc(2023, 3, 4, 23, 59, 59), "UTC",
         1},
        {"the first hours of March", utc(2023, 3, 1, 0, 0, 0), utc(2023, 3, 3, 12, 0, 0), "UTC", 10},
        {"half past midnight, after an hour 24", utc(2024, 3, 10, 0, 30, 0), utc(2024, 3, 10, 1, 0, 0), "UTC", 3},
        {"an hour after B, where the hour before B is read", utc(2024, 3, 10, 9, 0, 0), utc(2024, 3, 10, 12, 0, 0),
         "UTC", 3},
        {"across the year's end", utc(2023, 12, 31, 22, 0, 0), utc(2024, 1, 1, 1, 0, 0), "UTC", 10},
        {"local bounds east of UTC", local(2024, 3, 10, 9, 0, 0), local(2024, 3, 10, 18, 30, 0), "Europe/Paris", 20},
        {"local bounds west of UTC", local(2024, 3, 9, 19, 0, 0), local(2024, 3, 10, 13, 30, 0), "America/New_York",
         20},
        {"empty, the end before the begin", utc(2024, 3, 10, 17, 30, 0), utc(2024, 3, 10, 8, 0, 0), "UTC", 0},
        {"the widest bounds", DateTimeBounds::earliestDateTime(), DateTimeBounds::latestDateTime(), "UTC", 400},
        {"the widest bounds east of UTC", DateTimeBounds::earliestDateTime(), DateTimeBounds::latestDateTime(),
         "Asia/Tokyo", 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TimeZone zone(c.zone);
        ResultToolRowHybridFilterFactory factory;
        factory.addFilter(PROFILE_COL_RESULT_DATE_TIME, FilterDateAndTime::makeFilter(QVariantList{c.begin, c.end}));
        for (bool rows : {true, false}) {
            const ResultToolRowHybridFilterFactory::Statement statement
                = rows
                      ? factory.rowStatement(ResultToolRowHybridFilterFactory::SELECTION_FACTORY,
                                             {QStringLiteral("Factory")}, false, QStringLiteral("res_resNum"), false)
                      : factory.countStatement(ResultToolRowHybridFilterFactory::SELECTION_FACTORY,
                                               {QStringLiteral("Factory")}, false, QStringLiteral("res_resNum"), false);
            ASSERT_TRUE(statement.text.contains(QString::fromLatin1(kComparison))) << statement.text.toStdString();
            const ResultToolRowHybridFilterFactory::Statement alone = comparisonAlone(statement);
            ASSERT_TRUE(alone.text.contains(QLatin1String("Result_table NOT INDEXED"))) << alone.text.toStdString();
            ASSERT_TRUE(alone.text.contains(QLatin1String(kComparisonApart))) << alone.text.toStdString();
            const QStringList got = rowsOf(statement.text, statement.binds());
            const QStringList expected = rowsOf(alone.text, alone.binds());
            EXPECT_EQ(got, expected);
            if (rows) {
                EXPECT_GE(got.size(), c.atLeast);
                EXPECT_LT(got.size(), m_stored);
            }
        }
    }
}

// Bounds that are not date-times (as a filter made elsewhere might hold) keep the comparison alone.
TEST_F(DateTimeFilterRows, BoundsThatAreNoDateTimesKeepTheComparisonAlone)
{
    Filter filter = FilterDateAndTime::makeFilter(QVariantList{QDateTime(QDate(2024, 3, 10), QTime(8, 0), Qt::UTC),
                                                               QDateTime(QDate(2024, 3, 10), QTime(17, 30), Qt::UTC)});
    filter.values[QStringLiteral("BeginDateTime")] = QStringLiteral("2024-03-10T08:00:00");
    ResultToolRowHybridFilterFactory factory;
    factory.addFilter(PROFILE_COL_RESULT_DATE_TIME, filter);
    const ResultToolRowHybridFilterFactory::Statement statement = factory.rowStatement(
        ResultToolRowHybridFilterFactory::SELECTION_FACTORY, {QStringLiteral("Factory")}, false,
        QStringLiteral("res_resNum"), false);
    EXPECT_FALSE(statement.text.contains(QLatin1String("res_date>=:DateTimeFrom"))) << statement.text.toStdString();
    EXPECT_TRUE(statement.text.contains(QLatin1String(kComparison)));
    EXPECT_GE(rowsOf(statement.text, statement.binds()).size(), 20);
}

// The rows and the count of a date-time filter over the whole base read the window's results alone, on the index
// of the normalised date and time.
TEST_F(DateTimeFilterRows, TheWindowIsReadThroughTheIndexOfTheNormalisedDateTime)
{
    ResultToolRowHybridFilterFactory factory;
    factory.addFilter(PROFILE_COL_RESULT_DATE_TIME, FilterDateAndTime::makeFilter(QVariantList{
                                                        QDateTime(QDate(2024, 3, 10), QTime(8, 0), Qt::UTC),
                                                        QDateTime(QDate(2024, 3, 10), QTime(17, 30), Qt::UTC)}));
    for (bool rows : {true, false}) {
        const ResultToolRowHybridFilterFactory::Statement statement
            = rows ? factory.rowStatement(ResultToolRowHybridFilterFactory::SELECTION_FACTORY,
                                          {QStringLiteral("Factory")}, false, QStringLiteral("res_resNum"), false)
                   : factory.countStatement(ResultToolRowHybridFilterFactory::SELECTION_FACTORY,
                                            {QStringLiteral("Factory")}, false, QStringLiteral("res_resNum"), false);
        const QString plan = rowsOf(statement.text, statement.binds(), true).join(QStringLiteral("; "));
        EXPECT_TRUE(plan.contains(QLatin1String("USING INDEX IDX_RESULT_DATE_TIME_UTC (<expr>>? AND <expr><?)")))
            << (rows ? "rows: " : "count: ") << plan.toStdString();
    }
}

} // namespace datetimefilterrowstest
