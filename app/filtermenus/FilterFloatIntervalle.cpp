/*
 * Supplies the identity conversion, number format and fixed unit text that FilterFloat asks its
 * subclasses for.
 */
#include "filtermenus/FilterFloatIntervalle.h"

FilterFloatIntervalle::FilterFloatIntervalle(const Enum_ProfileColumn& eColumn, const int& eUnit, QWidget* parent)
    : FilterFloat(eColumn, parent), m_unit(eUnit)
{
    // Called here and not in the base constructor: unitText is pure virtual there, and it reads
    // m_unit, which is initialised only after the base.
    updateUnitLabel();
}

FilterFloatIntervalle::FilterFloatIntervalle(const Enum_ProfileColumn& eColumn, const QString& unitText,
                                             QWidget* parent)
    : FilterFloat(eColumn, parent), m_unit(FilterPlainUnit::kUnitText, unitText)
{
    updateUnitLabel();
}

double FilterFloatIntervalle::toDisplayValue(const double& value)
{
    return value;
}

double FilterFloatIntervalle::toStoredValue(const double& value)
{
    return value;
}

QString FilterFloatIntervalle::formatValue(const double& value)
{
    return FilterPlainUnit::format(value);
}

QString FilterFloatIntervalle::unitText()
{
    return m_unit.text();
}
