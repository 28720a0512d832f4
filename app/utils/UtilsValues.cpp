#include "utils/Utils.h"

#include "utils/AngleUtils.h"
#include "utils/AppLog.h"
#include "utils/SpeedUtils.h"
#include "utils/TorqueUnit.h"

#include <QCoreApplication>

namespace {
const char* const kUtilsValuesUnit = "Utils";
}

QString Utils::getSValueByUnitType(double value, int unitType)
{
    switch (unitType) {
    case UNIT_TYPE_ANGLE:
        return AngleUtils::getSAngleValue(value);
    case UNIT_TYPE_TORQUE:
        return SpeedUtils::formatSpeed(value);
    case UNIT_TYPE_CURRENT:
        return getSCurrentValue(value);
    case UNIT_TYPE_SPEED:
        return getSSpeedValue(value);
    case UNIT_TYPE_TORQUE_RATE:
        return QString::number(value, 'f', 3);
    case UNIT_TYPE_FOUR_DECIMALS:
        return QString::number(value, 'f', 4);
    case UNIT_TYPE_PULSE:
        return QString::number(value, 'f', 0);
    default:
        return TorqueUnit::formatDoubleAdaptive(value, 3);
    }
}

QString Utils::getSValueByUnitTypeAngleFirst(double value, int unitType)
{
    if (unitType == UNIT_TYPE_ANGLE)
        return AngleUtils::getSAngle(value);
    return getSValueByUnitType(value, unitType);
}

QString Utils::getSCurrentValue(double value)
{
    const QString threeDecimals = QString::number(value, 'f', 3);
    return threeDecimals.toDouble() < 100.0 ? threeDecimals : QString::number(value, 'f', 2);
}

QString Utils::getSSpeedValue(double value)
{
    return QString::number(value, 'f', 3).toDouble() < 100.0 ? QString::number(value, 'f', 1)
                                                             : QString::number(value, 'f', 0);
}

QString Utils::getSValueStatusColorName(int status)
{
    switch (status) {
    case 1:
        return QStringLiteral("yellow");
    case 2:
        return QStringLiteral("lime");
    case 3:
        return QStringLiteral("red");
    case 4:
        return QStringLiteral("black");
    default:
        return QStringLiteral("grey");
    }
}

QColor Utils::getValueStatusColor(int status)
{
    switch (status) {
    case 1:
        return QColor(Qt::yellow);
    case 2:
        return QColor(Qt::green);
    case 3:
        return QColor(Qt::red);
    case 4:
        return QColor(0, 0, 0);
    default:
        return QColor(Qt::gray);
    }
}

QString Utils::getValueStatusStyleSheet(int status)
{
    return (status == 4 ? QStringLiteral("color:white") : QStringLiteral("color:black"))
           + QStringLiteral("; background-color:") + getSValueStatusColorName(status);
}

QString Utils::getSResultStatusColorName(int status)
{
    switch (status) {
    case 1:
        return QStringLiteral("lime");
    case -1:
        return QStringLiteral("red");
    case 0:
        return QStringLiteral("lightblue");
    default:
        return QStringLiteral("error");
    }
}

QColor Utils::getResultStatusColor(int status)
{
    switch (status) {
    case 1:
        return QColor(Qt::green);
    case -1:
        return QColor(Qt::red);
    default:
        return QColor(Qt::gray);
    }
}

QString Utils::getSResultStatus(int status)
{
    switch (status) {
    case 1:
        return QCoreApplication::translate("Utils", "DCT_MOT_OK");
    case -1:
        return QCoreApplication::translate("Utils", "DCT_MOT_NOK");
    case 0:
        return QCoreApplication::translate("Utils", "DCT_MOT_NOT_STARTED");
    default:
        return QCoreApplication::translate("Utils", "DCT_MOT_UNKNOWN");
    }
}

QString Utils::getDeltaStringValue(Enum_SecondSensorMode mode, Enum_SensorId sensor, double firstValue,
                                   double secondValue, double deviation)
{
    if (mode != SECOND_SENSOR_COMPARED)
        return QString();
    const double reference = sensor == SENSOR_ADDITIONAL ? secondValue : firstValue;
    if (reference == 0.0) {
        APP_CRITICAL(kUtilsValuesUnit, QStringLiteral(" error : division by 0 !"));
        return QStringLiteral(" (N/A %)");
    }
    const double percent = deviation / reference * 100.0;
    return QStringLiteral(" (") + (percent > 0.0 ? QStringLiteral("+") : QString()) + QString::number(percent, 'g', 3)
           + QStringLiteral(" %)");
}

QString Utils::getSPulseValue(int count)
{
    return QStringLiteral("%1 %2").arg(count).arg(QCoreApplication::translate("Utils", "DCT_MOT_PULSE_UNIT_SZ_1"));
}
