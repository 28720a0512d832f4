// NumberWalkPage: a page in the order of the numbers, its results taken from a bounded walk of their index.
#include "resultmodels/NumberWalkPage.h"

#include <QRegularExpression>
#include <QStringList>

qint64 NumberWalkPage::walkedFor(qint64 rows)
{
    // Each result walked is looked up by its row id: a few times the page still costs far less than a day's sort.
    return 8 * rows + 64;
}

QString NumberWalkPage::statement(const QString& pageStatement, const QSqlRecord& edge, qint64 rows,
                                  KeysetPages::Binds& binds)
{
    bool ascending = true;
    const QStringList terms = KeysetPages::orderTerms(pageStatement, ascending);
    if (rows < 1 || rows > kMostRows
        || terms != QStringList{QStringLiteral("res_resNum"), QStringLiteral("Result_table.rowid")}
        || !pageStatement.startsWith(QLatin1String("SELECT "))
        || pageStatement.startsWith(QLatin1String("SELECT DISTINCT "))
        || pageStatement.contains(QLatin1String(" UNION ")))
        return QString();
    // The results lead the statement, looked up by row id: its first table (searched on an index or not), or the
    // one a place's controllers lead (their rows then found for each result).
    const int from = KeysetPages::outsideParentheses(pageStatement, QStringLiteral(" FROM "));
    const int order = pageStatement.lastIndexOf(QLatin1String(" ORDER BY "));
    if (from < 0 || order < from)
        return QString();
    static const QRegularExpression first(QStringLiteral("^ FROM Result_table(?: INDEXED BY \\w+| NOT INDEXED)? "));
    static const QRegularExpression second(QStringLiteral("^ CROSS JOIN Result_table(?: INDEXED BY \\w+)? ON "));
    const QString tables = pageStatement.mid(from, order - from);
    QString led;
    const QRegularExpressionMatch leads = first.match(tables);
    if (!tables.contains(QLatin1String("(SELECT * FROM Controllers_table "))
        || tables.contains(QLatin1String("ctrl_uniqueIdentifier=:cid"))) {
        return QString();
    } else if (leads.hasMatch()) {
        led = QStringLiteral(" FROM Result_table NOT INDEXED ") + tables.mid(leads.capturedLength());
    } else if (tables.startsWith(QLatin1String(" FROM (SELECT * FROM Controllers_table "))) {
        const int place = KeysetPages::outsideParentheses(tables.mid(6), QStringLiteral(" ")) + 6;
        const QRegularExpressionMatch joined = second.match(tables.mid(place));
        if (place < 6 || !joined.hasMatch())
            return QString();
        led = QStringLiteral(" FROM Result_table NOT INDEXED CROSS JOIN ") + tables.mid(6, place - 6)
              + QStringLiteral(" ON ") + tables.mid(place + joined.capturedLength());
    } else {
        return QString();
    }
    // The walk after the same row in the same order: of the same terms, its placeholders and values the page's.
    const QString direction = ascending ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
    KeysetPages walk(
        QStringLiteral("SELECT Result_table.rowid AS walkedRow FROM Result_table INDEXED BY IDX_RESULT_NUM "
                       "WHERE 1 ORDER BY res_resNum%1,Result_table.rowid%1")
            .arg(direction));
    if (!walk.isPaged())
        return QString();
    walk.take(edge);
    binds = walk.binds();
    const QString walked = QStringLiteral(" AND Result_table.rowid IN (SELECT walkedRow FROM (%1 LIMIT %2))")
                               .arg(walk.statement())
                               .arg(walkedFor(rows));
    return pageStatement.left(from) + led + walked + pageStatement.mid(order);
}
