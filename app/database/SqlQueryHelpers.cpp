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
    QString text = query.lastQuery();
    const QMap<QString, QVariant> values = query.boundValues();
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        text.replace(it.key(), it.value().toString(), Qt::CaseSensitive);
    return text;
}
