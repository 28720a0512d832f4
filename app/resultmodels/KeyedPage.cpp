// KeyedPage: a sorted page whose sort holds only its rows' keys, its whole rows fetched after by row id.
#include "resultmodels/KeyedPage.h"

#include "resultmodels/KeysetPages.h"
#include "resultmodels/UniqueJoins.h"

#include <QRegularExpression>
#include <QSet>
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

// Whether a statement's columns hold one of its own that is not a plain value of its row (an aggregate, a window).
bool keyedPageOwnColumn(const QString& head)
{
    static const QRegularExpression aggregate(
        QStringLiteral("\\b(count|sum|total|avg|min|max|group_concat|string_agg|json_group_array|json_group_object|"
                       "jsonb_group_array|jsonb_group_object)\\s*\\(|\\bover\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return head.contains(aggregate);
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
    if (keyedPageOwnColumn(head))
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

// A merge of arms read apart (UNION ALL, the compound's order naming the arms' columns, the last the results' row id
// as res_rowid), each arm a page of the results alone of the same columns and joins but for its own WHERE: its keys
// alone merged and limited (each arm's order values and row id, no whole row sorted), then the page's rows fetched by
// those row ids with the arms' joins, in the order again.
struct KeyedPageMerge {
    QString head;
    QString joins;
    QString order;
    // The merge of the arms' keys (keyedKey0... and keyedRow), in the order, its LIMIT not yet written.
    QString keys;

    // The page's rows of those row ids (a statement of keyedRow, or a list).
    QString fetched(const QString& rowIds, const QString& among, qint64 rows) const
    {
        return head + rowIds + QStringLiteral(" Result_table NOT INDEXED") + joins + QStringLiteral(" WHERE ") + among
               + order + QStringLiteral(" LIMIT ") + QString::number(rows);
    }
};

// The merge's parts; false where the statement is no such merge.
bool keyedPageMerge(const QSqlDatabase& database, const QString& pageStatement, KeyedPageMerge& merge)
{
    static const QString compound = QStringLiteral(" UNION ALL ");
    const int order = pageStatement.lastIndexOf(QLatin1String(" ORDER BY "));
    if (order < 0 || !pageStatement.contains(compound)
        || !pageStatement.midRef(order).contains(QLatin1String(",res_rowid ")))
        return false;
    merge.order = pageStatement.mid(order);
    const QString armOrder
        = QString(merge.order).replace(QStringLiteral(",res_rowid "), QStringLiteral(",Result_table.rowid "));
    QStringList keyArms;
    QStringList keyTerms;
    bool ascending = true;
    for (const QString& arm : pageStatement.left(order).split(compound)) {
        const QStringList terms = KeysetPages::orderTerms(arm + armOrder, ascending);
        const int from = KeysetPages::outsideParentheses(arm, QStringLiteral(" FROM "));
        if (terms.isEmpty() || terms.last() != QLatin1String("Result_table.rowid")
            || !arm.startsWith(QLatin1String("SELECT ")) || from < 0)
            return false;
        // The arm's table (its index), then its joins up to its own WHERE: the same in every arm.
        const QString body = arm.mid(from);
        const int tableEnd = keyedPageTableAt(body, 0, QStringLiteral("Result_table"));
        const int where = KeysetPages::outsideParentheses(body, QStringLiteral(" WHERE "));
        if (tableEnd == 0 || (where >= 0 && where < tableEnd))
            return false;
        for (const char* word :
             {" UNION ", " LIMIT ", " INTERSECT ", " EXCEPT ", " GROUP BY ", " HAVING ", " WINDOW ", " ORDER BY "})
            if (KeysetPages::outsideParentheses(body, QLatin1String(word)) >= 0)
                return false;
        const QString joins = body.mid(tableEnd, where < 0 ? -1 : where - tableEnd);
        if (keyArms.isEmpty()) {
            merge.head = arm.left(from);
            merge.joins = joins;
            if (KeysetPages::outsideParentheses(pageStatement, QStringLiteral(" DISTINCT ")) == 6
                || keyedPageOwnColumn(merge.head)
                || !UniqueJoins::oneRowEach(database, QStringLiteral(" FROM Result_table") + joins,
                                            QStringLiteral("Result_table")))
                return false;
            // The keys name the order's terms as the arms' tables hold them, not by the statement's columns.
            for (int i = 0; i + 1 < terms.size(); ++i) {
                if (merge.head.contains(QStringLiteral(" AS ") + terms.at(i) + QLatin1Char(','))
                    || merge.head.endsWith(QStringLiteral(" AS ") + terms.at(i)))
                    return false;
                keyTerms << terms.at(i);
            }
        } else if (arm.left(from) != merge.head || joins != merge.joins || terms.mid(0, terms.size() - 1) != keyTerms) {
            return false;
        }
        QString keys = QStringLiteral("SELECT ");
        for (int i = 0; i < keyTerms.size(); ++i)
            keys += keyTerms.at(i) + QStringLiteral(" AS keyedKey") + QString::number(i) + QStringLiteral(", ");
        keyArms << keys + QStringLiteral("Result_table.rowid AS keyedRow") + body;
    }
    const QString direction = ascending ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
    QString keysOrder = QStringLiteral(" ORDER BY ");
    for (int i = 0; i < keyTerms.size(); ++i)
        keysOrder += QStringLiteral("keyedKey") + QString::number(i) + direction + QLatin1Char(',');
    merge.keys = keyArms.join(compound) + keysOrder + QStringLiteral("keyedRow") + direction;
    return true;
}

} // namespace

QString KeyedPage::statement(const QSqlDatabase& database, const QString& pageStatement, qint64 rows, qint64 offset,
                             QString* refused)
{
    if (offset < 0)
        return QString();
    KeyedPageMerge merge;
    if (rows > 0 && keyedPageMerge(database, pageStatement, merge))
        // The keys first (the outer loop), each row looked up by its row id; the page's rows alone put in order again.
        return merge.fetched(QStringLiteral(" FROM (") + merge.keys + QStringLiteral(" LIMIT ") + QString::number(rows)
                                 + (offset > 0 ? QStringLiteral(" OFFSET ") + QString::number(offset) : QString())
                                 + QStringLiteral(") AS keyedPage CROSS JOIN"),
                             QStringLiteral("Result_table.rowid=keyedPage.keyedRow"), rows);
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
    // A merge's rows by those row ids with its arms' joins, each read before by the merge itself (its arms' own
    // conditions met then); a row id given twice (a row of two arms) is left to the merge as written.
    KeyedPageMerge merge;
    if (!rowIds.isEmpty() && keyedPageMerge(database, pageStatement, merge)) {
        QStringList ids;
        for (const qint64 id : rowIds)
            ids << QString::number(id);
        if (QSet<qint64>(rowIds.begin(), rowIds.end()).size() != rowIds.size())
            return QString();
        return merge.fetched(QStringLiteral(" FROM"),
                             QStringLiteral("Result_table.rowid IN (") + ids.join(QLatin1Char(',')) + QLatin1Char(')'),
                             rowIds.size());
    }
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
