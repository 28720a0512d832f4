// FilterConfigTrend: the configuration widget of a trend column in the filter profile panel: the bit mask of
// the ticked trends (undefined 16, OK 8, low 4, high 2, abort 1) and the apply-on choice between steps and
// tools, under a group bar. A new widget stands for every trend on steps (31, 1). Every click is reported at
// once; unticking the last trend unticks the bar's box to show that nothing is chosen, without reporting it.
// Loop thread only.
#pragma once

#include "filtermenus/FilterConfigInterface.h"

class FilterConfigTrendForm;
class QEvent;

class FilterConfigTrend : public FilterConfigInterface {
    Q_OBJECT

public:
    // The bits of the stored mask.
    enum TrendBit : int { kBitAbort = 1, kBitHigh = 2, kBitLow = 4, kBitOK = 8, kBitUndef = 16, kAllTrends = 31 };

    FilterConfigTrend(const Enum_ProfileColumn& eColumn, QWidget* parent);
    ~FilterConfigTrend() override;

    void setConfiguration(const struct_FilterConfiguration& configuration) override;
    void setTitle(QString title) override;

    FilterConfigTrendForm* form() const { return ui; }

public slots:
    void onShowUndef(bool bValue);
    void onShowOK(bool bValue);
    void onShowLow(bool bValue);
    void onShowHigh(bool bValue);
    void onShowAbort(bool bValue);
    void onApply(bool bApply) override;
    void onStepChecked(bool bApply);
    void onToolChecked(bool bApply);

protected:
    void changeEvent(QEvent* event) override;

private:
    void onShowTrend(int bit, bool bValue);
    void setTrendBit(int bit, bool bSet);
    void uncheckBarWhenEmpty();

    FilterConfigTrendForm* ui;
};
