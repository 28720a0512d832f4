// FilterFloatConfig: the configuration widget of a numeric interval column in the filter profile panel: the
// minimum, the maximum and the apply-on choice between steps and tools, under a group bar. Like the interval
// menu it keeps the bounds in the unit the cells hold (the stored unit) and shows them in a display unit that
// its subclasses define, so a unit change of the settings shows the same stored amounts in the new unit and
// changes nothing stored. Every user change of a bound or of the apply-on choice is reported at once.
// Loop thread only.
#pragma once

#include "filtermenus/FilterConfigInterface.h"

class FilterFloatConfigForm;
class QEvent;

class FilterFloatConfig : public FilterConfigInterface {
    Q_OBJECT

public:
    ~FilterFloatConfig() override;

    void setConfiguration(const struct_FilterConfiguration& configuration) override;
    void setTitle(QString title) override;

    // A bound in the stored unit shown in the display unit, and back.
    virtual double toDisplayValue(const double& value) = 0;
    virtual double toStoredValue(const double& value) = 0;
    // The text of a bound in the display unit.
    virtual QString formatValue(const double& value) = 0;
    // The unit text beside both spin boxes.
    virtual QString unitText() = 0;

    FilterFloatConfigForm* form() const { return ui; }

public slots:
    void onMinChange(double dValue);
    void onMaxChange(double dValue);
    void onApply(bool bApply) override;
    void onUnitChange();
    void updateUnitLabel();
    void onStepChecked(bool bApply);
    void onToolChecked(bool bApply);

protected:
    FilterFloatConfig(const Enum_ProfileColumn& eColumn, QWidget* parent);

    void changeEvent(QEvent* event) override;

private:
    void reportBounds();

    FilterFloatConfigForm* ui;
    double m_dMin = 0;
    double m_dMax = 0;
};
