// FilterFloatIntervalle: the numeric interval filter menu of a plain numeric column: no conversion, bounds
// written with two decimals, and a fixed unit text (FilterPlainUnit).
// Loop thread only.
#pragma once

#include "filtermenus/FilterFloat.h"
#include "filtermenus/FilterPlainUnit.h"

class FilterFloatIntervalle : public FilterFloat {
public:
    FilterFloatIntervalle(const Enum_ProfileColumn& eColumn, const int& eUnit, QWidget* parent);
    FilterFloatIntervalle(const Enum_ProfileColumn& eColumn, const QString& unitText, QWidget* parent);

    double toDisplayValue(const double& value) override;
    double toStoredValue(const double& value) override;
    QString formatValue(const double& value) override;
    QString unitText() override;

private:
    const FilterPlainUnit m_unit;
};
