/*
 * Converts torques between newton metres and the display units and turns them into text. Values
 * come in as Nm, pass through fromNm to the library converter, and are then formatted, mostly by
 * formatDoubleAdaptive. Calls without a unit argument read the current one from the settings each
 * time, so a changed setting takes effect at the next call. No state is kept between calls. The
 * tool limits at the end are also given in the current unit.
 */
#include "utils/TorqueUnit.h"

#include "toolparams/ToolParameters.h"
#include "utilities/Kelvo3Converter.h"
#include "utils/AppLog.h"
#include "utils/SettingsReader.h"

#include <QCoreApplication>

#include <cmath>

namespace {
const char* const kTorqueUnitUnit = "TorqueUnit";

// The maximum torque of a tool that is not known.
constexpr double kTorqueUnitNoToolMaximumNm = 999999.0;

// Indexed directly by the Enum_TorqueUnit value, so the order here must follow that enum.
const char* const kTorqueUnitNameKeys[] = {"DCT_MOT_N_DOT_M",  "DCT_MOT_FT_DOT_LB", "DCT_MOT_IN_DOT_LB",
                                           "DCT_MOT_KG_DOT_M", "DCT_MOT_KG_DOT_CM", "DCT_MOT_OZ_DOT_IN",
                                           "DCT_MOT_DN_DOT_M", "DCT_MOT_N_DOT_CM"};
} // namespace

const Enum_TorqueUnit TorqueUnit::kUnits[] = {TORQUE_UNIT_N_M,  TORQUE_UNIT_FT_LB, TORQUE_UNIT_IN_LB,
                                              TORQUE_UNIT_KG_M, TORQUE_UNIT_KG_CM, TORQUE_UNIT_OZ_IN,
                                              TORQUE_UNIT_DN_M, TORQUE_UNIT_N_CM,  TORQUE_UNIT_NONE};

QString TorqueUnit::getUnitName(Enum_TorqueUnit unit)
{
    // Keeps TORQUE_UNIT_NONE and out-of-range values from indexing past the key table.
    if (unit < TORQUE_UNIT_N_M || unit >= TORQUE_UNIT_NONE)
        return QCoreApplication::translate("QObject", "DCT_MOT_UNKNOWN");
    return QCoreApplication::translate("QObject", kTorqueUnitNameKeys[unit]);
}

Enum_TorqueUnit TorqueUnit::toTorqueUnit(eUnit unit)
{
    // Mapped case by case, so the two enums need not share numbering; an eUnit that is no torque
    // unit ends as TORQUE_UNIT_NONE.
    switch (unit) {
    case UNIT_N_M:
        return TORQUE_UNIT_N_M;
    case UNIT_KG_M:
        return TORQUE_UNIT_KG_M;
    case UNIT_KG_CM:
        return TORQUE_UNIT_KG_CM;
    case UNIT_FT_LB:
        return TORQUE_UNIT_FT_LB;
    case UNIT_IN_LB:
        return TORQUE_UNIT_IN_LB;
    case UNIT_OZ_IN:
        return TORQUE_UNIT_OZ_IN;
    case UNIT_DN_M:
        return TORQUE_UNIT_DN_M;
    case UNIT_N_CM:
        return TORQUE_UNIT_N_CM;
    default:
        return TORQUE_UNIT_NONE;
    }
}

double TorqueUnit::convertTorque(double valueNm, eUnit unit)
{
    const Enum_TorqueUnit torqueUnit = toTorqueUnit(unit);
    // An unknown unit yields 0.0, which a caller cannot tell from a real zero torque except by the
    // log.
    if (torqueUnit == TORQUE_UNIT_NONE) {
        APP_DEBUG(kTorqueUnitUnit, QStringLiteral(" Error during conversion, Torque Unit unknown"));
        return 0.0;
    }
    return fromNm(valueNm, torqueUnit);
}

Enum_TorqueUnit TorqueUnit::getCurrentTorqueUnit()
{
    const Enum_TorqueUnit unit = toTorqueUnit(SettingsReader::unitByType(UNIT_TYPE_TORQUE));
    // Falls back to Nm, so callers always get a unit that has a name and a conversion.
    return unit == TORQUE_UNIT_NONE ? TORQUE_UNIT_N_M : unit;
}

QString TorqueUnit::getCurrentUnitName()
{
    return getUnitName(getCurrentTorqueUnit());
}

double TorqueUnit::fromNm(double valueNm, Enum_TorqueUnit unit)
{
    // The cast carries the number over unchanged, so Enum_TorqueUnit must keep the same values as
    // the library's TORK_UNIT.
    return Kelvo3Converter().ConvertTorkValue(static_cast<TORK_UNIT>(unit), valueNm);
}

double TorqueUnit::fromNm(double valueNm)
{
    return fromNm(valueNm, getCurrentTorqueUnit());
}

double TorqueUnit::toNm(double value, Enum_TorqueUnit unit)
{
    return Kelvo3Converter().ConvertTorkValue2Nm(static_cast<TORK_UNIT>(unit), value);
}

double TorqueUnit::toNm(double value)
{
    return toNm(value, getCurrentTorqueUnit());
}

double TorqueUnit::fromNmBySettingsUnit(double valueNm, int settingsUnit)
{
    return fromNm(valueNm, toTorqueUnit(static_cast<eUnit>(settingsUnit)));
}

QString TorqueUnit::formatDoubleAdaptive(double value, int precision)
{
    // The form is chosen by magnitude, so negative values get the same decimals; below 0.001 the
    // sign is dropped too.
    const double magnitude = std::fabs(value);
    if (magnitude < 0.001)
        return QStringLiteral("0.000");
    // The finest form whose rounded magnitude stays below its bound.
    const struct {
        int decimals;
        double bound;
    } forms[] = {{precision, 10.0}, {2, 100.0}, {1, 1000.0}};
    // The test uses the rounded number, not the raw one. With precision 3, 9.9996 would round to
    // 10.000, which is not below 10, so it is shown as "10.00".
    for (const auto& form : forms)
        if (QString::number(magnitude, 'f', form.decimals).toDouble() < form.bound)
            return QString::number(value, 'f', form.decimals);
    return QString::number(value, 'f', 0);
}

QPair<double, double> TorqueUnit::roundPairAsShown(const QPair<double, double>& range, int precision)
{
    // Going through the text makes the numbers equal what the user sees: with precision 3, 123.46
    // becomes 123.5.
    return qMakePair(formatDoubleAdaptive(range.first, precision).toDouble(),
                     formatDoubleAdaptive(range.second, precision).toDouble());
}

QString TorqueUnit::getSValue(double valueNm, Enum_TorqueUnit unit, int precision)
{
    return formatDoubleAdaptive(fromNm(valueNm, unit), precision);
}

QString TorqueUnit::getSValueWithUnit(double valueNm, Enum_TorqueUnit unit)
{
    return getSValue(valueNm, unit, 3) + QLatin1Char(' ') + getUnitName(unit);
}

QString TorqueUnit::getSValueFixed4(double valueNm, Enum_TorqueUnit unit)
{
    // Bypasses the adaptive form, so 0.0004 stays "0.0004" instead of "0.000".
    return QString::number(fromNm(valueNm, unit), 'f', 4);
}

QString TorqueUnit::getSValueGeneral(double valueNm, Enum_TorqueUnit unit)
{
    // Six significant digits; large values switch to exponent form, 1234567 giving "1.23457e+06".
    return QString::number(fromNm(valueNm, unit), 'g', 6);
}

QString TorqueUnit::getSValueInCurrentUnit(double valueNm)
{
    return formatDoubleAdaptive(fromNm(valueNm), 3);
}

double TorqueUnit::getToolMaxTorque(const ToolParameters* tool)
{
    return fromNm(tool ? tool->getToolMaximumTorque() : kTorqueUnitNoToolMaximumNm);
}

double TorqueUnit::getToolContinuousTorque(const ToolParameters* tool)
{
    return fromNm(tool ? tool->getItsToolCharacteristics().getRToolContinuousTorque() : kTorqueUnitNoToolMaximumNm);
}

double TorqueUnit::getToolMaxTorqueLimit(const ToolParameters* tool, int kind)
{
    if (!tool)
        return fromNm(kTorqueUnitNoToolMaximumNm);
    const double maximum = fromNm(tool->getToolMaximumTorque());
    const bool raised = kind == 0 || kind == 2 || kind == 3 || kind == 7;
    // Only tool family 3 combined with one of the four kinds gets ten percent more: a maximum of
    // 100 gives about 110 for kind 2, but stays 100 for kind 1.
    return raised && tool->getItsToolCharacteristics().getTToolFamily() == 3 ? maximum * 1.1 : maximum;
}
