#include "database/SqlQueryHelpers.h"

#include <QMap>
#include <QSqlQuery>

bool execSqlQuery(QSqlQuery* query, const QString& context)
{
    Q_UNUSED(context);
    return query && query->exec();
}

void bindQuotedValue(QSqlQuery* query, const QString& placeholder, const QVariant& value, QSql::ParamType type)
{
    // Copies of controller rows keep their values: wrapping them in quote characters stored "42" for 42.
    if (query)
        query->bindValue(placeholder, value, type);
}

QString quoteSqlIdentifier(const QString& name)
{
    QString inner = name;
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

QString getLastExecutedQuery(const QSqlQuery& query)
{
    // One pass over the statement, each placeholder taken whole: ":guid1_1" is not the start of ":guid1_10", and
    // a value's text is never read again for a placeholder.
    const QString statement = query.lastQuery();
    const QMap<QString, QVariant> values = query.boundValues();
    const auto isNameCharacter = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); };
    QString text;
    text.reserve(statement.size());
    for (int i = 0; i < statement.size();) {
        int end = i + 1;
        if (statement.at(i) == QLatin1Char(':'))
            while (end < statement.size() && isNameCharacter(statement.at(end)))
                ++end;
        const QString name = statement.mid(i, end - i);
        const auto value = end - i > 1 ? values.constFind(name) : values.constEnd();
        text += value != values.constEnd() ? value->toString() : name;
        i = end;
    }
    return text;
}
