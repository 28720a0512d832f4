// The base of the transfer managers: a run over a scripted transfer on the manager's worker thread and the real
// storage thread, ending in the real dialogs; reruns, cancellation and destruction during a run.
#include "DatasFixture.h"
#include "FakeWalk.h"
#include "StandInApplication.h"
#include "TransferDialogs.h"

#include "discovery/InfoModel.h"
#include "discovery/LoadInfoDialog.h"
#include "discovery/LoaderWindow.h"
#include "transfer/AnalyzerTransferManager.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

namespace {

// Drives a real manager whose transfer and retrievers are fakes that write each step into a string
// log owned by the test. The tests compare that log, the database tables and the dialogs with what
// the walk should have produced. Where a test waits for a run's end, it calls initConnections
// first and then runToEnd, which serves this thread's events while the worker and storage threads
// do their part. Hooks on the fake retrievers let a test inject an error or hold the walk at a
// known step.
ControllerInfo controller(int n, QList<int> units)
{
    ControllerInfo info;
    info.m_address = QStringLiteral("10.0.0.%1").arg(n);
    info.m_controllerName = QStringLiteral("Press %1").arg(n);
    // Current and previous serial number agree, as do the two MAC addresses below, so the entry
    // describes a controller whose identity has not changed.
    info.m_serialNumber = info.m_previousSerialNumber = QStringLiteral("SN%1").arg(n);
    info.setMacAddress(QStringLiteral("00:1B:C5:00:00:0%1").arg(n));
    info.m_previousMacAddress = info.m_macAddress;
    info.m_retrieveConfiguration.iSource = 0;
    for (int unit : units)
        info.m_tighteningUnits << ControllerInfo::TighteningUnit(unit, QStringLiteral("Unit %1").arg(unit));
    return info;
}

// The fakes sit in the base class's own members, so the base drives them as it would real ones.
// The log is held by reference: a test must declare it before the manager so that it outlives the
// manager's threads.
class FakeManager : public AnalyzerTransferManager {
public:
    explicit FakeManager(QStringList& log) : m_log(log)
    {
        // The retrievers come first because the transfer is handed m_retrievers on the next line.
        // Inside a constructor this virtual call reaches FakeManager's own override.
        createRetrievers();
        auto* transfer = new FakeTransfer(log, &m_communicationStack, &m_context, &m_storageStack, m_retrievers);
        transfer->useRecords = true;
        transfer->addController(controller(1, {1, 2}));
        transfer->addController(controller(2, {1}));
        installTransfer(transfer);
        setControllerLocation({QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("W")});
    }
    bool isReady() override { return m_pTransfer && m_pTransfer->isReady(); }
    FakeTransfer* fake() const { return static_cast<FakeTransfer*>(m_pTransfer); }
    // The cast holds because createRetrievers makes nothing but FakeRetriever objects; for an
    // action without a retriever the result stays null.
    FakeRetriever* fakeRetriever(ETransferAction action) const
    {
        return static_cast<FakeRetriever*>(retriever(action));
    }
    QThread* worker() { return &m_workerThread; }

    // Starts a run and waits for its end; false when it hangs.
    bool runToEnd()
    {
        // The spy exists before start so that a quick end is not missed. Its wait runs this
        // thread's event loop, which lets queued calls and a test's timer through; a plain
        // blocking wait would hold them back.
        QSignalSpy finished(this, &AnalyzerTransferManager::sg_retrieveFinished);
        start();
        return finished.wait(30000) && !isRunning();
    }

protected:
    void createRetrievers() override
    {
        for (ETransferAction action :
             {TRANSFER_ACTION_TIGHTENING_RESULTS, TRANSFER_ACTION_PSETS, TRANSFER_ACTION_CURVES})
            m_retrievers[action] = new FakeRetriever(action, m_log, &m_communicationStack, &m_context, &m_storageStack);
    }
    void connectRetrievers() override
    {
        // The connection is made by signature text, so the compiler does not notice when either
        // signature changes.
        link(m_pTransfer, SIGNAL(sg_controllerUpdateRequest(QString)),
             applicationWith("onControllerUpdateRequest(QString)"), SLOT(onControllerUpdateRequest(QString)));
    }

private:
    QStringList& m_log;
};

class TransferManager : public DatasFixture {
protected:
    void SetUp() override
    {
        DatasFixture::SetUp();
        loaded();
        transfertest::installDialogs();
    }
    void TearDown() override
    {
        // The dialogs go before the base fixture does, the reverse of the order in SetUp.
        transfertest::removeDialogs();
        DatasFixture::TearDown();
    }
};

TEST_F(TransferManager, RunWalksOnTheWorkerAndEndsInTheDialogs)
{
    QStringList log;
    FakeManager manager(log);
    manager.initConnections();
    ASSERT_TRUE(manager.isReady());
    EXPECT_EQ(manager.transfer()->thread(), manager.worker());
    EXPECT_EQ(manager.retriever(TRANSFER_ACTION_TIGHTENING_RESULTS)->thread(), manager.worker());
    EXPECT_EQ(manager.retriever(TRANSFER_ACTION_AP_RESULTS), nullptr);
    EXPECT_EQ(LoaderWindow::getInstance()->getLoadType(), 0);

    // A failure met on the second controller reaches the information dialog with the run's error lists.
    manager.fakeRetriever(TRANSFER_ACTION_CURVES)->onStart = [&manager, &log] {
        // The hook fires at the start of each curve retrieval, three times in this run. Only the
        // last comes after this entry is in the log, so one error is recorded and the dialog below
        // has one row.
        if (log.contains(QStringLiteral("C:10.0.0.2")))
            manager.context()->addTransferError(
                ContextError(14, QStringLiteral("Press 2"), QStringLiteral("10.0.0.2")));
    };
    QSignalSpy walked(&manager, &AnalyzerTransferManager::sg_transferFinished);
    ASSERT_TRUE(manager.runToEnd());
    EXPECT_EQ(walked.count(), 1);
    // C marks a controller and U a unit, and each unit is followed by its three actions as
    // action:unit. Two units and then one give (1 + 2 * 4) + (1 + 4) = 14 entries.
    EXPECT_EQ(log, QStringList({"C:10.0.0.1", "U:1", "4:1", "5:1", "7:1", "U:2", "4:2", "5:2", "7:2", "C:10.0.0.2",
                                "U:1", "4:1", "5:1", "7:1"}));
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM TighteningUnits_table")), QVariantList{3});

    LoadInfoDialog* info = LoadInfoDialog::getInstance();
    info->showInfo();
    ASSERT_EQ(info->infoModel()->rowCount(), 1);
    InfoModel* rows = info->infoModel();
    EXPECT_TRUE(rows->data(rows->index(0, InfoModel::COLUMN_ADDRESS)).toString().contains("10.0.0.2"));
    EXPECT_EQ(LoaderWindow::getInstance()->findChild<QLabel*>(QStringLiteral("lblController"))->text(),
              QStringLiteral("Press 2"));
}

TEST_F(TransferManager, SameObjectsServeASecondRunAndCancelActsOnlyWhileRunning)
{
    QStringList log;
    FakeManager manager(log);
    manager.initConnections();
    manager.onCancel();
    EXPECT_FALSE(manager.context()->isCanceled());
    ASSERT_TRUE(manager.runToEnd());
    const QStringList first = log;

    // The controllers are stored now: the second run asks whether to update them; the first question is left
    // open and the user cancels, which ends the run through the storage thread as usual.
    log.clear();
    // The same two entries are put in afresh, so this run differs from the first in what the
    // storage already holds and in the answer given.
    manager.fake()->clearControllerList();
    manager.fake()->addController(controller(1, {1, 2}));
    manager.fake()->addController(controller(2, {1}));
    StandInApplication::instance()->setAnswer(false, false);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &manager, [&manager] {
        // The event loop inside runToEnd serves this timer, so the cancel comes from this thread
        // while the question is open. It may be repeated every 10 ms until the run is over.
        if (!StandInApplication::instance()->questions().isEmpty())
            manager.onCancel();
    });
    poll.start(10);
    ASSERT_TRUE(manager.runToEnd());
    EXPECT_TRUE(manager.context()->isCanceled());
    EXPECT_EQ(StandInApplication::instance()->questions(), QStringList{"F>L>W>Press 1"});
    // The walk ended at the first controller's question: no unit was entered and the second
    // controller was not reached.
    EXPECT_EQ(log, QStringList{"C:10.0.0.1"});
    poll.stop();

    // A third run resets the cancellation and walks everything again, updating after the user's yes.
    log.clear();
    StandInApplication::instance()->setAnswer(true, true);
    manager.fake()->clearControllerList();
    manager.fake()->addController(controller(1, {1, 2}));
    manager.fake()->addController(controller(2, {1}));
    ASSERT_TRUE(manager.runToEnd());
    EXPECT_FALSE(manager.context()->isCanceled());
    EXPECT_EQ(log, first);
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM Controllers_table")), QVariantList{2});
}

TEST_F(TransferManager, DestroyedDuringARunCancelsAndJoinsBothThreads)
{
    QStringList log;
    auto manager = std::make_unique<FakeManager>(log);
    StandInApplication::instance()->setAnswer(false, false);
    // The walk stops at its first retriever until the manager goes away; the manager goes once it is there.
    FakeRetriever* retriever = manager->fakeRetriever(TRANSFER_ACTION_TIGHTENING_RESULTS);
    retriever->silentUnits << 1;
    // Atomic because the hook sets it during the run while this thread polls it.
    std::atomic<bool> started{false};
    retriever->onStart = [&started] { started = true; };
    manager->start();
    QElapsedTimer waited;
    waited.start();
    while (!started && !waited.hasExpired(20000))
        QThread::msleep(1);
    ASSERT_TRUE(started);
    // No expectation follows: the test passes by returning from here. A destructor that could not
    // end the silent retriever would hang.
    manager.reset();
}

} // namespace
