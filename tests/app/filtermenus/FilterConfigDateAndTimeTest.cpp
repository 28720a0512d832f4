// The date-time configuration: one report per user change whatever the bounding does, the quiet and
// uncoupled load, and the settings' date and time formats on both edits.
#include "filtermenus/FilterConfigDateAndTime.h"
#include "filtermenus/FilterConfigDateAndTimeForm.h"

#include "FilterMenusTestSupport.h"
#include "LoadedSettings.h"

#include <gtest/gtest.h>

#include <QDateTimeEdit>

namespace filterconfigdateandtimetest {

using filtermenustest::ensureApplication;
using filtermenustest::SignalRecorder;

TEST(FilterConfigDateAndTime, EditsReportOnceAndBoundTheOtherEdit)
{
    ensureApplication();
    // Declared before the widget, so it is also destroyed after it and the widget has its settings
    // for its whole life.
    apptest::LoadedSettings settings;
    FilterConfigDateAndTime widget(PROFILE_COL_RESULT_DATE_TIME, nullptr);
    // A new widget already holds a value, the pair its edits show, start first and then end.
    EXPECT_EQ(widget.configuration().value.toList(),
              (QVariantList{widget.form()->dtEdtStart->dateTime(), widget.form()->dtEdtEnd->dateTime()}));
    const QDateTime early(QDate(2026, 3, 2), QTime(8, 0, 0));
    const QDateTime late(QDate(2026, 3, 2), QTime(18, 30, 15));
    // Loaded before the recorder is attached, so that the counts below start from a known pair,
    // 08:00:00 to 18:30:15.
    widget.setConfiguration({QVariantList{early, late}, FILTER_APPLY_RESULT, ARG_DATE_TIME_INTERVAL});

    SignalRecorder recorder(&widget);
    const QDateTime afterEnd = late.addSecs(60);
    // The new start, 18:31:15, lies one minute past the end, so the end is moved up to it. Two
    // edits change, but only one report may go out, and it must already hold both new times.
    widget.form()->dtEdtStart->setDateTime(afterEnd);
    ASSERT_EQ(recorder.texts(), QStringList{QStringLiteral("sg_filterValueChanged:3")});
    EXPECT_EQ(recorder.configurations().back().value.toList(), (QVariantList{afterEnd, afterEnd}));

    recorder.clear();
    // The other direction: an end of 08:00:00 lies before the start at 18:31:15, so the start is
    // pulled down to 08:00:00.
    widget.form()->dtEdtEnd->setDateTime(early);
    ASSERT_EQ(recorder.configurations().size(), 1u);
    EXPECT_EQ(recorder.configurations().back().value.toList(), (QVariantList{early, early}));

    recorder.clear();
    widget.form()->dtEdtEnd->setDateTime(late);
    ASSERT_EQ(recorder.configurations().size(), 1u);
    // The end moves away from the start, so the start keeps its 08:00:00: an edit moves the other
    // one only when it would cross it.
    EXPECT_EQ(recorder.configurations().back().value.toList(), (QVariantList{early, late}));
    EXPECT_EQ(recorder.configurations().back().valuesType, ARG_DATE_TIME_INTERVAL);
}

TEST(FilterConfigDateAndTime, LoadIsQuietAndUncoupled)
{
    ensureApplication();
    apptest::LoadedSettings settings;
    FilterConfigDateAndTime widget(PROFILE_COL_RESULT_DATE_TIME, nullptr);
    SignalRecorder recorder(&widget);
    const QDateTime start(QDate(2026, 6, 1), QTime(12, 0, 0));
    const QDateTime end(QDate(2026, 5, 1), QTime(12, 0, 0));
    // The start lies a month after the end. Loading must show the pair as stored, so the bounding
    // that a user's change sets off must not act here.
    widget.setConfiguration({QVariantList{start, end}, FILTER_APPLY_TOOL, ARG_TEXT});
    EXPECT_EQ(widget.form()->dtEdtStart->dateTime(), start);
    EXPECT_EQ(widget.form()->dtEdtEnd->dateTime(), end);
    EXPECT_EQ(widget.configuration().applyType, FILTER_APPLY_TOOL);
    // ARG_TEXT was loaded, but the widget keeps its own values type; only the apply type is taken
    // over.
    EXPECT_EQ(widget.configuration().valuesType, ARG_DATE_TIME_INTERVAL);
    // A value that is no pair leaves the edits and is kept as it came.
    widget.setConfiguration({QStringLiteral("yesterday"), FILTER_APPLY_RESULT, ARG_TEXT});
    // From here the edits and the held value differ: the edits show 1 June while the configuration
    // gives back the text.
    EXPECT_EQ(widget.form()->dtEdtStart->dateTime(), start);
    EXPECT_EQ(widget.configuration().value.toString(), QStringLiteral("yesterday"));
    EXPECT_TRUE(recorder.names().isEmpty());
}

TEST(FilterConfigDateAndTime, FormatChangesReachBothEditsQuietly)
{
    ensureApplication();
    apptest::LoadedSettings settings;
    FilterConfigDateAndTime widget(PROFILE_COL_RESULT_DATE_TIME, nullptr);
    EXPECT_EQ(widget.form()->dtEdtStart->displayFormat(), settings->getDateTimeFormat());
    SignalRecorder recorder(&widget);
    // Only the date part changes. The space at the end of the expected prefix shows that the time
    // part still follows it.
    settings->changeDateFormat(QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(widget.form()->dtEdtEnd->displayFormat(), settings->getDateTimeFormat());
    EXPECT_TRUE(widget.form()->dtEdtEnd->displayFormat().startsWith(QLatin1String("yyyy-MM-dd ")));
    settings->changeTimeFormat(QStringLiteral("HH:mm"));
    EXPECT_EQ(widget.form()->dtEdtStart->displayFormat(), QStringLiteral("yyyy-MM-dd HH:mm"));
    // Neither format change may pass for a change of value, even though the shorter time format no
    // longer shows the seconds.
    EXPECT_TRUE(recorder.names().isEmpty());
}

} // namespace filterconfigdateandtimetest
