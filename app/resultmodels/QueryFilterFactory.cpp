/*
 * Turns the column filters into a WHERE or AND clause and the sort columns into ORDER BY, then
 * prepares the text and binds the values. applyFilters gathers its work in a Build, and buildGroup
 * writes each filter into a copy of it, drawing placeholder names from bindName. The copy replaces
 * the Build only when the whole group could be written. Column names cannot be bound like values,
 * so they are checked against schemaColumns or the statement's own select list before they enter
 * the text.
 */
#include "resultmodels/QueryFilterFactory.h"

#include "utils/AppLog.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTime>

namespace {

const char* const kQueryFilterFactoryUnit = "QueryFilterFactory";

// The spaces belong to the operator: buildGroup puts it between column and placeholder without a
// separator. A filter must carry exactly this text, because the operator check compares whole
// strings.
const QString& queryFilterFactoryLike()
{
    static const QString like = QStringLiteral(" LIKE ");
    return like;
}

bool queryFilterFactoryKnownOperator(const QString& op)
{
    static const QStringList known = {QStringLiteral("="),     QStringLiteral("<>"), QStringLiteral(">="),
                                      QStringLiteral("<="),    QStringLiteral(">"),  QStringLiteral("<"),
                                      queryFilterFactoryLike()};
    return known.contains(op);
}

bool queryFilterFactoryIdentifier(const QString& text)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return identifier.match(text).hasMatch();
}

// The containment pattern of a LIKE value: one leading and one trailing "%" are the wildcards around it
// (as filterContainsText reads them), everything between is literal.
QString queryFilterFactoryLikePattern(const QString& value)
{
    // "%50%_a%" loses its outer signs, leaving "50%_a", and becomes "%50\%\_a%". An empty value or
    // a single "%" gives "%%", which matches any text but not NULL.
    QString inner = value;
    if (inner.startsWith(QLatin1Char('%')))
        inner.remove(0, 1);
    if (inner.endsWith(QLatin1Char('%')))
        inner.chop(1);
    QString escaped;
    for (const QChar c : inner) {
        // The backslash is escaped as well, since the ESCAPE clause makes it the escape character
        // of the pattern.
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

// The value as the comparison needs it bound: SQLite's date() gives "yyyy-MM-dd", time() "HH:mm:ss"; the
// stored dates are the UTC text "yyyy-MM-ddTHH:mm:ss.zzzZ". Other values go as they are.
QVariant queryFilterFactoryBindable(const QVariant& value, const QString& function)
{
    const int type = value.userType();
    if (function == QLatin1String("date") && (type == QMetaType::QDate || type == QMetaType::QDateTime))
        return value.toDate().toString(Qt::ISODate);
    if (function == QLatin1String("time") && (type == QMetaType::QTime || type == QMetaType::QDateTime))
        return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    // The bare column is compared as text, which follows the order of time only when both sides
    // have the same zone and layout: 14:30 at UTC+2 is bound with the time part "12:30:00.000Z".
    if (function.isEmpty() && type == QMetaType::QDateTime)
        return value.toDateTime().toUTC().toString(Qt::ISODateWithMs);
    return value;
}

} // namespace

struct QueryFilterFactory::Build {
    QString text;
    // Split from the caller's statement before any filter is added, so the alias search reads no
    // filter text.
    QStringList words;
    QMap<QString, QVariant> values;
    // Placeholder names in use; those found in the statement carry their leading colon, as do the
    // names bindName makes.
    QSet<QString> taken;
};

bool QueryFilterFactory::applyFilters(sFilteringQueryParameter& parameters)
{
    if (!parameters.query)
        return true;
    Build build;
    build.text = parameters.statement;
    build.words = parameters.statement.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    for (auto it = parameters.boundValues.constBegin(); it != parameters.boundValues.constEnd(); ++it)
        build.taken.insert(it.key());
    // A named placeholder stands for one value wherever it occurs, so a filter reusing a name of
    // the statement would change the caller's own condition.
    static const QRegularExpression placeholder(QStringLiteral(":[A-Za-z0-9_]+"));
    for (auto match = placeholder.globalMatch(parameters.statement); match.hasNext();)
        build.taken.insert(match.next().captured(0));

    const QStringList names = parameters.useSelectList ? parseSelectList(parameters.statement) : QStringList();
    const QSet<QString> schema = schemaColumns(*parameters.query);
    bool first = true;
    for (auto it = m_filters.constBegin(); it != m_filters.constEnd(); ++it) {
        const QString& column = it.key();
        // A filter on a column that this statement does not select is passed over without a log
        // entry.
        if (parameters.useSelectList && !names.contains(column))
            continue;
        if (!schema.contains(column)) {
            APP_WARNING(kQueryFilterFactoryUnit, QStringLiteral("filter on a column of no table left out: ") + column);
            continue;
        }
        // buildGroup may fail halfway with text and names already added. Working on a copy drops
        // them, and first stays true, so the next filter still opens the clause.
        Build attempt = build;
        if (first)
            attempt.text += parameters.statementHasWhere ? QStringLiteral(" AND ") : QStringLiteral(" WHERE ");
        else
            attempt.text += QStringLiteral(" AND ");
        if (!buildGroup(attempt, column, it.value())) {
            APP_WARNING(kQueryFilterFactoryUnit, QStringLiteral("filter that cannot be written left out: ") + column);
            continue;
        }
        build = attempt;
        first = false;
    }

    QStringList order;
    for (const QString& sortColumn : parameters.sortColumns) {
        QString written;
        if (parameters.useSelectList) {
            QString key = sortColumn;
            // parseSelectList removes the spaces from its names, so the key must lose them too
            // before the comparison.
            key.remove(QLatin1Char(' '));
            for (const QString& name : names) {
                // The sort column "res_date" finds "r.res_date", while "date" does not, because
                // the dot has to match. The first fitting name wins, and it is the statement's
                // spelling that gets written.
                if (!key.isEmpty() && (name == key || name.endsWith(QLatin1Char('.') + key))) {
                    written = name;
                    break;
                }
            }
        } else {
            const QStringList parts = sortColumn.split(QLatin1Char('.'));
            // "r.res_date" passes when "r" is a plain identifier and "res_date" a schema column; a
            // name with two dots is left out.
            const bool qualified = parts.size() == 2 && queryFilterFactoryIdentifier(parts.first());
            if ((parts.size() == 1 || qualified) && schema.contains(parts.last()))
                written = sortColumn;
        }
        if (written.isEmpty())
            APP_WARNING(kQueryFilterFactoryUnit, QStringLiteral("sort column of no column left out: ") + sortColumn);
        else
            order << written;
    }
    if (!order.isEmpty())
        build.text += QStringLiteral(" ORDER BY ") + order.join(QLatin1Char(','))
                      + (parameters.ascending ? QStringLiteral(" ASC") : QStringLiteral(" DESC"));

    // Preparing discards earlier bindings, so both loops must come after it. The filter names were
    // chosen outside the taken ones, so the second loop overwrites none of the caller's values.
    parameters.query->prepare(parameters.enclosingHead + build.text + parameters.enclosingTail);
    for (auto it = parameters.boundValues.constBegin(); it != parameters.boundValues.constEnd(); ++it)
        parameters.query->bindValue(it.key(), it.value(), QSql::In);
    for (auto it = build.values.constBegin(); it != build.values.constEnd(); ++it)
        parameters.query->bindValue(it.key(), it.value(), QSql::In);
    return true;
}

// Appends " (", the comparisons of the filter's values joined by their connectors, and ")". False when the
// filter cannot be written (no value, an unknown operator, function or connector, a list with an operator
// other than "=" and "<>"); the build is then left unusable.
bool QueryFilterFactory::buildGroup(Build& build, const QString& column, const Filter& filter) const
{
    if (filter.values.isEmpty())
        return false;
    QString alias;
    // The first word containing the column name decides: "r.res_date" gives the prefix "r.", a
    // bare "res_date" gives none, and later words are not looked at.
    if (build.text.contains(QLatin1String("AS"))) {
        for (const QString& word : build.words) {
            if (!word.contains(column))
                continue;
            const QStringList parts = word.split(QLatin1Char('.'));
            if (parts.size() >= 2)
                alias = parts.first() + QLatin1Char('.');
            break;
        }
    }
    static const QStringList functions = {QStringLiteral("date"), QStringLiteral("time")};
    // The parentheses keep an OR inside this filter: without them, "x AND a OR b" would let
    // through rows that fail x.
    build.text += QStringLiteral(" (");
    int position = 0;
    for (auto it = filter.values.constBegin(); it != filter.values.constEnd(); ++it, ++position) {
        const QString& key = it.key();
        if (position > 0) {
            // The connector at position - 1 joins this value to the one before, so three values
            // use two connectors; a missing one counts as AND. No inner parentheses are written,
            // so AND binds tighter than OR within the group.
            const QString link = filter.connectors.value(position - 1, QStringLiteral("AND"));
            if (link != QLatin1String("AND") && link != QLatin1String("OR"))
                return false;
            build.text += QLatin1Char(' ') + link + QLatin1Char(' ');
        }
        QString op = filter.operators.value(key);
        if (op.isEmpty())
            op = QStringLiteral("=");
        if (!queryFilterFactoryKnownOperator(op))
            return false;
        const QString function = filter.functions.value(key);
        if (!function.isEmpty() && !functions.contains(function))
            return false;
        const bool workgroup = key == QLatin1String("workgroup");
        const QString reference = alias + (workgroup ? QStringLiteral("ctrl_isWorkgroup") : column);
        const QString left = function.isEmpty() ? reference
                                                : function + QLatin1Char('(') + reference + QLatin1Char(')');
        QString base = QLatin1Char(':') + column + key;
        // Any other character would end the placeholder early in the SQL text. Column "res_date"
        // with key "min-1" gives ":res_datemin_1"; bindName settles names that become equal this
        // way.
        base.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_:]")), QStringLiteral("_"));
        const QVariant& value = it.value();
        if (workgroup) {
            const QString name = bindName(build, base);
            build.values.insert(name, value.toBool() ? 1 : 0);
            build.text += left + op + name;
        } else if (value.userType() == QMetaType::QVariantList || value.userType() == QMetaType::QStringList) {
            if (op != QLatin1String("=") && op != QLatin1String("<>"))
                return false;
            // Two elements under the base ":a" give "IN (:a_0, :a_1)". An empty list gives "IN
            // ()", which SQLite accepts: it matches no row, and "NOT IN ()" matches every row.
            QStringList names;
            const QVariantList elements = value.toList();
            for (int i = 0; i < elements.size(); ++i) {
                names << bindName(build, base + QLatin1Char('_') + QString::number(i));
                build.values.insert(names.last(), queryFilterFactoryBindable(elements.at(i), function));
            }
            build.text += left + (op == QLatin1String("=") ? QStringLiteral(" IN (") : QStringLiteral(" NOT IN ("))
                          + names.join(QStringLiteral(", ")) + QLatin1Char(')');
        } else if (op == queryFilterFactoryLike()) {
            const QString name = bindName(build, base);
            build.values.insert(name, queryFilterFactoryLikePattern(value.toString()));
            build.text += left + op + name + QStringLiteral(" ESCAPE '\\'");
        } else {
            const QString name = bindName(build, base);
            build.values.insert(name, queryFilterFactoryBindable(value, function));
            build.text += left + op + name;
        }
    }
    build.text += QLatin1Char(')');
    return true;
}

// The placeholder name base, or base with "_2", "_3" ... when base is taken already (by the caller's values,
// the statement or an earlier filter value): ":a" + "bc" and ":ab" + "c" are two names.
QString QueryFilterFactory::bindName(Build& build, const QString& base) const
{
    QString name = base;
    for (int n = 2; build.taken.contains(name); ++n)
        name = base + QLatin1Char('_') + QString::number(n);
    // Recording the name at once keeps the next value of the same group from getting it too.
    build.taken.insert(name);
    return name;
}

QSet<QString> QueryFilterFactory::schemaColumns(const QSqlQuery& query)
{
    // Holds bare column names of all tables together, without views and compared with exact case.
    // Without a driver the set stays empty, and applyFilters then leaves out every filter.
    QSet<QString> columns;
    const QSqlDriver* driver = query.driver();
    if (!driver)
        return columns;
    for (const QString& table : driver->tables(QSql::Tables)) {
        const QSqlRecord record = driver->record(table);
        for (int i = 0; i < record.count(); ++i)
            columns.insert(record.fieldName(i));
    }
    return columns;
}

QString QueryFilterFactory::qualifiedColumn(const QString& statement, const QString& key)
{
    if (key.isEmpty() || !statement.contains(QLatin1String("AS")))
        return key;
    for (const QString& word : statement.split(QLatin1Char(' '), Qt::KeepEmptyParts)) {
        if (!word.contains(key))
            continue;
        const QStringList parts = word.split(QLatin1Char('.'));
        if (parts.size() >= 2 && parts.at(1) == key)
            return parts.first() + QLatin1Char('.') + key;
        // An unqualified occurrence ends the search, so a qualified one further on is not used.
        if (parts.size() == 1 && word == key)
            break;
    }
    return key;
}

QStringList QueryFilterFactory::parseSelectList(const QString& statement)
{
    const int s = statement.indexOf(QLatin1String("select"), 0, Qt::CaseInsensitive);
    const int d = statement.indexOf(QLatin1String("distinct"), 0, Qt::CaseInsensitive);
    const int f = statement.indexOf(QLatin1String("from"), 0, Qt::CaseInsensitive);
    // "SELECT DISTINCT a, r.b AS c FROM t" has "distinct" at 7, so the list starts at 15 and
    // yields "a" and "c"; without it, the list starts right after the six letters of "select".
    const int start = d > 0 ? d + 8 : s + 6;
    QStringList names = statement.left(f).mid(start).split(QLatin1Char(','), Qt::KeepEmptyParts);
    for (QString& name : names) {
        // Trimming comes first because the last entry ends with the space before FROM, and
        // splitting it untrimmed would give an empty alias.
        if (name.contains(QLatin1String(" as ")) || name.contains(QLatin1String(" AS ")))
            name = name.trimmed().split(QLatin1Char(' ')).last();
        name.remove(QLatin1Char(' '));
    }
    return names;
}
