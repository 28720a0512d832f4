// FilterDateAndTime: the filter menu of the result date-and-time column. The user picks a start and an end
// date-time and applies them; the menu then hands on a condition that keeps the results stamped from the
// start to the end, both included, and reports the two date-times as its button text, in the settings'
// date and time formats. makeFilter builds the same condition from a stored date-time interval without a
// menu.
// Loop thread only, except makeFilter, which touches nothing shared.
#pragma once

#include "filtermenus/FilterIntervalMenu.h"

#include <QDateTime>

class FilterDateAndTimeForm;
class QEvent;

class FilterDateAndTime : public FilterIntervalMenu {
    Q_OBJECT

public:
    FilterDateAndTime(const Enum_ProfileColumn& eColumn, QWidget* parent);
    ~FilterDateAndTime() override;

    // The condition of a stored date-time interval (a list of two date-times, or their stored texts). A
    // bound that is missing or unreadable leaves that side open (logged), so that it hides nothing.
    static Filter makeFilter(const QVariant& value);

    // Emits the applied interval again as the button text; nothing when no filter is applied.
    void showCurrentFilter() override;
    void onInit(const struct_FilterConfiguration& config, bool bNotify) override;
    struct_FilterConfiguration save(bool& bActive) override;
    // Rebuilds the condition from the two editors (bApply) or drops it; bNotify says whether the column
    // signals go out.
    void applyFiltersTime(bool bNotify, bool bApply);

    const FilterDateAndTimeForm* form() const { return ui; }

public slots:
    void onApply() override;
    void onReset() override;
    void setMaxDateTimeStart(QDateTime end);
    void setMinDateTimeEnd(QDateTime start);
    void onTimeFormatChanged(QString format);
    void onDateFormatChanged(QString format);

protected:
    void changeEvent(QEvent* event) override;
    QVariantList editedBounds() const override;
    QString editedText() const override;
    void fillEdited(Filter& target) const override;
    QPushButton* resetButton() const override;

private:
    static void fillFilter(Filter& target, const QDateTime& start, const QDateTime& end);
    void onFormatChanged();
    void emitAppliedText();

    FilterDateAndTimeForm* ui = nullptr;
    bool m_isInitializing = false;
};
