// Edits of the controllers tree in a tree view on a real X display with a window manager (this program runs
// itself again on an X server of its own with openbox): a controller dropped into another working area and
// that area renamed, the moved controller still selected at its new place; a rename the file refuses told at once
// in a box above the tree, with the keyboard, Escape its Ok and the keyboard back in the tree after it. The
// screenshots stay in the build tree's artifacts.
#include "ControllersTreeDragTestSupport.h"
#include "DesktopSession.h"
#include "DisplayInput.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>

namespace treeeditonscreen {

namespace {

using controllerstreetest::kArea2;

const char* const kEditShotsVariable = "KELVO_TREEEDIT_SHOTS";
const char* const kEditShot = "controllers-tree-edits.png";
const char* const kRefusedShot = "controllers-tree-edit-refused.png";

class EditsOnScreenChild : public EditedTree {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty(kEditShotsVariable))
            GTEST_SKIP() << "run by EditsOnScreen on an X display of its own";
        EditedTree::SetUp();
#ifdef KELVO_APP_QM
        EXPECT_TRUE(m_english.load(QStringLiteral(KELVO_APP_QM)));
        QCoreApplication::installTranslator(&m_english);
#endif
    }
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&m_english);
        EditedTree::TearDown();
    }
    // Shows the tree in a window of its own, expanded to its working areas.
    void show(QTreeView& view)
    {
        view.setWindowTitle(QStringLiteral("Controllers tree edits"));
        view.header()->hide();
        view.setModel(m_tree.get());
        view.expandToDepth(2);
        view.move(60, 40);
        view.resize(420, 460);
        view.show();
        ASSERT_TRUE(XvfbTest::exposed(&view));
    }

    QTranslator m_english;
};

TEST_F(EditsOnScreenChild, DropAndRenameInATreeView)
{
    QTreeView view;
    ASSERT_NO_FATAL_FAILURE(show(view));
    view.selectionModel()->setCurrentIndex(controller(2), QItemSelectionModel::ClearAndSelect);
    // Controller 2 (named D) first into Area 2, which is then renamed; Area 1 keeps E, C, B, A.
    ASSERT_TRUE(drop({controller(2)}, -1, at(ItemWorkingArea, kArea2)));
    ASSERT_TRUE(m_tree->setData(at(ItemWorkingArea, kArea2), QStringLiteral("Press cell")));
    EXPECT_EQ(view.currentIndex(), controller(2));
    EXPECT_EQ(places(*m_tree), places());
    const QImage shot = XvfbTest::DisplayProbe(qgetenv("DISPLAY")).drawnScreenshot();
    EXPECT_TRUE(shot.save(qEnvironmentVariable(kEditShotsVariable) + QLatin1Char('/') + QLatin1String(kEditShot)));
}

TEST_F(EditsOnScreenChild, ARenameTheFileRefusesIsToldAtOnceInABoxAboveTheTree)
{
    open({QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF ctrl_factory ON Controllers_table"
                         " BEGIN SELECT RAISE(ABORT, 'refused'); END")});
    XvfbTest::DisplayProbe probe(qgetenv("DISPLAY"));
    ASSERT_TRUE(probe.connected());
    XvfbTest::DisplayInput input(QProcessEnvironment::systemEnvironment());
    QTreeView view;
    ASSERT_NO_FATAL_FAILURE(show(view));
    AppContext::setMainWindow(&view);
    const auto restore = qScopeGuard([] { AppContext::setMainWindow(nullptr); });
    view.activateWindow();
    view.setFocus(Qt::MouseFocusReason);
    const auto keyboardInTheTree = [&] {
        return QTest::qWaitFor(
            [&] { return probe.activeWindow() == view.winId() && QApplication::focusWidget() == &view; }, 5000);
    };
    ASSERT_TRUE(keyboardInTheTree());
    // The desktop's boxes.
    AppContext::setUserAsker(nullptr);

    const QStringList before = places();
    EXPECT_FALSE(m_tree->setData(at(ItemFactory, {QStringLiteral("Factory")}), QStringLiteral("Plant")));
    // The box is looked at from within its own loop (asked after the box, this comes once the box runs): it holds
    // the program until it is answered.
    bool looked = false;
    QTimer::singleShot(0, [&] {
        QPointer<QMessageBox> box;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                return box && box->isVisible() && probe.activeWindow() == box->winId();
            },
            5000))
            << "the keyboard is at " << probe.title(probe.activeWindow()).toStdString();
        looked = true;
        if (!box)
            return;
        EXPECT_EQ(box->text(), HeldEditRetry::text(HeldEditRetry::kEdit.failed));
        EXPECT_EQ(box->parentWidget(), &view);
        const QVector<uint32_t> stacking = probe.stackingOrder();
        EXPECT_GT(stacking.indexOf(static_cast<uint32_t>(box->winId())),
                  stacking.indexOf(static_cast<uint32_t>(view.winId())))
            << "the box is under the tree";
        // Where the window manager has framed both (Qt's own frame geometry of the window may still be the 1 px
        // frame it read while the manager was taking the window in).
        EXPECT_TRUE(
            probe.framedGeometryOnceFramed(view.winId()).intersects(probe.framedGeometryOnceFramed(box->winId())))
            << "the box stands off its window";
        EXPECT_TRUE(
            XvfbTest::DisplayProbe(qgetenv("DISPLAY"))
                .drawnScreenshot()
                .save(qEnvironmentVariable(kEditShotsVariable) + QLatin1Char('/') + QLatin1String(kRefusedShot)));
        EXPECT_TRUE(input.keys({QStringLiteral("Escape")}));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !box || !box->isVisible(); }, 5000)) << "Escape left the box open";
        if (box && box->isVisible())
            box->accept();
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return looked; }, 20000)) << "no box told the refusal";
    EXPECT_EQ(places(), before);
    EXPECT_TRUE(at(ItemFactory, {QStringLiteral("Factory")}).isValid());
    EXPECT_TRUE(keyboardInTheTree()) << "the keyboard is at " << probe.title(probe.activeWindow()).toStdString();
}

TEST(EditsOnScreen, ARenameTheFileRefusesIsToldAtOnceInABoxAboveTheTree)
{
    if (const char* missing = XvfbTest::missingForTyping(kEditShotsVariable))
        GTEST_SKIP() << missing;
    const QVector<QImage> shots = XvfbTest::childShots(
        QStringLiteral("EditsOnScreenChild.ARenameTheFileRefusesIsToldAtOnceInABoxAboveTheTree"), kEditShotsVariable,
        QStringLiteral(KELVO_ARTIFACTS_DIR), {QLatin1String(kRefusedShot)}, 120000);
    ASSERT_EQ(shots.size(), 1);
    EXPECT_FALSE(shots.at(0).isNull());
}

TEST(EditsOnScreen, DropAndRenameInATreeView)
{
    if (!qEnvironmentVariableIsEmpty(kEditShotsVariable))
        GTEST_SKIP() << "the child itself";
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("EditsOnScreenChild.DropAndRenameInATreeView"),
                                                       kEditShotsVariable, QStringLiteral(KELVO_ARTIFACTS_DIR),
                                                       {QLatin1String(kEditShot)}, 120000);
    ASSERT_EQ(shots.size(), 1);
    EXPECT_FALSE(shots.at(0).isNull());
    EXPECT_TRUE(XvfbTest::hasColours(shots.at(0), 8, 5));
}

} // namespace

} // namespace treeeditonscreen
