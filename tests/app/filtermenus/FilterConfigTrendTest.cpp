// The trend configuration widget: the trend bits of its clicks, the bar's box that shows an empty choice, the
// apply-on choice, setConfiguration from stored values (also in SQLite's text form) and the configuration
// stored in a real settings file and read back equal.
#include "filtermenus/FilterConfigTrend.h"
#include "filtermenus/FilterConfigTrendForm.h"
#include "filtermenus/GroupBar.h"
#include "filtermenus/GroupBarForm.h"

#include "FilterMenusTestSupport.h"
#include "LoadedSettings.h"
#include "SavedProfiles.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace filterconfigtrendtest {

using filtermenustest::ensureApplication;
using filtermenustest::SignalRecorder;

// Checks how five tick boxes become one mask and how the mask comes back from clicks, loads and
// the database. The helper returns the boxes from the highest bit to the lowest, the order in
// which the expected ticks are written. A click changes one bit and reports the whole
// configuration, whereas setConfiguration sets boxes and buttons without a signal. The box of the
// group bar is a separate state: emptying the mask by clicks unticks it, but a load leaves it
// alone.
QList<QCheckBox*> boxes(const FilterConfigTrend& widget)
{
    const FilterConfigTrendForm* f = widget.form();
    return {f->cbxUndef, f->cbxOK, f->cbxLow, f->cbxHigh, f->cbxAbort};
}

TEST(FilterConfigTrend, NewWidgetStandsForEveryTrendOnSteps)
{
    ensureApplication();
    // A widget that was never touched must already hold a usable filter, since it can be stored as
    // it stands.
    FilterConfigTrend widget(PROFILE_COL_TORQUE_TREND, nullptr);
    EXPECT_EQ(widget.objectName(), QStringLiteral("FilterConfigTrend"));
    // The five bits are 16 for undefined, 8 for OK, 4 for low, 2 for high and 1 for abort, which
    // add up to 31.
    EXPECT_EQ(widget.configuration().value, QVariant(31));
    EXPECT_EQ(widget.configuration().applyType, FILTER_APPLY_STEP);
    EXPECT_EQ(widget.configuration().valuesType, ARG_FLAG_MASK);
    for (QCheckBox* box : boxes(widget))
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_TRUE(widget.form()->rbtnStep->isChecked());
    EXPECT_TRUE(widget.form()->groupBar->isChecked());
    // Compared through translate() so that the check does not depend on whether a translation is
    // loaded.
    EXPECT_EQ(widget.form()->cbxOK->text(), QCoreApplication::translate("FilterConfigTrend", "DCT_MOT_TREND_OK"));
    EXPECT_FALSE(widget.form()->cbxUndef->icon().isNull());
}

// Unticking the five boxes one after the other: each click reports the mask without its bit; the last one
// unticks the bar's box, without an applied signal; ticking again leaves the bar's box as it is.
TEST(FilterConfigTrend, UntickingEveryTrendReportsEachBitAndMarksTheBarEmpty)
{
    ensureApplication();
    FilterConfigTrend widget(PROFILE_COL_TORQUE_TREND, nullptr);
    widget.show();
    SignalRecorder recorder(&widget);
    // Each number is what remains after the click: 31 - 16 = 15, 15 - 8 = 7, 7 - 4 = 3, 3 - 2 = 1,
    // 1 - 1 = 0.
    const std::vector<std::pair<QCheckBox*, int>> clicks = {{widget.form()->cbxUndef, 15},
                                                            {widget.form()->cbxOK, 7},
                                                            {widget.form()->cbxLow, 3},
                                                            {widget.form()->cbxHigh, 1},
                                                            {widget.form()->cbxAbort, 0}};
    for (const auto& click : clicks) {
        // Checked before each click, including the fifth, when only the abort bit is left: the bar
        // stays ticked as long as the mask is not 0.
        EXPECT_TRUE(widget.form()->groupBar->isChecked());
        click.first->click();
        // back() on an empty container is undefined, so a missing report has to end the test here.
        ASSERT_FALSE(recorder.configurations().empty());
        EXPECT_EQ(recorder.configurations().back().value.toInt(), click.second)
            << click.first->objectName().toStdString();
        EXPECT_EQ(recorder.configurations().back().applyType, FILTER_APPLY_STEP);
        EXPECT_EQ(recorder.configurations().back().valuesType, ARG_FLAG_MASK);
    }
    // Comparing the full list of names makes one additional signal of another kind fail the test.
    EXPECT_EQ(recorder.names(), (QStringList{"sg_filterValueChanged", "sg_filterValueChanged", "sg_filterValueChanged",
                                             "sg_filterValueChanged", "sg_filterValueChanged"}));
    EXPECT_FALSE(widget.form()->groupBar->isChecked());
    // An empty choice differs from a filter switched off through the bar: here the open button
    // stays enabled, so the user can reach the boxes and tick one again.
    EXPECT_TRUE(widget.form()->groupBar->form()->pBtnOpenClose->isEnabled()) << "the bar stays openable";

    widget.form()->cbxLow->click();
    // From the empty mask, ticking low sets only its own bit, 0 + 4 = 4; earlier bits are not
    // restored.
    EXPECT_EQ(recorder.configurations().back().value.toInt(), 4);
    EXPECT_FALSE(widget.form()->groupBar->isChecked());
}

TEST(FilterConfigTrend, ApplyOnChoiceAndSwitchingOff)
{
    ensureApplication();
    FilterConfigTrend widget(PROFILE_COL_ANGLE_TREND, nullptr);
    // The container's visibility is checked at the end, and isVisible() can only tell something
    // about a widget that was shown.
    widget.show();
    SignalRecorder recorder(&widget);
    // Clears the OK bit, 31 - 8 = 23; the radio clicks that follow must carry this mask along
    // unchanged.
    widget.form()->cbxOK->click();
    widget.form()->rBtnTool->click();
    widget.form()->rbtnStep->click();
    // The button is already checked, yet the click reports again with the same content, which
    // makes the fourth entry.
    widget.form()->rbtnStep->click();
    ASSERT_EQ(recorder.configurations().size(), 4u);
    const std::vector<std::pair<int, Enum_FilterApplication>> expected = {
        {23, FILTER_APPLY_STEP}, {23, FILTER_APPLY_TOOL}, {23, FILTER_APPLY_STEP}, {23, FILTER_APPLY_STEP}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(recorder.configurations()[i].value.toInt(), expected[i].first) << i;
        EXPECT_EQ(recorder.configurations()[i].applyType, expected[i].second) << i;
    }
    EXPECT_EQ(recorder.texts().value(0), QStringLiteral("sg_filterValueChanged:35"));

    recorder.clear();
    // Clicking the bar's own box is the path that switches the filter off. It sends applied:false
    // and locks the open button, unlike unticking the last trend box.
    QTest::mouseClick(widget.form()->groupBar->form()->chBxActive, Qt::LeftButton);
    EXPECT_EQ(recorder.texts(), QStringList{"applied:false 35"});
    EXPECT_FALSE(widget.form()->wdgContainer->isVisible());
    EXPECT_FALSE(widget.form()->groupBar->form()->pBtnOpenClose->isEnabled());
}

// Each row: a stored value and apply type, then the boxes ticked (undefined, OK, low, high, abort) and the
// radio button checked; nothing is reported.
TEST(FilterConfigTrend, SetConfigurationTicksTheBitsSilently)
{
    ensureApplication();
    struct Row {
        QVariant value;
        Enum_FilterApplication apply;
        std::vector<bool> ticked;
        bool onTool;
    };
    // 10 is 8 + 2 and ticks OK and high; 17 is 16 + 1 and ticks undefined and abort. A null value
    // ticks nothing, just like 0, and FILTER_APPLY_RESULT leaves the step button of a new widget
    // checked.
    const std::vector<Row> rows = {
        {10, FILTER_APPLY_TOOL, {false, true, false, true, false}, true},
        {QStringLiteral("10"), FILTER_APPLY_TOOL, {false, true, false, true, false}, true},
        {QStringLiteral("17.0"), FILTER_APPLY_STEP, {true, false, false, false, true}, false},
        {0, FILTER_APPLY_STEP, {false, false, false, false, false}, false},
        {QVariant(), FILTER_APPLY_RESULT, {false, false, false, false, false}, false},
    };
    for (const Row& row : rows) {
        FilterConfigTrend widget(PROFILE_COL_TORQUE_TREND, nullptr);
        SignalRecorder recorder(&widget);
        // The values type passed in differs from the widget's own, to show that the widget goes on
        // reporting ARG_FLAG_MASK.
        widget.setConfiguration(struct_FilterConfiguration{row.value, row.apply, ARG_INTEGER_CODE});
        const QString name = row.value.toString();
        EXPECT_TRUE(recorder.names().isEmpty()) << name.toStdString();
        // The order of this list must match the order of the ticked column in the rows, because
        // the two are compared by index.
        const QList<QCheckBox*> all = boxes(widget);
        for (int i = 0; i < all.size(); ++i)
            EXPECT_EQ(all[i]->isChecked(), row.ticked[size_t(i)]) << name.toStdString() << ' ' << i;
        EXPECT_EQ(widget.form()->rBtnTool->isChecked(), row.onTool) << name.toStdString();
        EXPECT_EQ(widget.configuration().valuesType, ARG_FLAG_MASK);
        EXPECT_EQ(widget.configuration().applyType, row.apply);
        // Even a loaded mask of 0 keeps the bar ticked; only clicks on the trend boxes connect the
        // mask with the bar.
        EXPECT_TRUE(widget.form()->groupBar->isChecked()) << "the bar's box is not touched";
    }
    // A stored text mask changes by one bit at the next click.
    FilterConfigTrend widget(PROFILE_COL_TORQUE_TREND, nullptr);
    widget.show();
    // Text with a decimal part must be read as a number before a bit can be changed; otherwise the
    // next click would start from a wrong mask.
    widget.setConfiguration(struct_FilterConfiguration{QStringLiteral("10.0"), FILTER_APPLY_TOOL, ARG_FLAG_MASK});
    SignalRecorder recorder(&widget);
    widget.form()->cbxAbort->click();
    ASSERT_EQ(recorder.configurations().size(), 1u);
    // 10 has no abort bit, so the click adds 1 and gives 11.
    EXPECT_EQ(recorder.configurations()[0].value, QVariant(11));
    // A click on a trend box keeps the loaded apply type and does not fall back to step.
    EXPECT_EQ(recorder.configurations()[0].applyType, FILTER_APPLY_TOOL);
}

TEST(FilterConfigTrend, StoredConfigurationReadsBackEqual)
{
    ensureApplication();
    apptest::LoadedSettings settings;
    FilterConfigTrend torque(PROFILE_COL_TORQUE_TREND, nullptr);
    // Left untouched, to store the starting values next to the edited torque trend: mask 31 on
    // steps against 23 on tools.
    FilterConfigTrend pulse(PROFILE_COL_PULSE_TREND, nullptr);
    torque.show();
    torque.form()->cbxOK->click();
    torque.form()->rBtnTool->click();

    // QMap orders its entries by key, so the key lists of the stored and the loaded map can be
    // compared directly.
    QMap<Enum_ProfileColumn, struct_FilterConfiguration> filters;
    filters.insert(torque.column(), torque.configuration());
    filters.insert(pulse.column(), pulse.configuration());
    int id = -1;
    ASSERT_TRUE(apptest::createNewFilterProfile(settings, QStringLiteral("trends"), id));
    ASSERT_TRUE(apptest::updateFilter(settings, id, filters));
    // The fields are column, values type, apply type and the two values. In SQLite, joining with
    // NULL gives NULL, so the trailing bar also proves that the unused second value is stored as
    // empty text.
    EXPECT_EQ(
        settings.select(QStringLiteral("SELECT Filter_Column_Id || '|' || Filter_ValuesType || '|' || Filter_ApplyType"
                                       " || '|' || Filter_Value1 || '|' || Filter_Value2 FROM Filter_table WHERE "
                                       "Filter_Id=%1 ORDER BY Filter_Column_Id")
                            .arg(id)),
        (QVariantList{"36|1|2|23|", "54|1|1|31|"}));

    const QMap<Enum_ProfileColumn, struct_FilterConfiguration> loaded = settings->loadFilterProfile(id);
    // Checked before the loop, because operator[] on a const map returns a default value for a
    // missing key and would blur the cause of a failure.
    ASSERT_EQ(loaded.keys(), filters.keys());
    for (auto it = filters.cbegin(); it != filters.cend(); ++it) {
        // Compared as numbers, because the loaded mask may come back as text while the widget
        // holds an integer.
        EXPECT_EQ(loaded[it.key()].value.toInt(), it.value().value.toInt()) << it.key();
        EXPECT_EQ(loaded[it.key()].applyType, it.value().applyType) << it.key();
        EXPECT_EQ(loaded[it.key()].valuesType, it.value().valuesType) << it.key();
    }
    // A new widget starts with OK ticked and step checked, so OK unticked and tool checked can
    // only come from the loaded configuration.
    FilterConfigTrend again(PROFILE_COL_TORQUE_TREND, nullptr);
    again.setConfiguration(loaded[PROFILE_COL_TORQUE_TREND]);
    EXPECT_FALSE(again.form()->cbxOK->isChecked());
    EXPECT_TRUE(again.form()->cbxHigh->isChecked());
    EXPECT_TRUE(again.form()->rBtnTool->isChecked());
}

} // namespace filterconfigtrendtest
