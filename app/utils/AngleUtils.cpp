/*
 * Formats angles and picks angle limits by code.
 */
#include "utils/AngleUtils.h"

QString AngleUtils::getSAngleValue(double angle)
{
    const QString oneDecimal = QString::number(angle, 'f', 1);
    // Tests the rounded text, not the angle: 999.96 is below 1000 but rounds to "1000.0", so it
    // loses its decimal.
    if (oneDecimal.toDouble() < 1000.0)
        return oneDecimal;
    return QString::number(angle, 'f', 0);
}

QString AngleUtils::getSAngleUnit()
{
    return tr("DCT_MOT_DEG");
}

int AngleUtils::getAngleLimit(int code)
{
    return code == 8 ? 9999 : 99999;
}

int AngleUtils::getShortAngleLimit(int code)
{
    return code == 8 ? 90 : 150;
}

#include "moc_AngleUtils.cpp"
