// FilterResultType: the filter menu of the result type column: one box per kind of result (tightening,
// loosening, batch increment, batch decrement). Each click changes the condition at once; the condition
// keeps the results whose type is one of the kinds in it, and with no kind in it the column is not filtered.
// The button shows one icon per kind. The stored form is a bit mask (tightening 8, loosening 4, batch
// increment 2, batch decrement 1). A new menu shows all four boxes ticked while its condition is empty.
// createFilter builds the condition of a stored mask without a menu.
// Loop thread only (createFilter: any thread; it touches no widget).
#pragma once

#include "filtermenus/FilterColumnMenu.h"

class QCheckBox;
class FilterResultTypeForm;

class FilterResultType : public FilterColumnMenu {
    Q_OBJECT

public:
    FilterResultType(const Enum_ProfileColumn& eColumn, QWidget* parent);
    ~FilterResultType() override;

    const FilterResultTypeForm* form() const { return ui; }

    void resetFilter(bool bNotify) override;
    void showCurrentFilter() override;
    void onInit(const struct_FilterConfiguration& config, bool bEmit) override;
    struct_FilterConfiguration save(bool& bActive) override;

    // The condition of a stored mask (as the settings give it back: 10, "10" or "10.0"); applyType 0.
    static Filter createFilter(const QVariant& value);

public slots:
    void onCheckTightening(bool bCheck);
    void onCheckLoosening(bool bCheck);
    void onCheckBatchIncr(bool bCheck);
    void onCheckBatchDecr(bool bCheck);

protected:
    void changeEvent(QEvent* event) override;

private:
    QCheckBox* box(int choice) const;
    void updateChoice(int choice, bool bCheck, bool bEmit);
    void clearIcons();

    FilterResultTypeForm* ui;
};
