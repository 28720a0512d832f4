// FilterConfigTorqueIntervalle: the numeric interval configuration widget of the torque offset column: the
// bounds are kept in N.m (the unit the cells hold) and shown in the user's torque unit.
// Loop thread only.
#pragma once

#include "filtermenus/FilterFloatConfig.h"

class FilterConfigTorqueIntervalle : public FilterFloatConfig {
public:
    FilterConfigTorqueIntervalle(const Enum_ProfileColumn& eColumn, QWidget* parent);

    double toDisplayValue(const double& value) override;
    double toStoredValue(const double& value) override;
    QString formatValue(const double& value) override;
    QString unitText() override;
};
