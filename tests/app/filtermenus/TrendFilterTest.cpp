// The trend filter menu: the condition of a stored mask, the bursts of signals of clicks, the apply-on
// choice, reset and load, the saved mask, and masks read back from a settings database.
#include "filtermenus/TrendFilter.h"
#include "filtermenus/TrendFilterForm.h"

#include "ContextTranslator.h"
#include "FilterDescription.h"
#include "FilterMenusTestSupport.h"
#include "LoadedSettings.h"
#include "SavedProfiles.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

namespace trendfiltertest {

using filterdescription::describe;
using filterdescription::passes;
using filtermenustest::ensureApplication;
using filtermenustest::SignalRecorder;

// Each row: a stored mask in the forms the settings give back, the whole condition, and trend cells (value,
// trend code) that pass and fail it.
TEST(TrendFilter, CreateFilterBuildsTheConditionOfAMask)
{
    struct Row {
        // Kept as a QVariant because the same mask can arrive as an int, as "31" or as "31.0", and
        // each form must give the same condition.
        QVariant mask;
        const char* condition;
        // Cells are lists of value and trend code, and only the code at index 1 decides.
        QVariantList pass;
        QVariantList fail;
    };
    // The codes are UNDEF 0, LOW 1, OK 2, HIGH 3 and ABORT 4. They are not the mask bits, which
    // are UNDEF 16, OK 8, LOW 4, HIGH 2 and ABORT 1.
    const QVariant ok = QVariantList{1.5, 2};
    const QVariant low = QVariantList{1.5, 1};
    const QVariant undefined = QVariantList{0.0, 0};
    // All five trends are joined by four OR connectors, always one fewer than the values. The
    // apply=0 is what createFilter leaves, since a mask says nothing about steps or tools.
    const char* const all
        = "values{ABORT=4:int,HIGH=3:int,LOW=1:int,OK=2:int,UNDEF=0:int} "
          "ops{ABORT'=',HIGH'=',LOW'=',OK'=',UNDEF'='} fn{} conn[OR,OR,OR,OR] apply=0 match=CodeInList";
    // A mask is the sum of its bits: "10.0" reads as 10 = 8 + 2, so OK and HIGH, and 17 = 16 + 1
    // gives UNDEF and ABORT. -1 has all bits set, so it ticks the same five as 31. Text that is no
    // number and a null value both read as 0, and a condition without values lets none of the
    // listed cells through. A bare 2, or a list with one element, has no code at index 1 and fails
    // even where OK is wanted.
    const std::vector<Row> rows = {
        {31, all, {ok, low, undefined, QVariantList{0, 4}}, {QVariantList{0, 5}, 2, QVariantList{2}}},
        {"31", all, {ok}, {}},
        {"31.0", all, {ok}, {}},
        // Bits beyond the five trends name none.
        {-1, all, {ok}, {}},
        {"-1", all, {ok}, {}},
        {"8", "values{OK=2:int} ops{OK'='} fn{} conn[] apply=0 match=CodeInList", {ok}, {low, 2, QVariant()}},
        {"10.0",
         "values{HIGH=3:int,OK=2:int} ops{HIGH'=',OK'='} fn{} conn[OR] apply=0 match=CodeInList",
         {ok, QVariantList{0, 3}},
         {low}},
        {17,
         "values{ABORT=4:int,UNDEF=0:int} ops{ABORT'=',UNDEF'='} fn{} conn[OR] apply=0 match=CodeInList",
         {undefined},
         {ok}},
        {0, "values{} ops{} fn{} conn[] apply=0 match=CodeInList", {}, {ok, undefined}},
        {"abc", "values{} ops{} fn{} conn[] apply=0 match=CodeInList", {}, {ok}},
        {QVariant(), "values{} ops{} fn{} conn[] apply=0 match=CodeInList", {}, {ok}},
    };
    for (const Row& row : rows) {
        const Filter filter = TrendFilter::createFilter(row.mask);
        // Names the row in a failure message; the null mask gives an empty name.
        const std::string name = row.mask.toString().toStdString();
        EXPECT_EQ(describe(filter), row.condition) << name;
        for (const QVariant& cell : row.pass)
            EXPECT_TRUE(passes(filter, cell)) << name;
        for (const QVariant& cell : row.fail)
            EXPECT_FALSE(passes(filter, cell)) << name;
    }
}

TEST(TrendFilter, NewMenuAppliesOnStepsWithNothingTicked)
{
    ensureApplication();
    TrendFilter menu(PROFILE_COL_TORQUE_TREND, nullptr);
    EXPECT_EQ(menu.objectName(), QStringLiteral("TrendFilter"));
    EXPECT_EQ(menu.size(), QSize(242, 227));
    EXPECT_TRUE(menu.form()->rbtnStep->isChecked());
    EXPECT_FALSE(menu.form()->rBtnTool->isChecked());
    // The menu puts its own apply-on choice into the condition, so this is apply=1 for steps, not
    // the 0 of a bare createFilter.
    EXPECT_EQ(describe(menu.currentFilter()), "values{} ops{} fn{} conn[] apply=1 match=CodeInList");
    // Starts as the opposite of the expected answer, so the check below passes only if save()
    // writes the flag.
    bool active = true;
    const struct_FilterConfiguration saved = menu.save(active);
    EXPECT_FALSE(active);
    // Nothing ticked is saved as the number 0, not as a null value.
    EXPECT_EQ(saved.value, QVariant(0));
    EXPECT_EQ(saved.applyType, FILTER_APPLY_STEP);
    EXPECT_EQ(saved.valuesType, ARG_FLAG_MASK);
}

// Each row: what is done to a new menu, the signals in order, the last condition emitted, the saved mask.
TEST(TrendFilter, ClicksApplyOnResetAndLoadEmitInOrder)
{
    ensureApplication();
    using Act = std::function<void(TrendFilter&)>;
    // Takes a pointer to a member of the form, because the menu that owns the box does not exist
    // until the row runs.
    auto click = [](QCheckBox* TrendFilterForm::*box) { return [box](TrendFilter& m) { (m.form()->*box)->click(); }; };
    // Builds a load step. With emitAll the load also sends applyFilter or removeFilter after each
    // box; without it only showFilterIcon and filterApplied go out. The captures are copies
    // because the act runs long after init has returned.
    auto init = [](QVariant mask, Enum_FilterApplication apply, bool emitAll) {
        return [mask, apply, emitAll](TrendFilter& m) {
            struct_FilterConfiguration config;
            config.value = mask;
            config.applyType = apply;
            m.onInit(config, emitAll);
        };
    };
    // Chains two acts on one menu; nesting it gives three steps, as in the row that ticks two
    // trends and unticks one.
    auto both = [](Act first, Act second) {
        return [first, second](TrendFilter& m) {
            first(m);
            second(m);
        };
    };
    struct Row {
        const char* name;
        Act act;
        // Signals as the recorder writes them. showFilterIcon carries the apply-on choice (1
        // steps, 2 tools) and the trend, with null in front of the trend when its icon is taken
        // away.
        QStringList emitted;
        // The condition of the last applyFilter, or nullptr in the rows that send none.
        // removeFilter brings no new condition: after unticking the only trend, LOW is still the
        // last one recorded although the saved mask is 0.
        const char* lastFilter;
        int mask;
        int applyType;
    };
    // A load walks the boxes in table order UNDEF, OK, LOW, HIGH, ABORT and reports the state
    // after each. With mask 10, clearing UNDEF leaves nothing ticked and sends removeFilter and
    // filterApplied:false. OK then applies, and clearing LOW sends applyFilter alone because OK
    // remains. One more filterApplied:true closes the load, even for mask 0. In the click rows,
    // filterApplied:true follows a tick, but unticking one of two sends only applyFilter. A reset
    // takes away all five icons, also those of boxes that were not ticked.
    const std::vector<Row> rows = {
        {"tick OK then high",
         both(click(&TrendFilterForm::cbxOK), click(&TrendFilterForm::cbxHigh)),
         {"showFilterIcon:1 OK", "applyFilter:36", "filterApplied:true", "showFilterIcon:1 HIGH", "applyFilter:36",
          "filterApplied:true"},
         "values{HIGH=3:int,OK=2:int} ops{HIGH'=',OK'='} fn{} conn[OR] apply=1 match=CodeInList",
         10,
         1},
        {"untick the only ticked trend",
         both(click(&TrendFilterForm::cbxLow), click(&TrendFilterForm::cbxLow)),
         {"showFilterIcon:1 LOW", "applyFilter:36", "filterApplied:true", "showFilterIcon:1 null LOW",
          "removeFilter:36", "filterApplied:false"},
         "values{LOW=1:int} ops{LOW'='} fn{} conn[] apply=1 match=CodeInList",
         0,
         1},
        {"untick one of two keeps one connector fewer",
         both(both(click(&TrendFilterForm::cbxUndef), click(&TrendFilterForm::cbxAbort)),
              click(&TrendFilterForm::cbxUndef)),
         {"showFilterIcon:1 UNDEF", "applyFilter:36", "filterApplied:true", "showFilterIcon:1 ABORT", "applyFilter:36",
          "filterApplied:true", "showFilterIcon:1 null UNDEF", "applyFilter:36"},
         "values{ABORT=4:int} ops{ABORT'='} fn{} conn[] apply=1 match=CodeInList",
         1,
         1},
        {"tools with nothing ticked",
         [](TrendFilter& m) { m.form()->rBtnTool->click(); },
         {"applyFilter:36"},
         "values{} ops{} fn{} conn[] apply=2 match=CodeInList",
         0,
         2},
        {"tools with low ticked",
         both(click(&TrendFilterForm::cbxLow), [](TrendFilter& m) { m.form()->rBtnTool->click(); }),
         {"showFilterIcon:1 LOW", "applyFilter:36", "filterApplied:true", "applyFilter:36", "showFilterIcon:2 LOW"},
         "values{LOW=1:int} ops{LOW'='} fn{} conn[] apply=2 match=CodeInList",
         4,
         2},
        {"reset keeps the apply-on choice",
         both(both([](TrendFilter& m) { m.form()->rBtnTool->click(); }, click(&TrendFilterForm::cbxOK)),
              [](TrendFilter& m) { m.resetFilter(false); }),
         {"applyFilter:36", "showFilterIcon:2 OK", "applyFilter:36", "filterApplied:true",
          "showFilterIcon:2 null UNDEF", "showFilterIcon:2 null OK", "showFilterIcon:2 null LOW",
          "showFilterIcon:2 null HIGH", "showFilterIcon:2 null ABORT", "removeFilter:36"},
         "values{OK=2:int} ops{OK'='} fn{} conn[] apply=2 match=CodeInList",
         0,
         2},
        {"resetFilter(true) notifies",
         [](TrendFilter& m) { m.resetFilter(true); },
         {"showFilterIcon:1 null UNDEF", "showFilterIcon:1 null OK", "showFilterIcon:1 null LOW",
          "showFilterIcon:1 null HIGH", "showFilterIcon:1 null ABORT", "removeFilter:36", "filterApplied:false"},
         nullptr,
         0,
         1},
        {"load OK and high, applying",
         init(10, FILTER_APPLY_STEP, true),
         {"showFilterIcon:1 null UNDEF", "removeFilter:36", "filterApplied:false", "showFilterIcon:1 OK",
          "applyFilter:36", "filterApplied:true", "showFilterIcon:1 null LOW", "applyFilter:36",
          "showFilterIcon:1 HIGH", "applyFilter:36", "filterApplied:true", "showFilterIcon:1 null ABORT",
          "applyFilter:36", "filterApplied:true"},
         "values{HIGH=3:int,OK=2:int} ops{HIGH'=',OK'='} fn{} conn[OR] apply=1 match=CodeInList",
         10,
         1},
        {"load mask 0, applying",
         init(0, FILTER_APPLY_STEP, true),
         {"showFilterIcon:1 null UNDEF", "removeFilter:36", "filterApplied:false", "showFilterIcon:1 null OK",
          "removeFilter:36", "filterApplied:false", "showFilterIcon:1 null LOW", "removeFilter:36",
          "filterApplied:false", "showFilterIcon:1 null HIGH", "removeFilter:36", "filterApplied:false",
          "showFilterIcon:1 null ABORT", "removeFilter:36", "filterApplied:false", "filterApplied:true"},
         nullptr,
         0,
         1},
        {"load on tools in SQLite's text form, without applying",
         init(QStringLiteral("1.0"), FILTER_APPLY_TOOL, false),
         {"showFilterIcon:2 null UNDEF", "filterApplied:false", "showFilterIcon:2 null OK", "filterApplied:false",
          "showFilterIcon:2 null LOW", "filterApplied:false", "showFilterIcon:2 null HIGH", "filterApplied:false",
          "showFilterIcon:2 ABORT", "filterApplied:true", "filterApplied:true"},
         nullptr,
         1,
         2},
        {"load on tools, then a tick carries the tools",
         both(init(0, FILTER_APPLY_TOOL, false), click(&TrendFilterForm::cbxHigh)),
         {"showFilterIcon:2 null UNDEF", "filterApplied:false", "showFilterIcon:2 null OK", "filterApplied:false",
          "showFilterIcon:2 null LOW", "filterApplied:false", "showFilterIcon:2 null HIGH", "filterApplied:false",
          "showFilterIcon:2 null ABORT", "filterApplied:false", "filterApplied:true", "showFilterIcon:2 HIGH",
          "applyFilter:36", "filterApplied:true"},
         "values{HIGH=3:int} ops{HIGH'='} fn{} conn[] apply=2 match=CodeInList",
         2,
         2},
        // Loading the mask in force again changes nothing of the condition: still one connector fewer.
        {"load the same mask twice",
         both(init(17, FILTER_APPLY_STEP, false), init(17, FILTER_APPLY_STEP, true)),
         {"showFilterIcon:1 UNDEF",
          "filterApplied:true",
          "showFilterIcon:1 null OK",
          "showFilterIcon:1 null LOW",
          "showFilterIcon:1 null HIGH",
          "showFilterIcon:1 ABORT",
          "filterApplied:true",
          "filterApplied:true",
          "showFilterIcon:1 UNDEF",
          "applyFilter:36",
          "filterApplied:true",
          "showFilterIcon:1 null OK",
          "applyFilter:36",
          "showFilterIcon:1 null LOW",
          "applyFilter:36",
          "showFilterIcon:1 null HIGH",
          "applyFilter:36",
          "showFilterIcon:1 ABORT",
          "applyFilter:36",
          "filterApplied:true",
          "filterApplied:true"},
         "values{ABORT=4:int,UNDEF=0:int} ops{ABORT'=',UNDEF'='} fn{} conn[OR] apply=1 match=CodeInList",
         17,
         1},
    };
    for (const Row& row : rows) {
        // A new menu for each row, so ticks and the apply-on choice do not carry over.
        TrendFilter menu(PROFILE_COL_TORQUE_TREND, nullptr);
        // Attached before the act, so the list holds everything the act sends and nothing from
        // construction.
        SignalRecorder recorder(&menu);
        row.act(menu);
        EXPECT_EQ(recorder.texts(), row.emitted) << row.name;
        // A row with nullptr has no applied condition to compare, so the recorder is not asked for
        // one.
        if (row.lastFilter) {
            EXPECT_EQ(describe(recorder.lastFilter()), row.lastFilter) << row.name;
        }
        bool active = false;
        const struct_FilterConfiguration saved = menu.save(active);
        EXPECT_EQ(saved.value, QVariant(row.mask)) << row.name;
        // A menu counts as active exactly when something is ticked; choosing tools with an empty
        // mask leaves it inactive.
        EXPECT_EQ(active, row.mask > 0) << row.name;
        EXPECT_EQ(int(saved.applyType), row.applyType) << row.name;
        EXPECT_EQ(menu.form()->rBtnTool->isChecked(), row.applyType == 2) << row.name;
        // The saved mask builds the condition that the menu holds.
        Filter built = TrendFilter::createFilter(saved.value);
        // createFilter knows only the mask, so the apply-on choice is copied over before the two
        // descriptions are compared.
        built.applyType = menu.currentFilter().applyType;
        EXPECT_EQ(describe(built), describe(menu.currentFilter())) << row.name;
    }
}

TEST(TrendFilter, ShowCurrentFilterRepeatsTheTickedIconsInTableOrder)
{
    ensureApplication();
    TrendFilter menu(PROFILE_COL_ANGLE_TREND, nullptr);
    // Ticked in the order ABORT, UNDEF, OK, so the expected UNDEF, OK, ABORT cannot come from the
    // order of the clicks.
    menu.form()->cbxAbort->click();
    menu.form()->cbxUndef->click();
    menu.form()->cbxOK->click();
    // Created after the clicks, so their signals are not in the list.
    SignalRecorder recorder(&menu);
    // Sends the icons alone: no applyFilter and no filterApplied, so the condition is not applied
    // a second time.
    menu.showCurrentFilter();
    EXPECT_EQ(recorder.texts(),
              (QStringList{"showFilterIcon:1 UNDEF", "showFilterIcon:1 OK", "showFilterIcon:1 ABORT"}));
}

TEST(TrendFilter, StoredMaskComesBackToTheSameCondition)
{
    ensureApplication();
    apptest::LoadedSettings settings;
    // An invalid id until createNewFilterProfile fills it in; updateFilter and loadFilterProfile
    // below both depend on it.
    int id = -1;
    ASSERT_TRUE(apptest::createNewFilterProfile(settings, QStringLiteral("trends"), id));
    TrendFilter menu(PROFILE_COL_CURRENT_TREND, nullptr);
    // Tools is not the default of a new menu, so finding it again after loading shows that the
    // choice was really stored.
    menu.form()->rBtnTool->click();
    menu.form()->cbxLow->click();
    menu.form()->cbxHigh->click();
    bool active = false;
    // save() fills the configuration; its active flag is required by the call but not used here.
    QMap<Enum_ProfileColumn, struct_FilterConfiguration> stored{{PROFILE_COL_CURRENT_TREND, menu.save(active)}};
    ASSERT_TRUE(apptest::updateFilter(settings, id, stored));
    // Reads the raw row: column id 40, values type 1, apply type 2 for tools, and the mask 6 = LOW
    // 4 + HIGH 2. In SQLite, || with a NULL operand gives NULL, so the match also shows that
    // Filter_Value2 is stored as empty text and not as NULL.
    EXPECT_EQ(
        settings.select(QStringLiteral("SELECT Filter_Column_Id || ' ' || Filter_ValuesType || ' ' || Filter_ApplyType "
                                       "|| ' ' || Filter_Value1 || '|' || Filter_Value2 FROM Filter_table")),
        (QVariantList{"40 1 2 6|"}));

    // value() gives a default configuration if the column was not stored, which the comparisons
    // below would then reveal.
    const struct_FilterConfiguration back = settings->loadFilterProfile(id).value(PROFILE_COL_CURRENT_TREND);
    TrendFilter loaded(PROFILE_COL_CURRENT_TREND, nullptr);
    SignalRecorder recorder(&loaded);
    // Loaded with emitAll, because the recorder gets a condition to compare only from an
    // applyFilter signal.
    loaded.onInit(back, true);
    EXPECT_EQ(describe(recorder.lastFilter()), describe(menu.currentFilter()));
    EXPECT_TRUE(loaded.form()->rBtnTool->isChecked());
    // The second way back, from the stored mask without a menu. It starts with FILTER_APPLY_RESULT
    // and needs the tools choice set by hand before it equals the condition of the first menu.
    Filter built = TrendFilter::createFilter(back.value);
    EXPECT_EQ(built.applyType, FILTER_APPLY_RESULT);
    built.applyType = FILTER_APPLY_TOOL;
    EXPECT_EQ(describe(built), describe(menu.currentFilter()));
}

TEST(TrendFilter, LanguageChangeSetsTheTextsAgain)
{
    ensureApplication();
    TrendFilter menu(PROFILE_COL_TORQUE_TREND, nullptr);
    // Comes after the menu, so the marked texts below can appear only if the menu sets its texts
    // again once it exists.
    filtermenustest::ContextTranslator translator;
    const TrendFilterForm* form = menu.form();
    EXPECT_EQ(menu.windowTitle(), QStringLiteral("<TrendFilter:Form>"));
    // Each text shows its translation context and its key, so a string looked up in another
    // context, or put on the wrong box, is told apart.
    EXPECT_EQ(
        (QStringList{form->cbxOK->text(), form->cbxLow->text(), form->cbxHigh->text(), form->cbxAbort->text(),
                     form->cbxUndef->text(), form->gbxApply->title(), form->rbtnStep->text(), form->rBtnTool->text()}),
        (QStringList{"<TrendFilter:DCT_MOT_TREND_OK>", "<TrendFilter:DCT_MOT_LOW>", "<TrendFilter:DCT_MOT_HIGH>",
                     "<TrendFilter:DCT_MOT_ABORT>", "<TrendFilter:DCT_MOT_UNDEFINED>", "<TrendFilter:DCT_MOT_APPLY_ON>",
                     "<TrendFilter:DCT_MOT_STEP>", "<TrendFilter:DCT_MOT_TOOL>"}));
}

} // namespace trendfiltertest
