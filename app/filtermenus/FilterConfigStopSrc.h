// FilterConfigStopSrc: the configuration widget of the stop-source filter in the filter profile panel: a stop
// source code (0 to 36, the index in its list) applied on the steps or on the tools of a result.
// Loop thread only.
#pragma once

#include "filtermenus/FilterConfigInterface.h"

class FilterConfigStopSrcForm;
class QEvent;

class FilterConfigStopSrc : public FilterConfigInterface {
    Q_OBJECT

public:
    FilterConfigStopSrc(const Enum_ProfileColumn& eColumn, QWidget* parent);
    ~FilterConfigStopSrc() override;

    void setConfiguration(const struct_FilterConfiguration& configuration) override;
    void setTitle(QString title) override;

    FilterConfigStopSrcForm* form() const { return ui; }

public slots:
    void onIndexChange(int index);
    void onApply(bool bApply) override;
    void onStepChecked(bool bApply);
    void onToolChecked(bool bApply);

protected:
    void changeEvent(QEvent* event) override;

private:
    FilterConfigStopSrcForm* ui = nullptr;
};
