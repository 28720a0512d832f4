// The controller type filter menu: its choices, what each choice, onInit, resetFilter and save emit and return,
// Station standing for the types 4, 6 and 9, and the condition createFilter builds from stored codes.
#include "filtermenus/FilterControllerType.h"
#include "filtermenus/FilterControllerTypeForm.h"

#include "FilterMenuIcons.h"
#include "FilterMenusTestSupport.h"
#include "LoadedSettings.h"
#include "SavedProfiles.h"

#include <gtest/gtest.h>

#include <QRadioButton>
#include <QVBoxLayout>

namespace filtercontrollertypetest {

using filtermenustest::SignalRecorder;

// Exercises the controller type menu from a clicked or restored choice to the condition that
// accepts or rejects controller entries. A choice first clears the icons, then shows its own,
// sends the condition and reports whether a filter is applied; save turns the choice back into one
// stored code. The helpers build entries of type and workgroup flag and run a condition on them.
// Before menus are built, the application and the icons must be set up, which this function does
// for the tests.
void ensureApplication()
{
    filtermenustest::ensureApplication();
    filterMenusLoadIcons();
}

// Every choice first sends these eight clearing signals, including one for the icon it is about to
// show, so the expected lists below start with them in this order.
const QStringList kControllerTypeClearIcons = {
    "showFilterIcon:null function",      "showFilterIcon:null vision",
    "showFilterIcon:null twin",          "showFilterIcon:null workgroup",
    "showFilterIcon:null node",          "showFilterIcon:null station",
    "showFilterIcon:null lunetadvanced", "showFilterIcon:null lunetcstandalone"};

// A controllers-table entry as the tree and the result rows give it: (type code, workgroup flag).
QVariant controllerEntry(int type, bool workgroup)
{
    return QVariantList{type, workgroup};
}

// Runs the condition as a filter would, on a copy of its values. A condition without a match
// function counts as rejecting the entry, which avoids calling a null pointer.
bool passes(const Filter& condition, const QVariant& entry)
{
    FilterParameters parameters = condition.values;
    return condition.match && condition.match(entry, parameters);
}

// The choices top to bottom: button, text, icon, icon name, the "Value" and "workgroup" of the condition and
// the operator of "Value".
TEST(FilterControllerType, ChoicesEmitTheirIconAndCondition)
{
    ensureApplication();
    FilterControllerType menu(PROFILE_COL_CONTROLLER_TYPE, nullptr);
    FilterControllerTypeForm* f = menu.form();
    struct Row {
        QRadioButton* button;
        const char* name;
        const char* text;
        const char* icon;
        const char* iconName;
        QVariant value;
        bool workgroup;
        const char* valueOperator;
    };
    // Station is a single button for several type codes, so its condition holds a list where the
    // others hold one number.
    const QVariant station = QVariantList{4, 6, 9};
    // The rows must keep the order of FilterControllerType::choices(), because the index is used
    // for both the layout position and the expected code. For workgroup, "Value" <> -1 holds for
    // each of the other codes listed here, so the flag alone decides.
    const std::vector<Row> rows = {
        {f->rBtnFonction, "rBtnFonction", "DCT_MOT_KELVO3_FUNCTION", ":/img/icones/Kelvofunction.png", "function", 0,
         false, "="},
        {f->rBtnVision, "rBtnVision", "DCT_MOT_KELVO3_VISION", ":/img/icones/Kelvovision.png", "vision", 1, false, "="},
        {f->rBtnTwin, "rBtnTwin", "DCT_MOT_KELVO3_TWIN", ":/img/icones/twinKelvo.png", "twin", 2, false, "="},
        {f->rBtnWorkgroup, "rBtnWorkgroup", "DCT_MOT_WORKGROUP", ":/img/icones/workgroup.png", "workgroup", -1, true,
         "<>"},
        {f->rBtnNode, "rBtnNode", "DCT_MOT_KELVO3_NODE", ":/img/icones/kelvo3Node.png", "node", 3, false, "="},
        {f->rBtnStation, "rBtnStation", "DCT_MOT_KELVO3_STATION", ":/img/icones/Kelvo3Station.png", "station", station,
         false, "="},
        {f->rBtnLunetAdvanced, "rBtnLunetAdvanced", "DCT_MOT_LUNETA", ":/img/icones/Tamsel.png", "lunetadvanced", 50,
         false, "="},
        {f->rBtnLunetCStandalone, "rBtnLunetCStandalone", "DCT_MOT_LUNETC_STANDALONE", ":/img/icones/Tamsel.png",
         "lunetcstandalone", 51, false, "="},
    };
    EXPECT_EQ(menu.objectName(), QStringLiteral("FilterControllerType"));
    // One button for all types plus the eight choices.
    ASSERT_EQ(f->verticalLayout->count(), 9);
    EXPECT_EQ(f->verticalLayout->itemAt(0)->widget(), f->rBtnAll);
    EXPECT_TRUE(f->rBtnAll->isChecked());
    EXPECT_EQ(f->rBtnAll->text(), QStringLiteral("DCT_MOT_ALL"));
    // A new menu already has its operators and connector; only the values are empty until
    // something is chosen.
    EXPECT_EQ(menu.currentFilter().operators, (QMap<QString, QString>{{"Value", "="}, {"workgroup", "="}}));
    EXPECT_EQ(menu.currentFilter().connectors, QList<QString>{"AND"});
    EXPECT_TRUE(menu.currentFilter().values.isEmpty());
    for (int i = 0; i < int(rows.size()); ++i) {
        const Row& row = rows[i];
        // Without the resource, both icons compared below could be empty and would wrongly count
        // as equal.
        ASSERT_FALSE(QPixmap(QLatin1String(row.icon)).isNull()) << row.icon;
        // Position 0 belongs to the button for all types, so choice i sits at i + 1.
        EXPECT_EQ(f->verticalLayout->itemAt(i + 1)->widget(), row.button) << row.name;
        EXPECT_EQ(row.button->objectName(), QLatin1String(row.name));
        EXPECT_EQ(row.button->text(), QLatin1String(row.text));
        EXPECT_EQ(row.button->icon().pixmap(16).toImage(), QIcon(QLatin1String(row.icon)).pixmap(16).toImage())
            << row.name;
        // A new recorder for each row keeps the signals of earlier clicks out of the exact
        // comparison.
        SignalRecorder recorder(&menu);
        row.button->click();
        const QStringList expected = kControllerTypeClearIcons
                                     + QStringList{QStringLiteral("showFilterIcon:") + row.iconName, "applyFilter:11",
                                                   "filterApplied:true"};
        EXPECT_EQ(recorder.texts(), expected) << row.name;
        const Filter condition = recorder.lastFilter();
        EXPECT_EQ(condition.values.value("Value"), row.value) << row.name;
        EXPECT_EQ(condition.values.value("workgroup"), QVariant(row.workgroup)) << row.name;
        // Comparing variants can treat the integer 0 and false as equal, so the type of the flag
        // needs a check of its own.
        EXPECT_EQ(condition.values.value("workgroup").type(), QVariant::Bool)
            << row.name << ": the workgroup flag is a bool";
        EXPECT_EQ(condition.operators, (QMap<QString, QString>{{"Value", row.valueOperator}, {"workgroup", "="}}))
            << row.name;
        EXPECT_EQ(condition.connectors, QList<QString>{"AND"});
        EXPECT_EQ(int(condition.applyType), 0);
        // Compares the function itself, so a different matcher with the same values would still
        // fail.
        EXPECT_EQ(condition.match, &filterControllerType);
        EXPECT_TRUE(menu.isApplied());
        // Starts with the opposite of the expected result, so the check shows that save() really
        // sets it.
        bool active = false;
        const struct_FilterConfiguration saved = menu.save(active);
        // What is saved is the code of the choice, not the condition: for station that is one
        // number although the condition holds a list.
        EXPECT_EQ(saved.value, QVariant(FilterControllerType::choices().at(i).code)) << row.name;
        EXPECT_TRUE(active);
    }
    SignalRecorder recorder(&menu);
    f->rBtnAll->click();
    EXPECT_EQ(recorder.texts(), (kControllerTypeClearIcons + QStringList{"removeFilter:11", "filterApplied:false"}));
    bool active = true;
    // All types is saved as -2 and inactive, a code distinct from -1 for workgroup.
    EXPECT_EQ(menu.save(active).value, QVariant(-2));
    EXPECT_FALSE(active);
    EXPECT_EQ(menu.currentFilter().values.value("workgroup"), QVariant(false)) << "all keeps the last flag";
}

// Station is the set of the types 4, 6 and 9: choosing it, or restoring any of the three, keeps the controllers
// of all three (not of a workgroup) and stores 4.
TEST(FilterControllerType, StationStandsForTheTypesFourSixAndNine)
{
    ensureApplication();
    // The invalid variant marks the run that clicks the button; the others restore a stored code,
    // two of them as text.
    for (const QVariant& stored :
         {QVariant(), QVariant(4), QVariant(6), QVariant(QStringLiteral("9")), QVariant(QStringLiteral("6.0"))}) {
        FilterControllerType menu(PROFILE_COL_CONTROLLER_TYPE, nullptr);
        SignalRecorder recorder(&menu);
        if (stored.isValid())
            menu.onInit(struct_FilterConfiguration{stored, FILTER_APPLY_RESULT, ARG_INTEGER_CODE}, true);
        else
            menu.form()->rBtnStation->click();
        const std::string name = stored.isValid() ? "restored " + stored.toString().toStdString() : "chosen";
        EXPECT_TRUE(menu.form()->rBtnStation->isChecked()) << name;
        const Filter condition = recorder.lastFilter();
        for (int type : {4, 6, 9}) {
            EXPECT_TRUE(passes(condition, controllerEntry(type, false))) << name << " type " << type;
            // The condition requires the flag to be false, so a workgroup entry fails even when
            // its type is in the set.
            EXPECT_FALSE(passes(condition, controllerEntry(type, true))) << name << " workgroup of type " << type;
        }
        // 5, 7 and 8 lie between the station types, so a condition written as a range from 4 to 9
        // would let them through and fail here.
        for (int type : {0, 3, 5, 7, 8, 50})
            EXPECT_FALSE(passes(condition, controllerEntry(type, false))) << name << " type " << type;
        bool active = false;
        // Restoring 6 or 9 and saving again gives 4, so the three codes end up as one stored
        // value.
        EXPECT_EQ(menu.save(active).value, QVariant(4)) << name;
        EXPECT_TRUE(active);
        // createFilter works without a menu and must give the same condition; otherwise a stored
        // filter would select other controllers than the same choice in the menu.
        const Filter built = FilterControllerType::createFilter(stored.isValid() ? stored : QVariant(4));
        EXPECT_EQ(built.values, condition.values) << name;
        EXPECT_EQ(built.operators, condition.operators) << name;
    }
}

TEST(FilterControllerType, InitResetAndShowCurrentFilter)
{
    ensureApplication();
    struct Row {
        const char* name;
        QVariant value;
        bool apply;
        QStringList emitted;
        const char* checked;
    };
    // With apply set, a known choice removes the old filter before sending the new one; without
    // it, only the icon and the state are reported. Codes that match no choice, such as 5 or abc,
    // fall back to all types and report false.
    const std::vector<Row> rows = {
        {"a type applying", 3, true,
         kControllerTypeClearIcons
             + QStringList{"showFilterIcon:node", "removeFilter:11", "applyFilter:11", "filterApplied:true"},
         "rBtnNode"},
        {"a type without applying", 50, false,
         kControllerTypeClearIcons + QStringList{"showFilterIcon:lunetadvanced", "filterApplied:true"},
         "rBtnLunetAdvanced"},
        {"the stored workgroup text", QStringLiteral("-1"), true,
         kControllerTypeClearIcons
             + QStringList{"showFilterIcon:workgroup", "removeFilter:11", "applyFilter:11", "filterApplied:true"},
         "rBtnWorkgroup"},
        {"the stored text 2.0", QStringLiteral("2.0"), true,
         kControllerTypeClearIcons
             + QStringList{"showFilterIcon:twin", "removeFilter:11", "applyFilter:11", "filterApplied:true"},
         "rBtnTwin"},
        {"-2 is all", -2, true, kControllerTypeClearIcons + QStringList{"removeFilter:11", "filterApplied:false"},
         "rBtnAll"},
        {"5 is no choice", 5, false, kControllerTypeClearIcons + QStringList{"filterApplied:false"}, "rBtnAll"},
        {"no number", QStringLiteral("abc"), true,
         kControllerTypeClearIcons + QStringList{"removeFilter:11", "filterApplied:false"}, "rBtnAll"},
    };
    for (const Row& row : rows) {
        FilterControllerType menu(PROFILE_COL_CONTROLLER_TYPE, nullptr);
        // Moves the menu away from its starting choice, so the rows expecting all types show that
        // onInit really went back to it.
        menu.onShowVision();
        SignalRecorder recorder(&menu);
        // The apply type and values type passed in do not fit this menu on purpose: its conditions
        // keep apply type 0.
        menu.onInit(struct_FilterConfiguration{row.value, FILTER_APPLY_TOOL, ARG_FLAG_MASK}, row.apply);
        EXPECT_EQ(recorder.texts(), row.emitted) << row.name;
        // The button is looked up by object name, so renaming one in the form breaks this lookup.
        EXPECT_TRUE(menu.findChild<QRadioButton*>(QLatin1String(row.checked))->isChecked()) << row.name;
        EXPECT_EQ(int(recorder.lastFilter().applyType), 0) << row.name;
    }

    FilterControllerType menu(PROFILE_COL_CONTROLLER_TYPE, nullptr);
    SignalRecorder recorder(&menu);
    menu.showCurrentFilter();
    // With no choice made there is no icon to show, and the call stays silent.
    EXPECT_TRUE(recorder.texts().isEmpty());
    bool active = true;
    // An invalid value means that nothing was ever chosen, while choosing or resetting to all
    // types gives -2.
    EXPECT_FALSE(menu.save(active).value.isValid()) << "a new menu stores nothing";
    EXPECT_FALSE(active);
    // Workgroup is the one choice with the <> operator and a true flag. If either stayed behind,
    // node would accept types other than 3 or only workgroups.
    menu.form()->rBtnWorkgroup->click();
    menu.form()->rBtnNode->click();
    EXPECT_EQ(recorder.lastFilter().operators.value("Value"), QStringLiteral("="));
    EXPECT_EQ(recorder.lastFilter().values.value("workgroup"), QVariant(false));
    recorder.clear();
    menu.showCurrentFilter();
    // Showing the current choice again sends its icon alone, with no clearing signals and no new
    // condition.
    EXPECT_EQ(recorder.texts(), QStringList{"showFilterIcon:node"});
    recorder.clear();
    // The argument decides whether the reset also reports the new state: false ends with
    // removeFilter, true adds filterApplied:false.
    menu.resetFilter(false);
    EXPECT_EQ(recorder.texts(), (kControllerTypeClearIcons + QStringList{"removeFilter:11"}));
    EXPECT_TRUE(menu.form()->rBtnAll->isChecked());
    EXPECT_EQ(menu.save(active).value, QVariant(-2));
    recorder.clear();
    menu.resetFilter(true);
    // Skips the eight clearing signals and compares only what follows them.
    EXPECT_EQ(recorder.texts().mid(8), (QStringList{"removeFilter:11", "filterApplied:false"}));
}

// Stored codes, also as SQLite gives them back, to conditions; and how each condition takes the entries.
TEST(FilterControllerType, CreateFilterFromStoredCodes)
{
    // Each row pairs a stored code with one entry that must pass and one that must fail, so a
    // condition accepting or rejecting everything is caught.
    struct Row {
        QVariant stored;
        QVariant value;
        bool workgroup;
        const char* valueOperator;
        QVariant passing;
        QVariant failing;
    };
    // The stored 9 widens to the whole station set, so an entry of type 6 passes, while type 9
    // with the workgroup flag does not. The last row uses a bare number instead of a pair: it is
    // matched by its type alone.
    const std::vector<Row> rows = {
        {0, 0, false, "=", controllerEntry(0, false), controllerEntry(0, true)},
        {QStringLiteral("1"), 1, false, "=", controllerEntry(1, false), controllerEntry(2, false)},
        {QStringLiteral("3.0"), 3, false, "=", controllerEntry(3, false), controllerEntry(3, true)},
        {-1, -1, true, "<>", controllerEntry(3, true), controllerEntry(3, false)},
        {QStringLiteral("-1"), -1, true, "<>", controllerEntry(51, true), controllerEntry(51, false)},
        {QStringLiteral("9"), QVariantList{4, 6, 9}, false, "=", controllerEntry(6, false), controllerEntry(9, true)},
        {51, 51, false, "=", 51, 50},
    };
    for (const Row& row : rows) {
        const Filter condition = FilterControllerType::createFilter(row.stored);
        const std::string name = row.stored.toString().toStdString();
        EXPECT_EQ(condition.values, (QMap<QString, QVariant>{{"Value", row.value}, {"workgroup", row.workgroup}}))
            << name;
        EXPECT_EQ(condition.operators, (QMap<QString, QString>{{"Value", row.valueOperator}, {"workgroup", "="}}))
            << name;
        EXPECT_EQ(condition.connectors, QList<QString>{"AND"}) << name;
        // The condition relies on its match function and leaves this member empty.
        EXPECT_TRUE(condition.functions.isEmpty()) << name;
        EXPECT_EQ(int(condition.applyType), 0) << name;
        EXPECT_EQ(condition.match, &filterControllerType) << name;
        EXPECT_TRUE(passes(condition, row.passing)) << name;
        EXPECT_FALSE(passes(condition, row.failing)) << name;
        EXPECT_FALSE(passes(condition, QStringLiteral("3"))) << name << ": a text entry never passes";
    }
}

// The choice saved into a filter profile of a real settings database comes back as SQLite's text and restores
// the same choice.
TEST(FilterControllerType, SavedChoiceStoredAndReadBackRestoresIt)
{
    ensureApplication();
    apptest::LoadedSettings settings;
    int id = -1;
    ASSERT_TRUE(apptest::createNewFilterProfile(settings, QStringLiteral("types"), id));
    // All choices go through the same profile, each store replacing the one before, so the query
    // in the loop finds exactly one value per turn.
    for (int i = 0; i < FilterControllerType::choices().size(); ++i) {
        FilterControllerType menu(PROFILE_COL_CONTROLLER_TYPE, nullptr);
        menu.form()->typeButton(i)->click();
        bool active = false;
        // The code is taken from the menu by save(), so the test stores what a user's choice would
        // store.
        QMap<Enum_ProfileColumn, struct_FilterConfiguration> stored{{PROFILE_COL_CONTROLLER_TYPE, menu.save(active)}};
        ASSERT_TRUE(apptest::updateFilter(settings, id, stored));
        // The column is expected as text, for example "50", so onInit and createFilter below have
        // to cope with text instead of a number.
        EXPECT_EQ(settings.select(QStringLiteral("SELECT Filter_Value1 FROM Filter_table WHERE Filter_Id=%1").arg(id)),
                  QVariantList{QString::number(FilterControllerType::choices().at(i).code)});
        const QMap<Enum_ProfileColumn, struct_FilterConfiguration> loaded = settings->loadFilterProfile(id);
        // A second menu is used because the first still has the button checked and would hide a
        // restore that does nothing.
        FilterControllerType restored(PROFILE_COL_CONTROLLER_TYPE, nullptr);
        SignalRecorder recorder(&restored);
        restored.onInit(loaded.value(PROFILE_COL_CONTROLLER_TYPE), true);
        EXPECT_TRUE(restored.form()->typeButton(i)->isChecked()) << i;
        // Compares the restored condition with the one of the menu that was clicked, which also
        // covers the workgroup flag and the station list that the single stored code does not
        // show.
        EXPECT_EQ(recorder.lastFilter().values, menu.currentFilter().values) << i;
        // The static path must agree as well, since it builds the condition from the loaded value
        // without a menu.
        EXPECT_EQ(FilterControllerType::createFilter(loaded.value(PROFILE_COL_CONTROLLER_TYPE).value).values,
                  menu.currentFilter().values)
            << i;
    }
}

} // namespace filtercontrollertypetest
