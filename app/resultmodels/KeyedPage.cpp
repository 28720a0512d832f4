// KeyedPage: a sorted page whose sort holds only its rows' keys, its whole rows fetched after by row id.
#include "resultmodels/KeyedPage.h"

#include "resultmodels/KeysetPages.h"
#include "resultmodels/UniqueJoins.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QStringList>

#include <algorithm>
#include <functional>

namespace {

// Where a FROM or JOIN of table at i (with its own index choice, if any) ends; i where none stands there.
int keyedPageTableAt(const QString& body, int i, const QString& table)
{
    if (body.midRef(i, 6) != QLatin1String(" FROM ") && body.midRef(i, 6) != QLatin1String(" JOIN "))
        return i;
    int end = i + 6 + table.size();
    if (body.midRef(i + 6, table.size()) != table || (end < body.size() && body.at(end) != QLatin1Char(' ')))
        return i;
    if (body.midRef(end, 12) == QLatin1String(" NOT INDEXED")) {
        end += 12;
    } else if (body.midRef(end, 12) == QLatin1String(" INDEXED BY ")) {
        end += 12;
        while (end < body.size() && body.at(end) != QLatin1Char(' '))
            ++end;
    }
    return end;
}

// The body with each of its own (outside parentheses and quotes) FROM or JOIN of table read without an index but
// its row id, so that the page's rows are looked up by the row ids the keys' sort gives, not searched again on the
// index the sort walked.
QString keyedPageByRowId(const QString& body, const QString& table)
{
    QList<int> at;
    for (const char* word : {" FROM ", " JOIN "}) {
        // Each after one outside parentheses stands outside them too.
        for (int from = 0, found = 0; from < body.size(); from = found + 1) {
            const int next = KeysetPages::outsideParentheses(body.mid(from), QLatin1String(word));
            if (next < 0)
                break;
            found = from + next;
            at << found;
        }
    }
    std::sort(at.begin(), at.end());
    QString out;
    int copied = 0;
    for (const int i : at) {
        const int end = keyedPageTableAt(body, i, table);
        if (end == i)
            continue;
        out += body.mid(copied, i - copied) + body.mid(i, 6) + table + QStringLiteral(" NOT INDEXED");
        copied = end;
    }
    return out + body.mid(copied);
}

// The statement's rows among those whose row ids keys gives (a statement of keyedRow, or a list of row ids of
// resultsOnly's table), in its order, at most rows of them; keys is called with the row id that ends the order, the
// statement's body (its tables and WHERE) and its order. Empty where the statement is not one KeyedPage reads, or
// resultsOnly and its rows are not the results'; refused then tells why where the statement has the form but its
// rows may not be one a row id; judging: only that is asked.
QString keyedPageAmong(
    const QSqlDatabase& database, const QString& pageStatement, qint64 rows, bool resultsOnly, QString* refused,
    bool judging, const std::function<QString(const QString& key, const QString& body, const QString& order)>& keys)
{
    bool ascending = true;
    const QStringList terms = KeysetPages::orderTerms(pageStatement, ascending);
    if (terms.isEmpty() || rows < 1 || !pageStatement.startsWith(QLatin1String("SELECT ")))
        return QString();
    const int from = KeysetPages::outsideParentheses(pageStatement, QStringLiteral(" FROM "));
    const int order = KeysetPages::outsideParentheses(pageStatement, QStringLiteral(" ORDER BY "));
    if (from < 0 || order < from || order != pageStatement.lastIndexOf(QLatin1String(" ORDER BY ")))
        return QString();
    const QString head = pageStatement.left(from);
    const QString body = pageStatement.mid(from, order - from);
    // A compound (a merge of rows read apart) is read as written.
    for (const char* word : {" UNION ", " LIMIT ", " INTERSECT ", " EXCEPT "})
        if (KeysetPages::outsideParentheses(body, QLatin1String(word)) >= 0)
            return QString();
    // The rows are those of the table whose row id ends the order (the results', or a spindle's tool rows).
    const QString& key = terms.last();
    const QString table = key.left(key.indexOf(QLatin1Char('.')));
    if ((key != QLatin1String("Result_table.rowid") && key != QLatin1String("Tools_table.rowid"))
        || (resultsOnly && table != QLatin1String("Result_table")))
        return QString();
    // That table read first (the outer loop of its joins): led by another (a window's results searched before a
    // spindle's tool rows), the rows fetched by row id would be searched again along the other's walk. (A judgement of
    // the rows alone goes on.)
    const QString first = QStringLiteral(" FROM ") + table;
    if (!judging && !body.startsWith(first + QLatin1Char(' ')) && body != first)
        return QString();
    // Each row of the statement one row of that table: no distinct or grouped rows, no column of its own that is not
    // a plain value of its row (an aggregate, a window), and joins that give one row of it each.
    const auto refuse = [&](const QString& why) {
        if (refused != nullptr)
            *refused = why;
        return QString();
    };
    if (KeysetPages::outsideParentheses(pageStatement, QStringLiteral(" DISTINCT ")) == 6)
        return refuse(QStringLiteral("distinct rows"));
    for (const char* word : {" GROUP BY ", " HAVING ", " WINDOW ", " DISTINCT "})
        if (KeysetPages::outsideParentheses(body, QLatin1String(word)) >= 0)
            return refuse(QStringLiteral("grouped rows"));
    static const QRegularExpression aggregate(
        QStringLiteral("\\b(count|sum|total|avg|min|max|group_concat|string_agg|json_group_array|json_group_object|"
                       "jsonb_group_array|jsonb_group_object)\\s*\\(|\\bover\\b"),
        QRegularExpression::CaseInsensitiveOption);
    if (head.contains(aggregate))
        return refuse(QStringLiteral("a column of its own"));
    const int ownWhere = KeysetPages::outsideParentheses(body, QStringLiteral(" WHERE "));
    if (!UniqueJoins::oneRowEach(database, ownWhere < 0 ? body : body.left(ownWhere), table))
        return refuse(QStringLiteral("its joins may give several rows of one row of ") + table);
    // The keys' sort reads the order's terms from the tables, not from the statement's columns.
    for (const QString& term : terms)
        if (head.contains(QStringLiteral(" AS ") + term + QLatin1Char(','))
            || head.endsWith(QStringLiteral(" AS ") + term))
            return QString();
    const QString orderText = pageStatement.mid(order);
    const QString fetched = keyedPageByRowId(body, table);
    const int where = KeysetPages::outsideParentheses(fetched, QStringLiteral(" WHERE "));
    const QString among = key + QStringLiteral(" IN (") + keys(key, body, orderText) + QStringLiteral(")");
    const QString bounded = where < 0 ? fetched + QStringLiteral(" WHERE ") + among
                                      : fetched.left(where) + QStringLiteral(" WHERE (") + fetched.mid(where + 7)
                                            + QStringLiteral(") AND ") + among;
    // The page's rows alone are put in order again (their sort bounded as the keys' is).
    return head + bounded + orderText + QStringLiteral(" LIMIT ") + QString::number(rows);
}

} // namespace

QString KeyedPage::statement(const QSqlDatabase& database, const QString& pageStatement, qint64 rows, qint64 offset,
                             QString* refused)
{
    if (offset < 0)
        return QString();
    const auto keys = [&](const QString& key, const QString& body, const QString& order) {
        const QString limit = QStringLiteral(" LIMIT ") + QString::number(rows)
                              + (offset > 0 ? QStringLiteral(" OFFSET ") + QString::number(offset) : QString());
        return QStringLiteral("SELECT keyedRow FROM (SELECT ") + key + QStringLiteral(" AS keyedRow") + body + order
               + limit + QLatin1Char(')');
    };
    return keyedPageAmong(database, pageStatement, rows, false, refused, false, keys);
}

namespace {

QString keyedPageAmongIds(const QSqlDatabase& database, const QString& pageStatement, const QList<qint64>& rowIds,
                          bool resultsOnly)
{
    return keyedPageAmong(database, pageStatement, rowIds.size(), resultsOnly, nullptr, false,
                          [&](const QString&, const QString&, const QString&) {
                              QStringList ids;
                              for (const qint64 id : rowIds)
                                  ids << QString::number(id);
                              return ids.join(QLatin1Char(','));
                          });
}

} // namespace

QString KeyedPage::among(const QSqlDatabase& database, const QString& pageStatement, const QList<qint64>& rowIds)
{
    return keyedPageAmongIds(database, pageStatement, rowIds, true);
}

QString KeyedPage::amongKeyed(const QSqlDatabase& database, const QString& pageStatement, const QList<qint64>& rowIds)
{
    return keyedPageAmongIds(database, pageStatement, rowIds, false);
}

bool KeyedPage::rowsMayRepeat(const QSqlDatabase& database, const QString& rowStatement, QString* why)
{
    QString refused;
    keyedPageAmong(database, rowStatement, 1, false, &refused, true,
                   [](const QString&, const QString&, const QString&) { return QString(); });
    if (why != nullptr)
        *why = refused;
    return !refused.isEmpty();
}
