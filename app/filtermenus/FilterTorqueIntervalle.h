// FilterTorqueIntervalle: the numeric interval filter menu of a torque column: the bounds are kept in N.m (the
// unit the cells hold) and shown in the user's torque unit, written with the adaptive precision of torques.
// Loop thread only.
#pragma once

#include "filtermenus/FilterFloat.h"

class FilterTorqueIntervalle : public FilterFloat {
    Q_OBJECT

public:
    FilterTorqueIntervalle(const Enum_ProfileColumn& eColumn, QWidget* parent);

    double toDisplayValue(const double& value) override;
    double toStoredValue(const double& value) override;
    QString formatValue(const double& value) override;
    QString unitText() override;
};
