// FilterTime: the filter menu of the result time-of-day column. The user picks a start and an end time of
// day and applies them; the menu then hands on a condition that keeps the results whose time of day lies
// from the start to the end, both included, whatever their date (no interval wraps past midnight), and
// reports the two times as its button text. createFilter builds the same condition from a stored time
// interval without a menu.
// Loop thread only, except createFilter, which touches nothing shared.
#pragma once

#include "filtermenus/FilterIntervalMenu.h"

#include <QTime>

class FilterTimeForm;
class QEvent;

class FilterTime : public FilterIntervalMenu {
    Q_OBJECT

public:
    FilterTime(const Enum_ProfileColumn& eColumn, QWidget* parent);
    ~FilterTime() override;

    // The condition of a stored time interval (a list of two times, or their stored texts). A bound that is
    // missing or unreadable leaves that side open (the start of the day, its end; logged), so that it hides
    // nothing.
    static Filter createFilter(const QVariant& value);

    void showCurrentFilter() override;
    void onInit(const struct_FilterConfiguration& config, bool bEmit) override;
    struct_FilterConfiguration save(bool& bActive) override;
    // Rebuilds the condition from the two edits (bApply) or drops it; bEmit says whether the column signals
    // go out.
    void applyFiltersTime(bool bEmit, bool bApply);

    const FilterTimeForm* form() const { return ui; }

public slots:
    void onApply() override;
    void onReset() override;
    void setMaxTimeStart(QTime time);
    void setMinTimeEnd(QTime time);
    void onTimeFormatChanged(QString format);

protected:
    void changeEvent(QEvent* event) override;
    QVariantList editedBounds() const override;
    QString editedText() const override;
    void fillEdited(Filter& target) const override;
    QPushButton* resetButton() const override;

private:
    static void fillFilter(Filter& target, const QTime& start, const QTime& end);
    QString appliedText(const QString& format) const;

    FilterTimeForm* ui = nullptr;
    bool m_bInitializing = false;
};
