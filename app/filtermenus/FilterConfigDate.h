// FilterConfigDate: the configuration widget of the date filter in the filter profile panel: an interval of
// calendar days, typed or chosen from eight presets (today, yesterday, this and last week, month and year).
// The configuration holds the two dates that the edits show, from construction on. The presets count from a
// "today" source, the real clock unless one is set.
// Loop thread only.
#pragma once

#include "filtermenus/FilterConfigInterface.h"

#include <QDate>
#include <QString>

#include <functional>

class FilterConfigDateForm;
class QEvent;

class FilterConfigDate : public FilterConfigInterface {
    Q_OBJECT

public:
    using TodaySource = std::function<QDate()>;

    FilterConfigDate(const Enum_ProfileColumn& eColumn, QWidget* parent);
    ~FilterConfigDate() override;

    void setConfiguration(const struct_FilterConfiguration& configuration) override;
    void setTitle(QString title) override;

    // The day the presets count from; an empty source restores the real clock.
    void setTodaySource(TodaySource today);

    // The start and end of preset index (1 to 8) seen from today, by the date menu's rule; false for user
    // define (0) and any other index, which leave start and end as they are.
    static bool presetInterval(int index, const QDate& today, QDate& start, QDate& end);
    // The text keys of the nine interval types, by index.
    static const char* presetKey(int index);
    static constexpr int kPresetCount = 9;

    FilterConfigDateForm* form() const { return ui; }

public slots:
    void onIntervalTypeChange(int index);
    void setMaxDateStart(QDate date);
    void setMinDateEnd(QDate date);
    void setDateStart(QDate date);
    void setDateEnd(QDate date);
    void onApply(bool bApply) override;
    void onDateFormatChanged(QString format);

protected:
    void changeEvent(QEvent* event) override;

private:
    QDate today() const;
    void storeEditDates();
    void retranslatePresets();

    FilterConfigDateForm* ui = nullptr;
    TodaySource m_today;
};
