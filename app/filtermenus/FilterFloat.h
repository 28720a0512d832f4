// FilterFloat: the filter menu of a numeric result column that keeps the rows whose value lies between a
// minimum and a maximum, both included, applied on steps or on tools. The bounds are kept in the unit the
// cells hold (the stored unit: N.m for torques) and only shown in a display unit; the subclasses define the
// conversion each way, the text of a bound and the unit text. The condition it emits and the configuration it
// saves both carry the stored bounds, so a change of the user's units never mixes units: the spin boxes and
// the button text follow the new unit, the condition in force stays as it is.
// Loop thread only.
#pragma once

#include "filtermenus/FilterSubMenuWithApply.h"

#include <QString>

class FilterFloatForm;
class QEvent;

class FilterFloat : public FilterSubMenuWithApply {
    Q_OBJECT

public:
    ~FilterFloat() override;

    void resetFilter(bool bNotify) override;
    void showCurrentFilter() override;
    void onInit(const struct_FilterConfiguration& config, bool bEmit) override;
    struct_FilterConfiguration save(bool& bActive) override;

    // The applied interval as a condition (text, and applyFilter when bEmit), or none; onInit's last step.
    void applyFilters(bool bEmit);

    // A bound in the stored unit shown in the display unit, and back.
    virtual double toDisplayValue(const double& value) = 0;
    virtual double toStoredValue(const double& value) = 0;
    // The text of a bound in the display unit.
    virtual QString formatValue(const double& value) = 0;
    // The unit text beside both spin boxes.
    virtual QString unitText() = 0;

    // "<min> <=" on one line, " <= <max>" on the next, both texts in the display unit.
    QString intervalText(double dDisplayMin, double dDisplayMax);

    FilterFloatForm* form() const { return ui; }
    double storedMinimum() const { return m_dMin; }
    double storedMaximum() const { return m_dMax; }

public slots:
    void onMinChange(double dValue);
    void onMaxChange(double dValue);
    void onUnitChange();
    void onApplyOnStep(bool bCheck);
    void onApplyOnTool(bool bCheck);
    void onApply() override;
    void onReset() override;

protected:
    FilterFloat(const Enum_ProfileColumn& eColumn, QWidget* parent);

    void changeEvent(QEvent* event) override;
    void updateUnitLabel();

private:
    // Fills the condition from the stored bounds, held within what the spin boxes can show.
    void fillCondition();

    FilterFloatForm* ui;
    bool m_bListening = true;
    double m_dMin = 0;
    double m_dMax = 0;
};
