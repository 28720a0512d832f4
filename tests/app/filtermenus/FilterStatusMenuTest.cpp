// The status filter menu: what a click, onInit, resetFilter and save emit and return on the result, step and
// tool status columns, and the condition createFilter builds from stored values (a settings database's too).
#include "filtermenus/FilterStatusMenu.h"
#include "filtermenus/FilterStatusMenuForm.h"

#include "FilterMenuIcons.h"
#include "FilterMenusTestSupport.h"
#include "LoadedSettings.h"
#include "SavedProfiles.h"

#include <gtest/gtest.h>

#include <QRadioButton>
#include <QTest>

#include <functional>

namespace filterstatusmenutest {

using filtermenustest::SignalRecorder;

void ensureApplication()
{
    filtermenustest::ensureApplication();
    filterMenusLoadIcons();
}

TEST(FilterStatusMenu, FormAndStartState)
{
    ensureApplication();
    FilterStatusMenu menu(PROFILE_COL_RESULT_STATUS, nullptr);
    EXPECT_EQ(menu.objectName(), QStringLiteral("FilterResultsStatusMenu"));
    EXPECT_EQ(menu.minimumSize(), QSize(215, 100));
    EXPECT_EQ(menu.maximumSize(), QSize(223, 170));
    EXPECT_EQ(menu.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_TRUE(menu.form()->rBtnAll->isChecked());
    EXPECT_EQ(menu.form()->rBtnOK->text(), QStringLiteral("DCT_MOT_TIGHTENING_OK"));
    EXPECT_EQ(menu.currentFilter().values.value("Value"), QVariant(-2));
    EXPECT_EQ(menu.currentFilter().operators.value("Value"), QStringLiteral("="));
    EXPECT_EQ(menu.currentFilter().match, &filterIntEquals);
    EXPECT_FALSE(menu.isApplied());
    bool active = true;
    const struct_FilterConfiguration saved = menu.save(active);
    EXPECT_EQ(saved.value, QVariant(-2));
    EXPECT_FALSE(active);
}

// Each row: the column, what is done to a new menu, the signals in order, then the filter of the last
// applyFilter ("Value", applyType), the applied flag and what save returns.
TEST(FilterStatusMenu, ClicksInitResetAndSaveEmitInOrder)
{
    ensureApplication();
    using Act = std::function<void(FilterStatusMenu&)>;
    const auto click = [](QRadioButton* FilterStatusMenuForm::*button) {
        return [button](FilterStatusMenu& m) { QTest::mouseClick(m.form()->*button, Qt::LeftButton); };
    };
    const auto init = [](QVariant value, bool apply) {
        return [value, apply](FilterStatusMenu& m) {
            m.onInit(struct_FilterConfiguration{value, FILTER_APPLY_RESULT, ARG_INTEGER_CODE}, apply);
        };
    };
    struct Row {
        const char* name;
        Enum_ProfileColumn column;
        Act act;
        QStringList emitted;
        int lastValue;
        int lastApply;
        bool applied;
        int savedValue;
        bool savedActive;
    };
    const std::vector<Row> rows = {
        {"OK on the result status",
         PROFILE_COL_RESULT_STATUS,
         click(&FilterStatusMenuForm::rBtnOK),
         {"showFilterIcon:null NOK", "showFilterIcon:OK", "applyFilter:5", "filterApplied:true"},
         1,
         0,
         true,
         1,
         true},
        {"OK on the step status applies to steps",
         PROFILE_COL_STEP_STATUS,
         click(&FilterStatusMenuForm::rBtnOK),
         {"showFilterIcon:null NOK", "showFilterIcon:OK", "applyFilter:29", "filterApplied:true"},
         1,
         1,
         true,
         1,
         true},
        {"not OK on the tool status applies to tools",
         PROFILE_COL_TOOL_STATUS,
         click(&FilterStatusMenuForm::rBtnNOK),
         {"showFilterIcon:NOK", "showFilterIcon:null OK", "applyFilter:30", "filterApplied:true"},
         -1,
         2,
         true,
         -1,
         true},
        {"OK then not OK then all",
         PROFILE_COL_RESULT_STATUS,
         [click](FilterStatusMenu& m) {
             click (&FilterStatusMenuForm::rBtnOK)(m);
             click (&FilterStatusMenuForm::rBtnNOK)(m);
             click (&FilterStatusMenuForm::rBtnAll)(m);
         },
         {"showFilterIcon:null NOK", "showFilterIcon:OK", "applyFilter:5", "filterApplied:true", "showFilterIcon:NOK",
          "showFilterIcon:null OK", "applyFilter:5", "filterApplied:true", "showFilterIcon:null NOK",
          "showFilterIcon:null OK", "removeFilter:5", "filterApplied:false"},
         -1,
         0,
         false,
         -2,
         false},
        {"onInit 1 without applying",
         PROFILE_COL_RESULT_STATUS,
         init(1, false),
         {"showFilterIcon:null NOK", "showFilterIcon:OK", "filterApplied:true"},
         0,
         0,
         true,
         1,
         true},
        {"onInit -1 applying",
         PROFILE_COL_STEP_STATUS,
         init(-1, true),
         {"showFilterIcon:NOK", "showFilterIcon:null OK", "removeFilter:29", "applyFilter:29", "filterApplied:true"},
         -1,
         1,
         true,
         -1,
         true},
        {"onInit with the stored text \"-1\"",
         PROFILE_COL_RESULT_STATUS,
         init(QStringLiteral("-1"), true),
         {"showFilterIcon:NOK", "showFilterIcon:null OK", "removeFilter:5", "applyFilter:5", "filterApplied:true"},
         -1,
         0,
         true,
         -1,
         true},
        {"onInit with the stored text \"1.0\"",
         PROFILE_COL_RESULT_STATUS,
         init(QStringLiteral("1.0"), true),
         {"showFilterIcon:null NOK", "showFilterIcon:OK", "removeFilter:5", "applyFilter:5", "filterApplied:true"},
         1,
         0,
         true,
         1,
         true},
        {"onInit -2 emits nothing", PROFILE_COL_RESULT_STATUS, init(-2, true), {}, 0, 0, false, -2, false},
        {"resetFilter(false) after OK",
         PROFILE_COL_RESULT_STATUS,
         [click](FilterStatusMenu& m) {
             click (&FilterStatusMenuForm::rBtnOK)(m);
             m.resetFilter(false);
         },
         {"showFilterIcon:null NOK", "showFilterIcon:OK", "applyFilter:5", "filterApplied:true",
          "showFilterIcon:null NOK", "showFilterIcon:null OK", "removeFilter:5"},
         1,
         0,
         true,
         -2,
         false},
        {"resetFilter(true)",
         PROFILE_COL_TOOL_STATUS,
         [](FilterStatusMenu& m) { m.resetFilter(true); },
         {"showFilterIcon:null NOK", "showFilterIcon:null OK", "removeFilter:30", "filterApplied:false"},
         0,
         0,
         false,
         -2,
         false},
    };
    for (const Row& row : rows) {
        FilterStatusMenu menu(row.column, nullptr);
        menu.show();
        SignalRecorder recorder(&menu);
        row.act(menu);
        EXPECT_EQ(recorder.texts(), row.emitted) << row.name;
        const Filter last = recorder.lastFilter();
        EXPECT_EQ(last.values.value("Value").toInt(), row.lastValue) << row.name;
        EXPECT_EQ(int(last.applyType), row.lastApply) << row.name;
        EXPECT_EQ(menu.isApplied(), row.applied) << row.name;
        bool active = !row.savedActive;
        const struct_FilterConfiguration saved = menu.save(active);
        EXPECT_EQ(saved.value.toInt(), row.savedValue) << row.name;
        EXPECT_EQ(active, row.savedActive) << row.name;
        EXPECT_EQ(int(saved.valuesType), 0) << row.name;
        menu.hide();
    }
}

TEST(FilterStatusMenu, ColumnIconsOnButtonsAndFilterButton)
{
    ensureApplication();
    struct Row {
        Enum_ProfileColumn column;
        const char* ok;
        const char* nok;
    };
    const std::vector<Row> rows = {
        {PROFILE_COL_RESULT_STATUS, ":/img/icones/ok.png", ":/img/icones/nok.png"},
        {PROFILE_COL_STEP_STATUS, ":/img/icones/stepOk.png", ":/img/icones/step.png"},
        {PROFILE_COL_TOOL_STATUS, ":/img/icones/spindleOk.png", ":/img/icones/spindle.png"},
    };
    for (const Row& row : rows) {
        FilterStatusMenu menu(row.column, nullptr);
        std::vector<QImage> shown;
        QObject::connect(&menu, qOverload<QPixmap, QString>(&FilterSubMenu::showFilterIcon), [&](QPixmap p, QString) {
            if (!p.isNull())
                shown.push_back(p.toImage());
        });
        menu.onShowOK();
        menu.onShowNOK();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0], QPixmap(QLatin1String(row.ok)).toImage()) << row.ok;
        EXPECT_EQ(shown[1], QPixmap(QLatin1String(row.nok)).toImage()) << row.nok;
        EXPECT_EQ(menu.form()->rBtnOK->icon().pixmap(16).toImage(), QIcon(QLatin1String(row.ok)).pixmap(16).toImage());
    }
}

TEST(FilterStatusMenu, ShowCurrentFilterAndEnableType)
{
    ensureApplication();
    FilterStatusMenu menu(PROFILE_COL_RESULT_STATUS, nullptr);
    SignalRecorder recorder(&menu);
    menu.showCurrentFilter();
    EXPECT_TRUE(recorder.texts().isEmpty());
    menu.onInit(struct_FilterConfiguration{-1, FILTER_APPLY_RESULT, ARG_INTEGER_CODE}, false);
    recorder.clear();
    menu.showCurrentFilter();
    EXPECT_EQ(recorder.texts(), QStringList{"showFilterIcon:NOK"});

    bool result = false;
    ASSERT_TRUE(QMetaObject::invokeMethod(&menu, "setEnableType", Q_RETURN_ARG(bool, result), Q_ARG(bool, false),
                                          Q_ARG(short, -1)));
    EXPECT_TRUE(result);
    EXPECT_FALSE(menu.form()->rBtnNOK->isEnabled());
    EXPECT_TRUE(menu.form()->rBtnOK->isEnabled());
    EXPECT_TRUE(menu.setEnableType(false, 0));
    EXPECT_TRUE(menu.form()->rBtnOK->isEnabled());
    menu.setEnableType(false, 1);
    EXPECT_FALSE(menu.form()->rBtnOK->isEnabled());
}

// The stored forms of a value: the value itself and the texts a settings database gives back.
TEST(FilterStatusMenu, CreateFilterFromStoredValues)
{
    struct Row {
        QVariant stored;
        int value;
    };
    const std::vector<Row> rows = {
        {1, 1},   {-1, -1}, {QStringLiteral("-1"), -1}, {QStringLiteral("1.0"), 1}, {QStringLiteral("-1.0"), -1},
        {1.0, 1},
    };
    for (const Row& row : rows) {
        const Filter condition = FilterStatusMenu::createFilter(row.stored);
        EXPECT_EQ(condition.values, (QMap<QString, QVariant>{{"Value", row.value}}))
            << row.stored.toString().toStdString();
        EXPECT_EQ(condition.values.value("Value").type(), QVariant::Int);
        EXPECT_EQ(condition.operators, (QMap<QString, QString>{{"Value", "="}}));
        EXPECT_TRUE(condition.functions.isEmpty());
        EXPECT_TRUE(condition.connectors.isEmpty());
        EXPECT_EQ(int(condition.applyType), 0);
        EXPECT_EQ(condition.match, &filterIntEquals);
    }
}

// The menu's saved choice, stored in a filter profile of a real settings database and read back, restores the
// same choice and the same condition.
TEST(FilterStatusMenu, SavedChoiceStoredAndReadBackRestoresIt)
{
    ensureApplication();
    apptest::LoadedSettings settings;
    int id = -1;
    ASSERT_TRUE(apptest::createNewFilterProfile(settings, QStringLiteral("status"), id));
    FilterStatusMenu step(PROFILE_COL_STEP_STATUS, nullptr);
    step.onShowNOK();
    FilterStatusMenu result(PROFILE_COL_RESULT_STATUS, nullptr);
    result.onShowOK();
    bool active = false;
    QMap<Enum_ProfileColumn, struct_FilterConfiguration> stored{{PROFILE_COL_STEP_STATUS, step.save(active)},
                                                                {PROFILE_COL_RESULT_STATUS, result.save(active)}};
    ASSERT_TRUE(apptest::updateFilter(settings, id, stored));
    EXPECT_EQ(
        settings.select(
            QStringLiteral("SELECT Filter_Column_Id || '|' || Filter_ValuesType || '|' || Filter_ApplyType || '|' || "
                           "Filter_Value1 FROM Filter_table WHERE Filter_Id=%1 ORDER BY Filter_Column_Id")
                .arg(id)),
        (QVariantList{"5|0|0|1", "29|0|1|-1"}));
    const QMap<Enum_ProfileColumn, struct_FilterConfiguration> loaded = settings->loadFilterProfile(id);
    ASSERT_EQ(loaded.size(), 2);
    FilterStatusMenu restored(PROFILE_COL_STEP_STATUS, nullptr);
    SignalRecorder recorder(&restored);
    restored.onInit(loaded.value(PROFILE_COL_STEP_STATUS), true);
    EXPECT_TRUE(restored.form()->rBtnNOK->isChecked());
    EXPECT_EQ(recorder.lastFilter().values.value("Value"), QVariant(-1));
    EXPECT_EQ(recorder.lastFilter().applyType, FILTER_APPLY_STEP);
    EXPECT_EQ(FilterStatusMenu::createFilter(loaded.value(PROFILE_COL_RESULT_STATUS).value).values.value("Value"),
              QVariant(1));
}

} // namespace filterstatusmenutest
