// The controllers tree panel's context menu on a made results database: the entries and their states for each
// kind of item, on a current and on an archive database, a controller without address, and what a right click
// on another item tells the result windows.
#include "ControllerTreePanelFixture.h"

#include "resultmodels/FilteredTreeItem.h"

#include <QMenu>

namespace controllerstreetest {

namespace {

// Opens the context menu by calling onControllerMenu() as a right click would, then reads back the
// menu's entries, the states of the actions and the selection signals. The two static helpers turn
// a menu and a set of actions into lists of names that can be compared in one step. A menu call
// makes its item the current one and can leave the menu open, so tests that go on from there hide
// the menu or reset the selection where the next check depends on it.
class PanelMenu : public PanelFixture {
protected:
    void TearDown() override
    {
        // Menus are closed while their panels still exist, since the base class deletes the
        // panels. This also covers a test that a failed ASSERT ended before its own hide().
        for (auto& panel : m_panels)
            panel->controllerMenu()->hide();
        PanelFixture::TearDown();
    }
    // The object names of the menu's entries ("menu" for the add submenu).
    static QStringList entries(QMenu* menu)
    {
        QStringList names;
        for (QAction* action : menu->actions())
            names << (action->menu() ? QStringLiteral("menu") : action->objectName());
        return names;
    }
    // Keeps the order of the names passed in, so an expected list must follow the order of kStates
    // to compare equal.
    static QStringList enabled(ControllerTreePanel* panel, const QStringList& names)
    {
        QStringList on;
        for (const QString& name : names)
            if (panel->action(name)->isEnabled())
                on << name;
        return on;
    }
};

const QStringList kStates = {"actionAddAssemblyLine",
                             "actionAddWorkingArea",
                             "actionDelete",
                             "actionUpdate",
                             "actionUpdateLast",
                             "actionImportController",
                             "actionControllerFromKelvo3DB",
                             "actionInformation",
                             "actionAlphabeticalSort"};

TEST_F(PanelMenu, EntriesAndStatesByKind)
{
    ControllerTreePanel* panel = loadedPanel();
    struct Case {
        int kind;
        QStringList menu;
        QStringList add;
        // Enabled actions out of kStates, whether or not the menu offers them: the controller row
        // has actionAddWorkingArea on although its add submenu is empty.
        QStringList on;
        bool shown;
    };
    // Seven entries shared by the factory and the working area. The factory adds one, which makes
    // 8, and the working area three, which makes 10.
    const QStringList itemEntries = {"menu",         "actionInformation", "actionEdit",
                                     "actionUpdate", "actionUpdateLast",  "actionAlphabeticalSort",
                                     "actionDelete"};
    const Case cases[] = {
        {ItemFactory,
         itemEntries + QStringList{"actionCollapse"},
         {"actionAddFactory", "actionAddAssemblyLine"},
         {"actionAddAssemblyLine", "actionDelete", "actionUpdate", "actionUpdateLast", "actionInformation",
          "actionAlphabeticalSort"},
         true},
        {ItemWorkingArea,
         itemEntries + QStringList{"actionImportController", "actionControllerFromKelvo3DB", "actionCollapse"},
         {"actionAddFactory", "actionAddAssemblyLine", "actionAddWorkingArea"},
         {"actionAddAssemblyLine", "actionAddWorkingArea", "actionDelete", "actionUpdate", "actionUpdateLast",
          "actionImportController", "actionControllerFromKelvo3DB", "actionInformation", "actionAlphabeticalSort"},
         true},
        {ItemController,
         {"actionInformation", "actionUpdate", "actionUpdateLast", "actionAlphabeticalSort", "actionDelete",
          "actionImportController", "actionExportController", "actionControllerFromKelvo3DB", "actionExpand"},
         {},
         {"actionAddWorkingArea", "actionDelete", "actionUpdate", "actionUpdateLast", "actionImportController",
          "actionControllerFromKelvo3DB", "actionInformation", "actionAlphabeticalSort"},
         true},
        {ItemTighteningUnit,
         {"actionInformation", "actionExpand"},
         {},
         {"actionAddWorkingArea", "actionInformation", "actionAlphabeticalSort"},
         true},
        {ItemToolsFolder, {"actionExpand"}, {}, {"actionAddWorkingArea", "actionAlphabeticalSort"}, true},
    };
    for (const Case& c : cases) {
        const QModelIndex index = firstOfKind(panel, c.kind);
        // An invalid index would open the menu for empty space, and the comparisons below would
        // then be about the wrong menu.
        ASSERT_TRUE(index.isValid()) << c.kind;
        panel->onControllerMenu(index, QPoint(20, 20));
        EXPECT_EQ(entries(panel->controllerMenu()), c.menu) << c.kind;
        EXPECT_EQ(entries(panel->addMenu()), c.add) << c.kind;
        EXPECT_EQ(enabled(panel, kStates), c.on) << c.kind;
        // The menu is still open after the call has returned, so the panel must open it without
        // blocking; a menu that waits for a choice would stop the test here.
        EXPECT_EQ(panel->controllerMenu()->isVisible(), c.shown) << c.kind;
        panel->controllerMenu()->hide();
    }
    // Empty space: expand and collapse all, information off.
    panel->onControllerMenu(QModelIndex(), QPoint(20, 20));
    EXPECT_EQ(entries(panel->controllerMenu()), (QStringList{"actionExpandAll", "actionCollapseAll"}));
    EXPECT_FALSE(panel->ui()->actionInformation->isEnabled());
}

TEST_F(PanelMenu, ArchiveKeepsTheEntriesAndDisablesTheChanges)
{
    // Set before the panel is made, so that the tree build and the menu both work on an archive.
    ASSERT_TRUE(Datas::setDbType(file(), TYPE_DATABASE_ARCHIVE));
    ControllerTreePanel* panel = loadedPanel();
    panel->onControllerMenu(firstOfKind(panel, ItemWorkingArea), QPoint(20, 20));
    // The same count as on a current database: the seven shared entries plus import, results from
    // database and collapse.
    EXPECT_EQ(entries(panel->controllerMenu()).size(), 10);
    EXPECT_EQ(enabled(panel, kStates), (QStringList{"actionInformation", "actionAlphabeticalSort"}));
    EXPECT_FALSE(panel->ui()->actionAddFactory->isEnabled());
}

TEST_F(PanelMenu, AControllerWithoutAddressCannotBeUpdatedFromTheMenu)
{
    ControllerTreePanel* panel = loadedPanel();
    const QModelIndex controller = firstOfKind(panel, ItemController);
    // Overwrites the address in the loaded item's data only; the results database stays as it was
    // made.
    panel->getControllersTree()
        ->getItem(controller)
        ->m_itemData.insert(QStringLiteral("IP_Address"), QStringLiteral("0.0.0.0"));
    panel->onControllerMenu(controller, QPoint(20, 20));
    EXPECT_FALSE(panel->ui()->actionUpdate->isEnabled());
    EXPECT_FALSE(panel->ui()->actionUpdateLast->isEnabled());
    EXPECT_TRUE(panel->ui()->actionDelete->isEnabled());
    // A left click does not look at the address.
    panel->onTreeItemSelect(QModelIndex());
    panel->onTreeItemSelect(controller);
    EXPECT_TRUE(panel->ui()->actionUpdate->isEnabled());
}

TEST_F(PanelMenu, RightClickOnAnotherItemTellsTheSelectionOnly)
{
    ControllerTreePanel* panel = loadedPanel();
    QSignalSpy texts(panel, qOverload<QString>(&ControllerTreePanel::itemSelected));
    QSignalSpy selections(panel, qOverload<sSelectionItem>(&ControllerTreePanel::itemSelected));
    const QModelIndex controller = firstOfKind(panel, ItemController);
    panel->onControllerMenu(controller, QPoint(20, 20));
    EXPECT_EQ(panel->getCurrentIndex(), controller);
    ASSERT_EQ(selections.count(), 1);
    EXPECT_EQ(selections.at(0).at(0).value<sSelectionItem>().iType, int(ItemController));
    EXPECT_EQ(texts.count(), 0);
    // Again on the same item: nothing more.
    panel->onControllerMenu(controller, QPoint(20, 20));
    EXPECT_EQ(selections.count(), 1);
}

TEST_F(PanelMenu, InformationOpensTheDialogOnTheCurrentItem)
{
    ControllerTreePanel* panel = loadedPanel();
    // Nothing current: no dialog.
    panel->onInfoCurrentItem();
    EXPECT_FALSE(ControllerInfoDialog::hasInstance() && ControllerInfoDialog::instance()->isVisible());
    const QModelIndex controller = firstOfKind(panel, ItemController);
    panel->onTreeItemSelect(controller);
    // trigger() does nothing on a disabled action, so this also shows that selecting the
    // controller enabled it.
    panel->ui()->actionInformation->trigger();
    ASSERT_TRUE(ControllerInfoDialog::hasInstance());
    EXPECT_TRUE(ControllerInfoDialog::instance()->isVisible());
    // Both sides are pointers, so the dialog must hold the tree's own item and not a copy with
    // equal data.
    EXPECT_EQ(ControllerInfoDialog::instance()->currentItem(), panel->getControllersTree()->getItem(controller));
    ControllerInfoDialog::instance()->hide();
}

TEST_F(PanelMenu, PsetNumbersByTheirIdentifier)
{
    ControllerTreePanel* panel = loadedPanel();
    const QModelIndex number = firstOfKind(panel, ItemPsetNumber);
    ASSERT_TRUE(number.isValid());
    FilteredTreeItem* item = panel->getControllersTree()->getItem(number);
    struct Case {
        int psetId;
        bool shown;
        bool information;
    };
    // Of these identifiers 3 and 0 both count as real ones; only -1 takes away the menu and the
    // information.
    for (const Case& c : {Case{3, true, true}, Case{0, true, true}, Case{-1, false, false}}) {
        item->m_itemData.insert(QStringLiteral("psetID"), c.psetId);
        panel->onControllerMenu(number, QPoint(20, 20));
        EXPECT_EQ(panel->controllerMenu()->isVisible(), c.shown) << c.psetId;
        EXPECT_EQ(panel->ui()->actionInformation->isEnabled(), c.information) << c.psetId;
        EXPECT_EQ(panel->controllerMenu()->actions().contains(panel->ui()->actionInformation), c.information)
            << c.psetId;
        // Closed here so that the -1 round does not find the menu still open from the 0 round.
        panel->controllerMenu()->hide();
        // Deselecting and selecting again takes the left-click path, which must set the
        // information action just as the right click did.
        panel->onTreeItemSelect(QModelIndex());
        panel->onTreeItemSelect(number);
        EXPECT_EQ(panel->ui()->actionInformation->isEnabled(), c.information) << c.psetId;
    }
}

} // namespace

} // namespace controllerstreetest
