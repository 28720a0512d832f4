// The date configuration: the presets counted from a set "today", one report per user action whatever the
// edits do meanwhile, the coupling of start and end, the quiet load, and the settings' date format.
#include "filtermenus/FilterConfigDate.h"
#include "filtermenus/FilterConfigDateForm.h"

#include "FilterMenusTestSupport.h"
#include "LoadedSettings.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>

namespace filterconfigdatetest {

using filtermenustest::ensureApplication;
using filtermenustest::SignalRecorder;

QVariantList dates(const QDate& a, const QDate& b)
{
    // Builds the value as the widget holds it: a list of two dates, start before end.
    return QVariantList{a, b};
}

TEST(FilterConfigDate, PresetsFromToday)
{
    // presetInterval() gets "today" as an argument, so these rows need no widget, no application
    // and no clock.
    struct Row {
        QDate today;
        int index;
        QDate start;
        QDate end;
    };
    const QDate sunday(2026, 3, 8); // dayOfWeek 7
    const QDate monday(2026, 3, 2); // dayOfWeek 1
    const QDate newYear(2027, 1, 1); // a Friday
    const QDate leap(2028, 3, 15);
    // Weeks run from Monday to Sunday: for Sunday 8 March, this week goes back six days to the
    // 2nd. For Friday 1 January 2027, this week starts on 28 December, so last week is 21 to 27
    // December. Months and years are given to their last day, such as 29 February in 2028.
    const Row rows[] = {
        {sunday, 1, sunday, sunday},
        {newYear, 2, QDate(2026, 12, 31), QDate(2026, 12, 31)},
        {sunday, 3, QDate(2026, 3, 2), QDate(2026, 3, 8)},
        {monday, 3, QDate(2026, 3, 2), QDate(2026, 3, 8)},
        {sunday, 4, QDate(2026, 2, 23), QDate(2026, 3, 1)},
        {newYear, 4, QDate(2026, 12, 21), QDate(2026, 12, 27)},
        {leap, 5, QDate(2028, 3, 1), QDate(2028, 3, 31)},
        {leap, 6, QDate(2028, 2, 1), QDate(2028, 2, 29)},
        {newYear, 6, QDate(2026, 12, 1), QDate(2026, 12, 31)},
        {leap, 7, QDate(2028, 1, 1), QDate(2028, 12, 31)},
        {newYear, 8, QDate(2026, 1, 1), QDate(2026, 12, 31)},
    };
    for (const Row& row : rows) {
        QDate start;
        QDate end;
        // Stops at the first failure, because the two dates would still be null and the
        // comparisons below would mean nothing.
        ASSERT_TRUE(FilterConfigDate::presetInterval(row.index, row.today, start, end)) << row.index;
        EXPECT_EQ(start, row.start) << row.index << ' ' << row.today.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(end, row.end) << row.index << ' ' << row.today.toString(Qt::ISODate).toStdString();
    }
    // Index 0 is user define, which has no interval of its own; 9 lies past the last preset and -1
    // is what a combo box gives when nothing is selected. The dates are filled beforehand to show
    // that a refusal leaves them untouched.
    for (int index : {0, 9, -1}) {
        QDate start(2000, 1, 1);
        QDate end(2000, 1, 2);
        EXPECT_FALSE(FilterConfigDate::presetInterval(index, sunday, start, end));
        EXPECT_EQ(start, QDate(2000, 1, 1));
        EXPECT_EQ(end, QDate(2000, 1, 2));
    }
}

TEST(FilterConfigDate, APresetReportsOnceWithItsDatesAndAHandEditSwitchesToUserDefine)
{
    ensureApplication();
    apptest::LoadedSettings settings;
    FilterConfigDate widget(PROFILE_COL_RESULT_DATE, nullptr);
    // Set after the construction, so the edits still show the real current date, while the presets
    // chosen later count from this Wednesday.
    widget.setTodaySource([] { return QDate(2026, 3, 11); }); // a Wednesday
    // A new widget holds the days its edits show.
    EXPECT_EQ(widget.configuration().value.toList(),
              dates(widget.form()->dEdtStart->date(), widget.form()->dEdtEnd->date()));
    EXPECT_EQ(widget.form()->dEdtStart->date(), QDate::currentDate());
    EXPECT_EQ(widget.form()->cboIntervalType->count(), FilterConfigDate::kPresetCount);
    // Each entry carries its preset index as data; here position and data agree.
    EXPECT_EQ(widget.form()->cboIntervalType->itemData(4).toInt(), 4);
    EXPECT_EQ(widget.form()->cboIntervalType->itemText(3),
              QCoreApplication::translate("FilterConfigDate", "DCT_MOT_THIS_WEEK"));

    SignalRecorder recorder(&widget);
    // The week of 11 March starts on Monday the 9th, so last week is 2 to 8 March. The preset sets
    // both edits, yet only one report is expected, with both dates in place.
    widget.form()->cboIntervalType->setCurrentIndex(4); // last week
    ASSERT_EQ(recorder.texts(), QStringList{QStringLiteral("sg_filterValueChanged:1")});
    EXPECT_EQ(recorder.configurations().back().value.toList(), dates(QDate(2026, 3, 2), QDate(2026, 3, 8)));
    // The preset's own writing into the edits must not be taken for a hand edit, which would set
    // the box back to 0.
    EXPECT_EQ(widget.form()->cboIntervalType->currentIndex(), 4);

    recorder.clear();
    widget.form()->cboIntervalType->setCurrentIndex(1); // today, before the shown interval
    ASSERT_EQ(recorder.configurations().size(), 1u);
    EXPECT_EQ(recorder.configurations().back().value.toList(), dates(QDate(2026, 3, 11), QDate(2026, 3, 11)));

    // By hand: the start past the end moves the end; one report, user define.
    recorder.clear();
    widget.form()->dEdtStart->setDate(QDate(2026, 3, 20));
    ASSERT_EQ(recorder.configurations().size(), 1u);
    EXPECT_EQ(recorder.configurations().back().value.toList(), dates(QDate(2026, 3, 20), QDate(2026, 3, 20)));
    // The box goes to 0 by code here. That change of index must not add a report of its own, hence
    // the count of one above.
    EXPECT_EQ(widget.form()->cboIntervalType->currentIndex(), 0);

    recorder.clear();
    // The end now lies before the start, 20 March, so the start is pulled back to 1 March with it.
    widget.form()->dEdtEnd->setDate(QDate(2026, 3, 1));
    ASSERT_EQ(recorder.configurations().size(), 1u);
    EXPECT_EQ(recorder.configurations().back().value.toList(), dates(QDate(2026, 3, 1), QDate(2026, 3, 1)));

    // User define chosen by hand reports the shown dates.
    widget.form()->cboIntervalType->setCurrentIndex(7);
    // Cleared after preset 7, so its report is not counted with the one under test.
    recorder.clear();
    widget.form()->cboIntervalType->setCurrentIndex(0);
    ASSERT_EQ(recorder.configurations().size(), 1u);
    // Choosing index 0 computes nothing, so the edits keep the year that preset 7 put there, 1
    // January to 31 December 2026.
    EXPECT_EQ(recorder.configurations().back().value.toList(), dates(QDate(2026, 1, 1), QDate(2026, 12, 31)));
    EXPECT_EQ(recorder.configurations().back().valuesType, ARG_DATE_INTERVAL);
}

TEST(FilterConfigDate, LoadIsQuietUncoupledAndKeepsNullDates)
{
    ensureApplication();
    apptest::LoadedSettings settings;
    FilterConfigDate widget(PROFILE_COL_RESULT_DATE, nullptr);
    // A preset is chosen first, so that the load's switch back to user define can be seen. It runs
    // before the recorder, since it reports.
    widget.form()->cboIntervalType->setCurrentIndex(3);
    SignalRecorder recorder(&widget);
    // The start is later than the end, and the load must neither reorder the pair nor report it.
    widget.setConfiguration({dates(QDate(2026, 5, 9), QDate(2026, 5, 1)), FILTER_APPLY_RESULT, ARG_TEXT});
    EXPECT_TRUE(recorder.names().isEmpty());
    EXPECT_EQ(widget.form()->cboIntervalType->currentIndex(), 0);
    EXPECT_EQ(widget.form()->dEdtStart->date(), QDate(2026, 5, 9));
    EXPECT_EQ(widget.form()->dEdtEnd->date(), QDate(2026, 5, 1));
    EXPECT_EQ(widget.configuration().valuesType, ARG_DATE_INTERVAL);
    // The next edit restores the order.
    widget.form()->dEdtEnd->setDate(QDate(2026, 5, 2));
    ASSERT_EQ(recorder.configurations().size(), 1u);
    EXPECT_EQ(recorder.configurations().back().value.toList(), dates(QDate(2026, 5, 2), QDate(2026, 5, 2)));

    // Null dates (and a value that is no list) leave the edits; the value is kept as it came.
    for (const QVariant& odd : {QVariant(dates(QDate(), QDate())), QVariant(QStringLiteral("x")), QVariant()}) {
        widget.setConfiguration({odd, FILTER_APPLY_RESULT, ARG_DATE_INTERVAL});
        EXPECT_EQ(widget.form()->dEdtStart->date(), QDate(2026, 5, 2));
        // The held value and the edits part here: the configuration returns the odd value while
        // the edits go on showing 2 May.
        EXPECT_EQ(widget.configuration().value, odd);
    }
    // Still the one report from the hand edit above: none of the three loads added another.
    EXPECT_EQ(recorder.configurations().size(), 1u);
}

TEST(FilterConfigDate, TheSettingsDateFormatReachesBothEdits)
{
    ensureApplication();
    apptest::LoadedSettings settings;
    FilterConfigDate widget(PROFILE_COL_RESULT_DATE, nullptr);
    EXPECT_EQ(widget.form()->dEdtStart->displayFormat(), settings->getDateFormat());
    SignalRecorder recorder(&widget);
    // The widget exists already, so the new format must reach it through the change itself, with
    // no reload.
    settings->changeDateFormat(QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(widget.form()->dEdtStart->displayFormat(), QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(widget.form()->dEdtEnd->displayFormat(), QStringLiteral("yyyy-MM-dd"));
    EXPECT_TRUE(recorder.names().isEmpty());
}

} // namespace filterconfigdatetest
