#include "widgets/AngleValidator.h"

#include "widgets/DecimalInput.h"

AngleValidator::AngleValidator(double bottom, double top, int decimals, QObject* parent)
    : QDoubleValidator(bottom, top, decimals, parent)
{
}

int AngleValidator::maxDecimals(double value)
{
    return value < 1000 ? 1 : 0;
}

QValidator::State AngleValidator::validate(QString& input, int& pos) const
{
    return validateLimitedDecimals(*this, input, pos, &AngleValidator::maxDecimals);
}

#include "moc_AngleValidator.cpp"
