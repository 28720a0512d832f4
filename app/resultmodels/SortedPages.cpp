// SortedPages: a sorting row statement's rows gathered along its walk's index and sorted in a table of the connection.
#include "resultmodels/SortedPages.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

namespace {

const char* const kSortedPagesGathered = "temp.kelvoSortGathered";
const char* const kSortedPagesSorted = "temp.kelvoSortSorted";
// A read of the gather lasts about this long: its number of rows is doubled below half of it, cut to the last read's
// pace above twice, and never more than a few thousand (a read that meets pages the system has not cached takes many
// times as long). The first read takes few rows: a row may cost far more than usual (many rows of the walk left out
// around each of those it keeps), and the read holds the file for all of them.
const qint64 kSortedPagesReadMs = 20;
const int kSortedPagesMostRows = 4096;

// The columns of an index as its CREATE INDEX writes them; empty where one goes down or takes a collation.
QStringList sortedPagesIndexColumns(QSqlDatabase& database, const QString& index, const QString& table)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE type='index' AND name=:name")))
        return QStringList();
    query.bindValue(QStringLiteral(":name"), index);
    if (!query.exec() || !query.next())
        return QStringList();
    const QString sql = query.value(0).toString();
    const int open = sql.indexOf(QLatin1Char('('));
    if (open < 0)
        return QStringList();
    QStringList columns;
    int depth = 0;
    int start = open + 1;
    for (int i = start; i < sql.size() && depth >= 0; ++i) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        if ((depth == 0 && c == QLatin1Char(',')) || depth < 0) {
            columns << sql.mid(start, i - start).trimmed();
            start = i + 1;
        }
    }
    static const QRegularExpression plain(QStringLiteral("^\\w+$"));
    static const QRegularExpression ascending(QStringLiteral("\\s+ASC$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression refused(QStringLiteral("\\b(?:DESC|COLLATE)\\b|[\"'`\\[]"),
                                            QRegularExpression::CaseInsensitiveOption);
    for (QString& column : columns) {
        column.remove(ascending);
        if (column.isEmpty() || refused.match(column).hasMatch())
            return QStringList();
        if (plain.match(column).hasMatch())
            column = table + QLatin1Char('.') + column;
    }
    return columns;
}

// The plan's line of the statement's outer loop, and whether the plan sorts for the ORDER BY (inPart, where given:
// or for a part of it, the rows of equal values of its first terms).
QString sortedPagesWalk(QSqlDatabase& database, const QString& statement, const SortedPages::Binds& binds, bool& sorts,
                        bool* inPart = nullptr)
{
    sorts = false;
    if (inPart != nullptr)
        *inPart = false;
    QSqlQuery plan(database);
    plan.setForwardOnly(true);
    if (!plan.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + statement))
        return QString();
    for (auto it = binds.constBegin(); it != binds.constEnd(); ++it)
        plan.bindValue(it.key(), it.value());
    if (!plan.exec())
        return QString();
    QString walk;
    while (plan.next()) {
        const QString line = plan.value(3).toString();
        sorts = sorts || line == QLatin1String("USE TEMP B-TREE FOR ORDER BY");
        if (inPart != nullptr)
            *inPart = *inPart
                      || (line.startsWith(QLatin1String("USE TEMP B-TREE FOR "))
                          && line.endsWith(QLatin1String(" ORDER BY")));
        if (walk.isNull() && plan.value(1).toInt() == 0)
            walk = line;
    }
    return walk;
}

// The order a walk's line reads its table's rows in: the index's columns after those it searches for equal values,
// then the row id; empty where the line reads another table, or an index whose order is not told.
QStringList sortedPagesWalkOrder(QSqlDatabase& database, const QString& walk, const QString& table)
{
    static const QRegularExpression line(
        QStringLiteral("^(?:SCAN|SEARCH) (?:TABLE )?(\\w+)(?: USING (?:(?:COVERING )?INDEX (\\w+)|INTEGER PRIMARY "
                       "KEY)(?: \\((.*)\\))?)?$"));
    const QRegularExpressionMatch match = line.match(walk);
    const QString rowId = table + QStringLiteral(".rowid");
    if (!match.hasMatch() || match.captured(1) != table)
        return QStringList();
    if (match.captured(2).isEmpty())
        return QStringList{rowId};
    QStringList columns = sortedPagesIndexColumns(database, match.captured(2), table);
    if (columns.isEmpty())
        return QStringList();
    int equal = 0;
    for (const QString& term : match.captured(3).split(QStringLiteral(" AND "), Qt::SkipEmptyParts)) {
        if (!term.endsWith(QLatin1String("=?")) || term.contains(QLatin1Char('<')) || term.contains(QLatin1Char('>')))
            break;
        ++equal;
    }
    columns = columns.mid(std::min(equal, static_cast<int>(columns.size())));
    columns << rowId;
    return columns;
}

// Binds the values that the statement names.
void sortedPagesBind(QSqlQuery& query, const QString& statement, const SortedPages::Binds& binds)
{
    for (auto it = binds.constBegin(); it != binds.constEnd(); ++it)
        if (QRegularExpression(QRegularExpression::escape(it.key()) + QStringLiteral("(?!\\w)"))
                .match(statement)
                .hasMatch())
            query.bindValue(it.key(), it.value());
}

} // namespace

SortedPages::SortedPages(const QString& gatherStatement, const QStringList& terms, bool ascending)
    : m_gather(gatherStatement), m_terms(terms), m_ascending(ascending)
{
}

std::unique_ptr<SortedPages> SortedPages::make(QSqlDatabase& database, const QString& rowStatement,
                                               const QString& pageStatement, const Binds& pageBinds, qint64 rowIdBound)
{
    static const QString select = QStringLiteral("SELECT ");
    bool ascending = true;
    const QStringList terms = KeysetPages::orderTerms(rowStatement, ascending);
    const int from = KeysetPages::outsideParentheses(rowStatement, QStringLiteral(" FROM "));
    const int order = rowStatement.lastIndexOf(QLatin1String(" ORDER BY "));
    if (terms.isEmpty() || !rowStatement.startsWith(select)
        || rowStatement.startsWith(QLatin1String("SELECT DISTINCT "))
        || rowStatement.contains(QLatin1String(" COLLATE ")) || rowStatement.contains(QLatin1String(" UNION "))
        || from < 0 || order < from)
        return nullptr;
    bool sorting = false;
    const QString walk = sortedPagesWalk(database, pageStatement, pageBinds, sorting);
    const QString table = terms.last().left(terms.last().indexOf(QLatin1Char('.')));
    const QStringList walkOrder = sorting ? sortedPagesWalkOrder(database, walk, table) : QStringList();
    if (walkOrder.isEmpty())
        return nullptr;
    QStringList columns;
    for (int i = 0; i < terms.size(); ++i)
        columns << terms.at(i) + QStringLiteral(" AS sortKey") + QString::number(i);
    // The statement's own columns come along: the rows are read back from the sorted table.
    const QString gather = rowStatement.left(from) + QLatin1Char(',') + columns.join(QLatin1Char(','))
                           + rowStatement.mid(from, order - from) + QStringLiteral(" ORDER BY ")
                           + walkOrder.join(QStringLiteral(" ASC,")) + QStringLiteral(" ASC");
    std::unique_ptr<SortedPages> pages(new SortedPages(gather, terms, ascending));
    if (!pages->m_gather.isPaged())
        return nullptr;
    pages->m_gather.setRowIdBound(rowIdBound);
    // The gather reads the table as the page's statement does, and sorts nothing.
    Binds gatherBinds = pageBinds;
    const Binds keys = pages->m_gather.binds();
    for (auto it = keys.constBegin(); it != keys.constEnd(); ++it)
        gatherBinds.insert(it.key(), it.value());
    bool gatherSorts = true;
    if (sortedPagesWalk(database, pages->m_gather.statement(), gatherBinds, gatherSorts) != walk || gatherSorts)
        return nullptr;
    return pages;
}

bool SortedPages::sort(QSqlDatabase& database, const Binds& rowBinds, const std::function<bool()>& stopped,
                       QString& error)
{
    m_iRows = 0;
    m_iGatherReads = 0;
    QStringList keys;
    for (int i = 0; i < m_terms.size(); ++i)
        keys << QStringLiteral("sortKey%1").arg(i);
    const QString gathered = QLatin1String(kSortedPagesGathered);
    const QString sorted = QLatin1String(kSortedPagesSorted);
    QSqlQuery query(database);
    query.setForwardOnly(true);
    const auto failed = [&] {
        error = query.lastError().text();
        query.finish();
        release(database);
        return false;
    };
    const auto bound = [&](const QString& statement) {
        if (!query.prepare(statement))
            return false;
        sortedPagesBind(query, statement, rowBinds);
        sortedPagesBind(query, statement, m_gather.binds());
        return true;
    };
    // The table takes the columns of the gather's rows, by their names (the walk's order values first).
    release(database);
    const QString make = QStringLiteral("CREATE TEMP TABLE kelvoSortGathered AS ") + m_gather.statement()
                         + QStringLiteral(" LIMIT 0");
    if (!bound(make) || !query.exec())
        return failed();
    query.finish();
    int rows = std::max(1, m_iFirstReadRows);
    for (;;) {
        if (stopped())
            return failed();
        const QString read = QStringLiteral("INSERT INTO ") + gathered + QLatin1Char(' ') + m_gather.statement()
                             + QStringLiteral(" LIMIT ") + QString::number(rows);
        QElapsedTimer timer;
        timer.start();
        if (!bound(read) || !query.exec())
            return failed();
        const qint64 took = timer.elapsed();
        const int added = query.numRowsAffected();
        query.finish();
        ++m_iGatherReads;
        if (added <= 0)
            break;
        // The next read goes on after the last row this one added.
        if (!query.exec(QStringLiteral("SELECT * FROM ") + gathered
                        + QStringLiteral(" WHERE rowid=last_insert_rowid()"))
            || !query.next())
            return failed();
        if (!m_gather.take(query.record())) {
            query.finish();
            release(database);
            error = QStringLiteral("The gather does not move on: a row came again");
            return false;
        }
        query.finish();
        if (added < rows)
            break;
        if (took < kSortedPagesReadMs / 2)
            rows = std::min(kSortedPagesMostRows, 2 * rows);
        else if (took > 2 * kSortedPagesReadMs)
            rows = static_cast<int>(std::max<qint64>(1, std::min<qint64>(rows / 2, rows * kSortedPagesReadMs / took)));
    }
    // The sort reads the connection's own tables only: the file is not held meanwhile. The gathered rows' row ids
    // are numbered from 1 in the order (the rows themselves are not copied again).
    const QString direction = m_ascending ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
    if (!query.exec(QStringLiteral("CREATE TEMP TABLE kelvoSortSorted AS SELECT rowid AS gatheredRow FROM ") + gathered
                    + QStringLiteral(" ORDER BY ") + keys.join(direction + QLatin1Char(',')) + direction)
        || !query.exec(QStringLiteral("SELECT max(rowid) FROM ") + sorted) || !query.next())
        return failed();
    m_iRows = query.value(0).toLongLong();
    query.finish();
    return true;
}

void SortedPages::release(QSqlDatabase& database)
{
    QSqlQuery drop(database);
    drop.exec(QStringLiteral("DROP TABLE IF EXISTS ") + QLatin1String(kSortedPagesGathered));
    drop.exec(QStringLiteral("DROP TABLE IF EXISTS ") + QLatin1String(kSortedPagesSorted));
}

SortedPages::Sorting SortedPages::sorting(QSqlDatabase& database, const QString& statement, const Binds& binds)
{
    Sorting sorting;
    sortedPagesWalk(database, statement, binds, sorting.whole, &sorting.rows);
    return sorting;
}

bool SortedPages::sorts(QSqlDatabase& database, const QString& statement, const Binds& binds)
{
    return sorting(database, statement, binds).whole;
}

bool SortedPages::sortsRows(QSqlDatabase& database, const QString& statement, const Binds& binds)
{
    return sorting(database, statement, binds).rows;
}

QString SortedPages::partStatement(qint64 first, qint64 last) const
{
    return QStringLiteral(
               "SELECT gathered.* FROM %1 AS sorted CROSS JOIN %2 AS gathered ON "
               "gathered.rowid=sorted.gatheredRow WHERE sorted.rowid BETWEEN %3 AND %4 ORDER BY sorted.rowid")
        .arg(QLatin1String(kSortedPagesSorted), QLatin1String(kSortedPagesGathered))
        .arg(first)
        .arg(last);
}
