// TrendFilter: the filter menu of a column whose cells carry a trend verdict (undefined, OK, low, high,
// abort). Every click on a trend box or on the apply-on choice (steps or tools) takes effect at once; the
// condition keeps the rows whose trend is one of the ticked ones, and the button shows one icon per ticked
// trend. The stored form is a bit mask of the ticked trends (undefined 16, OK 8, low 4, high 2, abort 1).
// createFilter builds the same condition from a stored mask without a menu.
// Loop thread only (createFilter: any thread; it touches no widget).
#pragma once

#include "filtermenus/FilterColumnMenu.h"

class QCheckBox;
class TrendFilterForm;

class TrendFilter : public FilterColumnMenu {
    Q_OBJECT

public:
    TrendFilter(const Enum_ProfileColumn& eColumn, QWidget* parent);
    ~TrendFilter() override;

    const TrendFilterForm* form() const { return ui; }

    void resetFilter(bool bNotify) override;
    void showCurrentFilter() override;
    void onInit(const struct_FilterConfiguration& config, bool bEmit) override;
    struct_FilterConfiguration save(bool& bActive) override;

    // The condition of a stored mask (as the settings give it back: 5, "5" or "5.0"); applyType 0.
    static Filter createFilter(const QVariant& value);

public slots:
    void onShowUndef(bool bValue);
    void onShowOK(bool bValue);
    void onShowLow(bool bValue);
    void onShowHigh(bool bValue);
    void onShowAbort(bool bValue);
    void onApplyOnStep(bool bCheck);
    void onApplyOnTool(bool bCheck);

protected:
    void changeEvent(QEvent* event) override;

private:
    QCheckBox* box(int choice) const;
    void updateChoice(int choice, bool bTicked, bool bEmit);
    void applyOn(Enum_FilterApplication applyType, bool bCheck);

    TrendFilterForm* ui;
    bool m_bInitializing = false;
};
