// FilterStopSrc: the filter menu of the stop-source column: a combo box of the 37 stop sources (an item's
// index is its code), where the condition applies (step or tool) and Apply / Cancel. Applying keeps the
// results whose stop source is the chosen one; the button shows the source's name with the step or tool
// icon. createFilter turns a stored code into a condition without a menu.
// Loop thread only; createFilter is thread-safe (no widget, no translator).
#pragma once

#include "filtermenus/FilterSubMenuWithApply.h"

class FilterStopSrcForm;
class QComboBox;
class QEvent;

class FilterStopSrc : public FilterSubMenuWithApply {
    Q_OBJECT

public:
    // The number of stop sources, codes 0 to kStopSourceCount - 1.
    static const int kStopSourceCount = 37;
    // Fills a combo box with the stop sources in code order (texts of Utils::getSStopSource).
    static void fillStopSources(QComboBox* combo);

    FilterStopSrc(const Enum_ProfileColumn& eColumn, QWidget* parent);
    ~FilterStopSrc() override;

    void resetFilter(bool bNotify) override;
    void showCurrentFilter() override;
    void onInit(const struct_FilterConfiguration& configuration, bool bApply) override;
    struct_FilterConfiguration save(bool& bHasFilter) override;

    // "Value" = the stored code as an integer (text such as "12" or "12.0" too), filterIntEquals; no operator.
    static Filter createFilter(const QVariant& value);

    FilterStopSrcForm* form() const { return ui; }

public slots:
    void onCurrentItemChange(int index);
    void onApplyOnStep(bool bCheck);
    void onApplyOnTool(bool bCheck);
    void onApply() override;
    void onReset() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    FilterStopSrcForm* ui = nullptr;
};
