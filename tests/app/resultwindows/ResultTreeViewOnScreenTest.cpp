// The result tree view filled from a made database on a real X display with a window manager (this program runs
// itself again on an X server of its own with openbox): a page of results under the filter row, a tool line
// selected, English texts; the loading page while another program holds the file; the export's wait box and its
// message over the view; the screenshots stay in the build tree's artifacts.
#include "ResultTreeViewFixture.h"

#include "BoxOnScreen.h"
#include "DesktopSession.h"
#include "EventWait.h"
#include "ExclusiveLock.h"
#include "HeldWriteTransaction.h"
#include "RealBoxesAsker.h"

#include "controllerstree/RightClickTreeView.h"
#include "resultwindows/ResultTreeView.h"
#include "resultwindows/ResultTreeViewForm.h"
#include "QuestionBoxesOnDisplay.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QProcessEnvironment>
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
const char* const kMessageShot = "result-tree-view-export-message.png";
const char* const kWaitShot = "result-tree-view-export-wait.png";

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
        if (!XvfbTest::exposed(&view))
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
    const QImage shot = XvfbTest::DisplayProbe(qgetenv("DISPLAY")).drawnScreenshot();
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
    const QImage shot = XvfbTest::DisplayProbe(qgetenv("DISPLAY")).drawnScreenshot();
    EXPECT_TRUE(shot.save(qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + QLatin1String(kExportShot)));
}

// The message of a CSV export that no program opens, which comes once the export's worker has written the file,
// stands over the view's window, told so to the window manager and stacked above it, with the keyboard; Escape
// closes it as its Ok does, and the keyboard goes back to the view's window.
TEST_F(TreeViewOnScreenChild, TheExportsMessageStandsOverTheViewWithTheKeyboard)
{
    const EnglishTexts english;
    XvfbTest::DisplayProbe probe(qgetenv("DISPLAY"));
    ASSERT_TRUE(probe.connected());
    XvfbTest::DisplayInput input(QProcessEnvironment::systemEnvironment());
    ProfileResultTreeModel* model = builtModel(8);
    ASSERT_NE(model, nullptr);
    ResultTreeView view;
    ASSERT_TRUE(shownWithPage(view, model));
    ASSERT_TRUE(EventWait::until([&] { return probe.activeWindow() == view.winId(); }, XvfbTest::kWaitMs));
    RealBoxesAsker asker;
    AppContext::setUserAsker(&asker);
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/told.csv");
    asker.files.push_back(path);
    asker.openAnswers.push_back(false);

    XvfbTest::BoxLook look;
    XvfbTest::lookAtTheNextBox(probe, input, &view,
                               qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + QLatin1String(kMessageShot),
                               look);
    view.onCSVExport();
    EXPECT_TRUE(XvfbTest::lookEnded(look, 60000));
    EXPECT_TRUE(QFile::exists(path));
    ASSERT_EQ(asker.informations.size(), 1);
    XvfbTest::expectOverItsWindow(probe, look, &view, asker.informations.first().section(QStringLiteral(": "), 1));
    AppContext::setUserAsker(&m_asker);
}

// The CSV export's wait box, while the export waits for the results file another program holds, stands over the
// view's window (a window of its own beside the main window), told so to the window manager and stacked above it,
// with the keyboard; Escape stops the export as its Abort does: once the file is let go the box goes, no file is left
// and nothing more is told, and the keyboard is back in the view's window.
TEST_F(TreeViewOnScreenChild, TheExportsWaitStandsOverTheViewAndEscapeStopsIt)
{
    const EnglishTexts english;
    XvfbTest::DisplayProbe probe(qgetenv("DISPLAY"));
    ASSERT_TRUE(probe.connected());
    XvfbTest::DisplayInput input(QProcessEnvironment::systemEnvironment());
    QWidget main;
    main.setWindowTitle(QStringLiteral("Main window"));
    main.move(500, 300);
    main.resize(700, 500);
    main.show();
    ASSERT_TRUE(XvfbTest::exposed(&main));
    AppContext::setMainWindow(&main);
    ProfileResultTreeModel* model = builtModel(8);
    ASSERT_NE(model, nullptr);
    ResultTreeView view;
    ASSERT_TRUE(shownWithPage(view, model));
    view.activateWindow();
    ASSERT_TRUE(EventWait::until([&] { return probe.activeWindow() == view.winId(); }, XvfbTest::kWaitMs));
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/stopped.csv");
    m_asker.files.push_back(path);

    // The hold outlasts the wait only when the test lets go, however loaded the machine.
    apptest::BusyTimeoutScope timeout(600000);
    auto lock = std::make_unique<shelltest::ExclusiveLock>(loadedPath());
    ASSERT_TRUE(lock->held()) << lock->said();
    view.onCSVExport();
    const QPointer<LoadingWheel> wait = shownWaitBox();
    ASSERT_FALSE(wait.isNull());
    ASSERT_TRUE(EventWait::until([&] { return wait->messageLabel()->text() == LoadingWheel::heldFileText(); }, 60000));
    const auto waitId = static_cast<uint32_t>(wait->winId());
    EXPECT_TRUE(EventWait::until(
        [&] { return probe.stackingOrder().contains(waitId) && probe.activeWindow() == waitId; }, XvfbTest::kWaitMs))
        << "the keyboard is at " << probe.title(probe.activeWindow()).toStdString();
    EXPECT_EQ(probe.items(waitId, "WM_TRANSIENT_FOR", XCB_ATOM_WINDOW).value(0), view.winId())
        << "the box was not told to stand over the view's window";
    const QVector<uint32_t> stacking = probe.stackingOrder();
    EXPECT_GT(stacking.indexOf(waitId), stacking.indexOf(static_cast<uint32_t>(view.winId())));
    // Centred on the view's window, also once the wait's text has widened it: judged once the window manager has
    // placed the box as the program asked.
    ASSERT_TRUE(XvfbTest::windowManagerCaughtUp(probe, wait.data()));
    const QRect box = probe.geometry(waitId);
    const QRect over = probe.framedGeometryOnceFramed(view.winId());
    EXPECT_LE((box.center() - over.center()).manhattanLength(), 40)
        << "the box at " << box.x() << ", " << box.y() << ", the view's window at " << over.x() << ", " << over.y();
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    EXPECT_TRUE(shot.save(qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + QLatin1String(kWaitShot)));

    ASSERT_TRUE(input.keys({QStringLiteral("Escape")}));
    // The export stops at its next result, once the file is let go.
    EXPECT_TRUE(EventWait::until(
        [&] { return wait && wait->messageLabel()->text() == QCoreApplication::translate("QObject", "DCT_MOT_ABORT"); },
        XvfbTest::kWaitMs))
        << "Escape did not stop the export";
    ASSERT_TRUE(lock->release());
    EXPECT_TRUE(EventWait::until([&] { return wait.isNull(); }, 60000));
    EXPECT_TRUE(EventWait::until([&] { return probe.activeWindow() == view.winId(); }, XvfbTest::kWaitMs))
        << "the keyboard is at " << probe.title(probe.activeWindow()).toStdString();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(m_asker.boxCount(), 0) << (m_asker.criticals + m_asker.informations).join('|').toStdString();
    EXPECT_TRUE(m_asker.opened.isEmpty());
    AppContext::setMainWindow(nullptr);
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
    ASSERT_TRUE(XvfbTest::exposed(&window));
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
        const QImage shot = XvfbTest::DisplayProbe(qgetenv("DISPLAY")).drawnScreenshot();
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

TEST(TreeViewOnScreen, TheExportsMessageStandsOverTheViewWithTheKeyboard)
{
    runsOnItsOwnDisplay("TheExportsMessageStandsOverTheViewWithTheKeyboard", kMessageShot);
}

TEST(TreeViewOnScreen, TheExportsWaitStandsOverTheViewAndEscapeStopsIt)
{
    runsOnItsOwnDisplay("TheExportsWaitStandsOverTheViewAndEscapeStopsIt", kWaitShot);
}

TEST(TreeViewOnScreen, TheLoadingPageTellsAFileHeldByAnotherProgram)
{
    runsOnItsOwnDisplay("TheLoadingPageTellsAFileHeldByAnotherProgram", kHeldShot);
}

} // namespace

} // namespace resulttreeviewtest
