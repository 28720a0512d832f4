// FilterConfigAPStatus: the configuration widget of the assembly-process state filter in the filter profile
// panel: one of six state codes (0 running, 1 aborted, 2 paused, 3 completed, 4 failed, 5 not running).
// Loop thread only.
#pragma once

#include "filtermenus/FilterConfigInterface.h"

#include <QList>

class FilterConfigAPStatusForm;
class QEvent;
class QRadioButton;

class FilterConfigAPStatus : public FilterConfigInterface {
    Q_OBJECT

public:
    FilterConfigAPStatus(const Enum_ProfileColumn& eColumn, QWidget* parent);
    ~FilterConfigAPStatus() override;

    void setConfiguration(const struct_FilterConfiguration& configuration) override;
    void setTitle(QString title) override;

    FilterConfigAPStatusForm* form() const { return ui; }

public slots:
    void onShowCompleted();
    void onShowFailed();
    void onShowPaused();
    void onShowRunning();
    void onShowAborted();
    void onShowNotRunning();
    void onApply(bool bApply) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void choose(int code);
    // The buttons by state code (index = code).
    QList<QRadioButton*> buttonsByCode() const;

    FilterConfigAPStatusForm* ui = nullptr;
};
