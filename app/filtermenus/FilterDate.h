// FilterDate: the filter menu of the result date column. The user picks an interval of calendar days, from
// one of eight presets (today, yesterday, this or last week, month or year) or by typing a start and an end
// date, and applies it; the menu then hands on a condition that keeps the results dated from the start to
// the end, both days included, and reports the two dates as its button text. The presets are computed from
// a today source, the real clock unless one is set. createFilter builds the same condition from a stored
// date interval without a menu.
// Loop thread only, except createFilter and presetInterval, which touch nothing shared.
#pragma once

#include "filtermenus/FilterIntervalMenu.h"

#include <QDate>

#include <functional>

class FilterDateForm;
class QEvent;

class FilterDate : public FilterIntervalMenu {
    Q_OBJECT

public:
    using TodaySource = std::function<QDate()>;

    FilterDate(const Enum_ProfileColumn& eColumn, QWidget* parent);
    ~FilterDate() override;

    // The condition of a stored date interval (a list of two dates, or their stored texts). A bound that is
    // missing or unreadable leaves that side open (logged), so that it hides nothing.
    static Filter createFilter(const QVariant& value);
    // The start and the end of preset index (1 today ... 8 last year) seen from today; weeks run from Monday
    // to Sunday. False, with start and end unchanged, for user define (0) and any other index.
    static bool presetInterval(int index, const QDate& today, QDate& start, QDate& end);

    // The day the presets are computed from; an empty source restores the real clock.
    void setTodaySource(TodaySource source);

    void resetFilter(bool bNotify) override;
    void showCurrentFilter() override;
    void onInit(const struct_FilterConfiguration& config, bool bEmit) override;
    struct_FilterConfiguration save(bool& bActive) override;
    // Rebuilds the condition from the two edits (bApply) or drops it; bEmit says whether the column signals
    // go out. Does nothing while the menu moves its own dates.
    void applyFilters(bool bEmit, bool bApply);

    const FilterDateForm* form() const { return ui; }

public slots:
    void onApply() override;
    void onReset() override;
    void onIntervalTypeChange(int index);
    void setMaxDateStart(QDate date);
    void setMinDateEnd(QDate date);
    void onDateFormatChanged(QString format);

protected:
    void changeEvent(QEvent* event) override;
    QVariantList editedBounds() const override;
    QString editedText() const override;
    void fillEdited(Filter& target) const override;
    QPushButton* resetButton() const override;

private:
    static void fillFilter(Filter& target, const QDate& start, const QDate& end);
    void fillIntervalTypes();
    void translateIntervalTypes();
    QString appliedText(const QString& format) const;

    FilterDateForm* ui = nullptr;
    bool m_bSettingDates = false;
    TodaySource m_today;
};
