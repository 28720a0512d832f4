// The controllers tree filter: the field names its pages filter under, the count of applied fields it reports,
// the signal sequences of its text pages, type choices and resetFilter, and how its conditions take tree
// entries (the tree's filtered model is its receiver; here the signals are recorded).
#include "filtermenus/FilterControllerType.h"
#include "filtermenus/FilterControllersTree.h"
#include "filtermenus/FilterControllersTreeForm.h"
#include "filtermenus/FilterIdentifierWidget.h"
#include "filtermenus/FilterIdentifierWidgetForm.h"

#include "FilterMenuIcons.h"
#include "FilterMenusTestSupport.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBox>
#include <QVBoxLayout>

#include <functional>

namespace filtercontrollerstreetest {

using filtermenustest::SignalRecorder;

// Runs before a menu is built in each test, since widgets need a running application. The shared
// helper makes it first, and only then are the icons loaded.
void ensureApplication()
{
    filtermenustest::ensureApplication();
    filterMenusLoadIcons();
}

// Goes through the page's own editor and button, so what the tests record is what a typed text and
// a click on Apply give. click() does nothing on a disabled button, so the page must have Apply
// enabled for a filter to appear.
void applyText(FilterIdentifierWidget* page, const QString& text)
{
    page->form()->lEdtStrContained->setText(text);
    page->form()->pBtnApply->click();
}

// Runs the condition as a receiver would. match gets a local copy of the values, so the const
// condition stays as recorded. A condition with no match function counts as not passing instead of
// being called.
bool treeEntryPasses(const Filter& condition, const QVariant& entry)
{
    FilterParameters parameters = condition.values;
    return condition.match && condition.match(entry, parameters);
}

// The two constructor names become the keys of the assembly line and controller pages, while
// "fact_name" and "wka_name" are fixed. Swapping the arguments would make two pages filter under
// each other's field.
TEST(FilterControllersTree, FormAndFieldNames)
{
    ensureApplication();
    FilterControllersTree menu(QStringLiteral("AssemblyLineName"), QStringLiteral("Name"), nullptr);
    FilterControllersTreeForm* f = menu.form();
    EXPECT_EQ(menu.objectName(), QStringLiteral("FilterControllers"));
    // Stops the test here if the page count differs, because the loop below dereferences widget(i)
    // for five pages.
    ASSERT_EQ(f->toolBox->count(), 5);
    // These titles are the keys themselves, so a translator that maps them would change the
    // result.
    const QStringList texts = {"DCT_MOT_FACTORY", "DCT_MOT_ASSEMBLY_LINE", "DCT_MOT_WORKING_AREA", "DCT_MOT_SYSTEM",
                               "DCT_MOT_SYSTEM_TYPE"};
    const QStringList pages = {"pageFactory", "pageAssemblyLine", "pageWorkingArea", "pageController",
                               "pageControllerType"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(f->toolBox->itemText(i), texts.at(i));
        EXPECT_EQ(f->toolBox->widget(i)->objectName(), pages.at(i));
        EXPECT_TRUE(f->toolBox->itemIcon(i).isNull());
    }
    // A new menu opens on the last of the five pages, the controller type page.
    EXPECT_EQ(f->toolBox->currentIndex(), 4);
    EXPECT_EQ(f->toolBox->property("toolBx"), QVariant(QStringLiteral("toolBxMenu")));
    EXPECT_EQ(f->pageFactory->key(), QStringLiteral("fact_name"));
    EXPECT_EQ(f->pageAssemblyLine->key(), QStringLiteral("AssemblyLineName"));
    EXPECT_EQ(f->pageWorkingArea->key(), QStringLiteral("wka_name"));
    EXPECT_EQ(f->pageController->key(), QStringLiteral("Name"));
    // Nine items are the All button plus eight type choices. The loop below reads items 1 to 8, so
    // a shorter layout has to end the test first.
    ASSERT_EQ(f->verticalLayout->count(), 9);
    EXPECT_EQ(f->verticalLayout->itemAt(0)->widget(), f->rBtnAll);
    // Choice i sits one place further down because All takes item 0: choice 0 is item 1 and choice
    // 7 is item 8. The order of choices() is thus the order of the buttons on the page.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(f->verticalLayout->itemAt(i + 1)->widget()->objectName(),
                  QLatin1String(FilterControllerType::choices().at(i).button));
    EXPECT_TRUE(f->rBtnAll->isChecked());
    EXPECT_EQ(f->rBtnStation->text(), QStringLiteral("DCT_MOT_KELVO3_STATION"));
    EXPECT_EQ(menu.appliedFilterCount(), 0);
}

// Each row: what is done to a new menu (field names "AssemblyLineName" and "Name"), the signals in order, then
// the applied count and fields.
TEST(FilterControllersTree, PagesAndTypesEmitUnderTheirFieldNames)
{
    ensureApplication();
    using Act = std::function<void(FilterControllersTree&)>;
    // Both lists are compared in order, so a row fails if the right signals come in another
    // sequence or appliedFields lists the same names differently.
    struct Row {
        const char* name;
        Act act;
        QStringList emitted;
        int count;
        QStringList fields;
    };
    // A removal brings "filterApplied:false" only when no filter is left: All on a new menu sends
    // it, All with a factory text still applied does not. All is already checked on a new menu,
    // yet clicking it still emits its removal.
    const std::vector<Row> rows = {
        {"a factory text, then a type",
         [](FilterControllersTree& m) {
             applyText(m.form()->pageFactory, QStringLiteral("north"));
             m.form()->rBtnNode->click();
         },
         {"applyFilter:fact_name", "filterApplied:true", "applyFilter:ctrl_type", "filterApplied:true"},
         2,
         {"fact_name", "ctrl_type"}},
        {"then all removes only the type",
         [](FilterControllersTree& m) {
             applyText(m.form()->pageFactory, QStringLiteral("north"));
             m.form()->rBtnNode->click();
             // The count falls from 2 to 1 here, and the factory filter that remains is why no
             // "filterApplied:false" follows.
             m.form()->rBtnAll->click();
         },
         {"applyFilter:fact_name", "filterApplied:true", "applyFilter:ctrl_type", "filterApplied:true",
          "removeFilter:ctrl_type"},
         1,
         {"fact_name"}},
        {"a second type replaces the first",
         [](FilterControllersTree& m) {
             // Both types go out under "ctrl_type", so the second overwrites the first without a
             // removal in between and the count stays at 1.
             m.form()->rBtnVision->click();
             m.form()->rBtnWorkgroup->click();
         },
         {"applyFilter:ctrl_type", "filterApplied:true", "applyFilter:ctrl_type", "filterApplied:true"},
         1,
         {"ctrl_type"}},
        {"all with no type applied",
         [](FilterControllersTree& m) { m.form()->rBtnAll->click(); },
         {"removeFilter:ctrl_type", "filterApplied:false"},
         0,
         {}},
        {"the assembly line and controller pages use the given names",
         [](FilterControllersTree& m) {
             applyText(m.form()->pageAssemblyLine, QStringLiteral("L1"));
             applyText(m.form()->pageController, QStringLiteral("K3"));
             // Only the assembly line filter is withdrawn, and "Name" from the controller page
             // stays applied.
             m.form()->pageAssemblyLine->form()->pBtnReset->click();
         },
         {"applyFilter:AssemblyLineName", "filterApplied:true", "applyFilter:Name", "filterApplied:true",
          "removeFilter:AssemblyLineName"},
         1,
         {"Name"}},
        {"a page's Cancel without a filter",
         [](FilterControllersTree& m) { m.form()->pageWorkingArea->form()->pBtnReset->click(); },
         {"removeFilter:wka_name", "filterApplied:false"},
         0,
         {}},
        {"after resetFilter, a factory and then all",
         [](FilterControllersTree& m) {
             // The eleven signals split into two from the type, six from resetFilter, two from the
             // factory text and one from All. The last removal has no "filterApplied:false"
             // because the factory filter applied after the reset still counts.
             m.form()->rBtnTwin->click();
             m.resetFilter(true);
             applyText(m.form()->pageFactory, QStringLiteral("south"));
             m.form()->rBtnAll->click();
         },
         {"applyFilter:ctrl_type", "filterApplied:true", "removeFilter:fact_name", "removeFilter:AssemblyLineName",
          "removeFilter:wka_name", "removeFilter:Name", "filterApplied:false", "removeFilter:ctrl_type",
          "applyFilter:fact_name", "filterApplied:true", "removeFilter:ctrl_type"},
         1,
         {"fact_name"}},
    };
    for (const Row& row : rows) {
        // A new menu for each row keeps the applied fields of one row out of the next.
        FilterControllersTree menu(QStringLiteral("AssemblyLineName"), QStringLiteral("Name"), nullptr);
        // Attached after construction and before the action, so the list holds just what the
        // action emits.
        SignalRecorder recorder(&menu);
        row.act(menu);
        EXPECT_EQ(recorder.texts(), row.emitted) << row.name;
        EXPECT_EQ(menu.appliedFilterCount(), row.count) << row.name;
        EXPECT_EQ(menu.appliedFields(), row.fields) << row.name;
    }
}

TEST(FilterControllersTree, ResetFilterWithdrawsEveryPageThenTheType)
{
    ensureApplication();
    FilterControllersTree menu(QStringLiteral("AssemblyLineName"), QStringLiteral("Name"), nullptr);
    applyText(menu.form()->pageFactory, QStringLiteral("north"));
    applyText(menu.form()->pageWorkingArea, QStringLiteral("cell"));
    menu.form()->rBtnStation->click();
    // Three fields are applied: factory, working area and type. The other two pages have none, yet
    // the reset below sends their removals too.
    ASSERT_EQ(menu.appliedFilterCount(), 3);
    // Created after the filters are applied, so their signals stay out of the expected list.
    SignalRecorder recorder(&menu);
    // The argument false gives the same six signals here as true does in the table of the test
    // above.
    menu.resetFilter(false);
    // The pages withdraw their filters through the menu; the type still counts until the menu forgets it.
    EXPECT_EQ(recorder.texts(),
              (QStringList{"removeFilter:fact_name", "removeFilter:AssemblyLineName", "removeFilter:wka_name",
                           "removeFilter:Name", "filterApplied:false", "removeFilter:ctrl_type"}));
    EXPECT_EQ(menu.appliedFilterCount(), 0);
    EXPECT_TRUE(menu.appliedFields().isEmpty());
    // The reset also moves the type choice back to All, so the buttons agree with the empty list
    // of fields.
    EXPECT_TRUE(menu.form()->rBtnAll->isChecked());
    EXPECT_FALSE(menu.form()->pageFactory->form()->pBtnReset->isEnabled());
    EXPECT_EQ(menu.form()->pageFactory->form()->lEdtStrContained->text(), QStringLiteral("north"))
        << "the typed text stays";
    // Clearing first separates this check from the reset: with nothing applied, showCurrentFilter
    // must emit nothing.
    recorder.clear();
    menu.showCurrentFilter();
    EXPECT_TRUE(recorder.texts().isEmpty());
}

// The conditions the tree's model applies to the entries' values: a text page's under its field name, the
// type page's under "ctrl_type" on (type code, workgroup flag) as the controllers table gives them.
TEST(FilterControllersTree, ConditionsTakeTreeEntries)
{
    ensureApplication();
    FilterControllersTree menu(QStringLiteral("AssemblyLineName"), QStringLiteral("Name"), nullptr);
    SignalRecorder recorder(&menu);
    applyText(menu.form()->pageController, QStringLiteral("ab"));
    const Filter text = recorder.lastFilter();
    // The page wraps the typed text in % signs, and the LIKE operator carries its own spaces while
    // the type condition's "=" has none.
    EXPECT_EQ(text.values, (QMap<QString, QVariant>{{"Value", "%ab%"}}));
    EXPECT_EQ(text.operators, (QMap<QString, QString>{{"Value", " LIKE "}}));
    // "XABY" passes for the typed "ab", so the match ignores case. "XAY" fails because the two
    // letters must stand together.
    EXPECT_TRUE(treeEntryPasses(text, QStringLiteral("XABY")));
    EXPECT_FALSE(treeEntryPasses(text, QStringLiteral("XAY")));

    // A pointer to member lets the table name a button without a form, and the loop applies it to
    // this menu's form.
    struct Row {
        QRadioButton* FilterControllersTreeForm::*button;
        QVariant entry;
        bool passes;
    };
    // Workgroup looks at the flag alone, so codes 3 and 0 both pass when it is set. Node needs
    // code 3 and station takes 6 or 9, each with the flag off. The flag may be a bool or a text in
    // either case, and the last row passes a bare code without a list.
    const std::vector<Row> rows = {
        {&FilterControllersTreeForm::rBtnWorkgroup, QVariantList{3, true}, true},
        {&FilterControllersTreeForm::rBtnWorkgroup, QVariantList{0, QStringLiteral("true")}, true},
        {&FilterControllersTreeForm::rBtnWorkgroup, QVariantList{3, false}, false},
        {&FilterControllersTreeForm::rBtnWorkgroup, QVariantList{3, QStringLiteral("FALSE")}, false},
        {&FilterControllersTreeForm::rBtnNode, QVariantList{3, false}, true},
        {&FilterControllersTreeForm::rBtnNode, QVariantList{3, true}, false},
        {&FilterControllersTreeForm::rBtnNode, QVariantList{4, false}, false},
        {&FilterControllersTreeForm::rBtnStation, QVariantList{6, false}, true},
        {&FilterControllersTreeForm::rBtnStation, QVariantList{9, QStringLiteral("FALSE")}, true},
        {&FilterControllersTreeForm::rBtnStation, QVariantList{9, true}, false},
        {&FilterControllersTreeForm::rBtnLunetCStandalone, 51, true},
    };
    for (const Row& row : rows) {
        (menu.form()->*row.button)->click();
        // Taken right after the click, so it is the type condition and no longer the text
        // condition recorded earlier.
        const Filter condition = recorder.lastFilter();
        const std::string name = (menu.form()->*row.button)->objectName().toStdString() + " "
                                 + QVariant(row.entry).toStringList().join(',').toStdString();
        // The condition holds a real bool even though entries may bring the flag as text, so match
        // has to reconcile the two forms.
        EXPECT_EQ(condition.values.value("workgroup").type(), QVariant::Bool) << name;
        EXPECT_EQ(condition.connectors, QList<QString>{"AND"}) << name;
        EXPECT_EQ(condition.operators.value("workgroup"), QStringLiteral("=")) << name;
        EXPECT_EQ(treeEntryPasses(condition, row.entry), row.passes) << name;
    }
    // Eleven clicks add just one field, "ctrl_type". The other is the controller text applied at
    // the start of the test.
    EXPECT_EQ(menu.appliedFilterCount(), 2);
    // Two filters are applied while isApplied() stays false, so code that asks this menu for its
    // state has to use appliedFilterCount().
    EXPECT_TRUE(menu.isApplied() == false) << "the tree menu's own flag follows only filterIsApplied";
}

} // namespace filtercontrollerstreetest
