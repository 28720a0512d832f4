// The figures of the statistics page and of the report beside another program that holds the results file (the
// sqlite3 shell inside BEGIN EXCLUSIVE, which keeps out every read): each worker tells the wait while it lasts, counts
// once the file is let go, and answers a hold past the busy time-out as a failure, never as figures of no results.
#include "StatisticsTestSupport.h"

#include "HeldWriteTransaction.h"
#include "OtherProgramTransaction.h"

#include "report/MonitoringReportThread.h"
#include "report/ReportCountThread.h"
#include "report/StopSrcReportThread.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace heldfilefigurestest {

using reporttest::Selection;

namespace {

// What a worker told of one request, as the page receives it: by queued connections, on the test's thread.
struct Told {
    QList<bool> held;
    int failures = 0;
    int ends = 0;
    int endsWithResults = 0;
};

// One worker of the page or of the report, asked for the controller's figures.
struct Worker {
    const char* name;
    std::function<std::shared_ptr<QThread>(const Selection& controller, Told& told, QObject& receiver)> start;
};

// Counts the ends of the worker's signal, and those of them with results (hasResults of its figures).
template <class Thread, class HasResults, class... Figures>
void followEnds(Thread& thread, void (Thread::*end)(quint64, Figures...), Told& told, QObject& receiver,
                HasResults hasResults)
{
    QObject::connect(
        &thread, end, &receiver,
        [&told, hasResults](quint64, Figures... figures) {
            ++told.ends;
            told.endsWithResults += hasResults(figures...) ? 1 : 0;
        },
        Qt::QueuedConnection);
}

// A report worker whose end is its signal end, asked for the controller's figures.
template <class Thread, class End, class HasResults>
Worker reportWorker(const char* name, End end, HasResults hasResults)
{
    return {name, [end, hasResults](const Selection& controller, Told& told, QObject& receiver) {
                auto thread = std::make_shared<Thread>();
                QObject::connect(
                    thread.get(), &ReportRequestThread::fileHeld, &receiver,
                    [&told](quint64, bool held) { told.held << held; }, Qt::QueuedConnection);
                QObject::connect(
                    thread.get(), &ReportRequestThread::heldFailed, &receiver, [&told](quint64) { ++told.failures; },
                    Qt::QueuedConnection);
                followEnds(*thread, end, told, receiver, hasResults);
                ReportRequest request;
                request.token = 1;
                request.selectionKind = controller.kind;
                request.selectionValues = controller.values;
                thread->setRequest(request);
                thread->start();
                return std::shared_ptr<QThread>(thread);
            }};
}

// A worker of the statistics page, asked for the controller's figures of the kind.
Worker statisticsWorker(const char* name, StatisticsQueryThread::Kind kind)
{
    return {name, [kind](const Selection& controller, Told& told, QObject& receiver) {
                auto thread = std::make_shared<StatisticsQueryThread>();
                QObject::connect(
                    thread.get(), &StatisticsQueryThread::fileHeld, &receiver,
                    [&told, kind](quint64, int of, bool held) {
                        if (of == kind)
                            told.held << held;
                    },
                    Qt::QueuedConnection);
                QObject::connect(
                    thread.get(), &StatisticsQueryThread::heldFailed, &receiver,
                    [&told](quint64, int) { ++told.failures; }, Qt::QueuedConnection);
                followEnds(*thread, &StatisticsQueryThread::resultsCounted, told, receiver,
                           [](StatisticsQueryThread::StatusCounts counts) { return counts.ok + counts.nok > 0; });
                followEnds(*thread, &StatisticsQueryThread::psetsCounted, told, receiver,
                           [](QList<StatisticsQueryThread::PsetCounts> psets) { return !psets.isEmpty(); });
                thread->request(kind, {thread->nextToken(), controller.kind, controller.values, {}});
                return std::shared_ptr<QThread>(thread);
            }};
}

// The workers of the statistics page's two tabs and of the report's three figures.
QList<Worker> workers()
{
    return {
        statisticsWorker("statistics by status", StatisticsQueryThread::ResultsByStatus),
        statisticsWorker("statistics by PSet", StatisticsQueryThread::ResultsByPset),
        reportWorker<ReportCountThread>("report count", &ReportCountThread::counted,
                                        [](double ok, double nok) { return ok + nok > 0; }),
        reportWorker<StopSrcReportThread>("report stop sources", &StopSrcReportThread::ended,
                                          [](QMap<int, double> shares) { return !shares.isEmpty(); }),
        reportWorker<MonitoringReportThread>("report monitoring", &MonitoringReportThread::ended,
                                             [](QMap<int, int> counts) { return !counts.isEmpty(); }),
    };
}

class HeldFileFigures : public ::testing::Test {
protected:
    void SetUp() override
    {
        apptest::application();
        ASSERT_TRUE(m_folder.isValid());
        m_file = statstest::copyOfMade(m_folder);
        Datas::getInstance(m_file);
        for (const Selection& selection : reporttest::selections(m_file))
            if (selection.kind == 4 && m_controller.values.isEmpty())
                m_controller = selection;
        ASSERT_FALSE(m_controller.values.isEmpty());
    }
    void TearDown() override
    {
        m_thread.reset();
        Datas::deleteInstance();
    }

    // Runs each worker while another program holds the file, then check with the hold and what was told.
    void eachWorkerHeld(const std::function<void(apptest::OtherProgramTransaction& other, Told& told)>& check)
    {
        for (const Worker& worker : workers()) {
            SCOPED_TRACE(worker.name);
            apptest::OtherProgramTransaction other(m_file, {QStringLiteral("SELECT 1 FROM Result_table")},
                                                   QStringLiteral("BEGIN EXCLUSIVE"));
            ASSERT_TRUE(other.inside()) << other.said();
            QObject receiver;
            Told told;
            m_thread = worker.start(m_controller, told, receiver);
            check(other, told);
            m_thread.reset();
        }
    }

    QTemporaryDir m_folder;
    QString m_file;
    Selection m_controller;
    std::shared_ptr<QThread> m_thread;
};

} // namespace

// Let go once the wait is told: the worker says it waits, that the wait ended, then gives the controller's figures.
TEST_F(HeldFileFigures, AWaitForTheHeldFileIsToldAndTheFiguresFollowOnceItIsLetGo)
{
    // The hold lasts until the wait is told, however loaded the machine.
    apptest::BusyTimeoutScope timeout(600000);
    eachWorkerHeld([this](apptest::OtherProgramTransaction& other, Told& told) {
        EXPECT_TRUE(EventWait::until([&] { return !told.held.isEmpty(); }, 60000)) << "the wait was not told";
        EXPECT_EQ(told.ends, 0) << "figures while the file is held";
        EXPECT_TRUE(other.end(QStringLiteral("ROLLBACK")));
        EXPECT_TRUE(EventWait::until([&] { return told.ends > 0; }, 60000));
        EXPECT_TRUE(m_thread->wait(30000));
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(told.held, (QList<bool>{true, false}));
        EXPECT_EQ(told.ends, 1);
        EXPECT_EQ(told.endsWithResults, 1) << "the controller's figures were not counted";
        EXPECT_EQ(told.failures, 0);
    });
}

// Held past the busy time-out: the worker answers a failure, and no figures (which would show the controller as one
// without results).
TEST_F(HeldFileFigures, AHoldPastTheBusyTimeoutIsAFailureAndNoFigures)
{
    apptest::BusyTimeoutScope timeout(1000);
    eachWorkerHeld([this](apptest::OtherProgramTransaction& other, Told& told) {
        EXPECT_TRUE(EventWait::until([&] { return told.failures > 0 || told.ends > 0; }, 60000));
        // The thread ends its loop while the file is still held: it has answered all it will.
        EXPECT_TRUE(m_thread->wait(60000));
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(told.failures, 1);
        EXPECT_EQ(told.ends, 0) << "figures of a file the worker could not read";
        EXPECT_TRUE(told.held.isEmpty() || told.held.last() == false);
        EXPECT_TRUE(other.end(QStringLiteral("ROLLBACK")));
    });
}

} // namespace heldfilefigurestest
