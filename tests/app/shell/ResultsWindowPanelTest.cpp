// A result window and its controllers tree panel: the panel builds its own tree from the results database or
// copies the tree of the window it was opened from, the window reaches the tree through the panel (addresses),
// passes the panel's reports on as its own, and shows the panel on a real display (this program runs itself again
// on an X server of its own with openbox; the screenshot stays in the build tree's artifacts).
#include "DatabaseCommandsFixture.h"
#include "DesktopSession.h"

#include "controllerstree/ControllerTreePanel.h"
#include "controllerstree/ControllersTree.h"
#include "controllerstree/RightClickTreeView.h"
#include "resultmodels/FilteredTreeItem.h"
#include "resultwindows/ResultTighteningWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTranslator>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace resultswindowpaneltest {

namespace {

const char* const kShotsVariable = "KELVO_RESULTS_WINDOW_PANEL_SHOTS";
const char* const kShot = "results-window-panel.png";

class ResultsWindowPanel : public DatabaseCommandsFixture {
protected:
    void SetUp() override
    {
        DatabaseCommandsFixture::SetUp();
        apptest::runSql(loaded(),
                        {QStringLiteral("INSERT INTO Factory_table VALUES ('Plant', '')"),
                         QStringLiteral("INSERT INTO AssemblyLine_table VALUES ('Plant', 'Body', '')"),
                         QStringLiteral("INSERT INTO WorkingArea_table VALUES ('Plant', 'Body', 'Doors', '')"),
                         QStringLiteral("INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_factory, "
                                        "ctrl_assemblyLine, ctrl_workingArea, ctrl_name, ctrl_serial, ctrl_IP, "
                                        "ctrl_type, ctrl_displayOrder) VALUES "
                                        "(31, 'Plant', 'Body', 'Doors', 'Left door', 'S-31', '10.1.0.31', 6, 0), "
                                        "(32, 'Plant', 'Body', 'Doors', 'Right door', 'S-32', '10.1.0.32', 6, 1)")});
    }
    // A window whose panel built its tree (null tree) or copied the given one.
    std::unique_ptr<ResultsWindow> openWindow(ControllersTree* tree)
    {
        std::unique_ptr<ResultsWindow> window(new ResultTighteningWindow(0, tree, nullptr));
        if (!tree) {
            QSignalSpy built(window->getControllerTreePanel(), &ControllerTreePanel::stopLoadingWheel);
            EXPECT_TRUE(window->getControllersTree() || built.wait(10000));
        }
        return window;
    }
    static QModelIndex controllerIndex(ControllersTree* tree, int row)
    {
        return tree->index(row, 0, tree->index(0, 0, tree->index(0, 0, tree->index(0, 0))));
    }
};

TEST_F(ResultsWindowPanel, OwnTreeOrACopyReachedThroughThePanel)
{
    std::unique_ptr<ResultsWindow> first = openWindow(nullptr);
    ControllersTree* built = first->getControllersTree();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built, first->getControllerTreePanel()->getControllersTree());
    EXPECT_EQ(controllerIndex(built, 1).data().toString(), QStringLiteral("Right door"));

    std::unique_ptr<ResultsWindow> second = openWindow(built);
    ControllersTree* copy = second->getControllersTree();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, built);
    EXPECT_EQ(controllerIndex(copy, 1).data().toString(), QStringLiteral("Right door"));

    // A new address reaches the window's own tree only.
    const sSelectionItem left = built->getSelectionItem(controllerIndex(built, 0));
    second->updateControllerIP(left, QStringLiteral("10.1.0.99"));
    EXPECT_EQ(copy->getItem(controllerIndex(copy, 0))->data(QStringLiteral("IP_Address")).toString(),
              QStringLiteral("10.1.0.99"));
    EXPECT_EQ(built->getItem(controllerIndex(built, 0))->data(QStringLiteral("IP_Address")).toString(),
              QStringLiteral("10.1.0.31"));
    // The first window closes: the second keeps its tree.
    first.reset();
    EXPECT_EQ(controllerIndex(copy, 0).data().toString(), QStringLiteral("Left door"));
}

TEST_F(ResultsWindowPanel, PanelReportsBecomeTheWindowsOwn)
{
    std::unique_ptr<ResultsWindow> window = openWindow(nullptr);
    ControllerTreePanel* panel = window->getControllerTreePanel();
    QSignalSpy sorted(window.get(), &ResultsWindow::alphabeticalSorted);
    QSignalSpy deleted(window.get(), &ResultsWindow::sg_modelChangeFromDelete);
    QSignalSpy texts(window.get(), &ResultsWindow::itemSelected);
    QSignalSpy fromDatabase(window.get(), &ResultsWindow::addKelvo3DB);
    emit panel->alphabeticalSorted();
    emit panel->sg_modelChangeFromDeletion();
    panel->onTreeItemSelect(controllerIndex(window->getControllersTree(), 1));
    emit panel->addKelvo3DB({QStringLiteral("Plant")});
    EXPECT_EQ(sorted.count(), 1);
    EXPECT_EQ(deleted.count(), 1);
    ASSERT_EQ(texts.count(), 1);
    EXPECT_TRUE(texts.at(0).at(0).toString().endsWith(QStringLiteral("Right door")));
    EXPECT_EQ(fromDatabase.count(), 1);
}

class ResultsWindowPanelOnDisplayChild : public ResultsWindowPanel {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty(kShotsVariable))
            GTEST_SKIP() << "run by ResultsWindowPanelOnDisplay on an X display of its own";
        ResultsWindowPanel::SetUp();
    }
};

TEST_F(ResultsWindowPanelOnDisplayChild, PanelBesideTheResults)
{
    QTranslator english;
#ifdef KELVO_APP_QM
    EXPECT_TRUE(english.load(QStringLiteral(KELVO_APP_QM)));
    QCoreApplication::installTranslator(&english);
#endif
    std::unique_ptr<ResultsWindow> window = openWindow(nullptr);
    window->getControllersTree()->onRetranslate();
    window->setWindowTitle(QStringLiteral("Tightening results"));
    window->move(40, 30);
    window->resize(900, 600);
    window->show();
    ASSERT_TRUE(XvfbTest::exposed(window.get()));
    ControllerTreePanel* panel = window->getControllerTreePanel();
    ControllersTree* tree = window->getControllersTree();
    panel->view()->selectionModel()->setCurrentIndex(controllerIndex(tree, 1), QItemSelectionModel::ClearAndSelect);
    QTest::qWait(600);
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    EXPECT_TRUE(shot.save(qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + QLatin1String(kShot)));
    QCoreApplication::removeTranslator(&english);
}

TEST(ResultsWindowPanelOnDisplay, PanelBesideTheResults)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("ResultsWindowPanelOnDisplayChild.*"),
                                                       kShotsVariable, QStringLiteral(KELVO_ARTIFACTS_DIR),
                                                       {QLatin1String(kShot)}, 120000);
    ASSERT_EQ(shots.size(), 1);
    EXPECT_FALSE(shots.at(0).isNull());
    EXPECT_TRUE(XvfbTest::hasColours(shots.at(0), 8, 5));
}

} // namespace

} // namespace resultswindowpaneltest
