// The result type filter menu: the condition of a stored mask, the signals of clicks, reset and load (a new
// menu's ticked boxes are not in its condition), the saved mask, and masks read back from a settings
// database.
#include "filtermenus/FilterResultType.h"
#include "filtermenus/FilterResultTypeForm.h"

#include "ContextTranslator.h"
#include "FilterDescription.h"
#include "FilterMenusTestSupport.h"
#include "LoadedSettings.h"
#include "SavedProfiles.h"

#include <gtest/gtest.h>

#include <QCheckBox>

namespace filterresulttypetest {

using filterdescription::describe;
using filterdescription::passes;
using filtermenustest::ensureApplication;
using filtermenustest::SignalRecorder;

TEST(FilterResultType, CreateFilterBuildsTheConditionOfAMask)
{
    struct Row {
        QVariant mask;
        const char* condition;
        QVariantList pass;
        QVariantList fail;
    };
    const char* const all
        = "values{batchdecr=4:int,batchincr=3:int,loosening=2:int,tightening=1:int} "
          "ops{batchdecr'=',batchincr'=',loosening'=',tightening'='} fn{} conn[OR,OR,OR] apply=0 match=IntEqualsAny";
    const char* const none = "values{} ops{} fn{} conn[] apply=0 match=IntEqualsAny";
    const std::vector<Row> rows = {
        {15, all, {1, 2, 3, 4, QVariantList{2, 0}}, {0, 5}},
        {"15.0", all, {1}, {}},
        {-1, all, {4}, {}},
        {"-1", all, {4}, {}},
        {"3",
         "values{batchdecr=4:int,batchincr=3:int} ops{batchdecr'=',batchincr'='} fn{} conn[OR] apply=0 match=IntEqualsAny",
         {3, 4},
         {1}},
        {"8", "values{tightening=1:int} ops{tightening'='} fn{} conn[] apply=0 match=IntEqualsAny", {1}, {2}},
        {"10",
         "values{batchincr=3:int,tightening=1:int} ops{batchincr'=',tightening'='} fn{} conn[OR] apply=0 match=IntEqualsAny",
         {1, 3},
         {2, 4}},
        {5.0,
         "values{batchdecr=4:int,loosening=2:int} ops{batchdecr'=',loosening'='} fn{} conn[OR] apply=0 match=IntEqualsAny",
         {2, 4},
         {1}},
        {0, none, {}, {1, 2}},
        {"x", none, {}, {}},
        {QVariant(), none, {}, {}},
    };
    for (const Row& row : rows) {
        const Filter filter = FilterResultType::createFilter(row.mask);
        const std::string name = row.mask.toString().toStdString();
        EXPECT_EQ(describe(filter), row.condition) << name;
        for (const QVariant& cell : row.pass)
            EXPECT_TRUE(passes(filter, cell)) << name;
        for (const QVariant& cell : row.fail)
            EXPECT_FALSE(passes(filter, cell)) << name;
    }
}

TEST(FilterResultType, NewMenuTicksAllFourWhileItsConditionIsEmpty)
{
    ensureApplication();
    FilterResultType menu(PROFILE_COL_RESULT_TYPE, nullptr);
    EXPECT_EQ(menu.objectName(), QStringLiteral("FilterResultType"));
    EXPECT_EQ(menu.size(), QSize(268, 119));
    for (QCheckBox* box :
         {menu.form()->cBxTightening, menu.form()->cBxLoosening, menu.form()->cBxBatchIncr, menu.form()->cBxBatchDecr})
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_EQ(menu.form()->cBxBatchDecr->text(), QStringLiteral("DCT_MOT_BATCH_DECREMENT_SZ15"));
    EXPECT_EQ(describe(menu.currentFilter()), "values{} ops{} fn{} conn[] apply=0 match=IntEqualsAny");
    SignalRecorder recorder(&menu);
    menu.showCurrentFilter();
    EXPECT_EQ(recorder.texts(), (QStringList{"showFilterIcon:loosening", "showFilterIcon:tightening",
                                             "showFilterIcon:batchincr", "showFilterIcon:batchdecr"}));
}

// Each row: what is done to a new menu, the signals in order, the last condition emitted, the saved mask.
TEST(FilterResultType, ClicksResetAndLoadEmitInOrder)
{
    ensureApplication();
    using Act = std::function<void(FilterResultType&)>;
    auto click = [](QCheckBox* FilterResultTypeForm::*box) {
        return [box](FilterResultType& m) { (m.form()->*box)->click(); };
    };
    auto reset = [](bool notify) { return [notify](FilterResultType& m) { m.resetFilter(notify); }; };
    auto init = [](QVariant mask, bool emitAll) {
        return [mask, emitAll](FilterResultType& m) {
            struct_FilterConfiguration config;
            config.value = mask;
            config.applyType = FILTER_APPLY_TOOL; // not read
            m.onInit(config, emitAll);
        };
    };
    auto then = [](std::vector<Act> acts) {
        return [acts](FilterResultType& m) {
            for (const Act& act : acts)
                act(m);
        };
    };
    const QStringList cleared = {"showFilterIcon:null loosening", "showFilterIcon:null tightening",
                                 "showFilterIcon:null batchincr", "showFilterIcon:null batchdecr"};
    struct Row {
        const char* name;
        Act act;
        QStringList emitted;
        const char* lastFilter;
        int mask;
    };
    const std::vector<Row> rows = {
        {"the first click on a new menu removes nothing",
         click(&FilterResultTypeForm::cBxLoosening),
         {"showFilterIcon:null loosening", "removeFilter:4", "filterApplied:false"},
         nullptr,
         11},
        {"resetFilter(false)", reset(false), cleared + QStringList{"removeFilter:4"}, nullptr, 0},
        {"resetFilter(true)", reset(true), cleared + QStringList{"removeFilter:4", "filterApplied:false"}, nullptr, 0},
        {"tick tightening in a cleared menu", then({reset(false), click(&FilterResultTypeForm::cBxTightening)}),
         cleared + QStringList{"removeFilter:4", "showFilterIcon:tightening", "applyFilter:4", "filterApplied:true"},
         "values{tightening=1:int} ops{tightening'='} fn{} conn[] apply=0 match=IntEqualsAny", 8},
        {"tick loosening after tightening",
         then({reset(false), click(&FilterResultTypeForm::cBxTightening), click(&FilterResultTypeForm::cBxLoosening)}),
         cleared
             + QStringList{"removeFilter:4", "showFilterIcon:tightening", "applyFilter:4", "filterApplied:true",
                           "showFilterIcon:loosening", "applyFilter:4", "filterApplied:true"},
         "values{loosening=2:int,tightening=1:int} ops{loosening'=',tightening'='} fn{} conn[OR] apply=0 match=IntEqualsAny",
         12},
        {"untick one of two",
         then({init(12, false), click(&FilterResultTypeForm::cBxTightening)}),
         {"showFilterIcon:tightening", "filterApplied:true", "showFilterIcon:loosening", "filterApplied:true",
          "showFilterIcon:null batchincr", "showFilterIcon:null batchdecr", "filterApplied:true",
          "showFilterIcon:null tightening", "applyFilter:4"},
         "values{loosening=2:int} ops{loosening'='} fn{} conn[] apply=0 match=IntEqualsAny",
         4},
        {"untick the last",
         then({init(2, false), click(&FilterResultTypeForm::cBxBatchIncr)}),
         {"showFilterIcon:null tightening", "filterApplied:false", "showFilterIcon:null loosening",
          "filterApplied:false", "showFilterIcon:batchincr", "filterApplied:true", "showFilterIcon:null batchdecr",
          "filterApplied:true", "showFilterIcon:null batchincr", "removeFilter:4", "filterApplied:false"},
         nullptr,
         0},
        {"load 5 without applying on a cleared menu", then({reset(false), init(5, false)}),
         cleared
             + QStringList{"removeFilter:4", "showFilterIcon:null tightening", "filterApplied:false",
                           "showFilterIcon:loosening", "filterApplied:true", "showFilterIcon:null batchincr",
                           "showFilterIcon:batchdecr", "filterApplied:true", "filterApplied:true"},
         nullptr, 5},
        {"load 5, applying",
         init(QStringLiteral("5"), true),
         {"showFilterIcon:null tightening", "removeFilter:4", "filterApplied:false", "showFilterIcon:loosening",
          "applyFilter:4", "filterApplied:true", "showFilterIcon:null batchincr", "applyFilter:4",
          "showFilterIcon:batchdecr", "applyFilter:4", "filterApplied:true", "filterApplied:true"},
         "values{batchdecr=4:int,loosening=2:int} ops{batchdecr'=',loosening'='} fn{} conn[OR] apply=0 match=IntEqualsAny",
         5},
        {"load 0 clears the icons twice", init(0, true),
         QStringList{"showFilterIcon:null tightening", "removeFilter:4", "filterApplied:false",
                     "showFilterIcon:null loosening", "removeFilter:4", "filterApplied:false",
                     "showFilterIcon:null batchincr", "removeFilter:4", "filterApplied:false",
                     "showFilterIcon:null batchdecr", "removeFilter:4", "filterApplied:false"}
             + cleared + QStringList{"filterApplied:false"},
         nullptr, 0},
        {"load a text that is no number counts as 0", init(QStringLiteral("none"), false),
         QStringList{"showFilterIcon:null tightening", "filterApplied:false", "showFilterIcon:null loosening",
                     "filterApplied:false", "showFilterIcon:null batchincr", "filterApplied:false",
                     "showFilterIcon:null batchdecr", "filterApplied:false"}
             + cleared + QStringList{"filterApplied:false"},
         nullptr, 0},
        {"load the mask in force again",
         then({init(10, false), init(QStringLiteral("10.0"), true)}),
         {"showFilterIcon:tightening", "filterApplied:true", "showFilterIcon:null loosening",
          "showFilterIcon:batchincr", "filterApplied:true", "showFilterIcon:null batchdecr", "filterApplied:true",
          "showFilterIcon:tightening", "applyFilter:4", "filterApplied:true", "showFilterIcon:null loosening",
          "applyFilter:4", "showFilterIcon:batchincr", "applyFilter:4", "filterApplied:true",
          "showFilterIcon:null batchdecr", "applyFilter:4", "filterApplied:true"},
         "values{batchincr=3:int,tightening=1:int} ops{batchincr'=',tightening'='} fn{} conn[OR] apply=0 match=IntEqualsAny",
         10},
    };
    for (const Row& row : rows) {
        FilterResultType menu(PROFILE_COL_RESULT_TYPE, nullptr);
        SignalRecorder recorder(&menu);
        row.act(menu);
        EXPECT_EQ(recorder.texts(), row.emitted) << row.name;
        if (row.lastFilter) {
            EXPECT_EQ(describe(recorder.lastFilter()), row.lastFilter) << row.name;
        }
        bool active = false;
        const struct_FilterConfiguration saved = menu.save(active);
        EXPECT_EQ(saved.value, QVariant(row.mask)) << row.name;
        EXPECT_EQ(active, row.mask > 0) << row.name;
        EXPECT_EQ(saved.applyType, FILTER_APPLY_RESULT) << row.name;
        EXPECT_EQ(saved.valuesType, ARG_FLAG_MASK) << row.name;
    }
}

TEST(FilterResultType, StoredMaskComesBackToTheSameCondition)
{
    ensureApplication();
    apptest::LoadedSettings settings;
    int id = -1;
    ASSERT_TRUE(apptest::createNewFilterProfile(settings, QStringLiteral("types"), id));
    FilterResultType menu(PROFILE_COL_RESULT_TYPE, nullptr);
    menu.resetFilter(false);
    menu.form()->cBxTightening->click();
    menu.form()->cBxBatchIncr->click();
    bool active = false;
    QMap<Enum_ProfileColumn, struct_FilterConfiguration> stored{{PROFILE_COL_RESULT_TYPE, menu.save(active)}};
    ASSERT_TRUE(active);
    ASSERT_TRUE(apptest::updateFilter(settings, id, stored));
    EXPECT_EQ(
        settings.select(QStringLiteral("SELECT Filter_Column_Id || ' ' || Filter_ValuesType || ' ' || Filter_ApplyType "
                                       "|| ' ' || Filter_Value1 || '|' || Filter_Value2 FROM Filter_table")),
        (QVariantList{"4 1 0 10|"}));

    const struct_FilterConfiguration back = settings->loadFilterProfile(id).value(PROFILE_COL_RESULT_TYPE);
    FilterResultType loaded(PROFILE_COL_RESULT_TYPE, nullptr);
    SignalRecorder recorder(&loaded);
    loaded.onInit(back, true);
    EXPECT_EQ(describe(recorder.lastFilter()), describe(menu.currentFilter()));
    EXPECT_EQ(describe(FilterResultType::createFilter(back.value)), describe(menu.currentFilter()));
    EXPECT_TRUE(loaded.isApplied());
}

TEST(FilterResultType, LanguageChangeSetsTheTextsAgain)
{
    ensureApplication();
    FilterResultType menu(PROFILE_COL_RESULT_TYPE, nullptr);
    filtermenustest::ContextTranslator translator;
    const FilterResultTypeForm* form = menu.form();
    EXPECT_EQ(menu.windowTitle(), QStringLiteral("<FilterResultType:Form>"));
    EXPECT_EQ((QStringList{form->cBxTightening->text(), form->cBxLoosening->text(), form->cBxBatchIncr->text(),
                           form->cBxBatchDecr->text()}),
              (QStringList{"<FilterResultType:DCT_MOT_TIGHT_RESULTS>", "<FilterResultType:DCT_MOT_RUN_REVERSE>",
                           "<FilterResultType:DCT_MOT_BATCH_INCREMENT_SZ15>",
                           "<FilterResultType:DCT_MOT_BATCH_DECREMENT_SZ15>"}));
}

} // namespace filterresulttypetest
