// FilterConfigResultType: the configuration widget of the result-type filter in the filter profile panel: the
// bit mask of the kinds of result kept (tightening 8, loosening 4, batch increment 2, batch decrement 1).
// Loop thread only.
#pragma once

#include "filtermenus/FilterConfigInterface.h"

class FilterConfigResultTypeForm;
class QEvent;

class FilterConfigResultType : public FilterConfigInterface {
    Q_OBJECT

public:
    FilterConfigResultType(const Enum_ProfileColumn& eColumn, QWidget* parent);
    ~FilterConfigResultType() override;

    void setConfiguration(const struct_FilterConfiguration& configuration) override;
    void setTitle(QString title) override;

    FilterConfigResultTypeForm* form() const { return ui; }

public slots:
    void onCheckBatchDecr(bool bCheck);
    void onCheckBatchIncr(bool bCheck);
    void onCheckLoosening(bool bCheck);
    void onCheckTightening(bool bCheck);
    void onApply(bool bApply) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void setBit(int bit, bool bCheck);

    FilterConfigResultTypeForm* ui = nullptr;
};
