// The panel's own edits of the hierarchy (additions, a rename, moves) made while another connection holds the
// file's write lock, as a transfer's storage thread does: the GUI thread's loop keeps running and runs no
// statement, and once the lock is freed the file holds the change and the panel's tree shows it.
#include "ControllerTreePanelFixture.h"
#include "FakeTreePanelDialogs.h"
#include "GuiThreadStatements.h"
#include "HeldWriteTransaction.h"

#include <QElapsedTimer>
#include <QMimeData>
#include <QTest>
#include <QTimer>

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

class PanelEditsOffGuiThread : public PanelFixture {};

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
        // The loop's longest pause from the step on, seen by a timer that fires every 20 ms.
        QElapsedTimer sinceTick;
        qint64 longestPause = 0;
        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            longestPause = std::max(longestPause, sinceTick.restart());
            ++ticks;
        });
        timer.start(20);
        sinceTick.start();
        c.step(panel, dialogs);
        // Longer than the step would stall on the lock, shorter than the busy time-out.
        QTest::qWait(1500);
        longestPause = std::max(longestPause, sinceTick.elapsed());
        EXPECT_GE(ticks, 20);
        EXPECT_LT(longestPause, 1000);
        QStringList texts;
        EXPECT_EQ(apptest::GuiThreadStatements::take(&texts), 0) << texts.join(QStringLiteral(" | ")).toStdString();
        EXPECT_FALSE(panel->getControllersTree()->itemExists(c.shown)) << "before the write";

        ASSERT_TRUE(held.finish());
        QTRY_VERIFY_WITH_TIMEOUT(panel->getControllersTree()->itemExists(c.shown), 20000);
        EXPECT_EQ(apptest::GuiThreadStatements::take(&texts), 0) << texts.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(columnOnFile(c.stored).value(0).toInt(), 1);
    }
}

} // namespace

} // namespace controllerstreetest
