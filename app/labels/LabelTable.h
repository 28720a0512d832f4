// The code-to-key tables of the label dictionaries and their lookups. A row holds a code, its dictionary key and,
// for a member of a numbered series, the number that goes into the key's text. Rows are in increasing code order.
#pragma once

#include <QCoreApplication>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <climits>
#include <iterator>

namespace labels {

// The number of a row that is no member of a series (no series number is that low; a fallback may carry it).
constexpr int kNoNumber = INT_MIN;

struct LabelRow {
    int code;
    const char* key;
    int number;
};

// The translation of key in context from the installed translators, or the key itself.
inline QString translateKey(const char* context, const char* key)
{
    return QCoreApplication::translate(context, key);
}

// The same, with number, in decimal, in the lowest-numbered place marker of the text when there is one (a text
// without a marker shows as it is).
inline QString translateNumbered(const char* context, const char* key, int number)
{
    const QString text = translateKey(context, key);
    static const QRegularExpression marker(QStringLiteral("%L?[0-9]"));
    if (!text.contains(marker))
        return text;
    return text.arg(number);
}

// The text of the row of code, or of fallbackKey with the code itself as the number.
template <std::size_t N>
QString translateCode(const char* context, const LabelRow (&rows)[N], int code, const char* fallbackKey)
{
    const LabelRow* row = std::lower_bound(std::begin(rows), std::end(rows), code,
                                           [](const LabelRow& r, int c) { return r.code < c; });
    if (row == std::end(rows) || row->code != code)
        return translateNumbered(context, fallbackKey, code);
    if (row->number == kNoNumber)
        return translateKey(context, row->key);
    return translateNumbered(context, row->key, row->number);
}

// The translation of the first title of titles equal to title, or title itself.
template <std::size_t N>
QString translateGroup(const char* context, const char* const (&titles)[N], const QString& title)
{
    for (const char* candidate : titles)
        if (title == QLatin1String(candidate))
            return QCoreApplication::translate(context, candidate);
    return title;
}

} // namespace labels
