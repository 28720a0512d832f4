// The time-of-day configuration widget: a new widget holds the times its edits show (two null bounds would be
// stored as a filter that no result passes), the coupling of the two edits, silent loading, switching off, the
// time format, and the configuration stored in a real settings file and read back equal.
#include "filtermenus/FilterConfigTime.h"
#include "filtermenus/FilterConfigTimeForm.h"
#include "filtermenus/GroupBar.h"
#include "filtermenus/GroupBarForm.h"

#include "FilterMenusTestSupport.h"
#include "LoadedSettings.h"
#include "SavedProfiles.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QCheckBox>
#include <QTest>
#include <QTimeEdit>

namespace filterconfigtimetest {

using filtermenustest::ensureApplication;
using filtermenustest::SignalRecorder;

// Follows a start and end time from the two edits into the configuration, on to the settings
// database and back. The helper builds the two-element list that the widget holds, with the start
// first. Tests load an interval, change one edit or switch the widget, and compare edits,
// configuration and recorded signals. The edits and the held configuration are checked separately
// because a load can change one without the other.
struct_FilterConfiguration times(const QVariant& start, const QVariant& end)
{
    return struct_FilterConfiguration{QVariantList{start, end}, FILTER_APPLY_RESULT, ARG_TIME_INTERVAL};
}

TEST(FilterConfigTime, NewWidgetHoldsTheTimesItsEditsShow)
{
    ensureApplication();
    apptest::LoadedSettings settings;
    // The widget drops the milliseconds, so its start may lie just before the moment it was built.
    // Built at 10:00:00.700 it shows 10:00:00, which is below the current time but above
    // 09:59:59.700, the bound taken here.
    const QTime before = QTime::currentTime().addSecs(-1);
    FilterConfigTime widget(PROFILE_COL_RESULT_TIME, nullptr);
    EXPECT_EQ(widget.objectName(), QStringLiteral("FilterConfigTime"));
    const struct_FilterConfiguration config = widget.configuration();
    EXPECT_EQ(config.applyType, FILTER_APPLY_RESULT);
    EXPECT_EQ(config.valuesType, ARG_TIME_INTERVAL);
    const QVariantList bounds = config.value.toList();
    // Stops the test before the indexing below, which needs both elements to exist.
    ASSERT_EQ(bounds.size(), 2);
    EXPECT_EQ(bounds[0].toTime(), widget.form()->tEdtStart->time());
    EXPECT_EQ(bounds[1].toTime(), widget.form()->tEdtEnd->time());
    EXPECT_TRUE(bounds[0].toTime().isValid());
    EXPECT_GE(bounds[0].toTime(), before);
    EXPECT_LE(bounds[0].toTime(), bounds[1].toTime());
    // The database text holds whole seconds, so a start with milliseconds would not compare equal
    // after being read back.
    EXPECT_EQ(bounds[0].toTime().msec(), 0) << "to the second, as shown and as stored";
    EXPECT_EQ(widget.form()->tEdtStart->displayFormat(), settings->getTimeFormat());
    // Going through translate() keeps the check valid with or without a loaded translation,
    // because without one the key itself is returned.
    EXPECT_EQ(widget.form()->label_5->text(), QCoreApplication::translate("FilterConfigTime", "DCT_MOT_START"));
}

// The configuration of a widget added and left as it is, stored and read back, is the same interval and keeps
// a result of the shown time (two null bounds kept none).
TEST(FilterConfigTime, NewConfigurationStoredKeepsTheResultsItShows)
{
    ensureApplication();
    apptest::LoadedSettings settings;
    FilterConfigTime widget(PROFILE_COL_RESULT_TIME, nullptr);
    widget.setConfiguration(times(QTime(8, 0, 0), QTime(9, 30, 15)));
    // This second widget gets no configuration, so it stands for a filter the user adds and never
    // edits.
    FilterConfigTime added(PROFILE_COL_RESULT_TIME, nullptr);

    int id = -1;
    ASSERT_TRUE(apptest::createNewFilterProfile(settings, QStringLiteral("times"), id));
    // Both widgets are stored under the same profile, one after the other; the second store
    // replaces the first, which is why the query after the loop finds a single row with the times
    // of the untouched widget.
    for (FilterConfigTime* w : {&widget, &added}) {
        QMap<Enum_ProfileColumn, struct_FilterConfiguration> filters{{w->column(), w->configuration()}};
        ASSERT_TRUE(apptest::updateFilter(settings, id, filters));
        const struct_FilterConfiguration loaded = settings->loadFilterProfile(id).value(PROFILE_COL_RESULT_TIME);
        // Comparing whole lists checks the order of the bounds as well as their values after the
        // trip through text.
        EXPECT_EQ(loaded.value, w->configuration().value);
        EXPECT_EQ(loaded.applyType, FILTER_APPLY_RESULT);
        EXPECT_EQ(loaded.valuesType, ARG_TIME_INTERVAL);
        const QVariantList bounds = loaded.value.toList();
        // value() yields an invalid QVariant for a missing element instead of asserting, so a
        // short list fails the checks below rather than ending the program.
        FilterParameters values{{"BeginTime", bounds.value(0)}, {"EndTime", bounds.value(1)}};
        // Testing the interval's own ends shows that both bounds belong to the range. For 08:00:00
        // to 09:30:15, a result at exactly 08:00:00 or 09:30:15 still passes.
        EXPECT_TRUE(filterTimeInRange(w->form()->tEdtStart->time(), values));
        EXPECT_TRUE(filterTimeInRange(w->form()->tEdtEnd->time(), values));
    }
    // Reads the raw columns, because a load that reversed a mistake made while storing would hide
    // it: the start belongs in Filter_Value1, the end in Filter_Value2.
    EXPECT_EQ(settings.select(QStringLiteral("SELECT Filter_Value1 || '|' || Filter_Value2 FROM Filter_table WHERE "
                                             "Filter_Id=%1")
                                  .arg(id)),
              QVariantList{added.form()->tEdtStart->time().toString("hh:mm:ss") + '|'
                           + added.form()->tEdtEnd->time().toString("hh:mm:ss")});
}

// Each row: a loaded interval, then one user change, then the times reported (one report per change).
TEST(FilterConfigTime, EditsStayInOrderAndReportOncePerChange)
{
    ensureApplication();
    apptest::LoadedSettings settings;
    struct Row {
        const char* name;
        QTime start;
        QTime end;
        bool onStart;
        QTime time;
        QTime reportedStart;
        QTime reportedEnd;
    };
    // The edit the user changes wins and the other follows only when the order would break. With
    // 08:00 to 09:00 loaded, raising the start to 10:00 pulls the end to 10:00, while a start of
    // 08:30 leaves the end at 09:00.
    const std::vector<Row> rows = {
        {"start raised above the end", QTime(8, 0), QTime(9, 0), true, QTime(10, 0), QTime(10, 0), QTime(10, 0)},
        {"end lowered below the start", QTime(8, 0), QTime(9, 0), false, QTime(7, 0), QTime(7, 0), QTime(7, 0)},
        {"start within", QTime(8, 0), QTime(9, 0), true, QTime(8, 30), QTime(8, 30), QTime(9, 0)},
        {"a loaded start after the end is restored by the next change", QTime(11, 0), QTime(9, 0), false, QTime(9, 30),
         QTime(9, 30), QTime(9, 30)},
    };
    for (const Row& row : rows) {
        FilterConfigTime widget(PROFILE_COL_RESULT_TIME, nullptr);
        // Attached before the load, so a signal sent by setConfiguration would show up in the next
        // check.
        SignalRecorder recorder(&widget);
        widget.setConfiguration(times(row.start, row.end));
        EXPECT_TRUE(recorder.names().isEmpty()) << row.name;
        // The edits show the interval exactly as loaded, even 11:00 to 09:00; the order is
        // restored only by the next user change, which moves the start down to 09:30.
        EXPECT_EQ(widget.form()->tEdtStart->time(), row.start) << row.name;
        EXPECT_EQ(widget.form()->tEdtEnd->time(), row.end) << row.name;
        (row.onStart ? widget.form()->tEdtStart : widget.form()->tEdtEnd)->setTime(row.time);
        // Moving the second edit from code must not send a report of its own; otherwise the rows
        // where both edits move would give two.
        ASSERT_EQ(recorder.configurations().size(), 1u) << row.name;
        EXPECT_EQ(recorder.texts(), QStringList{"sg_filterValueChanged:2"}) << row.name;
        EXPECT_EQ(recorder.configurations()[0].value, QVariant(QVariantList{row.reportedStart, row.reportedEnd}))
            << row.name;
        EXPECT_EQ(recorder.configurations()[0].valuesType, ARG_TIME_INTERVAL) << row.name;
    }
}

TEST(FilterConfigTime, LoadingOddValuesKeepsTheEditsAndReportsNothing)
{
    ensureApplication();
    apptest::LoadedSettings settings;
    FilterConfigTime widget(PROFILE_COL_RESULT_TIME, nullptr);
    // Gives the edits known times, so that a later load which leaves them alone can be told from
    // one which sets them.
    widget.setConfiguration(times(QTime(8, 0), QTime(9, 0)));
    SignalRecorder recorder(&widget);
    widget.setConfiguration(times(QTime(), QTime()));
    EXPECT_EQ(widget.form()->tEdtStart->time(), QTime(8, 0));
    EXPECT_EQ(widget.form()->tEdtEnd->time(), QTime(9, 0));
    // After null bounds the edits still show 08:00 and 09:00 while the configuration holds the
    // nulls, so the shown times must not be taken for the stored ones.
    EXPECT_EQ(widget.configuration().value, QVariant(QVariantList{QTime(), QTime()}));
    // Times arriving as text are converted for the edits, so 10:15:30 keeps its seconds.
    widget.setConfiguration(times(QStringLiteral("10:15:30"), QStringLiteral("11:00:00")));
    EXPECT_EQ(widget.form()->tEdtStart->time(), QTime(10, 15, 30));
    EXPECT_EQ(widget.form()->tEdtEnd->time(), QTime(11, 0));
    // A value that is not a list leaves the edits alone, but the apply type is still taken over
    // and the values type stays the widget's own.
    widget.setConfiguration(struct_FilterConfiguration{QStringLiteral("nonsense"), FILTER_APPLY_STEP, ARG_TEXT});
    EXPECT_EQ(widget.form()->tEdtStart->time(), QTime(10, 15, 30));
    EXPECT_EQ(widget.configuration().applyType, FILTER_APPLY_STEP);
    EXPECT_EQ(widget.configuration().valuesType, ARG_TIME_INTERVAL);
    EXPECT_TRUE(recorder.names().isEmpty());
}

TEST(FilterConfigTime, SwitchingOffAndOnAndTheTimeFormat)
{
    ensureApplication();
    apptest::LoadedSettings settings;
    FilterConfigTime widget(PROFILE_COL_RESULT_TIME, nullptr);
    // isVisible() is false for the children of a window that was never shown, so without this the
    // check for the hidden container would prove nothing.
    widget.show();
    widget.setConfiguration(times(QTime(8, 0), QTime(9, 0)));
    SignalRecorder recorder(&widget);
    widget.onApply(false);
    EXPECT_EQ(recorder.texts(), QStringList{"applied:false 2"});
    EXPECT_FALSE(widget.form()->wdgContainer->isVisible());
    EXPECT_FALSE(widget.form()->groupBar->form()->pBtnOpenClose->isEnabled());
    widget.onApply(true);
    EXPECT_EQ(recorder.texts().last(), QStringLiteral("applied:true 2"));
    EXPECT_TRUE(widget.form()->groupBar->form()->pBtnOpenClose->isEnabled());
    // Switching on again only enables the open button; the container stays closed until it is
    // opened.
    EXPECT_FALSE(widget.form()->wdgContainer->isVisible());

    // Drops the two applied signals, so the last check sees only what the format change sends.
    recorder.clear();
    // The new format reaches a widget that already exists, without rebuilding it.
    settings->changeTimeFormat(QStringLiteral("HH:mm"));
    EXPECT_EQ(widget.form()->tEdtStart->displayFormat(), QStringLiteral("HH:mm"));
    EXPECT_EQ(widget.form()->tEdtEnd->displayFormat(), QStringLiteral("HH:mm"));
    // The format concerns display only; a value change here would alter the filter because of a
    // setting.
    EXPECT_EQ(widget.configuration().value, QVariant(QVariantList{QTime(8, 0), QTime(9, 0)}));
    EXPECT_TRUE(recorder.names().isEmpty());
}

} // namespace filterconfigtimetest
