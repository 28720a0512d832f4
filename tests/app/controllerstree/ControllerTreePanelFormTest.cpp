// The controllers tree panel's form: its widget tree and properties, the actions with their icons, texts,
// shortcuts and tool-bar places, the order of its signals and slots, the texts a language change renews, and
// what its keys do.
#include "ControllerTreePanelFixture.h"

#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QTranslator>

namespace controllerstreetest {

namespace {

// Compares a panel's form with tables of expected values, then changes the language and sends keys
// to see the form react. One table of actions feeds both the first test and the language test, so
// a row added there is checked in both. Tests that only look at the form take newPanel(), which
// loads no tree; the two key tests take loadedPanel(), which waits until the tree is installed.
// The fixture owns the panels through m_panels and deletes them in TearDown, so the tests keep
// plain pointers.
class PanelForm : public PanelFixture {};

// Every text of the panel's context gets a mark, and the shortcuts other keys, so that a retranslation shows.
class MarkingTranslator : public QTranslator {
public:
    // A null string means that this translator has no answer, and Qt then asks the next one or
    // falls back to the source text. In the panel's context "F5" gives "F6", "Ctrl+I" gives
    // "Alt+I" and "DCT_MOT_ADD" gives "#DCT_MOT_ADD".
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "ControllerTreePanel") != 0)
            return QString();
        const QString text = QString::fromLatin1(source);
        // Shortcuts are translated through the same context as the texts, so they need branches of
        // their own: a mark in front, as in "#F5", would not leave a usable key sequence.
        if (text == QLatin1String("F5"))
            return QStringLiteral("F6");
        if (text.startsWith(QLatin1String("Ctrl+")))
            return QStringLiteral("Alt+") + text.mid(5);
        return QStringLiteral("#") + text;
    }
    // QTranslator counts as empty until a translation file is loaded, and Qt sends no
    // LanguageChange event when an empty translator is installed. Without this override the panel
    // would not be told to renew its texts.
    bool isEmpty() const override { return false; }
};

// One expected action. The texts are the untranslated source keys, looked up in the panel's
// context when compared, so the table holds whatever language is active.
struct ActionCase {
    const char* name;
    const char* icon;
    const char* text;
    const char* shortcut;
    // Place on the tool bar counted from 1, or 0 for an action that is not on it. The test only
    // asks whether it is above 0 and takes the order from the rows.
    int place;
};

// Rows with a place above 0 must stand in tool-bar order, since the expected tool bar is collected
// row by row. Here the first ten rows give it, from actionAddFactory to actionUpdate; the rows
// after them may stand in any order.
const ActionCase kActions[] = {
    {"actionAddFactory", ":/img/icones/addassemblyline.png", "DCT_MOT_ADD_FACTORY", "", 1},
    {"actionAddAssemblyLine", ":/img/icones/addassembly32.png", "DCT_MOT_ADD_ASSEMBLY_LINE", "", 2},
    {"actionAddWorkingArea", ":/img/icones/addworkingarea32.png", "DCT_MOT_ADD_WORKING_AREA", "", 3},
    {"actionScan", ":/img/icones/scan.png", "DCT_MOT_SCAN", "Ctrl+I", 4},
    {"actionAddController", ":/img/icones/AddController.png", "DCT_MOT_ADD_SYSTEM", "Ctrl+U", 5},
    {"actionAddTamsel", ":/img/icones/BatterieTool+.png", "DCT_MOT_ADD_TAMSEL", "", 6},
    {"actionInformation", ":/img/icones/information.png", "DCT_MOT_INFO", "", 7},
    {"actionDelete", ":/img/icones/delete.png", "DCT_MOT_DELETE", "", 8},
    {"actionAlphabeticalSort", ":/img/icones/AlphabetSort.png", "DCT_MOT_ALPHBETICAL_SORT", "", 9},
    {"actionUpdate", ":/img/icones/update.png", "DCT_MOT_UPDATE", "F5", 10},
    {"actionControllerFromKelvo3DB", ":/img/icones/loadKelvo3DataBase.png", "DCT_MOT_RESULTS_FROM_DATABASE", "Ctrl+G",
     0},
    {"actionEdit", ":/img/icones/edit.png", "DCT_MOT_EDIT", "", 0},
    {"actionExpandAll", ":/img/icones/expand.png", "DCT_MOT_EXPAND_ALL", "", 0},
    {"actionCollapseAll", ":/img/icones/collapse.png", "DCT_MOT_COLLAPSE_ALL", "", 0},
    {"actionExpand", "", "DCT_MOT_EXPAND", "", 0},
    {"actionCollapse", "", "DCT_MOT_COLLAPSE", "", 0},
    {"actionUpdateLast", "", "DCT_MOT_UPDATE_LAST", "", 0},
    {"actionImportController", ":/img/icones/importTextFile.png", "DCT_MOT_IMPORT_SYSTEM", "", 0},
    {"actionExportController", ":/img/icones/exportTextFile.png", "DCT_MOT_EXPORT_SYSTEM", "", 0},
    {"actionExportPSetToResultScan", ":/img/icones/exportTableCSV.png", "DCT_MOT_EXPORT_PSET_RESULT_SCAN", "", 0},
};

TEST_F(PanelForm, ActionsTheirIconsTextsShortcutsAndToolBarPlaces)
{
    ControllerTreePanel* panel = newPanel();
    QList<QAction*> toolBar;
    for (const ActionCase& c : kActions) {
        QAction* action = panel->action(QLatin1String(c.name));
        ASSERT_NE(action, nullptr) << c.name;
        EXPECT_EQ(action->parent(), panel) << c.name;
        EXPECT_EQ(action->text(), QCoreApplication::translate("ControllerTreePanel", c.text)) << c.name;
        EXPECT_EQ(action->toolTip(), action->text()) << c.name;
        EXPECT_EQ(action->shortcut(), QKeySequence(QLatin1String(c.shortcut))) << c.name;
        if (*c.icon) {
            // A QIcon made from a missing file need not be null, so the resource itself is looked
            // up as well as the icon.
            EXPECT_TRUE(QFile::exists(QLatin1String(c.icon))) << c.icon;
            EXPECT_FALSE(action->icon().isNull()) << c.name;
        } else {
            EXPECT_TRUE(action->icon().isNull()) << c.name;
        }
        if (c.place > 0)
            toolBar.append(action);
    }
    // Qt derives the icon text from text() unless one is set, so this action's own icon text needs
    // a separate check.
    EXPECT_EQ(panel->action(QStringLiteral("actionScan"))->iconText(),
              QCoreApplication::translate("ControllerTreePanel", "DCT_MOT_1456"));
    // Compares pointers, order and length together. A separator is an action too, so one put
    // between the buttons would make the lists differ.
    EXPECT_EQ(panel->ui()->toolBar->actions(), toolBar);
    EXPECT_FALSE(panel->ui()->toolBar->isMovable());
    EXPECT_EQ(panel->toolBarArea(panel->ui()->toolBar), Qt::TopToolBarArea);
    EXPECT_FALSE(panel->ui()->actionDelete->isEnabled());
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/img/icones/black_+_centered.png")));
    EXPECT_FALSE(panel->addMenu()->icon().isNull());
    EXPECT_EQ(panel->addMenu()->title(), QCoreApplication::translate("ControllerTreePanel", "DCT_MOT_ADD"));
}

TEST_F(PanelForm, WidgetTreeAndProperties)
{
    ControllerTreePanel* panel = newPanel();
    ControllerTreePanelForm* ui = panel->ui();
    EXPECT_EQ(panel->objectName(), QStringLiteral("ControllerTreePanel"));
    EXPECT_EQ(panel->windowTitle(), QCoreApplication::translate("ControllerTreePanel", "MainWindow"));
    EXPECT_EQ(panel->centralWidget(), ui->centralwidget);
    EXPECT_EQ(panel->contextMenuPolicy(), Qt::NoContextMenu);

    QTableWidget* band = ui->tWdgControllerFilter;
    EXPECT_EQ(band->rowCount(), 1);
    EXPECT_EQ(band->columnCount(), 1);
    EXPECT_EQ(band->horizontalHeaderItem(0)->text(),
              QCoreApplication::translate("ControllerTreePanel", "DCT_MOT_PLANT_LINE"));
    EXPECT_TRUE(band->horizontalHeader()->isHidden());
    EXPECT_TRUE(band->verticalHeader()->isHidden());
    EXPECT_EQ(band->minimumHeight(), 20);
    EXPECT_EQ(band->maximumHeight(), 20);
    EXPECT_EQ(band->selectionMode(), QAbstractItemView::NoSelection);
    // A dynamic property is found by its name only; a misspelt name gives an invalid QVariant,
    // whose string is empty, and the comparison fails.
    EXPECT_EQ(band->property("tWdgType").toString(), QStringLiteral("blackHeader"));
    EXPECT_NE(band->cellWidget(0, 0), nullptr);

    RightClickTreeView* view = ui->trVControllers;
    EXPECT_EQ(panel->view(), view);
    EXPECT_EQ(view->dragDropMode(), QAbstractItemView::InternalMove);
    EXPECT_TRUE(view->dragEnabled());
    EXPECT_TRUE(view->alternatingRowColors());
    EXPECT_EQ(view->indentation(), 15);
    EXPECT_FALSE(view->isAnimated());
    EXPECT_TRUE(view->isHeaderHidden());
    EXPECT_EQ(view->textElideMode(), Qt::ElideNone);
    EXPECT_EQ(view->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(view->property("treeViewType").toString(), QStringLiteral("blackHeader"));
    // qobject_cast gives null for a delegate of another class, so this checks the type and not
    // only that a delegate is set.
    EXPECT_NE(qobject_cast<ControllerTreeEditor*>(view->itemDelegate()), nullptr);
    // No tree until the result window gives one; the menu on empty space offers nothing.
    EXPECT_EQ(panel->getControllersTree(), nullptr);
    // With a loaded tree the same call offers expand all and collapse all, as the menu tests show;
    // without a tree the menu has to stay empty.
    panel->onControllerMenu(QModelIndex(), QPoint(10, 10));
    EXPECT_TRUE(panel->controllerMenu()->actions().isEmpty());
    panel->controllerMenu()->hide();
}

// Reads the meta-object that moc generates for the panel. Its method list follows the declarations
// in the class, signals before slots, so moving, adding or renaming a signal or slot means
// changing these lists too.
TEST_F(PanelForm, SignalsAndSlotsInTheirOrder)
{
    const QStringList signalsInOrder = {"itemSelected(QString)",
                                        "deleteItem()",
                                        "itemSelected(sSelectionItem)",
                                        "sg_exportController(int,QString)",
                                        "sg_importController(QString,QStringList)",
                                        "sg_overwriteAnswer(int)",
                                        "addTamselManually(QStringList)",
                                        "addControllerManually(QStringList)",
                                        "scan(QStringList)",
                                        "addKelvo3DB(QStringList)",
                                        "killLoading()",
                                        "alphabeticalSorted()",
                                        "startLoadingWheel()",
                                        "stopLoadingWheel()",
                                        "exportToCSVForResultScan()",
                                        "sg_modelChangeFromDeletion()"};
    const QStringList slotsInOrder = {"onChangeDataBase()",
                                      "onModelChangeFromDeletion()",
                                      "onModelChangeFromAdd_Accept()",
                                      "onModelChangeFromAdd_Reject()",
                                      "onModelChangeFromAdd_MetaTransferMng()",
                                      "onModelChangeFromAdd_TrfMngKelvo3DB()",
                                      "updateModel()",
                                      "onExportPSetToResultScan()",
                                      "onRefreshModel()",
                                      "resetControllerModel()",
                                      "onTreeItemSelect(QModelIndex)",
                                      "onControllerMenu(QModelIndex,QPoint)",
                                      "onTreeItemMoved(int,QVariantList,QVariantList,ControllersTree*)",
                                      "onItemNameChange(int,QVariantList,QString,ControllersTree*)",
                                      "collapseCurrentItem()",
                                      "expandCurrentItem()",
                                      "onUpdateCurrentItem()",
                                      "onEditCurrentItem()",
                                      "onInfoCurrentItem()",
                                      "onDeleteCurrentItem()",
                                      "onUpdateCurrentItemWithLimit()",
                                      "onAlphabeticalSort()",
                                      "onImportController()",
                                      "onExportCurrentController()",
                                      "onOverwriteRequest(QString)",
                                      "onControllerImportTerminated(Enum_data_import_overwrite_status,bool)",
                                      "onControllerExportTerminated(Enum_data_import_overwrite_status,bool)",
                                      "onAddFactory()",
                                      "onAddAssemblyLine()",
                                      "onAddStation()",
                                      "onAddItem(int,QVariantList)",
                                      "onAddTamselManually()",
                                      "onAddControllerManually()",
                                      "onScan()",
                                      "onAddKelvo3DB()"};
    const QMetaObject& meta = ControllerTreePanel::staticMetaObject;
    QStringList signalNames, slotNames;
    // methodOffset() is the index of the first method that the panel's own class declares, so
    // signals and slots inherited from the widget classes stay out.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        if (method.methodType() == QMetaMethod::Signal)
            signalNames << QString::fromLatin1(method.methodSignature());
        else if (method.methodType() == QMetaMethod::Slot) {
            slotNames << QString::fromLatin1(method.methodSignature());
            EXPECT_EQ(method.access(), QMetaMethod::Public) << method.methodSignature().constData();
        }
    }
    EXPECT_EQ(signalNames, signalsInOrder);
    EXPECT_EQ(slotNames, slotsInOrder);
}

TEST_F(PanelForm, LanguageChangeRenewsTextsTooltipsAndShortcuts)
{
    ControllerTreePanel* panel = newPanel();
    MarkingTranslator marks;
    // Up to the removal below only EXPECT checks are used: a failed ASSERT would leave the test at
    // once and skip the restoring steps.
    QCoreApplication::installTranslator(&marks);
    // Installing the translator makes Qt post a LanguageChange event to the top-level widgets. No
    // event loop runs here, so the posted events are delivered by hand before the texts are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    for (const ActionCase& c : kActions) {
        QAction* action = panel->action(QLatin1String(c.name));
        EXPECT_EQ(action->text(), QLatin1Char('#') + QLatin1String(c.text)) << c.name;
        EXPECT_EQ(action->toolTip(), action->text()) << c.name;
    }
    EXPECT_EQ(panel->ui()->actionUpdate->shortcut(), QKeySequence(QStringLiteral("F6")));
    EXPECT_EQ(panel->ui()->actionScan->shortcut(), QKeySequence(QStringLiteral("Alt+I")));
    EXPECT_EQ(panel->ui()->actionScan->iconText(), QStringLiteral("#DCT_MOT_1456"));
    EXPECT_EQ(panel->ui()->tWdgControllerFilter->horizontalHeaderItem(0)->text(),
              QStringLiteral("#DCT_MOT_PLANT_LINE"));
    EXPECT_EQ(panel->ui()->toolBar->windowTitle(), QStringLiteral("#toolBar"));
    EXPECT_EQ(panel->addMenu()->title(), QStringLiteral("#DCT_MOT_ADD"));
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("#MainWindow"));
    // Removing the translator posts the event again. The shortcut must return from F6 to F5, which
    // shows that the form looks its texts up anew on a language change.
    QCoreApplication::removeTranslator(&marks);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(panel->ui()->actionUpdate->shortcut(), QKeySequence(QStringLiteral("F5")));
}

TEST_F(PanelForm, ShortcutsReachTheirSlots)
{
    ControllerTreePanel* panel = loadedPanel();
    panel->show();
    panel->activateWindow();
    // The shortcuts of a window work only while it is active, so the panel is shown and activated
    // first; otherwise the key clicks would be lost and the counts would stay 0.
    ASSERT_TRUE(QTest::qWaitForWindowActive(panel));
    QSignalSpy scans(panel, &ControllerTreePanel::scan);
    QSignalSpy typed(panel, &ControllerTreePanel::addControllerManually);
    QSignalSpy fromDatabase(panel, &ControllerTreePanel::addKelvo3DB);
    // A disabled action ignores its shortcut, so the update action is switched on by hand,
    // whatever the selection is.
    panel->ui()->actionUpdate->setEnabled(true);
    QSignalSpy updates(panel->ui()->actionUpdate, &QAction::triggered);
    QTest::keyClick(panel, Qt::Key_I, Qt::ControlModifier);
    QTest::keyClick(panel, Qt::Key_U, Qt::ControlModifier);
    QTest::keyClick(panel, Qt::Key_G, Qt::ControlModifier);
    QTest::keyClick(panel, Qt::Key_F5);
    // Exactly one each: a key shared by two enabled actions would be ambiguous and trigger
    // neither, and a slot connected twice would count 2.
    EXPECT_EQ(scans.count(), 1);
    EXPECT_EQ(typed.count(), 1);
    EXPECT_EQ(fromDatabase.count(), 1);
    EXPECT_EQ(updates.count(), 1);
}

TEST_F(PanelForm, KeysStayInThePanel)
{
    ControllerTreePanel* panel = loadedPanel();
    QSignalSpy deletions(panel, &ControllerTreePanel::deleteItem);
    // Delete with nothing selected (actionDelete disabled) does nothing; no key goes on to the window below.
    for (int key : {int(Qt::Key_Delete), int(Qt::Key_A), int(Qt::Key_F5)}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // A new event starts out accepted. Ignoring it first means that isAccepted() can only be
        // true when a handler took the key.
        press.ignore();
        // Sent straight to the panel, the event bypasses Qt's shortcut handling and tests the
        // panel's own key handling, for F5 as well.
        QCoreApplication::sendEvent(panel, &press);
        EXPECT_TRUE(press.isAccepted()) << key;
    }
    EXPECT_EQ(deletions.count(), 0);
}

} // namespace

} // namespace controllerstreetest
