/*
 * Validates a typed number by passing itself and its rule on decimals to validateLimitedDecimals.
 */
#include "widgets/TimeValidator.h"

#include "widgets/DecimalInput.h"

TimeValidator::TimeValidator(double bottom, double top, int decimals, QObject* parent)
    : QDoubleValidator(bottom, top, decimals, parent)
{
}

int TimeValidator::maxDecimals(double value)
{
    // 99.5 gives 3, 100 gives 2.
    return value < 100 ? 3 : 2;
}

QValidator::State TimeValidator::validate(QString& input, int& pos) const
{
    return validateLimitedDecimals(*this, input, pos, &TimeValidator::maxDecimals);
}

#include "moc_TimeValidator.cpp"
