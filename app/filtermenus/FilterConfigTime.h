// FilterConfigTime: the configuration widget of the time-of-day column in the filter profile panel: a start
// and an end time under a group bar, coupled so that the start never passes the end. A new widget holds the
// times its edits show (the current time, to the second), so the configuration stored for a column added and
// left as it is keeps what the user saw. Every user change of a time is reported once.
// Loop thread only.
#pragma once

#include "filtermenus/FilterConfigInterface.h"

#include <QTime>

class FilterConfigTimeForm;
class QEvent;

class FilterConfigTime : public FilterConfigInterface {
    Q_OBJECT

public:
    FilterConfigTime(const Enum_ProfileColumn& eColumn, QWidget* parent);
    ~FilterConfigTime() override;

    void setConfiguration(const struct_FilterConfiguration& configuration) override;
    void setTitle(QString title) override;

    FilterConfigTimeForm* form() const { return ui; }

public slots:
    void setTimeStart(QTime time);
    void setTimeEnd(QTime time);
    void onTimeFormatChanged(QString format);
    void onApply(bool bApply) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void reportTimes();

    FilterConfigTimeForm* ui;
};
