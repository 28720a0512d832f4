// FilterConfigFloatIntervalle: the numeric interval configuration widget of a plain numeric column: no
// conversion, bounds written with two decimals, and a fixed unit text: the settings' name of a unit code, or a
// text given by the creator (unit code 13).
// Loop thread only.
#pragma once

#include "filtermenus/FilterFloatConfig.h"

class FilterConfigFloatIntervalle : public FilterFloatConfig {
public:
    // The unit code that stands for a unit given as text.
    static constexpr int kUnitText = 13;

    FilterConfigFloatIntervalle(const Enum_ProfileColumn& eColumn, const int& eUnit, QWidget* parent);
    FilterConfigFloatIntervalle(const Enum_ProfileColumn& eColumn, const QString& unitText, QWidget* parent);

    double toDisplayValue(const double& value) override;
    double toStoredValue(const double& value) override;
    QString formatValue(const double& value) override;
    QString unitText() override;

private:
    const int m_eUnit;
    const QString m_sUnitText;
};
