/*
 * Fits a statement with INDEXED BY clauses to the indexes a SQLite file holds. runnable asks
 * missing for the absent names, then picks one of its two texts and has without cut the clauses
 * that cannot be met. The names are found in the text by a pattern, not by a parser, and only
 * missing queries the database.
 */
#include "resultmodels/NamedIndexes.h"

#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

const QRegularExpression& namedIndexesClause()
{
    // The blanks are matched as single ones and the name must be unquoted; a clause written
    // otherwise goes unseen.
    static const QRegularExpression clause(QStringLiteral(" INDEXED BY ([A-Za-z_][A-Za-z0-9_]*)"),
                                           QRegularExpression::CaseInsensitiveOption);
    return clause;
}

} // namespace

QStringList NamedIndexes::named(const QString& statement)
{
    QStringList names;
    auto found = namedIndexesClause().globalMatch(statement);
    while (found.hasNext()) {
        const QString name = found.next().captured(1);
        if (!names.contains(name, Qt::CaseInsensitive))
            names << name;
    }
    return names;
}

QStringList NamedIndexes::missing(QSqlDatabase& db, const QString& statement)
{
    const QStringList names = named(statement);
    if (names.isEmpty() || !db.isOpen())
        return QStringList();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='index'")))
        return QStringList();
    // SQLite's names are the same whatever the case of their letters.
    QSet<QString> held;
    while (query.next())
        held.insert(query.value(0).toString().toLower());
    // After a read that broke off, held may lack indexes the file has, and they would be reported
    // as missing.
    if (query.lastError().isValid())
        return QStringList();
    QStringList gone;
    for (const QString& name : names) {
        if (!held.contains(name.toLower()))
            gone << name;
    }
    return gone;
}

QString NamedIndexes::without(const QString& statement, const QStringList& indexes)
{
    QString text = statement;
    // The closing \b keeps longer names whole: removing IDX_A leaves INDEXED BY IDX_AB untouched.
    for (const QString& index : indexes)
        text.remove(QRegularExpression(QStringLiteral(" INDEXED BY ") + QRegularExpression::escape(index)
                                           + QStringLiteral("\\b"),
                                       QRegularExpression::CaseInsensitiveOption));
    return text;
}

QString NamedIndexes::runnable(QSqlDatabase& db, const QString& road, const QString& plain)
{
    const QStringList gone = missing(db, road);
    if (gone.isEmpty())
        return road;
    if (!plain.isEmpty() && plain != road) {
        const QStringList plainNames = named(plain);
        for (const QString& index : gone) {
            // One missing index that plain does not name is enough to leave road; plain is then
            // checked for its own missing indexes.
            if (!plainNames.contains(index, Qt::CaseInsensitive))
                return without(plain, missing(db, plain));
        }
    }
    return without(road, gone);
}
