// The result tree view filled from a made database on a real X display with a window manager (this program runs
// itself again on an X server of its own with openbox): a page of results under the filter row, a tool line
// selected, English texts; the loading page while another program holds the file; the screenshots stay in the
// build tree's artifacts.
#include "ResultTreeViewFixture.h"

#include "DesktopSession.h"
#include "EventWait.h"
#include "ExclusiveLock.h"

#include "controllerstree/RightClickTreeView.h"
#include "resultwindows/ResultTreeView.h"
#include "resultwindows/ResultTreeViewForm.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QVBoxLayout>

namespace resulttreeviewtest {

namespace {

const char* const kShotsVariable = "KELVO_RESULTTREEVIEW_SHOTS";
const char* const kViewShot = "result-tree-view.png";
const char* const kExportShot = "result-tree-view-exported.png";
const char* const kHeldShot = "result-tree-view-held.png";

// The program's English texts while it lives.
class EnglishTexts {
public:
    EnglishTexts()
    {
#ifdef KELVO_APP_QM
        EXPECT_TRUE(itsTranslator.load(QStringLiteral(KELVO_APP_QM)));
        QCoreApplication::installTranslator(&itsTranslator);
#endif
    }
    ~EnglishTexts()
    {
        QCoreApplication::removeTranslator(&itsTranslator);
    }
    EnglishTexts(const EnglishTexts&) = delete;
    EnglishTexts& operator=(const EnglishTexts&) = delete;

private:
    QTranslator itsTranslator;
};

class TreeViewOnScreenChild : public MadeResults {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty(kShotsVariable))
            GTEST_SKIP() << "run by TreeViewOnScreen on an X display of its own";
        MadeResults::SetUp();
    }

    // The view in a window of its own on the screen, showing the model's first page.
    static bool shownWithPage(ResultTreeView& view, ProfileResultTreeModel* model)
    {
        view.setWindowTitle(QStringLiteral("Result tree view"));
        view.move(30, 30);
        view.resize(1200, 620);
        view.show();
        if (!QTest::qWaitForWindowExposed(&view))
            return false;
        QSignalSpy updated(model, &ProfileResultTreeModel::updated);
        view.setModel(model);
        return updated.count() > 0 || updated.wait(20000);
    }
};

TEST_F(TreeViewOnScreenChild, APageOfResults)
{
    const EnglishTexts english;
    ProfileResultTreeModel* model = builtModel(8);
    ASSERT_NE(model, nullptr);
    ResultTreeView view;
    ASSERT_TRUE(shownWithPage(view, model));
    ASSERT_EQ(view.getRowCount(), 8);
    // The second result open, its first tool line selected.
    const QModelIndex second = model->index(1, 0);
    view.getTreeView()->expand(second);
    view.getTreeView()->selectionModel()->select(model->index(0, 0, second),
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QTest::qWait(500);
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    EXPECT_TRUE(shot.save(qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + QLatin1String(kViewShot)));
}

// The CSV export's wait box goes when the file is written: the view's window is on top again, active, with the
// keyboard focus where it was, and the view still at its page.
TEST_F(TreeViewOnScreenChild, AnExportGivesTheWindowAndTheFocusBack)
{
    ProfileResultTreeModel* model = builtModel(8);
    ASSERT_NE(model, nullptr);
    ResultTreeView view;
    ASSERT_TRUE(shownWithPage(view, model));
    view.activateWindow();
    view.getTreeView()->setFocus();
    ASSERT_TRUE(EventWait::until([&view] { return QApplication::focusWidget() == view.getTreeView(); }, 5000));
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/on-screen.csv");
    m_asker.files.push_back(path);
    view.onCSVExport();
    ASSERT_TRUE(EventWait::until([this] { return m_asker.opened.size() == 1; }, 20000));
    EXPECT_TRUE(QFile::exists(path));
    // No wait box is left on the screen.
    ASSERT_TRUE(EventWait::until([] { return shownWaitBox() == nullptr; }, 5000));
    EXPECT_TRUE(EventWait::until([&view] { return QApplication::activeWindow() == &view; }, 5000));
    EXPECT_EQ(QApplication::focusWidget(), view.getTreeView());
    EXPECT_EQ(view.getRowCount(), 8);
    QTest::qWait(300);
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    EXPECT_TRUE(shot.save(qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + QLatin1String(kExportShot)));
}

// While another program holds the file, the view's loading page tells so, and the keyboard stays in the field that
// had it; once the file is let go, the page comes as without the hold and the note is taken back.
TEST_F(TreeViewOnScreenChild, TheLoadingPageTellsAFileHeldByAnotherProgram)
{
    const EnglishTexts english;
    ProfileResultTreeModel* model = builtModel(8);
    ASSERT_NE(model, nullptr);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Result tree view"));
    auto* field = new QLineEdit(&window);
    auto* view = new ResultTreeView(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(field);
    layout->addWidget(view);
    window.move(30, 30);
    window.resize(1200, 620);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    field->setFocus();
    ASSERT_TRUE(EventWait::until([field] { return QApplication::focusWidget() == field; }, 5000));
    const ResultTreeViewForm* form = view->form();
    const QString loading = form->lblMSG->text();
    {
        shelltest::ExclusiveLock lock(Datas::getInstance()->getDatabaseLocation());
        ASSERT_TRUE(lock.held()) << lock.said();
        view->setModel(model);
        ASSERT_TRUE(EventWait::until(
            [form] {
                return form->stackedWidget->currentIndex() == ResultTreeViewForm::PageWait
                       && form->lblMSG->text() == LoadingWheel::heldFileText();
            },
            20000));
        QTest::qWait(300);
        const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
        EXPECT_TRUE(shot.save(qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + QLatin1String(kHeldShot)));
        EXPECT_EQ(QApplication::focusWidget(), field);
        EXPECT_EQ(view->getRowCount(), 0);
        ASSERT_TRUE(lock.release());
    }
    ASSERT_TRUE(EventWait::until([view] { return view->getRowCount() == 8; }, 20000));
    EXPECT_EQ(form->stackedWidget->currentIndex(), ResultTreeViewForm::PageResult);
    EXPECT_EQ(form->lblMSG->text(), loading);
    EXPECT_EQ(QApplication::focusWidget(), field);
}

// Runs the child test on an X display of its own and looks at the screenshot it kept.
void runsOnItsOwnDisplay(const char* child, const char* shot)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    // The desktop's processes are followed through the event loop of an application object.
    TreeViewApplication application;
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("TreeViewOnScreenChild.") + QLatin1String(child),
                                                       kShotsVariable, QStringLiteral(KELVO_ARTIFACTS_DIR),
                                                       {QLatin1String(shot)}, 120000);
    ASSERT_EQ(shots.size(), 1);
    EXPECT_FALSE(shots.at(0).isNull());
    EXPECT_TRUE(XvfbTest::hasColours(shots.at(0), 8, 5));
}

TEST(TreeViewOnScreen, APageOfResults)
{
    runsOnItsOwnDisplay("APageOfResults", kViewShot);
}

TEST(TreeViewOnScreen, AnExportGivesTheWindowAndTheFocusBack)
{
    runsOnItsOwnDisplay("AnExportGivesTheWindowAndTheFocusBack", kExportShot);
}

TEST(TreeViewOnScreen, TheLoadingPageTellsAFileHeldByAnotherProgram)
{
    runsOnItsOwnDisplay("TheLoadingPageTellsAFileHeldByAnotherProgram", kHeldShot);
}

} // namespace

} // namespace resulttreeviewtest
