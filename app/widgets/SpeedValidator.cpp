/*
 * Validates a typed number by passing itself and its rule on decimals to validateLimitedDecimals.
 */
#include "widgets/SpeedValidator.h"

#include "widgets/DecimalInput.h"

SpeedValidator::SpeedValidator(double bottom, double top, int decimals, QObject* parent)
    : QDoubleValidator(bottom, top, decimals, parent)
{
}

int SpeedValidator::maxDecimals(double value)
{
    // 9.5 gives 2, 10 gives 0.
    return value < 10 ? 2 : 0;
}

QValidator::State SpeedValidator::validate(QString& input, int& pos) const
{
    return validateLimitedDecimals(*this, input, pos, &SpeedValidator::maxDecimals);
}

#include "moc_SpeedValidator.cpp"
