// The assembly-process state filter menu: its state list, what each choice, onInit, resetFilter and save emit
// and return, and the condition createFilter builds from stored codes.
#include "filtermenus/filterAPStatus.h"
#include "filtermenus/filterAPStatusForm.h"

#include "FilterMenuIcons.h"
#include "FilterMenusTestSupport.h"

#include <gtest/gtest.h>

#include <QRadioButton>
#include <QVBoxLayout>
#include <QTest>

namespace filterapstatustest {

using filtermenustest::SignalRecorder;

// Brings up the application object and then the filter icons. The two tests that build a menu call
// it first, so either can run alone; the createFilter test builds no widget and leaves it out.
void ensureApplication()
{
    // The qualified name matters: a bare ensureApplication() here would find this function itself
    // and recurse without end.
    filtermenustest::ensureApplication();
    filterMenusLoadIcons();
}

// The states top to bottom: button, button icon, text, code, icon name on the filter button, icon shown there.
TEST(filterAPStatus, StateListAndForm)
{
    ensureApplication();
    filterAPStatus menu(PROFILE_COL_AP_STATUS, nullptr);
    // One choice of the menu. iconName is null for the choice without a state name, and shown is
    // null where no icon may appear on the filter button: for rBtnAll and also for rBtnNotRunning,
    // which does have a name.
    struct Row {
        QRadioButton* button;
        const char* name;
        const char* icon;
        const char* text;
        int code;
        const char* iconName;
        const char* shown;
    };
    filterAPStatusForm* f = menu.form();
    // Rows follow the layout from top to bottom, because the loop compares row i with layout item
    // i. Running is the one state whose two icons differ: next.png on the radio button,
    // next_32.png on the filter button.
    const std::vector<Row> rows = {
        {f->rBtnAll, "rBtnAll", ":/img/icones/void.png", "DCT_MOT_ALL", -2, nullptr, nullptr},
        {f->rBtnCompleted, "rBtnCompleted", ":/img/icones/ok.png", "DCT_MOT_COMPLETED", 3, "AO_COMPLETED",
         ":/img/icones/ok.png"},
        {f->rBtnFailed, "rBtnFailed", ":/img/icones/nok.png", "DCT_MOT_FAILED", 4, "AO_FAILED", ":/img/icones/nok.png"},
        {f->rBtnPaused, "rBtnPaused", ":/img/icones/Pause.png", "DCT_MOT_PAUSED", 2, "AO_PAUSED",
         ":/img/icones/Pause.png"},
        {f->rBtnRunning, "rBtnRunning", ":/img/icones/next.png", "DCT_MOT_RUNNING", 0, "AO_RUNNING",
         ":/img/icones/next_32.png"},
        {f->rBtnAborted, "rBtnAborted", ":/img/icones/batchAbort.png", "DCT_MOT_ABORTED", 1, "AO_ABORTED",
         ":/img/icones/batchAbort.png"},
        {f->rBtnNotRunning, "rBtnNotRunning", ":/img/icones/warning_yellow.png", "DCT_MOT_NOT_RUNNING", 5,
         "AO_NOT_RUNNING", nullptr},
    };
    EXPECT_EQ(menu.objectName(), QStringLiteral("filterAPStatus"));
    EXPECT_EQ(menu.minimumHeight(), 194);
    EXPECT_EQ(menu.maximumHeight(), 194);
    // Must be fatal: with fewer items itemAt(i) would return null and the loop would dereference
    // it.
    ASSERT_EQ(f->verticalLayout->count(), int(rows.size()));
    menu.show();
    for (int i = 0; i < int(rows.size()); ++i) {
        const Row& row = rows[i];
        // A missing resource gives a null pixmap, and two null images compare equal, so the icon
        // check below would pass without this line.
        ASSERT_FALSE(QPixmap(QLatin1String(row.icon)).isNull()) << row.icon;
        EXPECT_EQ(f->verticalLayout->itemAt(i)->widget(), row.button) << row.name;
        EXPECT_EQ(row.button->objectName(), QLatin1String(row.name));
        EXPECT_EQ(row.button->text(), QLatin1String(row.text));
        EXPECT_EQ(row.button->icon().pixmap(16).toImage(), QIcon(QLatin1String(row.icon)).pixmap(16).toImage())
            << row.name;
        SignalRecorder recorder(&menu);
        std::vector<QImage> shown;
        // Ends the connection below when the round ends. Declared after shown, it is destroyed
        // first, so no later click can reach the lambda's reference to a vector that is gone.
        QObject context;
        QObject::connect(&menu, qOverload<QPixmap, QString>(&FilterSubMenu::showFilterIcon), &context,
                         [&](QPixmap p, QString) {
                             // Null pixmaps come for the states not chosen; dropping them leaves
                             // just the displayed icons.
                             if (!p.isNull())
                                 shown.push_back(p.toImage());
                         });
        QTest::mouseClick(row.button, Qt::LeftButton);
        QStringList expected;
        // One signal is due per state, in the order of states(), with a null pixmap for all but
        // the chosen one. Paused gives null AO_COMPLETED, null AO_FAILED, AO_PAUSED, then null for
        // the other three. Testing row.shown first keeps the null iconName of rBtnAll out of the
        // comparison.
        for (const filterAPStatus::State& state : filterAPStatus::states())
            expected << QStringLiteral("showFilterIcon:")
                            + (row.shown && row.iconName == QLatin1String(state.iconName) ? "" : "null ")
                            + QLatin1String(state.iconName);
        if (row.code == -2)
            expected << "removeFilter:20"
                     << "filterApplied:false";
        else
            expected << "applyFilter:20"
                     << "filterApplied:true";
        EXPECT_EQ(recorder.texts(), expected) << row.name;
        EXPECT_EQ(shown.size(), row.shown ? 1u : 0u) << row.name;
        if (row.shown && !shown.empty()) {
            EXPECT_EQ(shown.front(), QPixmap(QLatin1String(row.shown)).toImage()) << row.name;
        }
        EXPECT_EQ(menu.currentFilter().values.value("Value"), QVariant(row.code)) << row.name;
        if (row.code != -2) {
            EXPECT_EQ(recorder.lastFilter().values.value("Value"), QVariant(row.code)) << row.name;
        }
        // Starts as the opposite of the expected result, so save must really write it.
        bool active = row.code == -2;
        EXPECT_EQ(menu.save(active).value, QVariant(row.code)) << row.name;
        EXPECT_EQ(active, row.code != -2) << row.name;
        EXPECT_EQ(menu.isApplied(), row.code != -2) << row.name;
    }
}

TEST(filterAPStatus, InitResetAndShowCurrentFilter)
{
    ensureApplication();
    struct Row {
        const char* name;
        QVariant value;
        bool apply;
        QStringList emitted;
        int value_;
    };
    const std::vector<Row> rows = {
        {"applying a stored code",
         2,
         true,
         {"removeFilter:20", "filterApplied:false", "applyFilter:20", "filterApplied:true"},
         2},
        {"without applying", 4, false, {"filterApplied:false", "filterApplied:true"}, 4},
        {"even -2 ends applied", -2, false, {"filterApplied:false", "filterApplied:true"}, -2},
        {"stored text",
         QStringLiteral("3.0"),
         true,
         {"removeFilter:20", "filterApplied:false", "applyFilter:20", "filterApplied:true"},
         3},
    };
    for (const Row& row : rows) {
        filterAPStatus menu(PROFILE_COL_AP_STATUS, nullptr);
        SignalRecorder recorder(&menu);
        menu.onInit(struct_FilterConfiguration{row.value, FILTER_APPLY_RESULT, ARG_INTEGER_CODE}, row.apply);
        EXPECT_EQ(recorder.texts(), row.emitted) << row.name;
        EXPECT_EQ(menu.currentFilter().values.value("Value"), QVariant(row.value_)) << row.name;
        // onInit sets the filter but not the radio buttons: rBtnAll stays checked even when the
        // filter holds 2.
        EXPECT_TRUE(menu.form()->rBtnAll->isChecked()) << row.name << ": the buttons stay";
        EXPECT_TRUE(menu.isApplied()) << row.name;
    }

    filterAPStatus menu(PROFILE_COL_AP_STATUS, nullptr);
    // Called before the recorder exists, so its own signals stay out of the list checked below.
    menu.onShowPaused();
    SignalRecorder recorder(&menu);
    menu.form()->rBtnPaused->setChecked(true);
    menu.showCurrentFilter();
    EXPECT_EQ(recorder.texts(), QStringList{"showFilterIcon:AO_PAUSED"});
    recorder.clear();
    // Unlike a click on rBtnAll, this reset emits no filterApplied:false after removeFilter.
    menu.resetFilter(false);
    EXPECT_EQ(recorder.texts(),
              (QStringList{"showFilterIcon:null AO_COMPLETED", "showFilterIcon:null AO_FAILED",
                           "showFilterIcon:null AO_PAUSED", "showFilterIcon:null AO_RUNNING",
                           "showFilterIcon:null AO_ABORTED", "showFilterIcon:null AO_NOT_RUNNING", "removeFilter:20"}));
    EXPECT_TRUE(menu.form()->rBtnAll->isChecked());
    bool active = true;
    EXPECT_EQ(menu.save(active).value, QVariant(-2));
    EXPECT_FALSE(active);
    recorder.clear();
    menu.form()->rBtnNotRunning->setChecked(true);
    menu.showCurrentFilter();
    EXPECT_TRUE(recorder.texts().isEmpty()) << "not running shows no icon";
}

TEST(filterAPStatus, CreateFilterFromStoredCodes)
{
    // The text 5.0 must give 5. A plain integer conversion of it would fail and give 0, which is
    // the valid code of the running state, so a wrong filter would go unnoticed.
    const std::vector<std::pair<QVariant, int>> rows = {
        {4, 4}, {QStringLiteral("4"), 4}, {QStringLiteral("5.0"), 5}, {0, 0}};
    for (const auto& row : rows) {
        const Filter condition = filterAPStatus::createFilter(row.first);
        EXPECT_EQ(condition.values, (QMap<QString, QVariant>{{"Value", row.second}}))
            << row.first.toString().toStdString();
        EXPECT_EQ(condition.operators, (QMap<QString, QString>{{"Value", "="}}));
        EXPECT_TRUE(condition.functions.isEmpty());
        EXPECT_TRUE(condition.connectors.isEmpty());
        EXPECT_EQ(int(condition.applyType), 0);
        EXPECT_EQ(condition.match, &filterIntEquals);
        FilterParameters parameters = condition.values;
        // The code stands first in the row; the extra 7, no state code, must not disturb the
        // match.
        EXPECT_TRUE(condition.match(QVariantList{row.second, 7}, parameters));
    }
}

} // namespace filterapstatustest
