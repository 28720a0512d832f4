// The numeric interval configuration widget and its two kinds (plain numbers, torques): what the user's edits
// and setConfiguration report, the bounds' coupling, the units (bounds kept in the cells' unit, N.m for
// torques, and only shown in the user's unit) and the configuration stored in a real settings file and read
// back equal; and the slots of the three configuration widgets.
#include "filtermenus/FilterConfigFloatIntervalle.h"
#include "filtermenus/FilterConfigTime.h"
#include "filtermenus/FilterConfigTorqueIntervalle.h"
#include "filtermenus/FilterConfigTrend.h"
#include "filtermenus/FilterFloatConfigForm.h"
#include "filtermenus/GroupBar.h"
#include "filtermenus/GroupBarForm.h"

#include "FilterMenusTestSupport.h"
#include "LoadedSettings.h"
#include "SavedProfiles.h"

#include "utils/TorqueUnit.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QLabel>
#include <QMetaMethod>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace filterfloatconfigtest {

using filtermenustest::ensureApplication;
using filtermenustest::SignalRecorder;

// Accepts any variant, so the tests can pass lists of numbers, lists of texts, short lists and
// invalid values through setConfiguration.
struct_FilterConfiguration interval(const QVariant& value, Enum_FilterApplication apply)
{
    struct_FilterConfiguration config;
    config.value = value;
    config.applyType = apply;
    config.valuesType = ARG_TEXT; // another kind's: the widget keeps its own
    return config;
}

TEST(FilterFloatConfig, NewWidgetHoldsNoIntervalYetOnSteps)
{
    ensureApplication();
    apptest::LoadedSettings settings;
    FilterConfigFloatIntervalle widget(PROFILE_COL_ZERO_T_ANGLE, UNIT_DEGREE, nullptr);
    EXPECT_EQ(widget.objectName(), QStringLiteral("FilterFloatConfig"));
    const struct_FilterConfiguration config = widget.configuration();
    // Until a bound is edited the value is invalid and not 0 to 0, although the spin boxes show
    // zeros. This keeps "no interval chosen" apart from an interval that holds only zero.
    EXPECT_FALSE(config.value.isValid());
    EXPECT_EQ(config.applyType, FILTER_APPLY_STEP);
    EXPECT_EQ(config.valuesType, ARG_NUMBER_INTERVAL);
    EXPECT_TRUE(widget.form()->groupBar->isChecked());
    EXPECT_TRUE(widget.form()->groupBar->form()->pBtnOpenClose->isChecked());
    EXPECT_TRUE(widget.form()->rbtnStep->isChecked());
    EXPECT_EQ(widget.form()->lblUnitMin->text(), settings->getUnitName(UNIT_DEGREE));
    EXPECT_EQ(widget.form()->gbxApply->title(), QCoreApplication::translate("FilterFloatConfig", "DCT_MOT_APPLY_ON"));
}

// Each row: the user's edits on a new widget, then the configurations reported (bounds, apply type).
TEST(FilterFloatConfig, EachUserChangeReportsOnceWithBothBounds)
{
    ensureApplication();
    apptest::LoadedSettings settings;
    // values and applies run in parallel, one entry for each report expected, so they must have
    // the same length. The loop below takes its count from values alone.
    struct Row {
        const char* name;
        std::function<void(FilterFloatConfig&)> act;
        std::vector<QVariant> values;
        std::vector<Enum_FilterApplication> applies;
    };
    // With the maximum at 10, a minimum of 20 pulls the maximum up to 20, and this gives one
    // report with both new bounds, not one for each spin box. Switching to Tool before any edit
    // reports an invalid value. Clicking Step, which is already checked, reports again, so the
    // report hangs on the click and not on a change of state.
    const std::vector<Row> rows = {
        {"MAX to 10",
         [](FilterFloatConfig& w) { w.form()->dspBxMax->setValue(10); },
         {QVariantList{0.0, 10.0}},
         {FILTER_APPLY_STEP}},
        {"MIN to 20 above MAX 10",
         [](FilterFloatConfig& w) {
             w.form()->dspBxMax->setValue(10);
             w.form()->dspBxMin->setValue(20);
         },
         {QVariantList{0.0, 10.0}, QVariantList{20.0, 20.0}},
         {FILTER_APPLY_STEP, FILTER_APPLY_STEP}},
        {"MAX to -5 below MIN 0",
         [](FilterFloatConfig& w) { w.form()->dspBxMax->setValue(-5); },
         {QVariantList{-5.0, -5.0}},
         {FILTER_APPLY_STEP}},
        {"Tool before any bound",
         [](FilterFloatConfig& w) { w.form()->rBtnTool->click(); },
         {QVariant()},
         {FILTER_APPLY_TOOL}},
        {"Step clicked again",
         [](FilterFloatConfig& w) { w.form()->rbtnStep->click(); },
         {QVariant()},
         {FILTER_APPLY_STEP}},
    };
    for (const Row& row : rows) {
        FilterConfigFloatIntervalle widget(PROFILE_COL_ZERO_T_ANGLE, UNIT_DEGREE, nullptr);
        widget.show();
        SignalRecorder recorder(&widget);
        row.act(widget);
        // Fatal, because the loop below indexes the recorded list with the positions of the
        // expected one.
        ASSERT_EQ(recorder.configurations().size(), row.values.size()) << row.name;
        for (size_t i = 0; i < row.values.size(); ++i) {
            EXPECT_EQ(recorder.configurations()[i].value, row.values[i]) << row.name;
            EXPECT_EQ(recorder.configurations()[i].applyType, row.applies[i]) << row.name;
            EXPECT_EQ(recorder.configurations()[i].valuesType, ARG_NUMBER_INTERVAL) << row.name;
        }
        // 52 is the number of the angle column, the same one that its row carries in the settings
        // file further down.
        EXPECT_EQ(recorder.texts().value(0), QStringLiteral("sg_filterValueChanged:52")) << row.name;
    }
}

// Each row: a stored value, then what the spin boxes show; nothing is reported.
TEST(FilterFloatConfig, SetConfigurationLoadsSilently)
{
    ensureApplication();
    apptest::LoadedSettings settings;
    struct Row {
        const char* name;
        QVariant value;
        Enum_FilterApplication apply;
        double min;
        double max;
    };
    // Loading does not couple the bounds: 8 and 3 stay as they are, while the same minimum set by
    // an edit would raise the maximum. Bounds missing from the list are shown as 0, so a list with
    // only 7 gives 7 and 0.
    const std::vector<Row> rows = {
        {"a list on tools", QVariantList{1.5, 3.0}, FILTER_APPLY_TOOL, 1.5, 3},
        {"the texts SQLite gives", QVariantList{QStringLiteral("2.0"), QStringLiteral("4.5")}, FILTER_APPLY_STEP, 2,
         4.5},
        {"minimum above maximum", QVariantList{8.0, 3.0}, FILTER_APPLY_STEP, 8, 3},
        {"an empty list", QVariantList{}, FILTER_APPLY_STEP, 0, 0},
        {"an invalid value", QVariant(), FILTER_APPLY_STEP, 0, 0},
        {"one item", QVariantList{7.0}, FILTER_APPLY_STEP, 7, 0},
    };
    for (const Row& row : rows) {
        FilterConfigFloatIntervalle widget(PROFILE_COL_ZERO_T_ANGLE, UNIT_DEGREE, nullptr);
        // Moves both spin boxes away from 0 before the load. The zeros expected for the empty and
        // invalid values must then come from setConfiguration and cannot be left over from the
        // construction.
        widget.form()->dspBxMin->setValue(-1);
        widget.form()->dspBxMax->setValue(1);
        SignalRecorder recorder(&widget);
        widget.setConfiguration(interval(row.value, row.apply));
        EXPECT_TRUE(recorder.names().isEmpty()) << row.name;
        EXPECT_DOUBLE_EQ(widget.form()->dspBxMin->value(), row.min) << row.name;
        EXPECT_DOUBLE_EQ(widget.form()->dspBxMax->value(), row.max) << row.name;
        EXPECT_EQ(widget.form()->rBtnTool->isChecked(), row.apply == FILTER_APPLY_TOOL) << row.name;
        // The configuration gives back the value as it was loaded, texts and short lists included.
        // Nothing is converted until the user edits a bound.
        EXPECT_EQ(widget.configuration().value, row.value) << row.name;
        EXPECT_EQ(widget.configuration().applyType, row.apply) << row.name;
        // The configuration passed in carries another kind of value. The widget must ignore it, or
        // its interval would be stored under the wrong type.
        EXPECT_EQ(widget.configuration().valuesType, ARG_NUMBER_INTERVAL) << row.name;
    }
    FilterConfigFloatIntervalle widget(PROFILE_COL_ZERO_T_ANGLE, UNIT_DEGREE, nullptr);
    widget.setConfiguration(interval(QVariantList{1.5, 3.0}, FILTER_APPLY_TOOL));
    EXPECT_EQ(widget.form()->dspBxMin->text(), QStringLiteral("1.50"));
    EXPECT_EQ(widget.form()->dspBxMax->text(), QStringLiteral("3.00"));
    SignalRecorder recorder(&widget);
    // A single edit after loading has to report the complete interval. If the loaded minimum or
    // the Tool choice were not taken over by setConfiguration, this report would overwrite them
    // with defaults.
    widget.form()->dspBxMax->setValue(4);
    ASSERT_EQ(recorder.configurations().size(), 1u);
    EXPECT_EQ(recorder.configurations()[0].value, QVariant(QVariantList{1.5, 4.0})) << "the loaded minimum is kept";
    EXPECT_EQ(recorder.configurations()[0].applyType, FILTER_APPLY_TOOL);
}

TEST(FilterFloatConfig, SwitchingOffCollapsesAndReportsIt)
{
    ensureApplication();
    apptest::LoadedSettings settings;
    FilterConfigFloatIntervalle widget(PROFILE_COL_ZERO_T_ANGLE, UNIT_DEGREE, nullptr);
    // isVisible is false for a widget whose window is not shown, so without this line the checks
    // for the collapsed container would pass in any case.
    widget.show();
    SignalRecorder recorder(&widget);
    QTest::mouseClick(widget.form()->groupBar->form()->chBxActive, Qt::LeftButton);
    EXPECT_EQ(recorder.texts(), QStringList{"applied:false 52"});
    EXPECT_FALSE(widget.form()->wdgContainer->isVisible());
    EXPECT_FALSE(widget.form()->groupBar->form()->pBtnOpenClose->isEnabled());
    QTest::mouseClick(widget.form()->groupBar->form()->chBxActive, Qt::LeftButton);
    EXPECT_EQ(recorder.texts().last(), QStringLiteral("applied:true 52"));
    EXPECT_TRUE(widget.form()->groupBar->form()->pBtnOpenClose->isEnabled());
    // Switching on again enables the button that opens the group but leaves the container closed,
    // so the user has to open it.
    EXPECT_FALSE(widget.form()->wdgContainer->isVisible()) << "re-enabled, not reopened";
}

TEST(FilterFloatConfig, UnitTextStaysAfterUnitAndLanguageChanges)
{
    ensureApplication();
    apptest::LoadedSettings settings;
    // The unit is given as a fixed text here. It contains N.m but is not tied to the torque unit
    // of the settings, so neither the label nor the bound of 3 may follow the change to another
    // unit.
    FilterConfigFloatIntervalle widget(PROFILE_COL_A0_TORQUE_RATE, QStringLiteral("N.m/deg"), nullptr);
    widget.form()->dspBxMax->setValue(3);
    SignalRecorder recorder(&widget);
    settings->changeUnit(UNIT_TYPE_TORQUE, UNIT_IN_LB);
    QEvent change(QEvent::LanguageChange);
    // A language change renews the translated texts of the widget, and the unit label must not be
    // lost or replaced on the way.
    QCoreApplication::sendEvent(&widget, &change);
    EXPECT_EQ(widget.form()->lblUnitMin->text(), QStringLiteral("N.m/deg"));
    EXPECT_EQ(widget.form()->lblUnitMax->text(), QStringLiteral("N.m/deg"));
    EXPECT_DOUBLE_EQ(widget.form()->dspBxMax->value(), 3);
    EXPECT_TRUE(recorder.names().isEmpty());
    EXPECT_EQ(widget.configuration().value, QVariant(QVariantList{0.0, 3.0}));
}

// 10 to 20 entered in N.m, the torque unit switched: the spin boxes show the same torques in the new unit,
// nothing is reported and the configuration stays 10 to 20 N.m; a bound typed in the new unit is kept in N.m.
TEST(FilterConfigTorqueIntervalle, UnitChangeShowsTheSameTorquesAndStoresNewtonMetres)
{
    ensureApplication();
    apptest::LoadedSettings settings;
    // Sets the unit explicitly, so the 10 and 20 typed below are N.m whatever unit the loaded
    // settings hold.
    settings->changeUnit(UNIT_TYPE_TORQUE, UNIT_N_M);
    FilterConfigTorqueIntervalle widget(PROFILE_COL_TORQUE_OFFSET, nullptr);
    EXPECT_EQ(widget.form()->lblUnitMax->text(), settings->getUnitName(UNIT_N_M));
    widget.form()->dspBxMax->setValue(20);
    widget.form()->dspBxMin->setValue(10);
    SignalRecorder recorder(&widget);
    settings->changeUnit(UNIT_TYPE_TORQUE, UNIT_KG_CM);
    EXPECT_TRUE(recorder.names().isEmpty());
    // Compared exactly: the bounds are kept in N.m and are not calculated back from the rounded
    // numbers in the spin boxes. Otherwise each change of unit would shift the stored interval a
    // little.
    EXPECT_EQ(widget.configuration().value, QVariant(QVariantList{10.0, 20.0}));
    // 10 N.m is about 101.97 kg.cm. The spin box rounds what it shows, hence the tolerance.
    EXPECT_NEAR(widget.form()->dspBxMin->value(), TorqueUnit::fromNm(10, TORQUE_UNIT_KG_CM), 0.005);
    EXPECT_NEAR(widget.form()->dspBxMax->value(), TorqueUnit::fromNm(20, TORQUE_UNIT_KG_CM), 0.005);
    EXPECT_EQ(widget.form()->lblUnitMin->text(), settings->getUnitName(UNIT_KG_CM));
    EXPECT_EQ(widget.formatValue(0.0004), QStringLiteral("0.000"));
    EXPECT_EQ(widget.formatValue(5.25), QStringLiteral("5.250"));

    widget.form()->dspBxMax->setValue(300);
    ASSERT_EQ(recorder.configurations().size(), 1u);
    const QVariantList bounds = recorder.configurations()[0].value.toList();
    // Only the maximum was typed, so the minimum must still be 10 and not a value converted to
    // kg.cm and back. The 300 kg.cm typed as maximum become about 29.42 N.m.
    EXPECT_DOUBLE_EQ(bounds.value(0).toDouble(), 10.0);
    EXPECT_NEAR(bounds.value(1).toDouble(), TorqueUnit::toNm(300, TORQUE_UNIT_KG_CM), 1e-9);
    EXPECT_NEAR(bounds.value(1).toDouble(), 29.42, 0.01);

    settings->changeUnit(UNIT_TYPE_TORQUE, UNIT_N_M);
    // Loaded bounds are taken as N.m as well. After the change to N.cm below, 12.5 and 40 are
    // shown as 1250 and 4000, while the configuration keeps the loaded numbers.
    widget.setConfiguration(interval(QVariantList{12.5, 40.0}, FILTER_APPLY_TOOL));
    EXPECT_DOUBLE_EQ(widget.form()->dspBxMin->value(), 12.5);
    settings->changeUnit(UNIT_TYPE_TORQUE, UNIT_N_CM);
    EXPECT_DOUBLE_EQ(widget.form()->dspBxMin->value(), 1250);
    EXPECT_DOUBLE_EQ(widget.form()->dspBxMax->value(), 4000);
    EXPECT_EQ(widget.configuration().value, QVariant(QVariantList{12.5, 40.0}));
}

// The plain and torque configurations stored in a real settings file and read back equal, as golden rows.
TEST(FilterFloatConfig, StoredConfigurationReadsBackEqual)
{
    ensureApplication();
    apptest::LoadedSettings settings;
    settings->changeUnit(UNIT_TYPE_TORQUE, UNIT_N_M);
    FilterConfigFloatIntervalle angle(PROFILE_COL_ZERO_T_ANGLE, UNIT_DEGREE, nullptr);
    FilterConfigFloatIntervalle rate(PROFILE_COL_A0_TORQUE_RATE, QStringLiteral("N.m/deg"), nullptr);
    FilterConfigTorqueIntervalle offset(PROFILE_COL_TORQUE_OFFSET, nullptr);
    angle.show();
    angle.form()->dspBxMax->setValue(3);
    angle.form()->dspBxMin->setValue(1.5);
    angle.form()->rBtnTool->click();
    // Only the minimum is edited. The maximum stays at its initial 0 and is stored with it, which
    // gives -0.25 and 0.0 in the row below.
    rate.form()->dspBxMin->setValue(-0.25);
    offset.form()->dspBxMax->setValue(20);
    offset.form()->dspBxMin->setValue(10);

    QMap<Enum_ProfileColumn, struct_FilterConfiguration> filters;
    // The list type is spelled out because the pointers are of two different classes, and the
    // compiler cannot deduce a common element type from the braces.
    for (FilterFloatConfig* widget : std::initializer_list<FilterFloatConfig*>{&angle, &rate, &offset})
        filters.insert(widget->column(), widget->configuration());
    int id = -1;
    ASSERT_TRUE(apptest::createNewFilterProfile(settings, QStringLiteral("intervals"), id));
    ASSERT_TRUE(apptest::updateFilter(settings, id, filters));

    // Each row reads column, type of value, apply type, minimum, maximum. Only the angle widget
    // was switched to Tool, so it has apply type 2 and the others 1. Whole numbers are stored with
    // a decimal, as in "3.0", and the torque is in N.m.
    EXPECT_EQ(
        settings.select(QStringLiteral("SELECT Filter_Column_Id || '|' || Filter_ValuesType || '|' || Filter_ApplyType"
                                       " || '|' || Filter_Value1 || '|' || Filter_Value2 FROM Filter_table WHERE "
                                       "Filter_Id=%1 ORDER BY Filter_Column_Id")
                            .arg(id)),
        (QVariantList{"52|2|2|1.5|3.0", "53|2|1|-0.25|0.0", "83|2|1|10.0|20.0"}));

    const QMap<Enum_ProfileColumn, struct_FilterConfiguration> loaded = settings->loadFilterProfile(id);
    // Fatal, since reading a key that is absent from a constant map gives a default configuration,
    // and the comparisons below would then report misleading differences.
    ASSERT_EQ(loaded.keys(), filters.keys());
    for (auto it = filters.cbegin(); it != filters.cend(); ++it) {
        EXPECT_EQ(loaded[it.key()].value, it.value().value) << it.key();
        EXPECT_EQ(loaded[it.key()].applyType, it.value().applyType) << it.key();
        EXPECT_EQ(loaded[it.key()].valuesType, it.value().valuesType) << it.key();
    }

    // Read back into fresh widgets, they hold and show the same.
    FilterConfigTorqueIntervalle again(PROFILE_COL_TORQUE_OFFSET, nullptr);
    // The unit is still N.m, so the spin box shows the stored 20 without conversion.
    again.setConfiguration(loaded[PROFILE_COL_TORQUE_OFFSET]);
    EXPECT_EQ(again.configuration().value, offset.configuration().value);
    EXPECT_DOUBLE_EQ(again.form()->dspBxMax->value(), 20);
}

} // namespace filterfloatconfigtest

namespace filterfloatconfigtest {

// The slots of the three configuration widgets in their order, and onApply(bool) invoked by name runs each
// widget's own override (the bar collapses and applied is emitted).
TEST(FilterFloatConfig, ConfigurationWidgetsListTheirSlotsAndRunTheirOverrides)
{
    ensureApplication();
    apptest::LoadedSettings settings;
    FilterConfigFloatIntervalle interval(PROFILE_COL_ZERO_T_ANGLE, UNIT_DEGREE, nullptr);
    FilterConfigTrend trend(PROFILE_COL_TORQUE_TREND, nullptr);
    FilterConfigTime time(PROFILE_COL_RESULT_TIME, nullptr);
    // meta names the class that declares the slots. For the interval widget this is the base class
    // FilterFloatConfig, whose slots the derived class inherits.
    struct Row {
        FilterConfigInterface* widget;
        const QMetaObject* meta;
        QStringList slotList;
    };
    const std::vector<Row> rows = {
        {&interval,
         &FilterFloatConfig::staticMetaObject,
         {"onMinChange(double)", "onMaxChange(double)", "onApply(bool)", "onUnitChange()", "updateUnitLabel()",
          "onStepChecked(bool)", "onToolChecked(bool)"}},
        {&trend,
         &FilterConfigTrend::staticMetaObject,
         {"onShowUndef(bool)", "onShowOK(bool)", "onShowLow(bool)", "onShowHigh(bool)", "onShowAbort(bool)",
          "onApply(bool)", "onStepChecked(bool)", "onToolChecked(bool)"}},
        {&time,
         &FilterConfigTime::staticMetaObject,
         {"setTimeStart(QTime)", "setTimeEnd(QTime)", "onTimeFormatChanged(QString)", "onApply(bool)"}},
    };
    for (const Row& row : rows) {
        QStringList slotList;
        // The list is not sorted before the comparison, so the order of declaration counts here
        // and moving a slot in a header makes this test fail.
        for (int i = row.meta->methodOffset(); i < row.meta->methodCount(); ++i)
            if (row.meta->method(i).methodType() == QMetaMethod::Slot)
                slotList << QString::fromLatin1(row.meta->method(i).methodSignature());
        EXPECT_EQ(slotList, row.slotList) << row.meta->className();
        // Holds for the interval widget only as long as its derived class has no meta-object of
        // its own and reports the name FilterFloatConfig. Code that looks at class names sees the
        // base class.
        EXPECT_STREQ(row.widget->metaObject()->className(), row.meta->className());
        SignalRecorder recorder(row.widget);
        // The call goes through the base pointer and the name of the slot, as a connection by name
        // would. It returns false if a widget has no onApply taking a bool.
        ASSERT_TRUE(QMetaObject::invokeMethod(row.widget, "onApply", Q_ARG(bool, false))) << row.meta->className();
        EXPECT_EQ(recorder.texts(), QStringList{QStringLiteral("applied:false %1").arg(int(row.widget->column()))})
            << row.meta->className();
        // Looks the bar up by object name, because the three widgets have different forms but
        // share this name. Renaming the bar in one of them ends the test at the next line.
        auto* bar = row.widget->findChild<GroupBar*>(QStringLiteral("groupBar"));
        ASSERT_NE(bar, nullptr);
        EXPECT_FALSE(bar->form()->pBtnOpenClose->isEnabled()) << row.meta->className();
    }
}

} // namespace filterfloatconfigtest
