/*
 * Converts tool speeds between rpm and percent of a maximum and formats them. The functions that
 * take a unit do the arithmetic; the current-unit ones fetch the unit from SettingsReader and
 * delegate to them. The text functions convert first, then replace the result -1 by the "not
 * available" text or pass it to formatSpeed.
 */
#include "utils/SpeedUtils.h"

#include "toolparams/ToolParameters.h"
#include "utils/AppLog.h"
#include "utils/SettingsReader.h"

namespace {
const char* const kSpeedUtilsUnit = "SpeedUtils";

// The speed unit the user selected: the settings' unit code of the speed type, counted from rpm (11).
int speedUtilsCurrentUnit()
{
    // Code 12 gives 12 - 11 = 1, SPEED_IN_PERCENT. A code other than 11 or 12 ends in the logged
    // default branches.
    return static_cast<int>(SettingsReader::unitByType(UNIT_TYPE_SPEED)) - static_cast<int>(UNIT_RPM);
}
} // namespace

double SpeedUtils::getSpeedValue(double valueRpm, double maximumRpm, int iUnit)
{
    switch (iUnit) {
    case SPEED_IN_RPM:
        return valueRpm;
    case SPEED_IN_PERCENT:
        // 450 rpm of 900 gives 50; the test keeps a zero maximum out of the division.
        return maximumRpm != 0.0 ? valueRpm * 100.0 / maximumRpm : -1.0;
    default:
        APP_CRITICAL(kSpeedUtilsUnit, QStringLiteral(": default : iUnit : %1").arg(iUnit));
        return valueRpm;
    }
}

double SpeedUtils::getRpmSpeedValue(double value, double maximumRpm, int iUnit)
{
    switch (iUnit) {
    case SPEED_IN_RPM:
        return value;
    case SPEED_IN_PERCENT:
        // The inverse: 50 percent of 900 gives 450 rpm.
        return maximumRpm > 0.0 ? value * maximumRpm / 100.0 : -1.0;
    default:
        APP_CRITICAL(kSpeedUtilsUnit, QStringLiteral(": default : iUnit : %1").arg(iUnit));
        return value;
    }
}

QString SpeedUtils::getSpeedUnit(int iUnit)
{
    switch (iUnit) {
    case SPEED_IN_RPM:
        return tr("DCT_MOT_RPM");
    case SPEED_IN_PERCENT:
        return QStringLiteral("%");
    default:
        APP_CRITICAL(kSpeedUtilsUnit, QStringLiteral(": error : iUnit = %1").arg(iUnit));
        return QString();
    }
}

double SpeedUtils::getSpeedValueInCurrentUnit(double valueRpm, double maximumRpm)
{
    return getSpeedValue(valueRpm, maximumRpm, speedUtilsCurrentUnit());
}

double SpeedUtils::getRpmSpeedValueFromCurrentUnit(double value, double maximumRpm)
{
    return getRpmSpeedValue(value, maximumRpm, speedUtilsCurrentUnit());
}

QString SpeedUtils::getCurrentSpeedUnit()
{
    return getSpeedUnit(speedUtilsCurrentUnit());
}

double SpeedUtils::getToolMaximumSpeedInCurrentUnit(const ToolParameters* tool)
{
    const double maximum = tool ? tool->getToolMaximumSpeed() : 9999.0;
    // The maximum is both value and reference, hence 100 in percent.
    return getSpeedValueInCurrentUnit(maximum, maximum);
}

QString SpeedUtils::formatSpeed(double speed)
{
    QString text;
    if (speed < 0.0) {
        text = QStringLiteral("-");
        speed = -speed;
    }
    // The rounded text decides the form, not the speed itself: 9.994 becomes "9.99" and keeps its
    // decimals, while 9.996 becomes "10.00" and is written again without them.
    const QString twoDecimals = QString::number(speed, 'f', 2);
    text += twoDecimals.toDouble() < 10.0 ? twoDecimals : QString::number(speed, 'f', 0);
    return text;
}

QString SpeedUtils::getSSpeed(double valueRpm, int maximumRpm, int iUnit)
{
    const double speed = getSpeedValue(valueRpm, maximumRpm, iUnit);
    // The exact comparison works because the conversion returns the literal -1.0.
    return speed == -1.0 ? tr("DCT_MOT_N_SLASH_A") : formatSpeed(speed);
}

QString SpeedUtils::getSSpeedInCurrentUnit(double valueRpm, int maximumRpm)
{
    const double speed = getSpeedValueInCurrentUnit(valueRpm, maximumRpm);
    return speed == -1.0 ? tr("DCT_MOT_N_SLASH_A") : formatSpeed(speed);
}

QString SpeedUtils::getSSpeedWithUnit(double valueRpm, int maximumRpm)
{
    return getSSpeedInCurrentUnit(valueRpm, maximumRpm) + QLatin1Char(' ') + getCurrentSpeedUnit();
}

#include "moc_SpeedUtils.cpp"
