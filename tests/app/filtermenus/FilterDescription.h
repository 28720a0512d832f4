// A Filter written out as one comparable text: its values (with their types), operators, functions,
// connectors, apply type and the name of its match function, so that a table row can state a whole
// condition and a failure shows it.
#pragma once

#include "filters/Filter.h"

#include <QStringList>

#include <string>

namespace filterdescription {

inline QString matchName(FilterCondition match)
{
    struct Named {
        FilterCondition function;
        const char* name;
    };
    static const Named names[] = {{filterIntEquals, "IntEquals"},       {filterIntEqualsAny, "IntEqualsAny"},
                                  {filterIntAtLeast, "IntAtLeast"},     {filterIntInRange, "IntInRange"},
                                  {filterContainsText, "ContainsText"}, {filterCodeInList, "CodeInList"}};
    if (!match)
        return QStringLiteral("none");
    for (const Named& named : names) {
        if (named.function == match)
            return QLatin1String(named.name);
    }
    return QStringLiteral("other");
}

inline std::string describe(const Filter& filter)
{
    QStringList values;
    for (auto it = filter.values.cbegin(); it != filter.values.cend(); ++it)
        values << it.key() + QLatin1Char('=') + it.value().toString() + QLatin1Char(':')
                      + QLatin1String(it.value().typeName());
    QStringList operators;
    for (auto it = filter.operators.cbegin(); it != filter.operators.cend(); ++it)
        operators << it.key() + QLatin1Char('\'') + it.value() + QLatin1Char('\'');
    QStringList functions;
    for (auto it = filter.functions.cbegin(); it != filter.functions.cend(); ++it)
        functions << it.key() + QLatin1Char('=') + it.value();
    return QStringLiteral("values{%1} ops{%2} fn{%3} conn[%4] apply=%5 match=%6")
        .arg(values.join(QLatin1Char(',')), operators.join(QLatin1Char(',')), functions.join(QLatin1Char(',')),
             QStringList(filter.connectors).join(QLatin1Char(',')), QString::number(int(filter.applyType)),
             matchName(filter.match))
        .toStdString();
}

// Whether a cell value passes the condition, as the result rows test it.
inline bool passes(const Filter& filter, const QVariant& cell)
{
    FilterParameters parameters = filter.values;
    return filter.match && filter.match(cell, parameters);
}

} // namespace filterdescription
