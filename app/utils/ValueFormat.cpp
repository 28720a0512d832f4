#include "utils/ValueFormat.h"

#include "utils/TorqueUnit.h"

#include <cmath>

namespace {

// value with `fine` decimals when, rounded to `judged` decimals, it stays below bound; otherwise with `coarse`.
QString numberBelow(double value, int judged, double bound, int fine, int coarse)
{
    const bool below = QString::number(value, 'f', judged).toDouble() < bound;
    return QString::number(value, 'f', below ? fine : coarse);
}

} // namespace

QString ValueFormat::formatTimeValue(double value)
{
    return numberBelow(value, 3, 100.0, 3, 2);
}

QString ValueFormat::formatAngleValue(double value)
{
    return numberBelow(value, 1, 1000.0, 1, 0);
}

QString ValueFormat::formatTorqueValue(double value)
{
    return TorqueUnit::formatDoubleAdaptive(value, 3);
}

QString ValueFormat::formatCurrentValue(double value)
{
    return numberBelow(value, 3, 100.0, 1, 0);
}

QString ValueFormat::formatSpeedValue(double value)
{
    const QString magnitude = numberBelow(std::fabs(value), 2, 10.0, 2, 0);
    return value < 0.0 ? QStringLiteral("-") + magnitude : magnitude;
}
