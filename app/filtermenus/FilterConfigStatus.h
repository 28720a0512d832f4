// FilterConfigStatus: the configuration widget of the result, step and tool status filters (OK 1, not OK -1)
// in the filter profile panel. The step and tool columns apply on steps and on tools.
// Loop thread only.
#pragma once

#include "filtermenus/FilterConfigInterface.h"

class FilterConfigStatusForm;
class QEvent;

class FilterConfigStatus : public FilterConfigInterface {
    Q_OBJECT

public:
    FilterConfigStatus(const Enum_ProfileColumn& eColumn, QWidget* parent);
    ~FilterConfigStatus() override;

    void setConfiguration(const struct_FilterConfiguration& configuration) override;
    void setTitle(QString title) override;

    FilterConfigStatusForm* form() const { return ui; }

public slots:
    void onShowOK();
    void onShowNOK();
    void onApply(bool bApply) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    FilterConfigStatusForm* ui = nullptr;
};
