// The controllers tree of a made database in a tree view on a real X display with a window manager (this
// program runs itself again on an X server of its own with openbox): every level expanded, English texts,
// the icons of each kind, a controller without address in red; the screenshot stays in the build tree's
// artifacts.
#include "ControllersTreeBuildFixture.h"
#include "OnScreenSupport.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QPixmap>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QTreeView>

#include <functional>

namespace controllerstreetest {

namespace {

const char* const kShotsVariable = "KELVO_CONTROLLERSTREE_SHOTS";
const char* const kTreeShot = "controllers-tree-view.png";

class TreeOnScreenChild : public MadeDatabase {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty(kShotsVariable))
            GTEST_SKIP() << "run by TreeOnScreen on an X display of its own";
        MadeDatabase::SetUp();
    }
};

TEST_F(TreeOnScreenChild, MadeDatabaseInATreeView)
{
    QTranslator english;
    installEnglishTexts(english);
    // A battery controller and one without address beside the made ones.
    sqlOnFile({QStringLiteral("INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_factory, ctrl_assemblyLine, "
                              "ctrl_workingArea, ctrl_name, ctrl_serial, ctrl_IP, ctrl_type, ctrl_displayOrder) VALUES "
                              "(900, 'Factory', 'Line 2', 'Area 2', 'Battery tool', 'B-17', '', 50, 5), "
                              "(901, 'Factory', 'Line 2', 'Area 2', 'Not reached', 'N-3', '0.0.0.0', 6, 6)")});
    ControllersTree tree(false, nullptr);
    tree.onRetranslate();
    QSignalSpy built(&tree, &ControllersTree::sg_modelBuilt);
    tree.startModelBuild();
    ASSERT_TRUE(built.wait(20000));
    QTreeView view;
    view.setWindowTitle(QStringLiteral("Controllers tree"));
    view.header()->hide();
    view.setModel(&tree);
    view.expandAll();
    view.move(60, 40);
    view.resize(520, 700);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const QModelIndex area1 = tree.index(0, 0, tree.index(0, 0, tree.index(0, 0)));
    EXPECT_EQ(tree.data(area1, Qt::DisplayRole).toString(), QStringLiteral("Area 1"));
    const QModelIndex unit = tree.index(0, 0, tree.index(0, 0, area1));
    EXPECT_EQ(tree.data(tree.index(0, 0, unit), Qt::DisplayRole).toString(), QStringLiteral("Tools"));
    // Every controller but the first stays closed, and so does its second unit, so that the shot shows every level
    // and the controllers of the other line.
    view.collapse(tree.index(1, 0, tree.index(0, 0, area1)));
    bool first = true;
    std::function<void(const QModelIndex&)> closeControllers = [&](const QModelIndex& parent) {
        for (int row = 0; row < tree.rowCount(parent); ++row) {
            const QModelIndex child = tree.index(row, 0, parent);
            if (ControllersTree::getItemType(child) != ItemController) {
                closeControllers(child);
                continue;
            }
            if (!first)
                view.collapse(child);
            first = false;
        }
    };
    closeControllers(QModelIndex());
    const QImage shot = XvfbTest::DisplayProbe(qgetenv("DISPLAY")).drawnScreenshot();
    EXPECT_TRUE(shot.save(qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + QLatin1String(kTreeShot)));
    QCoreApplication::removeTranslator(&english);
}

TEST(TreeOnScreen, MadeDatabaseInATreeView)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    expectOneChildShot(QStringLiteral("TreeOnScreenChild.*"), kShotsVariable, kTreeShot);
}

} // namespace

} // namespace controllerstreetest
