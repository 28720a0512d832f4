#include "filtermenus/FilterConfigFloatIntervalle.h"

FilterConfigFloatIntervalle::FilterConfigFloatIntervalle(const Enum_ProfileColumn& eColumn, const int& eUnit,
                                                         QWidget* parent)
    : FilterFloatConfig(eColumn, parent), m_unit(eUnit)
{
    updateUnitLabel();
}

FilterConfigFloatIntervalle::FilterConfigFloatIntervalle(const Enum_ProfileColumn& eColumn, const QString& unitText,
                                                         QWidget* parent)
    : FilterFloatConfig(eColumn, parent), m_unit(FilterPlainUnit::kUnitText, unitText)
{
    updateUnitLabel();
}

double FilterConfigFloatIntervalle::toDisplayValue(const double& value)
{
    return value;
}

double FilterConfigFloatIntervalle::toStoredValue(const double& value)
{
    return value;
}

QString FilterConfigFloatIntervalle::formatValue(const double& value)
{
    return FilterPlainUnit::format(value);
}

QString FilterConfigFloatIntervalle::unitText()
{
    return m_unit.text();
}
