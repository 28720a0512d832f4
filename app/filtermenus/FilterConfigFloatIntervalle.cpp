#include "filtermenus/FilterConfigFloatIntervalle.h"

#include "settings/Settings.h"

FilterConfigFloatIntervalle::FilterConfigFloatIntervalle(const Enum_ProfileColumn& eColumn, const int& eUnit,
                                                         QWidget* parent)
    : FilterFloatConfig(eColumn, parent), m_eUnit(eUnit)
{
    updateUnitLabel();
}

FilterConfigFloatIntervalle::FilterConfigFloatIntervalle(const Enum_ProfileColumn& eColumn, const QString& unitText,
                                                         QWidget* parent)
    : FilterFloatConfig(eColumn, parent), m_eUnit(kUnitText), m_sUnitText(unitText)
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
    return QString::number(value, 'f', 2);
}

QString FilterConfigFloatIntervalle::unitText()
{
    if (m_eUnit == kUnitText)
        return m_sUnitText;
    return Settings::getInstance()->getUnitName(static_cast<eUnit>(m_eUnit));
}
