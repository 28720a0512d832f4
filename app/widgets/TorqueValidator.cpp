/*
 * Validates a typed number by passing itself and its rule on decimals to validateLimitedDecimals.
 */
#include "widgets/TorqueValidator.h"

#include "widgets/DecimalInput.h"

TorqueValidator::TorqueValidator(double bottom, double top, int decimals, QObject* parent)
    : QDoubleValidator(bottom, top, decimals, parent)
{
}

int TorqueValidator::maxDecimals(double value)
{
    // Each limit belongs to the next step: 9.5 gives 3, 10 gives 2, 100 gives 1, 1000 gives 0.
    if (value < 10)
        return 3;
    if (value < 100)
        return 2;
    if (value < 1000)
        return 1;
    return 0;
}

QValidator::State TorqueValidator::validate(QString& input, int& pos) const
{
    return validateLimitedDecimals(*this, input, pos, &TorqueValidator::maxDecimals);
}

#include "moc_TorqueValidator.cpp"
