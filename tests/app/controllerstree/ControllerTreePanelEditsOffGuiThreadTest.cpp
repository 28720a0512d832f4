// The panel's own edits of the hierarchy (additions, a rename, moves) made while another connection holds the
// file's write lock, as a transfer's storage thread does: the GUI thread's loop keeps running and runs no
// statement, and once the lock is freed the file holds the change and the panel's tree shows it.
#include "ControllerTreePanelFixture.h"
#include "FakeTreePanelDialogs.h"
#include "GuiThreadStatements.h"
#include "HeldWriteTransaction.h"

#include <QElapsedTimer>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

namespace controllerstreetest {

namespace {

sSelectionItem placeOf(int type, const QVariantList& path)
{
    sSelectionItem item;
    item.iType = type;
    item.vPath = path;
    return item;
}

// Drags the item at from and drops it on the item at onto, as the view does.
void dropOn(ControllersTree* tree, const sSelectionItem& from, const sSelectionItem& onto)
{
    std::unique_ptr<QMimeData> mime(tree->mimeData({tree->findIndex(from)}));
    tree->dropMimeData(mime.get(), Qt::MoveAction, -1, 0, tree->findIndex(onto));
}

// The controllers' names below each working area of the tree, in the order shown: "area:name,name".
QStringList shownNames(const ControllersTree& tree)
{
    QStringList areas;
    for (const FilteredTreeItem* area : tree.findItems({{ControllersTree::kItemTypeKey, int(ItemWorkingArea)}})) {
        QStringList names;
        for (const FilteredTreeItem* controller : area->filteredChildItems())
            names << controller->data(QStringLiteral("Name")).toString();
        areas << area->data(QStringLiteral("wka_name")).toString() + QLatin1Char(':') + names.join(QLatin1Char(','));
    }
    return areas;
}

// The same with each area's names sorted.
QStringList sortedNames(QStringList areas)
{
    for (QString& area : areas) {
        const int colon = area.indexOf(QLatin1Char(':'));
        QStringList names = area.mid(colon + 1).split(QLatin1Char(','));
        names.sort();
        area = area.left(colon + 1) + names.join(QLatin1Char(','));
    }
    return areas;
}

// The GUI thread's loop from start() on, seen by a timer that fires every 20 ms: how often it fired and its
// longest pause.
class LoopWatch {
public:
    LoopWatch()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_longestPause = std::max(m_longestPause, m_sinceTick.restart());
            ++m_ticks;
        });
    }
    void start()
    {
        m_timer.start(20);
        m_sinceTick.start();
    }
    int ticks() const { return m_ticks; }
    qint64 longestPause() const { return std::max(m_longestPause, m_sinceTick.elapsed()); }

private:
    QTimer m_timer;
    QElapsedTimer m_sinceTick;
    qint64 m_longestPause = 0;
    int m_ticks = 0;
};

class PanelEditsOffGuiThread : public PanelFixture {
protected:
    // Before the fixture's connections open, so that they are traced when the test runs alone too.
    void SetUp() override
    {
        apptest::GuiThreadStatements::install();
        PanelFixture::SetUp();
    }
};

TEST_F(PanelEditsOffGuiThread, WaitForAHeldWriteLockOnAWorkerWhileTheWindowAnswers)
{
    using Step = std::function<void(ControllerTreePanel*, apptest::FakeTreePanelDialogs&)>;
    struct Case {
        const char* what;
        Step step;
        // Counts 1 on the file once the edit is made, and names the item the tree shows then.
        QString stored;
        sSelectionItem shown;
    };
    const auto selectPlace = [](ControllerTreePanel* panel, const sSelectionItem& place) {
        panel->onTreeItemSelect(panel->getControllersTree()->findIndex(place));
    };
    const Case cases[] = {
        {"factory added",
         [](ControllerTreePanel* panel, apptest::FakeTreePanelDialogs& dialogs) {
             dialogs.names = QStringList{QStringLiteral("Plant")};
             panel->onAddFactory();
         },
         "SELECT COUNT(*) FROM Factory_table WHERE fact_name = 'Plant'", placeOf(ItemFactory, {"Plant"})},
        {"assembly line added",
         [&](ControllerTreePanel* panel, apptest::FakeTreePanelDialogs& dialogs) {
             selectPlace(panel, placeOf(ItemFactory, {"Factory"}));
             dialogs.names = QStringList{QStringLiteral("Press")};
             panel->onAddAssemblyLine();
         },
         "SELECT COUNT(*) FROM AssemblyLine_table WHERE as_factory = 'Factory' AND as_name = 'Press'",
         placeOf(ItemAssemblyLine, {"Factory", "Press"})},
        {"working area added",
         [&](ControllerTreePanel* panel, apptest::FakeTreePanelDialogs& dialogs) {
             selectPlace(panel, placeOf(ItemAssemblyLine, {"Factory", "Line 2"}));
             dialogs.names = QStringList{QStringLiteral("Cell")};
             panel->onAddStation();
         },
         "SELECT COUNT(*) FROM WorkingArea_table WHERE wka_factory = 'Factory' AND wka_assemblyLine = 'Line 2'"
         " AND wka_name = 'Cell'",
         placeOf(ItemWorkingArea, {"Factory", "Line 2", "Cell"})},
        {"working area moved",
         [](ControllerTreePanel* panel, apptest::FakeTreePanelDialogs&) {
             dropOn(panel->getControllersTree(), placeOf(ItemWorkingArea, {"Factory", "Line 1", "Area 3"}),
                    placeOf(ItemAssemblyLine, {"Factory", "Line 2"}));
         },
         "SELECT COUNT(*) FROM WorkingArea_table WHERE wka_assemblyLine = 'Line 2' AND wka_name = 'Area 3'",
         placeOf(ItemWorkingArea, {"Factory", "Line 2", "Area 3"})},
        {"assembly line renamed",
         [](ControllerTreePanel* panel, apptest::FakeTreePanelDialogs&) {
             ControllersTree* tree = panel->getControllersTree();
             tree->setData(tree->findIndex(placeOf(ItemAssemblyLine, {"Factory", "Line 1"})), "Weld", Qt::EditRole);
         },
         "SELECT COUNT(*) FROM WorkingArea_table WHERE wka_assemblyLine = 'Weld' AND wka_name = 'Area 1'",
         placeOf(ItemWorkingArea, {"Factory", "Weld", "Area 1"})},
    };
    apptest::FakeTreePanelDialogs dialogs;
    ControllerTreePanel* panel = loadedPanel();
    panel->setDialogs(&dialogs);
    panel->show();
    // One edit after the other on the same file and panel.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        apptest::GuiThreadStatements::take();

        apptest::HeldWriteTransaction held(apptest::HeldWriteTransaction::kUntilFinished);
        held.take();
        LoopWatch loop;
        loop.start();
        c.step(panel, dialogs);
        // Longer than the step would stall on the lock, shorter than the busy time-out.
        QTest::qWait(1500);
        EXPECT_GE(loop.ticks(), 20);
        EXPECT_LT(loop.longestPause(), 1000);
        QStringList texts;
        EXPECT_EQ(apptest::GuiThreadStatements::take(&texts), 0) << texts.join(QStringLiteral(" | ")).toStdString();
        EXPECT_FALSE(panel->getControllersTree()->itemExists(c.shown)) << "before the write";

        ASSERT_TRUE(held.finish());
        QTRY_VERIFY_WITH_TIMEOUT(panel->getControllersTree()->itemExists(c.shown), 20000);
        EXPECT_EQ(apptest::GuiThreadStatements::take(&texts), 0) << texts.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(columnOnFile(c.stored).value(0).toInt(), 1);
    }
}

TEST_F(PanelEditsOffGuiThread, TheSortShowsAtOnceAndStoresItsOrdersOnAWorkerOnceTheLockIsFree)
{
    // Each area's controllers shown by id, their names the other way round.
    sqlOnFile({QStringLiteral("UPDATE Controllers_table SET ctrl_displayOrder = ctrl_uniqueIdentifier,"
                              " ctrl_name = 'C' || char(80 - ctrl_uniqueIdentifier)")});
    const QString unsortedOnFile = QStringLiteral(
        "SELECT COUNT(*) FROM Controllers_table c WHERE c.ctrl_displayOrder <> (SELECT COUNT(*) FROM"
        " Controllers_table d WHERE d.ctrl_factory = c.ctrl_factory AND d.ctrl_assemblyLine = c.ctrl_assemblyLine"
        " AND d.ctrl_workingArea = c.ctrl_workingArea AND d.ctrl_name < c.ctrl_name)");
    ASSERT_GT(columnOnFile(unsortedOnFile).value(0).toInt(), 0);
    ControllerTreePanel* panel = loadedPanel();
    panel->show();
    ControllersTree* tree = panel->getControllersTree();
    const QStringList before = shownNames(*tree);
    ASSERT_NE(before, sortedNames(before)) << before.join(QStringLiteral(" | ")).toStdString();
    panel->onTreeItemSelect(firstOfKind(panel, ItemController));
    const sSelectionItem current = panel->getCurrentSelection();
    ASSERT_EQ(current.iType, int(ItemController));
    QSignalSpy sorted(panel, &ControllerTreePanel::alphabeticalSorted);
    apptest::GuiThreadStatements::take();

    apptest::HeldWriteTransaction held(apptest::HeldWriteTransaction::kUntilFinished);
    held.take();
    LoopWatch loop;
    loop.start();
    panel->onAlphabeticalSort();
    QTest::qWait(1500);
    EXPECT_GE(loop.ticks(), 20);
    EXPECT_LT(loop.longestPause(), 1000);
    QStringList texts;
    EXPECT_EQ(apptest::GuiThreadStatements::take(&texts), 0) << texts.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(shownNames(*tree), sortedNames(before)) << "the tree shows the new order at once";
    EXPECT_EQ(sorted.count(), 0) << "before the write";

    ASSERT_TRUE(held.finish());
    ASSERT_TRUE(sorted.count() > 0 || sorted.wait(20000));
    EXPECT_EQ(apptest::GuiThreadStatements::take(&texts), 0) << texts.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(sorted.count(), 1);
    EXPECT_EQ(columnOnFile(unsortedOnFile).value(0).toInt(), 0);
    EXPECT_EQ(panel->getControllersTree(), tree);
    EXPECT_EQ(shownNames(*tree), sortedNames(before));
    EXPECT_EQ(panel->getCurrentSelection().iType, current.iType);
    EXPECT_EQ(panel->getCurrentSelection().vPath, current.vPath);
}

} // namespace

} // namespace controllerstreetest
