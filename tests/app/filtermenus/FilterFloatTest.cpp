// The numeric interval filter menu and its two kinds (plain numbers, torques): what a click, onInit,
// resetFilter and save emit and return, the bounds' coupling, the interval texts, the row test, and the units:
// bounds kept in the cells' unit (N.m for torques) and only shown in the user's unit.
#include "filtermenus/FilterFloatForm.h"
#include "filtermenus/FilterFloatIntervalle.h"
#include "filtermenus/FilterTorqueIntervalle.h"

#include "FilterMenusTestSupport.h"
#include "LoadedSettings.h"

#include "utils/TorqueUnit.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QLabel>
#include <QMetaMethod>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace filterfloattest {

using filtermenustest::ensureApplication;
using filtermenustest::SignalRecorder;

// Drives the interval menus through their spin boxes, buttons and slots, and compares the emitted
// signals, which SignalRecorder keeps as texts in order, with the expected list. Each test first
// calls ensureApplication and creates a LoadedSettings before any menu, so the menus are destroyed
// before the settings they read. interval() builds the configuration that onInit loads and save
// hands back. Two pairs of bounds run through the tests: the stored ones, which save returns, and
// the ones the spin boxes show, which may be rounded, clamped or converted. Typing changes the
// bounds, but a new condition goes out only through Apply or an emitting onInit.
struct_FilterConfiguration interval(const QVariant& min, const QVariant& max, Enum_FilterApplication apply)
{
    struct_FilterConfiguration config;
    // The order is fixed, minimum first. The bounds are QVariant so that a test can pass numbers
    // or texts such as "1.5" and expect the same interval.
    config.value = QVariantList{min, max};
    config.applyType = apply;
    config.valuesType = ARG_NUMBER_INTERVAL;
    return config;
}

// A plain interval's unit, given as a code or as a text: the text stays whatever units the user chooses, and the
// bounds are neither converted nor written with more than two decimals.
TEST(FilterFloat, PlainIntervalShowsItsUnitCodeOrTextWithTwoDecimals)
{
    ensureApplication();
    apptest::LoadedSettings settings;
    FilterFloatIntervalle byCode(PROFILE_COL_ZERO_T_ANGLE, UNIT_DEGREE, nullptr);
    FilterFloatIntervalle byText(PROFILE_COL_A0_TORQUE_RATE, QStringLiteral("N.m/deg"), nullptr);
    // Changing the torque unit is the disturbance here. The second menu sits on a torque rate
    // column, yet its unit is only a text, so 7.25 must stay 7.25 in both directions below.
    settings->changeUnit(UNIT_TYPE_TORQUE, UNIT_IN_LB);
    const struct {
        FilterFloatIntervalle* menu;
        QString unit;
    } rows[] = {{&byCode, settings->getUnitName(UNIT_DEGREE)}, {&byText, QStringLiteral("N.m/deg")}};
    for (const auto& row : rows) {
        // A language change makes the menu write its labels again, the moment when a wrong unit
        // would appear. sendEvent delivers at once, so the event can live on the stack and the
        // labels can be read directly afterwards.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(row.menu, &change);
        EXPECT_EQ(row.menu->unitText(), row.unit);
        EXPECT_EQ(row.menu->form()->lblUnitMin->text(), row.unit);
        EXPECT_EQ(row.menu->form()->lblUnitMax->text(), row.unit);
        // The two decimals are fixed: -2.5 gains a zero and 1234.567 is rounded to 1234.57, with
        // no thousands separator.
        EXPECT_EQ(row.menu->formatValue(-2.5), QStringLiteral("-2.50"));
        EXPECT_EQ(row.menu->formatValue(1234.567), QStringLiteral("1234.57"));
        EXPECT_DOUBLE_EQ(row.menu->toDisplayValue(7.25), 7.25);
        EXPECT_DOUBLE_EQ(row.menu->toStoredValue(7.25), 7.25);
    }
}

// Nothing is typed before Apply, so this pins the starting state: both bounds 0 and the choice on
// steps. An untouched menu still applies a real condition, not an empty one.
TEST(FilterFloat, NewMenuAppliedAtOnceEmitsTheZeroIntervalOnSteps)
{
    ensureApplication();
    apptest::LoadedSettings settings;
    FilterFloatIntervalle menu(PROFILE_COL_ZERO_T_ANGLE, UNIT_DEGREE, nullptr);
    EXPECT_EQ(menu.objectName(), QStringLiteral("FilterFloat"));
    EXPECT_EQ(menu.form()->lblUnitMin->text(), settings->getUnitName(UNIT_DEGREE));
    EXPECT_EQ(menu.form()->lblUnitMax->text(), settings->getUnitName(UNIT_DEGREE));
    EXPECT_TRUE(menu.form()->rbtnStep->isChecked());
    EXPECT_FALSE(menu.isApplied());

    SignalRecorder recorder(&menu);
    QTest::mouseClick(menu.form()->pBtnApply, Qt::LeftButton);
    // The text comes first, then the condition, then the applied flag. The digit at the start of
    // the text follows the apply-on choice: 1 for steps, 2 for the tool.
    EXPECT_EQ(recorder.texts(),
              (QStringList{"showFilterText:1 0.00<= \n <=0.00", "applyFilter:52", "filterApplied:true"}));
    const Filter filter = recorder.lastFilter();
    // Values and operators share the keys MIN and MAX, and the one connector joins the two
    // comparisons. Here that reads >= 0 AND <= 0, so only cells equal to 0 pass.
    EXPECT_EQ(filter.values, (QMap<QString, QVariant>{{"MIN", 0.0}, {"MAX", 0.0}}));
    EXPECT_EQ(filter.operators, (QMap<QString, QString>{{"MIN", ">="}, {"MAX", "<="}}));
    EXPECT_EQ(filter.connectors, QList<QString>{"AND"});
    EXPECT_TRUE(filter.functions.isEmpty());
    EXPECT_EQ(filter.applyType, FILTER_APPLY_STEP);
    // The row test is a plain function pointer compared by address. It takes the bounds as an
    // argument, so the same function serves any interval.
    EXPECT_EQ(filter.match, &filterDoubleInRange);
    EXPECT_TRUE(menu.isApplied());
    EXPECT_TRUE(menu.form()->pBtnReset->isEnabled());
}

TEST(FilterFloat, BoundsFollowEachOtherAndTheApplyOnChoiceWaitsForApply)
{
    ensureApplication();
    apptest::LoadedSettings settings;
    FilterFloatIntervalle menu(PROFILE_COL_ZERO_T_ANGLE, UNIT_DEGREE, nullptr);
    SignalRecorder recorder(&menu);
    menu.form()->dspBxMax->setValue(2);
    // The bound changed last wins and pulls the other along. Minimum 5 lifts the maximum from 2 to
    // 5; later, maximum -4 drags the minimum down from -3 to -4. Typing therefore cannot leave the
    // minimum above the maximum.
    menu.form()->dspBxMin->setValue(5);
    EXPECT_DOUBLE_EQ(menu.form()->dspBxMax->value(), 5);
    menu.form()->dspBxMin->setValue(-3);
    menu.form()->dspBxMax->setValue(-4);
    EXPECT_DOUBLE_EQ(menu.form()->dspBxMin->value(), -4);
    EXPECT_TRUE(recorder.names().isEmpty()) << "a typed bound takes effect at the next Apply";

    // Raising the maximum moves away from the minimum, so -4 stays and the applied interval is -4
    // to 5.
    menu.form()->dspBxMax->setValue(5);
    menu.onApply();
    EXPECT_EQ(recorder.lastFilter().values, (QMap<QString, QVariant>{{"MIN", -4.0}, {"MAX", 5.0}}));
    recorder.clear();
    menu.show();
    // Choosing the tool while an interval is in force emits nothing. The condition already sent
    // keeps its old apply type until the click on Apply below sends a new one.
    menu.form()->rBtnTool->click();
    EXPECT_TRUE(recorder.names().isEmpty());
    QTest::mouseClick(menu.form()->pBtnApply, Qt::LeftButton);
    // value(0) gives an empty text if nothing was recorded, so a missing signal fails the
    // comparison instead of reading past the end of the list.
    EXPECT_EQ(recorder.texts().value(0), QStringLiteral("showFilterText:2 -4.00<= \n <=5.00"));
    EXPECT_EQ(recorder.lastFilter().applyType, FILTER_APPLY_TOOL);
}

// Each row: what is done to a menu (with or without an applied interval first), then what it emits, whether
// the interval is applied and whether Cancel can be clicked.
TEST(FilterFloat, ResetCancelOnInitAndSaveEmitInTheirOrder)
{
    ensureApplication();
    apptest::LoadedSettings settings;
    struct Row {
        const char* name;
        bool applyFirst;
        // The action takes the base type, so the calls go through FilterFloat's interface although
        // the object is a FilterFloatIntervalle.
        std::function<void(FilterFloat&)> act;
        QStringList emitted;
        bool applied;
        bool resetEnabled;
    };
    // Cancel removes the filter before blanking the text, while resetFilter blanks the text first.
    // resetFilter(false) also leaves out filterApplied, and the menu then still counts as applied
    // although Cancel is disabled. An emitting onInit first removes the filter in force and then
    // applies the new one; without emitting, only the text and the flag go out.
    const std::vector<Row> rows = {
        {"Cancel with nothing applied",
         false,
         [](FilterFloat& m) { m.onReset(); },
         {"removeFilter:52", "showFilterText:1 ", "filterApplied:false"},
         false,
         false},
        {"Cancel after Apply",
         true,
         [](FilterFloat& m) { m.onReset(); },
         {"removeFilter:52", "showFilterText:1 ", "filterApplied:false"},
         false,
         false},
        {"resetFilter(false)",
         true,
         [](FilterFloat& m) { m.resetFilter(false); },
         {"showFilterText:1 ", "removeFilter:52"},
         true,
         false},
        {"resetFilter(true)",
         true,
         [](FilterFloat& m) { m.resetFilter(true); },
         {"showFilterText:1 ", "removeFilter:52", "filterApplied:false"},
         false,
         false},
        {"onInit without emitting",
         false,
         [](FilterFloat& m) { m.onInit(interval(1.5, 3.0, FILTER_APPLY_TOOL), false); },
         {"showFilterText:2 1.50<= \n <=3.00", "filterApplied:true"},
         true,
         true},
        {"onInit emitting",
         false,
         [](FilterFloat& m) { m.onInit(interval(1.5, 3.0, FILTER_APPLY_TOOL), true); },
         {"removeFilter:52", "showFilterText:2 1.50<= \n <=3.00", "applyFilter:52", "filterApplied:true"},
         true,
         true},
        {"onInit with the texts SQLite gives",
         false,
         [](FilterFloat& m) {
             // Texts must give the same result as numbers: "1.5" and "3.0" are shown as 1.50 and
             // 3.00, exactly as in the numeric rows.
             m.onInit(interval(QStringLiteral("1.5"), QStringLiteral("3.0"), FILTER_APPLY_STEP), true);
         },
         {"removeFilter:52", "showFilterText:1 1.50<= \n <=3.00", "applyFilter:52", "filterApplied:true"},
         true,
         true},
        {"save after Apply",
         true,
         [](FilterFloat& m) {
             // save reports through this reference whether an interval is applied. The row itself
             // checks only that saving emits nothing and leaves the state alone.
             bool active = false;
             m.save(active);
         },
         {},
         true,
         true},
        {"save with nothing applied",
         false,
         [](FilterFloat& m) {
             bool active = true;
             m.save(active);
         },
         {},
         false,
         true},
        {"showCurrentFilter with nothing applied",
         false,
         [](FilterFloat& m) { m.showCurrentFilter(); },
         {},
         false,
         true},
        {"showCurrentFilter after Apply",
         true,
         [](FilterFloat& m) { m.showCurrentFilter(); },
         {"showFilterText:1 0.00<= \n <=0.00"},
         true,
         true},
    };
    for (const Row& row : rows) {
        FilterFloatIntervalle menu(PROFILE_COL_ZERO_T_ANGLE, UNIT_DEGREE, nullptr);
        if (row.applyFirst)
            menu.onApply();
        // The recorder is attached after the optional Apply, so the expected lists hold only what
        // the action itself emits.
        SignalRecorder recorder(&menu);
        row.act(menu);
        EXPECT_EQ(recorder.texts(), row.emitted) << row.name;
        EXPECT_EQ(menu.isApplied(), row.applied) << row.name;
        // Cancel is enabled on a new menu even with nothing applied, hence the true in the rows
        // that only save or show. In this table it is Cancel itself or resetFilter that disables
        // it.
        EXPECT_EQ(menu.form()->pBtnReset->isEnabled(), row.resetEnabled) << row.name;
    }
}

TEST(FilterFloat, OnInitLoadsTheStoredIntervalAndSaveGivesItBack)
{
    ensureApplication();
    apptest::LoadedSettings settings;
    FilterFloatIntervalle menu(PROFILE_COL_A0_TORQUE_RATE, QStringLiteral("N.m/deg"), nullptr);
    // Starts as true so that false afterwards proves that save wrote it.
    bool active = true;
    struct_FilterConfiguration saved = menu.save(active);
    EXPECT_FALSE(active);
    // QVariant compares numbers by value, so the integers 0 here also match bounds held as
    // doubles.
    EXPECT_EQ(saved.value, QVariant(QVariantList{0, 0}));
    EXPECT_EQ(saved.applyType, FILTER_APPLY_STEP);
    EXPECT_EQ(saved.valuesType, ARG_NUMBER_INTERVAL);

    SignalRecorder recorder(&menu);
    menu.onInit(interval(QStringLiteral("2.0"), QStringLiteral("4.5"), FILTER_APPLY_TOOL), true);
    EXPECT_TRUE(menu.form()->rBtnTool->isChecked());
    EXPECT_DOUBLE_EQ(menu.form()->dspBxMin->value(), 2);
    EXPECT_DOUBLE_EQ(menu.form()->dspBxMax->value(), 4.5);
    saved = menu.save(active);
    EXPECT_TRUE(active);
    EXPECT_EQ(saved.value, QVariant(QVariantList{2.0, 4.5}));
    EXPECT_EQ(saved.applyType, FILTER_APPLY_TOOL);

    // A stored minimum above the maximum is loaded as it is; bounds beyond what the spin boxes show are
    // applied as shown and saved as stored.
    menu.onInit(interval(-20000.0, 12000.0, FILTER_APPLY_STEP), true);
    // The spin boxes clamp to -9999 and 9999, and the condition takes these shown values. save
    // still returns -20000 and 12000, so loading a profile and saving it again does not cut its
    // bounds.
    EXPECT_DOUBLE_EQ(menu.form()->dspBxMin->value(), -9999);
    EXPECT_DOUBLE_EQ(menu.form()->dspBxMax->value(), 9999);
    EXPECT_EQ(recorder.lastFilter().values, (QMap<QString, QVariant>{{"MIN", -9999.0}, {"MAX", 9999.0}}));
    EXPECT_EQ(menu.save(active).value, QVariant(QVariantList{-20000.0, 12000.0}));
    menu.onInit(interval(8.0, 3.0, FILTER_APPLY_STEP), true);
    // The coupling of typed bounds must not act while loading, or 8 and 3 would become equal. No
    // number is both >= 8 and <= 3, so this condition lets no number through.
    EXPECT_EQ(recorder.lastFilter().values, (QMap<QString, QVariant>{{"MIN", 8.0}, {"MAX", 3.0}}));

    // Not a list of two numbers: both bounds 0.
    menu.onInit(struct_FilterConfiguration{QStringLiteral("nonsense"), FILTER_APPLY_STEP, ARG_NUMBER_INTERVAL}, true);
    // The condition before this one was 8 to 3, so zeros here prove that an unreadable value still
    // sends a new condition rather than leaving the old one in force.
    EXPECT_EQ(recorder.lastFilter().values, (QMap<QString, QVariant>{{"MIN", 0.0}, {"MAX", 0.0}}));
}

TEST(FilterFloat, IntervalTextsOfBothKinds)
{
    ensureApplication();
    apptest::LoadedSettings settings;
    FilterFloatIntervalle plain(PROFILE_COL_ZERO_T_ANGLE, UNIT_DEGREE, nullptr);
    FilterTorqueIntervalle torque(PROFILE_COL_TORQUE_OFFSET, nullptr);
    // The bounds are handed to intervalText in the unit to be shown; it only formats them and does
    // not convert.
    struct Row {
        FilterFloat* menu;
        double min;
        double max;
        const char* text;
    };
    // Plain bounds keep two decimals at any size. Torque bounds lose decimals as they grow: 5.25
    // gets three, 12.5 two, 150.5 one and 2000 none. Each bound is formatted on its own, so one
    // text can mix them. A tiny torque is written as zero without a sign: -0.0009 gives 0.000,
    // although plain rounding to three decimals would give -0.001.
    const std::vector<Row> rows = {
        {&plain, 1.5, 3, "1.50<= \n <=3.00"},
        {&plain, -2, 0.0004, "-2.00<= \n <=0.00"},
        {&plain, 1234.5, 9999, "1234.50<= \n <=9999.00"},
        {&torque, 0.0004, -0.0009, "0.000<= \n <=0.000"},
        {&torque, 5.25, 12.5, "5.250<= \n <=12.50"},
        {&torque, 150.5, 2000, "150.5<= \n <=2000"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.menu->intervalText(row.min, row.max), QString::fromUtf8(row.text)) << row.text;
}

TEST(FilterFloat, RowTestKeepsTheBoundsAndDropsInvalidCells)
{
    ensureApplication();
    apptest::LoadedSettings settings;
    FilterFloatIntervalle menu(PROFILE_COL_ZERO_T_ANGLE, UNIT_DEGREE, nullptr);
    SignalRecorder recorder(&menu);
    menu.onInit(interval(1.5, 3.0, FILTER_APPLY_STEP), true);
    Filter filter = recorder.lastFilter();
    // A fatal check, because the loop below calls through this pointer and a null one would crash
    // the whole test program.
    ASSERT_NE(filter.match, nullptr);
    struct Row {
        QVariant cell;
        bool passes;
    };
    // Both bounds are inclusive: 1.5 and 3.0 pass, 1.49 and 3.01 do not. An invalid cell never
    // counts as 0 or as a match. A cell may also be a list of a value and a QChar; the same 2.0
    // passes with 0 and fails with 255, so the second entry alone can reject a row. A numeric text
    // is converted before it is compared.
    const std::vector<Row> rows = {
        {1.5, true},
        {3.0, true},
        {2.0, true},
        {1.49, false},
        {3.01, false},
        {QVariant(), false},
        {QVariantList{2.0, QChar(0)}, true},
        {QVariantList{2.0, QChar(255)}, false},
        {QStringLiteral("2.0"), true},
    };
    for (const Row& row : rows)
        EXPECT_EQ(filter.match(row.cell, filter.values), row.passes) << row.cell.toString().toStdString();
}

TEST(FilterFloat, UnitTextStaysAsBuiltAndSurvivesALanguageChange)
{
    ensureApplication();
    apptest::LoadedSettings settings;
    FilterFloatIntervalle text(PROFILE_COL_A0_TORQUE_RATE, QStringLiteral("N.m/deg"), nullptr);
    FilterFloatIntervalle degree(PROFILE_COL_ZERO_T_ANGLE, UNIT_DEGREE, nullptr);
    settings->changeUnit(UNIT_TYPE_TORQUE, UNIT_FT_LB);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&text, &change);
    QCoreApplication::sendEvent(&degree, &change);
    EXPECT_EQ(text.form()->lblUnitMin->text(), QStringLiteral("N.m/deg"));
    EXPECT_EQ(text.form()->lblUnitMax->text(), QStringLiteral("N.m/deg"));
    EXPECT_EQ(degree.form()->lblUnitMax->text(), settings->getUnitName(UNIT_DEGREE));
    // The expected text goes through the same context and key as the label. translate returns the
    // key itself when no translation is found, so the check holds with or without a loaded
    // language.
    EXPECT_EQ(degree.form()->lblMin->text(), QCoreApplication::translate("FilterFloat", "DCT_MOT_MIN"));
}

// The torque menu keeps N.m, the unit of the cells: 10 to 20 N.m entered, the unit switched to ft.lb, the
// spin boxes and the text show ft.lb, while the condition (also when applied again) and the saved interval
// stay 10 to 20 N.m.
TEST(FilterTorqueIntervalle, UnitChangeShowsTheSameTorquesAndKeepsTheConditionInNewtonMetres)
{
    ensureApplication();
    apptest::LoadedSettings settings;
    // N.m is set explicitly, so the 20 and 10 typed below are stored without conversion whatever
    // unit the loaded settings start with.
    settings->changeUnit(UNIT_TYPE_TORQUE, UNIT_N_M);
    FilterTorqueIntervalle menu(PROFILE_COL_TORQUE_OFFSET, nullptr);
    EXPECT_STREQ(menu.metaObject()->className(), "FilterTorqueIntervalle");
    EXPECT_EQ(menu.form()->lblUnitMin->text(), settings->getUnitNameByType(UNIT_TYPE_TORQUE));
    menu.form()->dspBxMax->setValue(20);
    menu.form()->dspBxMin->setValue(10);
    SignalRecorder recorder(&menu);
    menu.onApply();
    EXPECT_EQ(recorder.lastFilter().values, (QMap<QString, QVariant>{{"MIN", 10.0}, {"MAX", 20.0}}));

    // Cleared so that the check below sees only what the unit change itself emits.
    recorder.clear();
    settings->changeUnit(UNIT_TYPE_TORQUE, UNIT_FT_LB);
    const double min = TorqueUnit::fromNm(10, TORQUE_UNIT_FT_LB);
    const double max = TorqueUnit::fromNm(20, TORQUE_UNIT_FT_LB);
    // The tolerance is half of the last decimal shown: 10 N.m is about 7.3756 ft.lb and appears as
    // 7.38.
    EXPECT_NEAR(menu.form()->dspBxMin->value(), min, 0.005);
    EXPECT_NEAR(menu.form()->dspBxMax->value(), max, 0.005);
    EXPECT_EQ(menu.form()->lblUnitMax->text(), settings->getUnitName(UNIT_FT_LB));
    EXPECT_EQ(recorder.texts(), QStringList{QStringLiteral("showFilterText:1 ") + menu.intervalText(min, max)})
        << "only the text is shown again; the condition in force stays";
    bool active = false;
    EXPECT_EQ(menu.save(active).value, QVariant(QVariantList{10.0, 20.0}));

    // Applying again must use the stored bounds, not the rounded display. Reading 7.38 ft.lb back
    // would give about 10.006 N.m, and the bounds would drift with every change of unit.
    menu.onApply();
    EXPECT_EQ(recorder.lastFilter().values, (QMap<QString, QVariant>{{"MIN", 10.0}, {"MAX", 20.0}}));

    // A bound typed in ft.lb is kept in N.m.
    menu.form()->dspBxMax->setValue(7.5);
    menu.onApply();
    // 7.5 ft.lb is about 10.1686 N.m and is kept unrounded. It lies above the shown minimum of
    // 7.38, so the coupling leaves the minimum alone.
    EXPECT_NEAR(recorder.lastFilter().values.value("MAX").toDouble(), TorqueUnit::toNm(7.5, TORQUE_UNIT_FT_LB), 1e-9);
    EXPECT_NEAR(menu.storedMaximum(), 10.1686, 0.001);
    settings->changeUnit(UNIT_TYPE_TORQUE, UNIT_N_M);
    // Back in N.m the spin box rounds the stored 10.1686 to 10.17; only the display is rounded.
    EXPECT_NEAR(menu.form()->dspBxMax->value(), 10.17, 1e-9);
}

TEST(FilterFloat, MetaObjectListsTheSlotsAndRunsTheOverrides)
{
    ensureApplication();
    apptest::LoadedSettings settings;
    FilterFloatIntervalle menu(PROFILE_COL_ZERO_T_ANGLE, UNIT_DEGREE, nullptr);
    const QMetaObject* meta = &FilterFloat::staticMetaObject;
    // The plain menu answers with its base's class name because it brings no meta-object of its
    // own, unlike FilterTorqueIntervalle, which reports its own name.
    EXPECT_STREQ(menu.metaObject()->className(), "FilterFloat");
    QStringList slotList;
    // Starting at methodOffset skips inherited methods, and the type check skips signals. Slots
    // are listed in the order of their declaration, so reordering, renaming or adding one in
    // FilterFloat changes this list.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        if (meta->method(i).methodType() == QMetaMethod::Slot)
            slotList << QString::fromLatin1(meta->method(i).methodSignature());
    EXPECT_EQ(slotList, (QStringList{"onMinChange(double)", "onMaxChange(double)", "onUnitChange()",
                                     "onApplyOnStep(bool)", "onApplyOnTool(bool)", "onApply()", "onReset()"}));
    SignalRecorder recorder(&menu);
    // A call by name in the same thread runs before invokeMethod returns, so the signals can be
    // read straight away.
    ASSERT_TRUE(QMetaObject::invokeMethod(&menu, "onApply"));
    EXPECT_EQ(recorder.names(), (QStringList{"showFilterText", "applyFilter", "filterApplied"}));
}

} // namespace filterfloattest
