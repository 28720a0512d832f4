#include "widgets/CurrentValidator.h"

#include "widgets/DecimalInput.h"

CurrentValidator::CurrentValidator(double bottom, double top, int decimals, QObject* parent)
    : QDoubleValidator(bottom, top, decimals, parent)
{
}

int CurrentValidator::maxDecimals(double value)
{
    return value < 100 ? 1 : 0;
}

QValidator::State CurrentValidator::validate(QString& input, int& pos) const
{
    return validateLimitedDecimals(*this, input, pos, &CurrentValidator::maxDecimals);
}

#include "moc_CurrentValidator.cpp"
