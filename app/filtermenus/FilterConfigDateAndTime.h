// FilterConfigDateAndTime: the configuration widget of the date-time filter in the filter profile panel: a
// start and an end date-time, both included. The configuration holds the pair that the edits show, from
// construction on, to the second as the settings store it.
// Loop thread only.
#pragma once

#include "filtermenus/FilterConfigInterface.h"

#include <QDateTime>

class FilterConfigDateAndTimeForm;
class QEvent;

class FilterConfigDateAndTime : public FilterConfigInterface {
    Q_OBJECT

public:
    FilterConfigDateAndTime(const Enum_ProfileColumn& eColumn, QWidget* parent);
    ~FilterConfigDateAndTime() override;

    void setConfiguration(const struct_FilterConfiguration& configuration) override;
    void setTitle(QString title) override;

    FilterConfigDateAndTimeForm* form() const { return ui; }

public slots:
    void setDateTimeStart(QDateTime dateTime);
    void setDateTimeEnd(QDateTime dateTime);
    void onTimeFormatChanged();
    void onDateFormatChanged();
    void onApply(bool bApply) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void storeEditDateTimes();
    void applyDisplayFormat();

    FilterConfigDateAndTimeForm* ui = nullptr;
};
