// Edits of the controllers tree in a tree view on a real X display with a window manager (this program runs
// itself again on an X server of its own with openbox): a controller dropped into another working area and
// that area renamed, the moved controller still selected at its new place; the screenshot stays in the build
// tree's artifacts.
#include "ControllersTreeDragTestSupport.h"
#include "DesktopSession.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTranslator>
#include <QTreeView>

namespace treeeditonscreen {

namespace {

using controllerstreetest::kArea2;

const char* const kEditShotsVariable = "KELVO_TREEEDIT_SHOTS";
const char* const kEditShot = "controllers-tree-edits.png";

class EditsOnScreenChild : public EditedTree {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty(kEditShotsVariable))
            GTEST_SKIP() << "run by EditsOnScreen on an X display of its own";
        EditedTree::SetUp();
    }
};

TEST_F(EditsOnScreenChild, DropAndRenameInATreeView)
{
    QTranslator english;
#ifdef KELVO_APP_QM
    EXPECT_TRUE(english.load(QStringLiteral(KELVO_APP_QM)));
    QCoreApplication::installTranslator(&english);
#endif
    QTreeView view;
    view.setWindowTitle(QStringLiteral("Controllers tree edits"));
    view.header()->hide();
    view.setModel(m_tree.get());
    view.expandToDepth(2);
    view.move(60, 40);
    view.resize(420, 460);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.selectionModel()->setCurrentIndex(controller(2), QItemSelectionModel::ClearAndSelect);
    // Controller 2 (named D) first into Area 2, which is then renamed; Area 1 keeps E, C, B, A.
    ASSERT_TRUE(drop({controller(2)}, -1, at(ItemWorkingArea, kArea2)));
    ASSERT_TRUE(m_tree->setData(at(ItemWorkingArea, kArea2), QStringLiteral("Press cell")));
    EXPECT_EQ(view.currentIndex(), controller(2));
    EXPECT_EQ(places(*m_tree), places());
    QTest::qWait(400);
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    EXPECT_TRUE(shot.save(qEnvironmentVariable(kEditShotsVariable) + QLatin1Char('/') + QLatin1String(kEditShot)));
    QCoreApplication::removeTranslator(&english);
}

TEST(EditsOnScreen, DropAndRenameInATreeView)
{
    if (!qEnvironmentVariableIsEmpty(kEditShotsVariable))
        GTEST_SKIP() << "the child itself";
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("EditsOnScreenChild.*"), kEditShotsVariable,
                                                       QStringLiteral(KELVO_ARTIFACTS_DIR), {QLatin1String(kEditShot)},
                                                       120000);
    ASSERT_EQ(shots.size(), 1);
    EXPECT_FALSE(shots.at(0).isNull());
    EXPECT_TRUE(XvfbTest::hasColours(shots.at(0), 8, 5));
}

} // namespace

} // namespace treeeditonscreen
