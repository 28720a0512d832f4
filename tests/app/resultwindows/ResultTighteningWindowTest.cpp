// The tightening and assembly-process windows: their start modes, the operations the main window calls on them,
// and the relays between their pages and the window.
#include "ResultsWindowFixture.h"

#include "controllerstree/ControllersTree.h"
#include "filtermenus/FilterConfigPanel.h"
#include "filtermenus/ProfilePanel.h"
#include "filtermenus/ProfilePanelForm.h"
#include "resultwindows/ResultTighteningWindow.h"
#include "resultwindows/ResultTighteningWindowForm.h"
#include "resultwindows/ResultsPanel.h"
#include "resultwindows/ResultsWindowTexts.h"

#include <QComboBox>
#include <QPushButton>
#include <QRunnable>
#include <QSemaphore>
#include <QStackedWidget>
#include <QTest>
#include <QThreadPool>

#include <atomic>

namespace resultswindowtest {

namespace {

// The first controller: factory, line, area, controller.
QModelIndex firstController(ControllersTree* tree)
{
    QModelIndex index = tree->index(0, 0);
    for (int level = 0; level < 3; ++level)
        index = tree->index(0, 0, index);
    return index;
}

class ResultTighteningWindowTest : public WindowFixture {
protected:
    std::unique_ptr<ResultTighteningWindow> make(int type, ControllersTree* tree = nullptr)
    {
        return built(std::make_unique<ResultTighteningWindow>(type, tree, nullptr), tree != nullptr);
    }
};

TEST_F(ResultTighteningWindowTest, EachTypeStartsInItsMode)
{
    const struct {
        int type;
        bool profileChoice; // the profile combo and its buttons
        int profilePage; // the profile page's stacked page
        enum_ViewMode view; // the results panel's view
    } cases[] = {{0, true, 0, VIEW_MODE_PROFILE_TREE}, {1, false, 1, VIEW_MODE_ASSEMBLY_PROCESS}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        std::unique_ptr<ResultTighteningWindow> w = make(c.type);
        ProfilePanel* profile = w->form()->pageProfile;
        EXPECT_EQ(w->getWindowType(), c.type);
        EXPECT_EQ(profile->form()->cBoSelectProfile->isEnabled(), c.profileChoice);
        EXPECT_EQ(profile->form()->pBtnAddNewProfile->isEnabled(), c.profileChoice);
        EXPECT_EQ(profile->form()->stckWdgNormalView->currentIndex(), c.profilePage);
        EXPECT_EQ(profile->currentProfileIndex(), 0);
        EXPECT_EQ(w->form()->pageResults->viewMode(), c.view);
        // The main window enables the pages; the assembly-process window keeps its profile page as it is.
        profile->setEnabled(false);
        w->setProfilePanelEnabled(true);
        w->setFilterPanelEnabled(true);
        EXPECT_EQ(profile->isEnabled(), c.type == 0);
        EXPECT_TRUE(w->form()->pageFilter->isEnabled());
        EXPECT_FALSE(w->isCSVExportPossible());
    }
}

TEST_F(ResultTighteningWindowTest, TheMainWindowsCallsReachThePages)
{
    std::unique_ptr<ResultTighteningWindow> first = make(0);
    ResultsWindow& firstWindow = *first;
    ControllersTree* tree = firstWindow.getControllersTree();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(firstWindow.getControllerTreePanel(), first->form()->pagePlantLine);

    // A further window starts from a copy of the first window's tree.
    std::unique_ptr<ResultTighteningWindow> second = make(1, tree);
    ResultsWindow& secondWindow = *second;
    ControllersTree* copy = secondWindow.getControllersTree();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, tree);
    EXPECT_EQ(copy->rowCount(), tree->rowCount());

    // A new address reaches the called window's tree only.
    const QModelIndex controller = firstController(tree);
    ASSERT_TRUE(controller.isValid());
    const sSelectionItem item = tree->getSelectionItem(controller);
    const QModelIndex copied = firstController(copy);
    const QString before = tree->getItem(controller)->data(QStringLiteral("IP_Address")).toString();
    secondWindow.updateControllerIP(item, QStringLiteral("10.9.9.9"));
    EXPECT_EQ(copy->getItem(copied)->data(QStringLiteral("IP_Address")).toString(), QStringLiteral("10.9.9.9"));
    EXPECT_EQ(tree->getItem(controller)->data(QStringLiteral("IP_Address")).toString(), before);

    // The panel's choice of profile reaches the profile page; the tab becoming current keeps it.
    firstWindow.setCurrentProfile(0);
    firstWindow.updateTreeModel();
    firstWindow.applyPendingProfile();
    EXPECT_EQ(first->form()->pageProfile->currentProfileIndex(), 0);
    firstWindow.setCurrentFilter(-1);
    EXPECT_EQ(first->form()->pageFilter->activeFilterId(), -1);
    // With a page of results the selection export is possible, and the CSV export asks for its file (once every
    // row is loaded).
    EXPECT_FALSE(firstWindow.isCSVExportPossible());
    emit first->form()->pagePlantLine->itemSelected(item);
    EXPECT_TRUE(QTest::qWaitFor([&] { return firstWindow.isCSVExportPossible(); }, 20000));
    EXPECT_TRUE(m_asker.fileDialogs.isEmpty());
    firstWindow.exportCSV();
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_asker.fileDialogs.size() == 1; }, 20000));

    // The stop only counts and returns; the reset follows.
    firstWindow.killLoadingThread();
    firstWindow.resetResultPage();
    EXPECT_EQ(firstWindow.stopRequestCount(), 1);
    EXPECT_EQ(firstWindow.resetCount(), 1);
}

TEST_F(ResultTighteningWindowTest, PagesReportThroughTheWindow)
{
    std::unique_ptr<ResultTighteningWindow> w = make(0);
    ResultTighteningWindowForm* ui = w->form();
    QLabel* label = messageLabel(*w);
    const struct {
        std::function<void()> send;
        const char* text;
    } messages[] = {
        {[&] { emit ui->pageProfile->sendErrorMsg(QStringLiteral("profile error")); }, "profile error"},
        {[&] { emit ui->pageProfile->sendInfoMsg(QStringLiteral("profile info")); }, "profile info"},
        {[&] { emit ui->pageProfile->sendOKMsg(QStringLiteral("profile saved")); }, "profile saved"},
        {[&] { emit ui->pageFilter->sendErrorMsg(QStringLiteral("filter error")); }, "filter error"},
        {[&] { emit ui->pageFilter->sendInfoMsg(QStringLiteral("filter info")); }, "filter info"},
        {[&] { emit ui->pageFilter->sendOKMsg(QStringLiteral("filter applied")); }, "filter applied"},
    };
    for (const auto& m : messages) {
        m.send();
        EXPECT_EQ(label->text(), QLatin1String(m.text));
        // An error waits for the user to act in the window before the next message takes its place.
        QTest::mouseClick(w->statusBarWidget(), Qt::LeftButton);
    }

    QSignalSpy configurations(w.get(), &ResultsWindow::changeConf);
    QSignalSpy imports(w.get(), &ResultsWindow::addKelvo3DB);
    QSignalSpy profiles(w.get(), &ResultsWindow::profileChange);
    QSignalSpy sorted(w.get(), &ResultsWindow::alphabeticalSorted);
    QSignalSpy deletions(w.get(), &ResultsWindow::sg_modelChangeFromDelete);
    const QStringList place{QStringLiteral("Plant")};
    emit ui->pagePlantLine->scan(place);
    emit ui->pagePlantLine->addControllerManually(place);
    emit ui->pagePlantLine->addTamselManually(place);
    emit ui->pagePlantLine->addKelvo3DB(place);
    emit ui->pageProfile->profileChange(3);
    emit ui->pagePlantLine->alphabeticalSorted();
    emit ui->pagePlantLine->sg_modelChangeFromDeletion();
    ASSERT_EQ(configurations.count(), 3);
    for (int page = 0; page < 3; ++page)
        EXPECT_EQ(configurations.at(page).at(0).toInt(), page);
    EXPECT_EQ(imports.count(), 1);
    ASSERT_EQ(profiles.count(), 1);
    EXPECT_EQ(profiles.first().at(0).toInt(), 3);
    EXPECT_EQ(sorted.count(), 1);
    EXPECT_EQ(deletions.count(), 1);
}

// Holds the first build of a models maker that reaches a step until released (at most 10 s), even when the build
// was abandoned meanwhile: a stop that waited for the worker would wait for the release.
class StepGate {
public:
    explicit StepGate(const char* step) : m_step(step) {}
    void install(ModelsMakerThread& thread)
    {
        thread.setStepHook([this](const char* step, quint64) {
            if (qstrcmp(step, m_step) != 0 || m_held.fetch_add(1) != 0)
                return;
            m_entered.release();
            m_open.tryAcquire(1, 10000);
        });
    }
    bool entered() { return m_entered.tryAcquire(1, 20000); }
    void open() { m_open.release(); }

private:
    const char* m_step;
    std::atomic<int> m_held{0};
    QSemaphore m_entered;
    QSemaphore m_open;
};

// Runs a window's stop on a pool thread, as the main window does for every window.
class StopOnWorker : public QRunnable {
public:
    explicit StopOnWorker(ResultsWindow* window) : m_window(window) {}
    void run() override { m_window->killLoadingThread(); }

private:
    ResultsWindow* m_window;
};

TEST_F(ResultTighteningWindowTest, AStopReturnsAtOnceWhileTheWorkerIsMidPage)
{
    std::unique_ptr<ResultTighteningWindow> w = make(0);
    ResultsPanel* results = w->form()->pageResults;
    StepGate gate("row");
    gate.install(results->modelsMaker());
    ControllersTree* tree = w->getControllersTree();
    const QModelIndex controller = firstController(tree);
    ASSERT_TRUE(controller.isValid());
    // The selection sends its request and returns; the worker is held in the middle of the page's query.
    emit w->form()->pagePlantLine->itemSelected(tree->getSelectionItem(controller));
    ASSERT_TRUE(gate.entered());

    QThreadPool pool;
    pool.start(new StopOnWorker(w.get()));
    EXPECT_TRUE(pool.waitForDone(3000)); // the worker is still held
    EXPECT_EQ(w->stopRequestCount(), 1);
    w->resetResultPage();
    EXPECT_EQ(w->resetCount(), 1);
    // The abandoned build hands nothing to the panel: no rows to export, no change of the CSV state.
    QSignalSpy csv(w.get(), &ResultsWindow::changeCSVState);
    gate.open();
    QTest::qWait(300);
    EXPECT_EQ(csv.count(), 0);
    EXPECT_FALSE(w->isCSVExportPossible());
    results->modelsMaker().setStepHook({});
}

} // namespace

} // namespace resultswindowtest
