/*
 * Fixes the decimals at 4 and leaves validation to QDoubleValidator.
 */
#include "widgets/TorqueRateValidator.h"

TorqueRateValidator::TorqueRateValidator(double bottom, double top, QObject* parent)
    : QDoubleValidator(bottom, top, 4, parent)
{
}

#include "moc_TorqueRateValidator.cpp"
