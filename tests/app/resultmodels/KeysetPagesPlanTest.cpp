// The plans of the pages that KeysetPages reads after the first one, on the template's schema: for every row
// statement of the views and every road of it that the row thread takes (a window searched on its index, the
// results of a window leading a spindle's tool rows, a walk with each tool row's result found among its unit's
// first, the results by day leading, a place's controllers, their merge), the page after a row reads the same tables on the same
// indexes as the first page, in the same order and with no sort of its own: the bound of the last row's keys
// narrows the walk and never takes an index away from the join. And where the first page walks an index of its
// table in the order, the page after a row searches that index from the last row's first value (not from the
// window's end, testing every row read before).
#include "AppTestSupport.h"
#include "FactoryTestSupport.h"

#include "ResultViewStatements.h"
#include "filtermenus/FilterTime.h"
#include "resultmodels/KeysetPages.h"
#include "resultmodels/ResultToolRowHybridFilterFactory.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

#include <functional>

namespace keysetpagesplantest {

namespace {

using Factory = ResultToolRowHybridFilterFactory;

class KeysetPagesPlan : public ::testing::Test {
protected:
    static void SetUpTestSuite() { factorytest::ensureApplication(); }

    void SetUp() override
    {
        m_path = m_folder.file(QStringLiteral("plans.db"));
        apptest::copyTemplate(m_path);
        m_name = QUuid::createUuid().toString();
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        m_db.setDatabaseName(m_path);
        ASSERT_TRUE(m_db.open());
    }

    void TearDown() override
    {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }

    // The lines of the statement's plan: each table read, on which index and by which terms, a sort, a subquery
    // (without its number). The look-ups of a controller and a unit by their keys are left out: one row each, in
    // whatever order the planner makes them.
    QStringList planOf(const QString& statement, const resultviews::Statement& values)
    {
        QStringList lines;
        QSqlQuery query(m_db);
        EXPECT_TRUE(query.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + statement))
            << values.name << ": " << query.lastError().text().toStdString() << "\n"
            << statement.toStdString();
        for (const auto& bind : values.binds)
            query.bindValue(bind.first, bind.second);
        EXPECT_TRUE(query.exec()) << values.name;
        static const QRegularExpression number(QStringLiteral("SUBQUERY \\d+"));
        static const QRegularExpression keyLookUp(
            QStringLiteral("^SEARCH (Controllers_table|TighteningUnits_table) USING (INTEGER PRIMARY KEY|INDEX "
                           "sqlite_autoindex_)"));
        while (query.next()) {
            QString line = query.value(3).toString().replace(number, QStringLiteral("SUBQUERY"));
            line.replace(QStringLiteral("SCAN "), QStringLiteral("SEARCH "));
            line.replace(QStringLiteral("COVERING INDEX"), QStringLiteral("INDEX"));
            if (!keyLookUp.match(line).hasMatch())
                lines << line;
        }
        return lines;
    }

    // Whether the statement's program reads the bind key before it first searches the index (a walk's first
    // seek): the key is then among the values the walk is searched from, not only a test of the rows walked.
    bool searchedFrom(const QString& statement, const resultviews::Statement& values, const QString& index,
                      const QString& key)
    {
        QSqlQuery root(m_db);
        EXPECT_TRUE(root.exec(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name='%1'").arg(index))
                    && root.next());
        const int page = root.value(0).toInt();
        QSqlQuery query(m_db);
        EXPECT_TRUE(query.prepare(QStringLiteral("EXPLAIN ") + statement)) << query.lastError().text().toStdString();
        for (const auto& bind : values.binds)
            query.bindValue(bind.first, bind.second);
        EXPECT_TRUE(query.exec());
        static const QStringList seeks{QStringLiteral("SeekGE"), QStringLiteral("SeekGT"), QStringLiteral("SeekLE"),
                                       QStringLiteral("SeekLT")};
        QList<int> cursors;
        bool read = false;
        while (query.next()) {
            const QString op = query.value(1).toString();
            if (op == QLatin1String("OpenRead") && query.value(3).toInt() == page)
                cursors << query.value(2).toInt();
            else if (op == QLatin1String("Variable") && query.value(5).toString() == key)
                read = true;
            else if (seeks.contains(op) && cursors.contains(query.value(2).toInt()))
                return read;
        }
        return false;
    }

    // What the page after a row loses against the first page: a table read on another index or in another order,
    // a term of an index searched that is no more (the bound may add a range to a walk's index), a sort of its
    // own. Empty: it reads as the first page reads, or less.
    static QString lostOf(const QStringList& first, const QStringList& next)
    {
        static const QRegularExpression terms(QStringLiteral("^(.*?)(?: \\((.*)\\))?$"));
        QStringList firstReads;
        QStringList nextReads;
        for (const QString& line : first)
            if (!line.startsWith(QLatin1String("USE TEMP B-TREE")))
                firstReads << line;
        for (const QString& line : next) {
            if (line.startsWith(QLatin1String("USE TEMP B-TREE"))) {
                if (!first.contains(line))
                    return QStringLiteral("a sort of its own: ") + line;
                continue;
            }
            nextReads << line;
        }
        // The first page sorted what it found, the next walks the index of the order from the bound: it reads
        // no more than the page.
        const QString sort = QStringLiteral("USE TEMP B-TREE FOR ORDER BY");
        if (first.contains(sort) && !next.contains(sort) && !nextReads.isEmpty()
            && (nextReads.first().contains(QLatin1String("<?)")) || nextReads.first().contains(QLatin1String(">?)"))))
            return QString();
        if (firstReads.size() != nextReads.size())
            return QStringLiteral("other reads");
        for (int i = 0; i < firstReads.size(); ++i) {
            const QRegularExpressionMatch a = terms.match(firstReads.at(i));
            const QRegularExpressionMatch b = terms.match(nextReads.at(i));
            if (a.captured(1) != b.captured(1))
                return QStringLiteral("read otherwise: ") + nextReads.at(i) + QStringLiteral(" for ")
                       + firstReads.at(i);
            const QStringList searchedNext = b.captured(2).split(QStringLiteral(" AND "));
            for (const QString& term : a.captured(2).split(QStringLiteral(" AND "), Qt::SkipEmptyParts))
                if (!searchedNext.contains(term))
                    return QStringLiteral("a term lost: ") + term + QStringLiteral(" in ") + nextReads.at(i);
        }
        return QString();
    }

    apptest::DataFolder m_folder;
    QString m_path;
    QString m_name;
    QSqlDatabase m_db;
};

// A last row of the statement's pages: each order term a value of its type (a date a text, others numbers).
QSqlRecord lastRowOf(const QString& statement)
{
    bool ascending = true;
    const QStringList terms = KeysetPages::orderTerms(statement, ascending);
    QSqlRecord row;
    for (int i = 0; i < terms.size(); ++i) {
        const QString at = QString::number(i);
        const bool date = terms.at(i).contains(QLatin1String("res_date"));
        QSqlField key(QStringLiteral("rowPageKey") + at, date ? QVariant::String : QVariant::LongLong);
        key.setValue(date ? QVariant(QStringLiteral("2024-03-15")) : QVariant(qlonglong(1000 + i)));
        QSqlField text(QStringLiteral("rowPageText") + at, QVariant::ByteArray);
        if (date)
            text.setValue(QByteArray("2024-03-15"));
        QSqlField type(QStringLiteral("rowPageType") + at, QVariant::String);
        type.setValue(date ? QStringLiteral("text") : QStringLiteral("integer"));
        row.append(key);
        row.append(text);
        row.append(type);
    }
    return row;
}

} // namespace

TEST_F(KeysetPagesPlan, APageAfterARowReadsTheFirstPagesIndexes)
{
    // The views' row statements, and those of a spindle, a tool and a unit under a window of days, a time of day
    // and a date-and-time window in both orders.
    QList<resultviews::Statement> statements;
    for (const resultviews::Statement& statement :
         resultviews::viewStatements(QStringLiteral("1"), QStringLiteral("2"), 3, QStringLiteral("T1-1")))
        if (!QString::fromLatin1(statement.name).contains(QLatin1String("count")))
            statements << statement;
    const QList<QPair<Enum_ProfileColumn, Filter>> windows{
        {PROFILE_COL_RESULT_DATE, FilterDate::createFilter(QVariantList{QDate(2024, 3, 1), QDate(2024, 3, 31)})},
        {PROFILE_COL_RESULT_TIME, FilterTime::createFilter(QVariantList{QTime(3, 0, 0), QTime(3, 0, 59)})},
        {PROFILE_COL_RESULT_DATE_TIME,
         FilterDateAndTime::makeFilter(QVariantList{QDateTime(QDate(2024, 1, 2), QTime(8, 0), Qt::UTC),
                                                    QDateTime(QDate(2024, 1, 2), QTime(18, 0), Qt::UTC)})}};
    for (const auto& window : windows) {
        Factory factory;
        factory.addFilter(window.first, window.second);
        for (const int kind : {Factory::SELECTION_FACTORY, Factory::SELECTION_WORKING_AREA, Factory::SELECTION_UNIT,
                               Factory::SELECTION_SPINDLE, Factory::SELECTION_TOOL})
            for (const char* sort : {"res_resNum", " date(res_date), res_date"})
                for (const bool ascending : {false, true})
                    statements << resultviews::fromFactory(
                        "windowed rows",
                        factory.rowStatement(
                            kind, resultviews::selectionOf(kind, QString(), QString(), 3, QStringLiteral("T1-1")),
                            false, QString::fromLatin1(sort), ascending));
    }
    // The roads of a statement that the row thread may read in pages (each empty where it does not apply).
    const QList<QPair<const char*, std::function<QString(const QString&)>>> roads{
        {"as built", [](const QString& s) { return s; }},
        {"time of day searched", &Factory::timeWindowSearched},
        {"date and time searched", &Factory::dateTimeWindowSearched},
        {"days searched", &Factory::dateWindowSearched},
        {"days walked, own results first", &Factory::dateWindowOwnResultsFirst},
        {"days of the own unit searched", &Factory::dateWindowOwnUnitSearched},
        {"days walked", &Factory::dateWindowWalked},
        {"unit's days searched", &Factory::unitDateWindowSearched},
        {"place's days searched", &Factory::placeDateWindowSearched},
        {"led by the days", &Factory::datesLed},
        {"place's controllers merged",
         [](const QString& s) {
             return Factory::placeMerged(s, {1, 2, 3});
         }},
        {"place's units walked", [](const QString& s) {
             return Factory::placeDateWindowUnitsWalked(s, {{1, 1}, {1, 2}, {3, 1}});
         }}};
    int checked = 0;
    int merged = 0;
    bool ascending = true;
    for (const resultviews::Statement& statement : statements) {
        for (const auto& road : roads) {
            const QString text = road.second(statement.text);
            if (text.isEmpty())
                continue;
            KeysetPages pages(text);
            if (!pages.isPaged())
                continue;
            SCOPED_TRACE(std::string(statement.name) + ", " + road.first);
            pages.setRowIdBound(1000000);
            const QStringList first = planOf(pages.statement(), statement);
            ASSERT_TRUE(pages.take(lastRowOf(text)));
            const QString next = pages.statement();
            const QStringList after = planOf(next, statement);
            const QString lost = lostOf(first, after);
            EXPECT_EQ(lost, QString()) << first.join(QLatin1Char('\n')).toStdString() << "\n--\n"
                                       << after.join(QLatin1Char('\n')).toStdString() << "\n"
                                       << next.toStdString();
            // Its walk's index searched from the last row's first value on, where the first page walks it in
            // the order: the bound narrows the walk, not only the rows it tests.
            static const QRegularExpression walk(QStringLiteral("^SEARCH (\\w+) USING INDEX (\\w+)"));
            const QRegularExpressionMatch walked = walk.match(first.value(0));
            if (walked.hasMatch() && !first.contains(QStringLiteral("USE TEMP B-TREE FOR ORDER BY"))
                && KeysetPages::orderTerms(text, ascending)
                       .first()
                       .contains(walked.captured(1) == QLatin1String("Tools_table") ? QLatin1String("tools_")
                                                                                    : QLatin1String("res_"))) {
                EXPECT_TRUE(searchedFrom(next, statement, walked.captured(2), QStringLiteral(":rowPageKey0")))
                    << walked.captured(2).toStdString() << "\n"
                    << next.toStdString();
            }
            ++checked;
            if (QLatin1String(road.first) == QLatin1String("place's controllers merged")
                || QLatin1String(road.first) == QLatin1String("place's units walked"))
                ++merged;
        }
    }
    EXPECT_GT(checked, 100);
    // The merge of a place's controllers is read in pages too, each controller's rows from the last row on.
    EXPECT_GT(merged, 0);
}

} // namespace keysetpagesplantest
