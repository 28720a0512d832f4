// FilterSubMenuWithApply: a column filter menu whose choice is edited first and then applied (Apply button)
// or discarded (Reset button). appliedValue keeps the value as last applied, from which the menu restores
// its editors and its button text.
// Loop thread only.
#pragma once

#include "filtermenus/FilterColumnMenu.h"

#include <QVariant>

class FilterSubMenuWithApply : public FilterColumnMenu {
    Q_OBJECT

public:
    FilterSubMenuWithApply(const Enum_ProfileColumn& eColumn, QWidget* parent);

    QVariant lastAppliedValue() const { return appliedValue; }

public slots:
    virtual void onApply() = 0;
    virtual void onReset() = 0;

protected:
    QVariant appliedValue;
};
