/*
 * Plugs torque conversion, number format and unit name into the float interval menu, all but the
 * format following the unit chosen in Settings.
 */
#include "filtermenus/FilterTorqueIntervalle.h"

#include "settings/Settings.h"
#include "utils/TorqueUnit.h"

FilterTorqueIntervalle::FilterTorqueIntervalle(const Enum_ProfileColumn& eColumn, QWidget* parent)
    : FilterFloat(eColumn, parent)
{
    // Called here because a virtual call made in the base constructor would not yet reach this
    // class's overrides.
    updateUnitLabel();
}

double FilterTorqueIntervalle::toDisplayValue(const double& value)
{
    return Settings::getInstance()->convertValueByType(value, UNIT_TYPE_TORQUE);
}

double FilterTorqueIntervalle::toStoredValue(const double& value)
{
    return TorqueUnit::toNm(value, Settings::getInstance()->getTorqueUnit());
}

QString FilterTorqueIntervalle::formatValue(const double& value)
{
    return TorqueUnit::formatDoubleAdaptive(value, 3);
}

QString FilterTorqueIntervalle::unitText()
{
    return Settings::getInstance()->getUnitNameByType(UNIT_TYPE_TORQUE);
}

#include "moc_FilterTorqueIntervalle.cpp"
