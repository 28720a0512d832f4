// The longest stall of the GUI thread's event loop while the result views are tried as a user tries them, on the
// million-result database (made once per build tree by ResultsDatabaseMaker, then reused; a copy of its own, as
// the tour writes to it), against the longest stall of the same loop left idle in the same run.
//
// The real main window, in this process (QApplication: offscreen unless QT_QPA_PLATFORM says otherwise, e.g.
// xcb under Xvfb with openbox), with its settings from the template in a temporary data folder. Steps, each a
// request made from the GUI thread and then the loop run until the view shows what was asked (or a time-out):
// the tightening window the main window opens, then each window type opened in turn (tightening, assembly
// process, curves, report); in each, a controller selected in its tree; in the paged views the next page, a sort
// by result number, a filter on the result status through the status column's menu, a saved filter profile
// applied through the filter page; in the curve window every row of the page checked (the curves open); in the
// report window the report computed for the controller, then computed for the whole factory and cancelled
// half-way by a new selection, then its statistics tab shown. A screenshot of the main window after each
// window's steps (and of the statistics tab) goes to the build tree's artifacts.
// Stall meter: a 1 ms precise timer on the GUI thread; the stall is the largest gap between two of its ticks.
// Baseline: the same loop (the same wait, the same timer) run idle for two seconds, with a main window shown.
// Each iteration runs the whole tour on a fresh main window; the counters are the longest stall of all the tour's
// steps ("stall_ms", the main window's making and deletion, "open" and "close", included), the idle baseline
// ("idle_ms"), their difference ("over_idle_ms", the goal: at most 100), the longest stall per step, the SQL
// statements the tour's steps ran on the GUI thread ("gui_statements", the goal: none; each step's on stderr), and
// two wall times: the controller's report ("report/select_wall_ms") and the same report asked for while the
// factory's runs, which it cancels ("report/after-cancel_wall_ms"). The made file lists no places: the tour
// lists the controllers' places first, as a configured plant has them, or the tree would show no controller.
// Run with --benchmark_repetitions=3 for the medians of three runs; each step's time and stall go to stderr, and
// after each tour the longest stall of every step, the worst first.
#include "utils/AppLog.h"

#include "BenchList.h"
#include "GuiThreadStatements.h"
#include "MillionResultsFile.h"
#include "RecordingAsker.h"
#include "SavedProfiles.h"
#include "SimulatedControllerAnswers.h"
#include "StallMeter.h"

#include "controllerstree/ControllerTreePanel.h"
#include "controllerstree/ControllersTree.h"
#include "controllerstree/RightClickTreeView.h"
#include "database/Datas.h"
#include "filtermenus/FilterColumnMenu.h"
#include "filtermenus/FilterConfigPanel.h"
#include "filtermenus/MakeFilters.h"
#include "report/ControllersResultsStatsPage.h"
#include "resultwindows/ModelResultPanel.h"
#include "resultwindows/ResultTreeView.h"
#include "resultwindows/ResultTreeViewForm.h"
#include "resultwindows/ResultWindowForm.h"
#include "resultwindows/ResultsWindow.h"
#include "settings/Settings.h"
#include "shell/MainWindow.h"
#include "widgets/AppContext.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Runs the event loop until done holds (checked every 5 ms) or timeoutMs passed; whether done held.
bool runUntil(const std::function<bool()>& done, int timeoutMs)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    if (!done())
        loop.exec();
    return done();
}

void runFor(int ms)
{
    runUntil([] { return false; }, ms);
}

// Stacked pages (a view's loading and result pages, the report's loading and figure pages) all show their result
// page, at least settleMs after the request and quiet since the last change of page.
class PagesSettled {
public:
    PagesSettled(const QList<QStackedWidget*>& stacks, int settleMs) : itsStacks(stacks), itsSettleMs(settleMs)
    {
        itsSince.start();
        for (QStackedWidget* stack : stacks)
            itsConnections << QObject::connect(stack, &QStackedWidget::currentChanged,
                                               [this](int) { itsSince.restart(); });
    }
    ~PagesSettled()
    {
        for (const QMetaObject::Connection& connection : itsConnections)
            QObject::disconnect(connection);
    }
    bool operator()() const
    {
        for (QStackedWidget* stack : itsStacks)
            if (stack->currentIndex() != kResultPage)
                return false;
        return itsSince.elapsed() >= itsSettleMs;
    }

private:
    static constexpr int kResultPage = 1;
    QList<QStackedWidget*> itsStacks;
    int itsSettleMs;
    QElapsedTimer itsSince;
    QList<QMetaObject::Connection> itsConnections;
};

constexpr int kStepTimeoutMs = 60000;

struct Tour {
    StallMeter& meter;
    std::map<std::string, double> longest;
    // Wall times of note, in ms.
    std::map<std::string, double> wall;
    int timeouts = 0;
    // The SQL statements run on the GUI thread in each step (any connection's), and in all of them.
    std::map<std::string, int> guiStatements;
    int allGuiStatements = 0;

    // Makes the request, runs the loop until done, and keeps the longest stall under the step's name.
    // What the window shows after a step, for the log.
    std::function<QString()> shows = [] { return QString(); };

    void step(const std::string& name, const std::function<void()>& request, const std::function<bool()>& done,
              int timeoutMs = kStepTimeoutMs)
    {
        apptest::GuiThreadStatements::take();
        meter.reset();
        QElapsedTimer clock;
        clock.start();
        request();
        const bool ended = runUntil(done, timeoutMs);
        if (!ended)
            ++timeouts;
        QStringList texts;
        const int statements = apptest::GuiThreadStatements::take(&texts);
        guiStatements[name] += statements;
        allGuiStatements += statements;
        double& kept = longest[name];
        kept = std::max(kept, meter.longestMs());
        // The report's own time, without the quiet half second the settling asks for.
        if (name == "report/select")
            wall[name] = clock.nsecsElapsed() / 1e6 - 500;
        std::fprintf(stderr, "step %-28s %8.0f ms, longest stall %7.1f ms%s\n", name.c_str(),
                     clock.nsecsElapsed() / 1e6, meter.longestMs(), ended ? "" : " (timed out)");
        if (const QString seen = shows(); !seen.isEmpty())
            std::fprintf(stderr, "     %s\n", qPrintable(seen));
        if (statements > 0)
            std::fprintf(stderr, "     %d statement(s) on the GUI thread: %s\n", statements,
                         qPrintable(texts.join(QStringLiteral(" | "))));
    }
    // The longest stall of all the tour's steps, the main window's making and deletion included.
    double worst() const
    {
        double w = 0;
        for (const auto& entry : longest)
            w = std::max(w, entry.second);
        return w;
    }
    // Each step's longest stall, the worst first.
    void printLongest() const
    {
        std::vector<std::pair<std::string, double>> steps(longest.begin(), longest.end());
        std::stable_sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
        std::fprintf(stderr, "longest stall per step:\n");
        for (const auto& entry : steps)
            std::fprintf(stderr, "  %-28s %7.1f ms\n", entry.first.c_str(), entry.second);
    }
};

ResultTreeView* viewOf(ResultsWindow* window)
{
    return window->findChild<ResultTreeView*>();
}

// The pages that show whether the window's result panel is busy: the view's, or the report's two figures.
QList<QStackedWidget*> busyPages(ResultsWindow* window)
{
    if (window->getWindowType() == 4) {
        QList<QStackedWidget*> pages;
        for (const char* name : {"stackedWidget", "stackedWidgetMonitoring"})
            if (auto* page = window->findChild<QStackedWidget*>(QLatin1String(name)))
                pages << page;
        return pages;
    }
    ResultTreeView* view = viewOf(window);
    return view ? QList<QStackedWidget*>{view->form()->stackedWidget} : QList<QStackedWidget*>{};
}

// The first controller of the window's tree (factory, line, area, controller), the factory itself at depth 0.
QModelIndex treeItem(ResultsWindow* window, int depth)
{
    ControllersTree* tree = window->getControllersTree();
    if (!tree)
        return QModelIndex();
    QModelIndex index = tree->index(0, 0);
    for (int level = 0; level < depth && index.isValid(); ++level)
        index = tree->index(0, 0, index);
    return index;
}

void selectItem(ResultsWindow* window, const QModelIndex& index)
{
    RightClickTreeView* view = window->getControllerTreePanel()->view();
    view->expandAll();
    view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

QString artifactsFolder()
{
#ifdef KELVO_ARTIFACTS_DIR
    return QStringLiteral(KELVO_ARTIFACTS_DIR);
#else
    return QDir::tempPath();
#endif
}

void shoot(MainWindow& main, const char* name)
{
    QDir().mkpath(artifactsFolder());
    main.grab().save(artifactsFolder() + QLatin1Char('/') + QLatin1String(name));
}

// The paged steps of a tightening, assembly-process or curve window, once a controller is selected.
void pagedSteps(Tour& tour, ResultsWindow* window, const std::string& kind, int filterProfile)
{
    ModelResultPanel* panel = window->findChild<ModelResultPanel*>(QStringLiteral("pageResults"));
    ResultTreeView* view = viewOf(window);
    if (!panel || !view)
        return;
    {
        PagesSettled settled(busyPages(window), 300);
        tour.step(
            kind + "/page", [&] { panel->pagingAction(ModelResultPanel::kNextAction)->trigger(); },
            [&] { return settled(); });
    }
    {
        PagesSettled settled(busyPages(window), 300);
        QHeaderView* header = view->form()->tWdgFilter->horizontalHeader();
        tour.step(
            kind + "/sort", [&] { header->setSortIndicator(0, Qt::AscendingOrder); }, [&] { return settled(); });
    }
    if (FilterColumnMenu* menu = view->columnMenus().value(PROFILE_COL_RESULT_STATUS)) {
        struct_FilterConfiguration nok;
        nok.value = -1;
        const Filter filter = makeFilters({{PROFILE_COL_RESULT_STATUS, nok}}).value(PROFILE_COL_RESULT_STATUS);
        PagesSettled settled(busyPages(window), 300);
        tour.step(
            kind + "/menu-filter", [&] { emit menu->applyFilter(PROFILE_COL_RESULT_STATUS, filter); },
            [&] { return settled(); });
    }
    if (auto* pages = window->findChild<FilterConfigPanel*>(QStringLiteral("pageFilter"))) {
        PagesSettled settled(busyPages(window), 300);
        tour.step(
            kind + "/profile-filter", [&] { emit pages->applyFilter(filterProfile); }, [&] { return settled(); });
    }
}

// The whole tour on a fresh main window.
void runTour(Tour& tour, int filterProfile, bool shots)
{
    std::unique_ptr<MainWindow> main;
    tour.step(
        "open",
        [&] {
            main = std::make_unique<MainWindow>(nullptr);
            main->resize(1400, 860);
            main->show();
        },
        [&] { return !main->resultWindows().isEmpty() && main->resultWindows().first()->getControllersTree(); });

    const struct {
        int type;
        const char* name;
        const char* shot;
    } kinds[] = {{0, "tightening", "views-tightening.png"},
                 {1, "assembly", "views-assembly-process.png"},
                 {2, "curves", "views-curves.png"},
                 {4, "report", "views-report.png"}};
    for (const auto& k : kinds) {
        const std::string kind = k.name;
        ResultsWindow* window = nullptr;
        if (k.type == 0) {
            window = main->resultWindows().first();
        } else {
            tour.step(
                kind + "/open",
                [&] {
                    main->onNewResultWindow(k.type);
                    window = main->resultWindows().last();
                },
                [&] { return window->getControllersTree() != nullptr; });
        }
        ResultTreeView* view = viewOf(window);
        tour.shows = [window, view] {
            if (view)
                return QStringLiteral("rows %1").arg(view->getRowCount());
            auto* ok = window->findChild<QLabel*>(QStringLiteral("lblNbOK"));
            auto* nok = window->findChild<QLabel*>(QStringLiteral("lblNbNOK"));
            return ok && nok ? QStringLiteral("OK %1 NOK %2").arg(ok->text(), nok->text()) : QString();
        };
        {
            PagesSettled settled(busyPages(window), 500);
            tour.step(
                kind + "/select", [&] { selectItem(window, treeItem(window, 3)); }, [&] { return settled(); });
        }
        if (k.type == 4) {
            // The report of the whole factory (every result), replaced half-way by the controller's: the first
            // run is cancelled.
            // How long the controller's report then takes is kept too: against report/select's time it shows
            // how soon the cancelled run gave way.
            PagesSettled settled(busyPages(window), 500);
            QElapsedTimer replaced;
            tour.step(
                kind + "/cancel",
                [&] {
                    selectItem(window, treeItem(window, 0));
                    QTimer::singleShot(300, window, [&] {
                        replaced.start();
                        selectItem(window, treeItem(window, 3));
                    });
                },
                [&] { return replaced.isValid() && settled(); });
            tour.wall["report/after-cancel"] = replaced.elapsed() - 500;
        } else {
            pagedSteps(tour, window, kind, filterProfile);
            if (k.type == 2 && view) {
                PagesSettled settled(busyPages(window), 1000);
                tour.step(
                    kind + "/open-curves", [&] { view->selectAllBox()->setChecked(true); }, [&] { return settled(); });
            }
        }
        if (shots)
            shoot(*main, k.shot);
        if (k.type == 4) {
            // The statistics of the same controller, in the report window's second tab.
            auto* statistics = window->findChild<ControllersResultsStatsPage*>();
            tour.step(
                kind + "/statistics",
                [&] {
                    for (QTabBar* bar : window->findChildren<QTabBar*>())
                        if (bar->parentWidget() == window)
                            bar->setCurrentIndex(1);
                },
                [&] { return statistics && !statistics->isRefreshing(); });
            runFor(300);
            if (shots)
                shoot(*main, "views-statistics.png");
        }
    }
    // What the last window showed is not asked for once the main window and its windows are deleted.
    tour.shows = [] { return QString(); };
    tour.step(
        "close", [&] { main.reset(); }, [] { return true; });
}

// A saved filter profile: the NOK results.
int savedFilterProfile()
{
    int id = -1;
    Settings* settings = Settings::getInstance();
    if (!apptest::createNewFilterProfile(settings, QStringLiteral("NOK only"), id))
        return -1;
    QMap<Enum_ProfileColumn, struct_FilterConfiguration> conditions;
    struct_FilterConfiguration nok;
    nok.value = -1;
    conditions.insert(PROFILE_COL_RESULT_STATUS, nok);
    apptest::updateFilter(settings, id, conditions);
    emit settings->filterSaved(id);
    return id;
}

int g_filterProfile = -1;

// The made file names the controllers' places without listing them in the place tables, as a configured plant
// does; the controllers tree shows controllers under their listed places only.
bool placeControllers(QSqlDatabase& db)
{
    QSqlQuery query(db);
    for (const char* statement :
         {"INSERT OR IGNORE INTO Factory_table SELECT DISTINCT ctrl_factory, '' FROM Controllers_table",
          "INSERT OR IGNORE INTO AssemblyLine_table SELECT DISTINCT ctrl_factory, ctrl_assemblyLine, '' FROM "
          "Controllers_table",
          "INSERT OR IGNORE INTO WorkingArea_table SELECT DISTINCT ctrl_factory, ctrl_assemblyLine, "
          "ctrl_workingArea, '' FROM Controllers_table"})
        if (!query.exec(QLatin1String(statement))) {
            std::fprintf(stderr, "%s\n", qPrintable(query.lastError().text()));
            return false;
        }
    return true;
}

void BM_ViewsStall(benchmark::State& state)
{
    StallMeter meter;
    bool first = true;
    for (auto _ : state) {
        Tour t{meter, {}, {}, 0, {}, 0};
        runTour(t, g_filterProfile, first);
        first = false;
        t.printLongest();
        // The same loop left idle, with a main window shown, right after the tour.
        MainWindow idleWindow(nullptr);
        idleWindow.resize(1400, 860);
        idleWindow.show();
        runUntil(
            [&] {
                return !idleWindow.resultWindows().isEmpty()
                       && idleWindow.resultWindows().first()->getControllersTree();
            },
            kStepTimeoutMs);
        runFor(500);
        meter.reset();
        runFor(2000);
        const double idle = meter.longestMs();
        const double worst = t.worst();
        state.counters["stall_ms"] = worst;
        state.counters["idle_ms"] = idle;
        state.counters["over_idle_ms"] = worst - idle;
        state.counters["timeouts"] = t.timeouts;
        state.counters["gui_statements"] = t.allGuiStatements;
        for (const auto& entry : t.longest)
            state.counters[entry.first] = entry.second;
        for (const auto& entry : t.wall)
            state.counters[entry.first + "_wall_ms"] = entry.second;
    }
}

} // namespace

BENCHMARK(BM_ViewsStall)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    if (benchListOnly(argc, argv))
        return benchListRegistered(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Before the first connection: every statement the GUI thread runs is counted from here on.
    apptest::GuiThreadStatements::install();
    QApplication app(argc, argv);
    QTemporaryDir dataFolder;
    qputenv("KELVO_DATA_DIR", dataFolder.path().toUtf8());
    benchmark::Initialize(&argc, argv);
    // The places below are written to the database: a copy of its own.
    QTemporaryDir copyFolder;
    const QString path = benchMillionResultsCopy(copyFolder.path());
    if (path.isEmpty())
        return 1;
    SimulatedControllerAnswers::ensureSerializers();
    Settings::getInstance()->load();
    Datas* datas = Datas::getInstance(path);
    if (!datas->loadDataBase() || !datas->connectDataBase() || !datas->initialize()) {
        std::fprintf(stderr, "cannot load %s\n", qPrintable(path));
        return 1;
    }
    if (!placeControllers(*datas->getDataBase())) {
        std::fprintf(stderr, "cannot give %s its places\n", qPrintable(path));
        return 1;
    }
    g_filterProfile = savedFilterProfile();
    // The boxes the views tell are recorded, not shown: a modal box would hold the tour's loop (the curve window
    // tells that a page of results without curves shows none).
    RecordingAsker asker;
    AppContext::setUserAsker(&asker);
    benchmark::RunSpecifiedBenchmarks();
    AppContext::setUserAsker(nullptr);
    for (const QString& box : asker.informations + asker.warnings + asker.criticals)
        std::fprintf(stderr, "box: %s\n", qPrintable(box));
    benchmark::Shutdown();
    Datas::deleteInstance();
    Settings::deleteInstance();
    return 0;
}
