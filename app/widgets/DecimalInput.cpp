/*
 * Judges a typed decimal by Qt first, then by its number of decimals: 1,25 becomes 1.25 and can
 * pass only if maxDecimals(1.25) is at least 2.
 */
#include "widgets/DecimalInput.h"

QValidator::State validateLimitedDecimals(const QDoubleValidator& validator, QString& input, int& pos,
                                          int (*maxDecimals)(double))
{
    if (input.contains(QLatin1Char(',')))
        input.replace(QLatin1Char(','), QLatin1Char('.'));
    const int point = input.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : input.size() - point - 1;
    // Qualified to bypass virtual dispatch, which would re-enter an override that calls this
    // function.
    const QValidator::State state = validator.QDoubleValidator::validate(input, pos);
    if (state == QValidator::Intermediate)
        return state;
    if (state != QValidator::Acceptable)
        return QValidator::Invalid;
    return decimals <= maxDecimals(input.toDouble()) ? QValidator::Acceptable : QValidator::Invalid;
}
