#include "filtermenus/FilterFloatIntervalle.h"

#include "settings/Settings.h"

FilterFloatIntervalle::FilterFloatIntervalle(const Enum_ProfileColumn& eColumn, const int& eUnit, QWidget* parent)
    : FilterFloat(eColumn, parent), m_eUnit(eUnit)
{
    updateUnitLabel();
}

FilterFloatIntervalle::FilterFloatIntervalle(const Enum_ProfileColumn& eColumn, const QString& unitText,
                                             QWidget* parent)
    : FilterFloat(eColumn, parent), m_eUnit(kUnitText), m_sUnitText(unitText)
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
    return QString::number(value, 'f', 2);
}

QString FilterFloatIntervalle::unitText()
{
    if (m_eUnit == kUnitText)
        return m_sUnitText;
    return Settings::getInstance()->getUnitName(static_cast<eUnit>(m_eUnit));
}
