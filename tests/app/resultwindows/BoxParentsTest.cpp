// Every box stands over the window it belongs to, so that the window manager stacks it above that window and gives
// it the keyboard: the result view's export messages, the curve window's CSV and print messages, the backup's boxes,
// the deferred boxes of a window (over the main window once that window has gone or is hidden, or when a worker asks
// without one). The recording asker notes the parent each box was asked over. So does every wait box of the result
// view: its export's, its model's sort, filter and page load (over the main window once the view's window is hidden).
#include "ResultTreeViewFixture.h"

#include "EventWait.h"

#include "charts/CurveWindow.h"
#include "resultwindows/ResultTreeView.h"
#include "widgets/AppContext.h"
#include "widgets/BackupRun.h"
#include "widgets/UserAsker.h"

#include <QDir>
#include <QTest>
#include <QThread>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <memory>

namespace boxparentstest {

using resulttreeviewtest::MadeResults;

class BoxParents : public MadeResults {
protected:
    // The result view inside window, at its first page.
    ResultTreeView* viewIn(QWidget& window)
    {
        ProfileResultTreeModel* model = builtModel(4);
        auto* view = new ResultTreeView(&window);
        (new QVBoxLayout(&window))->addWidget(view);
        EXPECT_NE(model, nullptr);
        if (model) {
            QSignalSpy updated(model, &ProfileResultTreeModel::updated);
            view->setModel(model);
            EXPECT_TRUE(updated.count() > 0 || updated.wait(20000));
        }
        return view;
    }
};

// A shown top-level window the program's main window stands beside.
void showWindow(QWidget& window, const QString& title)
{
    window.setWindowTitle(title);
    window.resize(800, 500);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
}

TEST_F(BoxParents, EachBoxStandsOverItsOwnWindowOrOverTheMainWindowWhenThatHasGone)
{
    QWidget main;
    showWindow(main, QStringLiteral("main"));
    AppContext::setMainWindow(&main);
    const QString results = loadedPath();
    const QString folder = m_folder.file(QStringLiteral("exports"));
    ASSERT_TRUE(QDir().mkpath(folder));

    const auto viewIn = [this](QWidget& window) { return this->viewIn(window); };
    // A curve window, a window of its own, made by window.
    const auto curvesOf = [](QWidget& window) {
        auto* curves = new CurveWindow(&window);
        showWindow(*curves, QStringLiteral("curves"));
        return curves;
    };
    enum Over { OWN_WINDOW, MAIN_WINDOW };
    const struct Case {
        const char* box;
        // Asks for the box from a widget of window (shown), or of a window of its own that it shows; gives that
        // widget.
        std::function<QWidget*(QWidget& window)> ask;
        Over over;
    } cases[] = {
        {"result view export written, no program opens it",
         [this, viewIn](QWidget& window) {
             ResultTreeView* view = viewIn(window);
             m_asker.files.push_back(m_folder.file(QStringLiteral("exports/view.csv")));
             m_asker.openAnswers.push_back(false);
             view->onCSVExport();
             return view;
         },
         OWN_WINDOW},
        {"result view export not written",
         [this, viewIn](QWidget& window) {
             ResultTreeView* view = viewIn(window);
             m_asker.files.push_back(m_folder.file(QStringLiteral("no/such/folder/view.csv")));
             view->onCSVExport();
             return view;
         },
         OWN_WINDOW},
        {"curve CSV written, no program opens it",
         [this, curvesOf](QWidget& window) {
             CurveWindow* curves = curvesOf(window);
             m_asker.files.push_back(m_folder.file(QStringLiteral("exports/curves.csv")));
             m_asker.openAnswers.push_back(false);
             QMetaObject::invokeMethod(curves, "csvExport");
             return curves;
         },
         OWN_WINDOW},
        {"curve CSV not written",
         [this, curvesOf](QWidget& window) {
             CurveWindow* curves = curvesOf(window);
             m_asker.files.push_back(m_folder.file(QStringLiteral("no/such/folder/curves.csv")));
             QMetaObject::invokeMethod(curves, "csvExport");
             return curves;
         },
         OWN_WINDOW},
        {"curve print into the results file",
         [this, results, curvesOf](QWidget& window) {
             CurveWindow* curves = curvesOf(window);
             m_asker.printAnswers.push_back(true);
             m_asker.printToFile = results;
             QMetaObject::invokeMethod(curves, "onPrintCurves");
             return curves;
         },
         OWN_WINDOW},
        {"backup onto the results file",
         [this, results](QWidget& window) {
             auto* button = new QWidget(&window);
             EXPECT_EQ(BackupRun::start(button, m_asker, results, false), nullptr);
             return button;
         },
         OWN_WINDOW},
        {"backup written",
         [this](QWidget& window) {
             auto* button = new QWidget(&window);
             EXPECT_NE(BackupRun::start(button, m_asker, m_folder.file(QStringLiteral("backup.db")), false), nullptr);
             return button;
         },
         OWN_WINDOW},
        {"deferred box of a window",
         [](QWidget& window) {
             auto* list = new QWidget(&window);
             UserAsker::criticalLater(list, QStringLiteral("read"), QStringLiteral("not read"));
             return list;
         },
         OWN_WINDOW},
        {"deferred box of a window closed meanwhile",
         [](QWidget& window) {
             UserAsker::criticalLater(&window, QStringLiteral("read"), QStringLiteral("not read"));
             window.hide();
             return &window;
         },
         MAIN_WINDOW},
        {"deferred box of a window gone meanwhile",
         [](QWidget& window) {
             auto* dialog = new QWidget(&window, Qt::Dialog);
             dialog->show();
             UserAsker::informationLater(dialog, QStringLiteral("read"), QStringLiteral("read"));
             delete dialog;
             return &window;
         },
         MAIN_WINDOW},
        {"deferred box asked by a worker",
         [](QWidget& window) {
             std::unique_ptr<QThread> worker(QThread::create(
                 [] { UserAsker::criticalLater(nullptr, QStringLiteral("read"), QStringLiteral("not read")); }));
             worker->start();
             worker->wait();
             return &window;
         },
         MAIN_WINDOW},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        m_asker = RecordingAsker();
        QWidget window;
        showWindow(window, QStringLiteral("own"));
        QWidget* asker = c.ask(window);
        ASSERT_NE(asker, nullptr);
        QWidget* own = asker->window();
        ASSERT_TRUE(EventWait::until([this] { return m_asker.boxCount() > 0; }, 60000));
        ASSERT_EQ(m_asker.boxParents.size(), 1) << (m_asker.criticals + m_asker.informations).join('|').toStdString();
        QWidget* parent = m_asker.boxParents.first();
        EXPECT_EQ(parent ? parent->window() : nullptr, c.over == OWN_WINDOW ? own : &main);
        // (what the box's end leaves to the event loop, as the end of a backup's run, is done before the window goes)
        ASSERT_TRUE(EventWait::until([] { return !resulttreeviewtest::shownWaitBox(); }, 20000));
        QTest::qWait(20);
    }
    AppContext::setMainWindow(nullptr);
}

TEST_F(BoxParents, EachWaitBoxOfTheResultViewStandsOverTheViewsWindow)
{
    QWidget main;
    showWindow(main, QStringLiteral("main"));
    AppContext::setMainWindow(&main);
    ASSERT_TRUE(QDir().mkpath(m_folder.file(QStringLiteral("exports"))));
    // A condition on the result number, which the statement applies.
    const auto filter = [](ProfileResultTreeModel& model) {
        Filter above;
        above.values.insert(QStringLiteral("Value"), 1);
        above.operators.insert(QStringLiteral("Value"), QStringLiteral(">"));
        EXPECT_TRUE(model.addFilter(PROFILE_COL_RESULT_NUMBER, above, true));
    };
    enum Over { OWN_WINDOW, MAIN_WINDOW };
    const struct Case {
        const char* wait;
        // Starts the wait from the view in window (shown), or from its model.
        std::function<void(ResultTreeView& view, ProfileResultTreeModel& model, QWidget& window)> start;
        Over over;
    } cases[] = {
        {"CSV export",
         [this](ResultTreeView& view, ProfileResultTreeModel&, QWidget&) {
             m_asker.files.push_back(m_folder.file(QStringLiteral("exports/view.csv")));
             m_asker.openAnswers.push_back(false);
             view.onCSVExport();
         },
         OWN_WINDOW},
        {"sort",
         [](ResultTreeView&, ProfileResultTreeModel& model, QWidget&) {
             const int number = model.columnOfKey(QStringLiteral("res_resNum"));
             ASSERT_GE(number, 0);
             EXPECT_TRUE(model.sortData(number, Qt::AscendingOrder));
         },
         OWN_WINDOW},
        {"filter", [filter](ResultTreeView&, ProfileResultTreeModel& model, QWidget&) { filter(model); }, OWN_WINDOW},
        {"next page", [](ResultTreeView&, ProfileResultTreeModel& model, QWidget&) { model.nextPage(); }, OWN_WINDOW},
        {"filter once the view's window is hidden",
         [filter](ResultTreeView&, ProfileResultTreeModel& model, QWidget& window) {
             window.hide();
             filter(model);
         },
         MAIN_WINDOW},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wait);
        m_asker = RecordingAsker();
        QWidget window;
        showWindow(window, QStringLiteral("own"));
        ResultTreeView* view = viewIn(window);
        ProfileResultTreeModel* model = m_maker->model();
        ASSERT_NE(model, nullptr);
        c.start(*view, *model, window);
        // Shown at once, gone only once the loop has heard the work's end.
        const LoadingWheel* wait = resulttreeviewtest::shownWaitBox();
        ASSERT_NE(wait, nullptr);
        QWidget* parent = wait->parentWidget();
        EXPECT_EQ(parent ? parent->window() : nullptr, c.over == OWN_WINDOW ? &window : &main);
        ASSERT_TRUE(EventWait::until([] { return !resulttreeviewtest::shownWaitBox(); }, 20000));
        QTest::qWait(20);
    }
    AppContext::setMainWindow(nullptr);
}

} // namespace boxparentstest
