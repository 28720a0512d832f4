// QueryFilterFactory and the filter factory template: statements as the factory writes them, with their bound
// values, each also run on a results database made from the template; every filter the filter menus build,
// written, bound and run against sample rows, its SQL answer compared with its row test; the select list parser.
#include "FactoryTestSupport.h"
#include "TimeZone.h"

#include "filtermenus/FilterControllerType.h"
#include "filtermenus/FilterDate.h"
#include "filtermenus/FilterDateAndTime.h"
#include "filtermenus/FilterIdentifierMenu.h"
#include "filtermenus/FilterNumberMenu.h"
#include "filtermenus/FilterResultType.h"
#include "filtermenus/FilterStatusMenu.h"
#include "filtermenus/FilterStopSrc.h"
#include "filtermenus/FilterTime.h"
#include "filtermenus/TrendFilter.h"
#include "filtermenus/filterAPStatus.h"
#include "resultmodels/QueryFilterFactory.h"

#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <functional>
#include <vector>

namespace queryfilterfactorytest {

using factorytest::ResultsFile;

// The three maps share their keys: a key names a value, its operator and, if given, the SQL
// function put around the column. Connectors have no keys; they are links between neighbouring
// values in the key order of the map. The match member is not assigned here, so these filters
// serve the tests of written statements, not the row test.
Filter makeFilter(const QMap<QString, QVariant>& values, const QMap<QString, QString>& operators,
                  const QStringList& connectors = {}, const QMap<QString, QString>& functions = {})
{
    Filter filter;
    filter.values = values;
    filter.operators = operators;
    filter.connectors = connectors;
    filter.functions = functions;
    return filter;
}

// The key "Value" ends up in the placeholder: on column res_status this filter is written as
// res_status=:res_statusValue. Expected texts below depend on that spelling.
Filter equals(const QVariant& value)
{
    return makeFilter({{"Value", value}}, {{"Value", "="}});
}

// QMap iterates in key order, so the text does not depend on the order in which values were bound.
// The order is that of text: ":res_resNum10" comes before ":res_resNum2", and ":res_dateValue"
// before ":tuID".
QString boundText(const QMap<QString, QVariant>& values)
{
    QStringList parts;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        parts << it.key() + QLatin1Char('=') + it.value().toString();
    return parts.join(QLatin1Char(' '));
}

// Members are filled by position in the table below, so a new member has to go where the
// initialisers expect it. The first group is the input of one applyFilters call, the last two are
// what the query must hold afterwards.
struct GoldenCase {
    const char* name;
    QString statement;
    QMap<QString, QVariant> callerValues;
    // Passed on as statementHasWhere. The caller states it, and it decides whether the conditions
    // are joined with AND or begin a WHERE of their own.
    bool hasWhere;
    bool selectList;
    // A vector of pairs and not a map, so that a case can add its filters out of column order: one
    // adds res_type before res_status and still expects res_status first in the statement.
    std::vector<std::pair<QString, Filter>> filters;
    QStringList sortColumns;
    bool ascending;
    QString expected;
    QString expectedBound;
};

TEST(QueryFilterFactoryTest, WritesAndBindsStatements)
{
    // Declared before the loop so that the database outlives the queries made on it.
    ResultsFile file;
    const QString results = QStringLiteral("SELECT res_status, res_date FROM Result_table");
    // Two values take one link. BeginDate sorts before EndDate, so the lower bound is written
    // first, and the function wraps the column and not the placeholder:
    // date(res_date)>=:res_dateBeginDate.
    const Filter dates = makeFilter({{"BeginDate", QDate(2024, 1, 5)}, {"EndDate", QDate(2024, 1, 6)}},
                                    {{"BeginDate", ">="}, {"EndDate", "<="}}, {"AND"},
                                    {{"BeginDate", "date"}, {"EndDate", "date"}});
    // Key i holds i + 1, so a value bound to the wrong placeholder shows up: "10" must carry 11.
    // As text the keys run 0, 1, 10, 2 to 9, and the expected statement lists its conditions in
    // that order.
    QMap<QString, QVariant> eleven;
    QMap<QString, QString> elevenOperators;
    for (int i = 0; i <= 10; ++i) {
        eleven.insert(QString::number(i), i + 1);
        elevenOperators.insert(QString::number(i), "=");
    }
    // Eleven values need ten links, one between each pair of neighbours.
    QStringList tenOr;
    for (int i = 0; i < 10; ++i)
        tenOr << QStringLiteral("OR");
    // The WHERE here stands inside the parentheses of the joined sub-select, so the case passes
    // hasWhere as false and the filter has to open a WHERE after the join. Its column is expected
    // as r.res_status, and the caller's :tuID inside the sub-select must still be bound.
    const QString joined = QStringLiteral(
        "SELECT r.res_date, r.res_status FROM Result_table r JOIN (SELECT tools_resNum FROM Tools_table WHERE "
        "tools_tuID=:tuID)AS Tools ON r.res_resNum=tools_resNum");
    // In the collision case column res_tightCode1 with key 0Value and column res_tightCode10 with
    // key Value both give :res_tightCode10Value, which the caller uses already. The caller's name
    // stays, since it is part of the given statement, and the filters get _2 and _3 in column
    // order. In the list case three elements become three placeholders, _0 to _2, and the key
    // workgroup compares ctrl_isWorkgroup instead of the filter's own column.
    const std::vector<GoldenCase> cases = {
        {"no filter, no sort: the statement and the caller's values as they were",
         results + " WHERE res_tuID=:tuID",
         {{":tuID", 2}},
         true,
         false,
         {},
         {},
         true,
         results + " WHERE res_tuID=:tuID",
         ":tuID=2"},
        {"the worked example",
         results,
         {},
         false,
         false,
         {{"res_date", dates}},
         {},
         true,
         results + " WHERE  (date(res_date)>=:res_dateBeginDate AND date(res_date)<=:res_dateEndDate)",
         ":res_dateBeginDate=2024-01-05 :res_dateEndDate=2024-01-06"},
        {"an outer WHERE the caller tells of joins with AND",
         results + " WHERE res_tuID=:tuID",
         {{":tuID", 2}},
         true,
         false,
         {{"res_status", equals(1)}},
         {},
         true,
         results + " WHERE res_tuID=:tuID AND  (res_status=:res_statusValue)",
         ":res_statusValue=1 :tuID=2"},
        {"a sub-select's WHERE is not the outer one; the derived table's AS qualifies the columns",
         joined,
         {{":tuID", 1}},
         false,
         false,
         {{"res_status", equals(0)}},
         {},
         true,
         joined + " WHERE  (r.res_status=:res_statusValue)",
         ":res_statusValue=0 :tuID=1"},
        {"two filters in column order, whatever the order they came in",
         results,
         {},
         false,
         false,
         {{"res_type", equals(1)}, {"res_status", equals(0)}},
         {},
         true,
         results + " WHERE  (res_status=:res_statusValue) AND  (res_type=:res_typeValue)",
         ":res_statusValue=0 :res_typeValue=1"},
        {"eleven numbered values in text order, links by position",
         "SELECT res_resNum FROM Result_table",
         {},
         false,
         false,
         {{"res_resNum", makeFilter(eleven, elevenOperators, tenOr)}},
         {},
         true,
         "SELECT res_resNum FROM Result_table WHERE  (res_resNum=:res_resNum0 OR res_resNum=:res_resNum1 OR "
         "res_resNum=:res_resNum10 OR res_resNum=:res_resNum2 OR res_resNum=:res_resNum3 OR res_resNum=:res_resNum4 OR "
         "res_resNum=:res_resNum5 OR res_resNum=:res_resNum6 OR res_resNum=:res_resNum7 OR res_resNum=:res_resNum8 OR "
         "res_resNum=:res_resNum9)",
         ":res_resNum0=1 :res_resNum1=2 :res_resNum10=11 :res_resNum2=3 :res_resNum3=4 :res_resNum4=5 :res_resNum5=6 "
         ":res_resNum6=7 :res_resNum7=8 :res_resNum8=9 :res_resNum9=10"},
        {"colliding placeholder names made unique (column a + key bc, column ab + key c, a name of the caller)",
         "SELECT res_resNum FROM Result_table WHERE res_status=:res_tightCode10Value",
         {{":res_tightCode10Value", 1}},
         true,
         false,
         {{"res_tightCode1", makeFilter({{"0Value", "x"}}, {{"0Value", "<>"}})},
          {"res_tightCode10", makeFilter({{"Value", "y"}}, {{"Value", "<>"}})}},
         {},
         true,
         "SELECT res_resNum FROM Result_table WHERE res_status=:res_tightCode10Value AND  "
         "(res_tightCode1<>:res_tightCode10Value_2) AND  (res_tightCode10<>:res_tightCode10Value_3)",
         ":res_tightCode10Value=1 :res_tightCode10Value_2=x :res_tightCode10Value_3=y"},
        {"sort columns a and b, descending",
         results,
         {},
         false,
         false,
         {},
         {"res_date", "res_status"},
         false,
         results + " ORDER BY res_date,res_status DESC",
         ""},
        {"select list: a filter off the list is ignored, the sort column named as the list names it",
         "SELECT r.res_date, res_status AS status FROM Result_table r",
         {},
         false,
         true,
         {{"res_tuID", equals(1)}},
         {"res_date"},
         true,
         "SELECT r.res_date, res_status AS status FROM Result_table r ORDER BY r.res_date ASC",
         ""},
        {"a list value compares with IN over bound elements; the workgroup flag as the storage writes it",
         "SELECT ctrl_name FROM Controllers_table",
         {},
         false,
         false,
         {{"ctrl_type", makeFilter({{"Value", QVariantList{4, 6, 9}}, {"workgroup", false}},
                                   {{"Value", "="}, {"workgroup", "="}}, {"AND"})}},
         {},
         true,
         "SELECT ctrl_name FROM Controllers_table WHERE  (ctrl_type IN (:ctrl_typeValue_0, :ctrl_typeValue_1, "
         ":ctrl_typeValue_2) AND ctrl_isWorkgroup=:ctrl_typeworkgroup)",
         ":ctrl_typeValue_0=4 :ctrl_typeValue_1=6 :ctrl_typeValue_2=9 :ctrl_typeworkgroup=0"},
        {"column names of no table, unknown operators, functions and links are never written",
         results,
         {},
         false,
         false,
         {{"res_status; DROP TABLE Result_table", equals(1)},
          {"res_type", makeFilter({{"Value", 1}}, {{"Value", "=1 OR 1="}})},
          {"res_date", makeFilter({{"Value", 1}}, {{"Value", "="}}, {}, {{"Value", "load_extension"}})},
          {"res_resNum", makeFilter({{"0", 1}, {"1", 2}}, {{"0", "="}, {"1", "="}}, {"OR 1=1 OR"})}},
         {"res_date; DROP TABLE Result_table", "x.y.res_date"},
         true,
         results,
         ""},
    };
    // A factory and a query of its own per case, so no filter or bound value carries over. In the
    // last case a filter is dropped as a whole when one of its parts is not accepted: res_resNum
    // has two good values and operators, but its link is unknown, so neither condition appears.
    // The sort columns go the same way, which leaves the statement unchanged.
    for (const GoldenCase& c : cases) {
        QueryFilterFactory factory;
        for (const auto& filter : c.filters)
            factory.addFilter(filter.first, filter.second);
        QSqlQuery query(file.database());
        sFilteringQueryParameter parameters;
        // With the select list in use, a filter on a column that the list does not name is
        // skipped, and a sort column is written as the list names it: res_date becomes r.res_date.
        parameters.useSelectList = c.selectList;
        parameters.query = &query;
        // These are bound together with the filters' values. Without them a placeholder that the
        // statement brought along, such as :tuID, would be left without its value.
        parameters.boundValues = c.callerValues;
        parameters.statement = c.statement;
        parameters.sortColumns = c.sortColumns;
        parameters.ascending = c.ascending;
        parameters.statementHasWhere = c.hasWhere;
        // True is expected for the last case too, so the return value does not tell whether a
        // filter was dropped; the statement text does.
        EXPECT_TRUE(factory.applyFilters(parameters)) << c.name;
        // The comparison is exact, blanks included: a group of conditions starts with a blank of
        // its own, which is why two blanks stand between WHERE or AND and the parenthesis.
        EXPECT_EQ(query.lastQuery(), c.expected) << c.name;
        // For the workgroup flag the filter holds false, yet the expected text is 0. A bound bool
        // would print as "false", so this also checks that the flag is bound as a number.
        EXPECT_EQ(boundText(query.boundValues()), c.expectedBound) << c.name;
        // Running the statement lets SQLite confirm what a text comparison cannot: that the
        // columns exist and that the placeholders match the bound values.
        EXPECT_TRUE(query.exec()) << c.name << ": " << query.lastError().text().toStdString();
    }
}

// The enclosing head and tail stand around the filtered, ordered statement; the select list and the WHERE
// that the filters see are the inner statement's.
TEST(QueryFilterFactoryTest, EnclosesTheFilteredStatement)
{
    // Order of the parts in the result: head, inner statement, conditions, ORDER BY, tail. The
    // conditions and the sort therefore land inside the parentheses.
    ResultsFile file;
    QueryFilterFactory factory;
    factory.addFilter("res_date", equals(QStringLiteral("2024-01-05T10:00:00.000Z")));
    // res_type is a column of the table but not on the inner select list, so with useSelectList
    // this filter is ignored; the expected statement has a condition for res_date alone.
    factory.addFilter("res_type", equals(1));
    QSqlQuery query(file.database());
    sFilteringQueryParameter parameters;
    parameters.useSelectList = true;
    parameters.query = &query;
    parameters.boundValues = {{":tuID", 2}};
    parameters.statement = "SELECT res_status, res_date FROM Result_table WHERE res_tuID=:tuID";
    // Speaks of the inner statement, whose WHERE on :tuID makes the filter continue with AND.
    parameters.statementHasWhere = true;
    // No direction is set here, and the expected text shows that the default is ASC.
    parameters.sortColumns = QStringList{QStringLiteral("res_date")};
    // The head brings the opening parenthesis and the tail the closing one. The expected text has
    // no further parenthesis or blank at the seams, so both have to be given as a matching pair.
    parameters.enclosingHead = "SELECT res_status, COUNT(*) FROM (";
    parameters.enclosingTail = ") GROUP BY res_status";
    EXPECT_TRUE(factory.applyFilters(parameters));
    EXPECT_EQ(query.lastQuery(), "SELECT res_status, COUNT(*) FROM (SELECT res_status, res_date FROM Result_table "
                                 "WHERE res_tuID=:tuID AND  (res_date=:res_dateValue) ORDER BY res_date ASC) GROUP "
                                 "BY res_status");
    EXPECT_EQ(boundText(query.boundValues()), ":res_dateValue=2024-01-05T10:00:00.000Z :tuID=2");
    EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
}

TEST(QueryFilterFactoryTest, WithoutQueryNothingIsPrepared)
{
    // The query member of the parameters is left unset. applyFilters has to cope with that and
    // still return true, even though a filter is waiting to be written.
    QueryFilterFactory factory;
    factory.addFilter("res_status", equals(1));
    sFilteringQueryParameter parameters;
    parameters.statement = "SELECT res_status FROM Result_table";
    EXPECT_TRUE(factory.applyFilters(parameters));
}

TEST(QueryFilterFactoryTest, StoresOneFilterPerKey)
{
    QueryFilterFactory factory;
    // Starts at 7, a value that the factory is never given, so an out-parameter left alone can be
    // told from one that was overwritten.
    Filter out = equals(7);
    EXPECT_FALSE(factory.removeFilter("res_status"));
    factory.getFilter("res_status", out);
    EXPECT_EQ(out.values.value("Value"), QVariant(7)) << "an absent key leaves the out-parameter as it was";
    factory.addFilter("res_status", equals(1));
    // Same key again: the second filter replaces the first instead of being added to it, so the
    // value read back is 2.
    factory.addFilter("res_status", equals(2));
    ASSERT_TRUE(factory.hasFilter("res_status"));
    factory.getFilter("res_status", out);
    EXPECT_EQ(out.values.value("Value"), QVariant(2));
    // The copy must own its filters. Removing the key from the source leaves it in the copy, and
    // clearing the copy comes last so that the two effects stay apart.
    QueryFilterFactory copy = factory;
    EXPECT_TRUE(factory.removeFilter("res_status"));
    EXPECT_FALSE(factory.hasFilter("res_status"));
    EXPECT_TRUE(copy.hasFilter("res_status"));
    copy.clear();
    EXPECT_FALSE(copy.hasFilter("res_status"));
}

TEST(QueryFilterFactoryTest, ParsesSelectLists)
{
    // An item is known by its alias if it has one, otherwise by its text with the qualifier kept:
    // "count(*) AS n" gives n, "r.res_date" stays as it is. Keywords are found in either case,
    // DISTINCT is not part of the first name, and without a FROM the list runs to the end. The gap
    // in "a,,b" keeps its place, so names still line up with column positions.
    const struct {
        QString statement;
        QStringList names;
    } cases[] = {
        {"SELECT res_status, res_date FROM Result_table", {"res_status", "res_date"}},
        {"select distinct r.res_date ,count(*) AS n  , res_type as t from Result_table r", {"r.res_date", "n", "t"}},
        {"SELECT a,,b FROM x", {"a", "", "b"}},
        {"SELECT a, b", {"a", "b"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QueryFilterFactory::parseSelectList(c.statement), c.names) << c.statement.toStdString();
}

// A header click sorts by the column as the statement's alias qualifies it, and by the bare key otherwise.
TEST(QueryFilterFactoryTest, QualifiesASortColumnAsTheStatementDoes)
{
    // In the third statement the list names both res_date and r.res_date. The bare one comes first
    // and is expected, so a qualifier is not added merely because the table has an alias.
    const struct {
        const char* statement;
        const char* key;
        const char* column;
    } cases[] = {
        {"SELECT r.res_resNum , r.res_date FROM Result_table AS r", "res_date", "r.res_date"},
        {"SELECT res_resNum, res_date FROM Result_table", "res_date", "res_date"},
        {"SELECT res_date , r.res_date FROM Result_table AS r", "res_date", "res_date"},
        {"SELECT '' AS ap_GUID, ap_name FROM AssemblyProcessResults_table", "ap_name", "ap_name"},
        {"SELECT r.res_date FROM Result_table AS r", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QueryFilterFactory::qualifiedColumn(QLatin1String(c.statement), QLatin1String(c.key)),
                  QLatin1String(c.column))
            << c.statement;
}

// One filter of a filter menu's static builder, on the column it filters, over one of three base statements.
struct MenuCase {
    const char* name;
    // A function and not a finished Filter: the filter is built inside the loop, when its case
    // runs.
    std::function<Filter()> build;
    // Also the key under which the filter is added to the factory, and so the start of its
    // placeholder names.
    QString column;
    QString base;
    // The text after "WHERE ", with the blank that leads a group of conditions.
    QString expectedConditions;
    QString expectedBound;
    // Compared as a list, so order counts: ascending row numbers, as both queries of the loop sort
    // them.
    QVariantList expectedRows;
    // The row test's values: first column the row, then the value (two more columns: a list of both).
    QString rowValues;
};

TEST(QueryFilterFactoryTest, WritesEveryFilterOfTheFilterMenus)
{
    // Must come before the local date-times below, which are converted with the zone in force, and
    // must last to the end of the test. In POSIX notation CET-1 is one hour ahead of UTC; the
    // dates used are in January, outside summer time.
    const TimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    ResultsFile file;
    file.run(factorytest::sampleRows());
    // The join makes ctrl_type and ctrl_isWorkgroup available to the controller filters, so one
    // base statement serves the result and the controller columns.
    const QString results
        = "SELECT res_resNum FROM Result_table JOIN Controllers_table ON res_cUniqueIdentifier=ctrl_uniqueIdentifier";
    const QString tools = "SELECT tools_resNum FROM Tools_table";
    const QString processes = "SELECT ap_num FROM AssemblyProcessResults_table";
    // Reads the same join as the base statement, so the row test sees the rows that the SQL filter
    // chose from. The argument may name two columns, as "ctrl_type, ctrl_isWorkgroup" does, which
    // gives three columns with the row number.
    auto values = [&](const char* column) {
        return QStringLiteral("SELECT res_resNum, %1 FROM Result_table JOIN Controllers_table ON "
                              "res_cUniqueIdentifier=ctrl_uniqueIdentifier")
            .arg(QLatin1String(column));
    };
    // 09:00 local is 08:00 UTC and 13:00 is 12:00 UTC, the bounds that the date-time case expects
    // to be bound.
    const QDateTime begin(QDate(2024, 1, 5), QTime(9, 0), Qt::LocalTime);
    const QDateTime end(QDate(2024, 1, 7), QTime(13, 0), Qt::LocalTime);
    // Number texts: "2-4" gives two bounds, "4-" a lower bound alone, "1;3;5" numbered values
    // linked with OR. An offset of -1 turns the typed 2 into a bound 1. The mask 8 | 4 gives two
    // values in both menus that take one: loosening 2 and tightening 1 for results, LOW 1 and OK 2
    // for trends, written in the text order of their keys.
    const std::vector<MenuCase> cases = {
        {"number",
         [] { return FilterNumberMenu::createFilter("3", 0); },
         "res_resNum",
         results,
         " (res_resNum=:res_resNumValue)",
         ":res_resNumValue=3",
         {3},
         values("res_resNum")},
        {"number interval",
         [] { return FilterNumberMenu::createFilter("2-4", 0); },
         "res_resNum",
         results,
         " (res_resNum>=:res_resNumBegin AND res_resNum<=:res_resNumEnd)",
         ":res_resNumBegin=2 :res_resNumEnd=4",
         {2, 3, 4},
         values("res_resNum")},
        {"number from",
         [] { return FilterNumberMenu::createFilter("4-", 0); },
         "res_resNum",
         results,
         " (res_resNum>=:res_resNumBegin)",
         ":res_resNumBegin=4",
         {4, 5, 10, 11},
         values("res_resNum")},
        {"number list",
         [] { return FilterNumberMenu::createFilter("1;3;5", 0); },
         "res_resNum",
         results,
         " (res_resNum=:res_resNum0 OR res_resNum=:res_resNum1 OR res_resNum=:res_resNum2)",
         ":res_resNum0=1 :res_resNum1=3 :res_resNum2=5",
         {1, 3, 5},
         values("res_resNum")},
        {"number with the unit offset",
         [] { return FilterNumberMenu::createFilter("2", -1); },
         "res_tuID",
         results,
         " (res_tuID=:res_tuIDValue)",
         ":res_tuIDValue=1",
         {1, 3, 4, 10, 11},
         values("res_tuID")},
        {"date interval",
         [] {
             // date() cuts the stored time to its day, so the upper bound takes in the whole of 6
             // January: a result at 23:00 gives 2024-01-06, which is equal to the bound. Comparing
             // the full text would lose that day.
             return FilterDate::createFilter(QVariantList{QDate(2024, 1, 5), QDate(2024, 1, 6)});
         },
         "res_date",
         results,
         " (date(res_date)>=:res_dateBeginDate AND date(res_date)<=:res_dateEndDate)",
         ":res_dateBeginDate=2024-01-05 :res_dateEndDate=2024-01-06",
         {1, 2, 3},
         ""},
        {"time interval: a result at the first second is in",
         [] {
             // Only the time of day counts, whatever the date: row 4 is outside the date interval
             // above and passes here. time() also drops fractions of a second, so a result stored
             // at 08:00:00.000 becomes 08:00:00 and meets the lower bound.
             return FilterTime::createFilter(QVariantList{QTime(8, 0), QTime(12, 0)});
         },
         "res_date",
         results,
         " (time(res_date)>=:res_dateBeginTime AND time(res_date)<=:res_dateEndTime)",
         ":res_dateBeginTime=08:00:00 :res_dateEndTime=12:00:00",
         {1, 3, 4, 10},
         ""},
        {"date-time interval, local bounds against UTC storage",
         [&] {
             // The menu's own makeFilter, not the helper at the top of the namespace. The lambda
             // refers to begin and end, which live as long as the table. The bounds are bound in
             // the same UTC text form as the stored dates, so comparing them as text also orders
             // them by time.
             return FilterDateAndTime::makeFilter(QVariantList{begin, end});
         },
         "res_date",
         results,
         " (res_date>=:res_dateBeginDateTime AND res_date<=:res_dateEndDateTime)",
         ":res_dateBeginDateTime=2024-01-05T08:00:00.000Z :res_dateEndDateTime=2024-01-07T12:00:00.000Z",
         {1, 2, 3, 4},
         ""},
        {"result types",
         [] { return FilterResultType::createFilter(8 | 4); },
         "res_type",
         results,
         " (res_type=:res_typeloosening OR res_type=:res_typetightening)",
         ":res_typeloosening=2 :res_typetightening=1",
         {1, 2, 5, 10, 11},
         values("res_type")},
        {"status",
         [] { return FilterStatusMenu::createFilter(0); },
         "res_status",
         results,
         " (res_status=:res_statusValue)",
         ":res_statusValue=0",
         {2, 4},
         values("res_status")},
        {"stop source, which names no operator",
         [] { return FilterStopSrc::createFilter(3); },
         "res_stopReason",
         results,
         " (res_stopReason=:res_stopReasonValue)",
         ":res_stopReasonValue=3",
         {1, 3},
         values("res_stopReason")},
        {"controller type Station: the codes 4, 6 and 9, no workgroup",
         [] { return FilterControllerType::createFilter(4); },
         "ctrl_type",
         results,
         " (ctrl_type IN (:ctrl_typeValue_0, :ctrl_typeValue_1, :ctrl_typeValue_2) AND "
         "ctrl_isWorkgroup=:ctrl_typeworkgroup)",
         ":ctrl_typeValue_0=4 :ctrl_typeValue_1=6 :ctrl_typeValue_2=9 :ctrl_typeworkgroup=0",
         {3, 5},
         values("ctrl_type, ctrl_isWorkgroup")},
        {"controller type: one code",
         [] { return FilterControllerType::createFilter(2); },
         "ctrl_type",
         results,
         " (ctrl_type=:ctrl_typeValue AND ctrl_isWorkgroup=:ctrl_typeworkgroup)",
         ":ctrl_typeValue=2 :ctrl_typeworkgroup=0",
         {1, 2, 10, 11},
         values("ctrl_type, ctrl_isWorkgroup")},
        {"controller type: workgroups",
         [] { return FilterControllerType::createFilter(-1); },
         "ctrl_type",
         results,
         " (ctrl_type<>:ctrl_typeValue AND ctrl_isWorkgroup=:ctrl_typeworkgroup)",
         ":ctrl_typeValue=-1 :ctrl_typeworkgroup=1",
         {4},
         values("ctrl_type, ctrl_isWorkgroup")},
        {"identifier: '_' is a character, not a wildcard",
         [] { return FilterIdentifierMenu::createFilter("a_b"); },
         "res_tightCode1",
         results,
         " (res_tightCode1 LIKE :res_tightCode1Value ESCAPE '\\')",
         ":res_tightCode1Value=%a\\_b%",
         {1},
         values("res_tightCode1")},
        {"identifier: '%' is a character, case does not count",
         [] { return FilterIdentifierMenu::createFilter("a%b"); },
         "res_tightCode1",
         results,
         " (res_tightCode1 LIKE :res_tightCode1Value ESCAPE '\\')",
         ":res_tightCode1Value=%a\\%b%",
         {3},
         values("res_tightCode1")},
        {"identifier: '\\' is a character",
         [] { return FilterIdentifierMenu::createFilter("\\"); },
         "res_tightCode1",
         results,
         " (res_tightCode1 LIKE :res_tightCode1Value ESCAPE '\\')",
         ":res_tightCode1Value=%\\\\%",
         {11},
         values("res_tightCode1")},
        {"trend",
         [] { return TrendFilter::createFilter(8 | 4); },
         "tools_lastTorqueTrend",
         tools,
         " (tools_lastTorqueTrend=:tools_lastTorqueTrendLOW OR tools_lastTorqueTrend=:tools_lastTorqueTrendOK)",
         ":tools_lastTorqueTrendLOW=1 :tools_lastTorqueTrendOK=2",
         {1, 2},
         ""},
        {"assembly process status",
         [] { return filterAPStatus::createFilter(1); },
         "ap_status",
         processes,
         " (ap_status=:ap_statusValue)",
         ":ap_statusValue=1",
         {2},
         "SELECT ap_num, ap_status FROM "
         "AssemblyProcessResults_table"},
    };
    // Two checks of one filter against one list of expected rows: first the statement written from
    // it, then its row test applied to unfiltered rows. A menu whose SQL and row test drift apart
    // fails in one of the two.
    for (const MenuCase& c : cases) {
        const Filter filter = c.build();
        QueryFilterFactory factory;
        factory.addFilter(c.column, filter);
        QSqlQuery query(file.database());
        sFilteringQueryParameter parameters;
        parameters.query = &query;
        parameters.statement = c.base;
        // The second word of the base statement is its single column, so "SELECT tools_resNum FROM
        // Tools_table" sorts by tools_resNum. A base with another select list would break this.
        parameters.sortColumns = QStringList{c.base.section(' ', 1, 1)};
        factory.applyFilters(parameters);
        EXPECT_EQ(query.lastQuery(),
                  c.base + " WHERE " + c.expectedConditions + " ORDER BY " + c.base.section(' ', 1, 1) + " ASC")
            << c.name;
        EXPECT_EQ(boundText(query.boundValues()), c.expectedBound) << c.name;
        // Fatal, because the rows read next would mean nothing; it ends the test, so the cases
        // after it are not run either.
        ASSERT_TRUE(query.exec()) << c.name << ": " << query.lastError().text().toStdString();
        QVariantList rows;
        while (query.next())
            rows << query.value(0).toInt();
        EXPECT_EQ(rows, c.expectedRows) << c.name;
        // Cases without a row query end here, with their SQL answer checked and their row test not
        // run.
        if (c.rowValues.isEmpty())
            continue;
        // The row test of the same filter on the same rows agrees with the statement.
        ASSERT_TRUE(filter.match) << c.name;
        // No filter in this query: the row test has to do the choosing. ORDER BY 1 sorts by the
        // first column, the row number, so the rows that pass arrive in the order of expectedRows.
        QSqlQuery all(file.database());
        ASSERT_TRUE(all.exec(c.rowValues + " ORDER BY 1")) << c.name;
        QVariantList passed;
        while (all.next()) {
            // With more than one value column the row test gets a list, here the controller type
            // as a number and the workgroup flag as a bool. SQLite has no boolean type and returns
            // 0 or 1, hence the conversion.
            const QVariant value = all.record().count() > 2
                                       ? QVariant(QVariantList{all.value(1).toInt(), all.value(2).toBool()})
                                       : all.value(1);
            // A fresh copy for each row, so nothing that the test may do to its parameters reaches
            // the filter or the next row. It hides the query parameters of the same name above.
            FilterParameters parameters = filter.values;
            if (filter.match(value, parameters))
                passed << all.value(0).toInt();
        }
        EXPECT_EQ(passed, c.expectedRows) << c.name << " (row test)";
    }
}

} // namespace queryfilterfactorytest
