/*
 * Converts the interval bounds between N.m and the torque unit chosen in Settings; both directions
 * read that setting at each call, so a bound must be converted back under the unit it was shown
 * in.
 */
#include "filtermenus/FilterConfigTorqueIntervalle.h"

#include "settings/Settings.h"
#include "utils/TorqueUnit.h"

FilterConfigTorqueIntervalle::FilterConfigTorqueIntervalle(const Enum_ProfileColumn& eColumn, QWidget* parent)
    : FilterFloatConfig(eColumn, parent)
{
    // Done here because a virtual call made during the base constructor would not reach this
    // class's unitText().
    updateUnitLabel();
}

double FilterConfigTorqueIntervalle::toDisplayValue(const double& value)
{
    return Settings::getInstance()->convertValueByType(value, UNIT_TYPE_TORQUE);
}

double FilterConfigTorqueIntervalle::toStoredValue(const double& value)
{
    return TorqueUnit::toNm(value, Settings::getInstance()->getTorqueUnit());
}

QString FilterConfigTorqueIntervalle::formatValue(const double& value)
{
    return TorqueUnit::formatDoubleAdaptive(value, 3);
}

QString FilterConfigTorqueIntervalle::unitText()
{
    return Settings::getInstance()->getUnitNameByType(UNIT_TYPE_TORQUE);
}
