// The meta manager over the real docking-station manager and a scripted Ethernet manager, with the real dialogs:
// the docking run comes first, the Ethernet run after it, and the run ends once; controllers are sorted by their
// connection kind; a cancel during the docking run leaves the Ethernet controllers alone.
#include "DatasFixture.h"
#include "FakeBerth.h"
#include "FakeWalk.h"
#include "HeldEmission.h"
#include "HeldFileLock.h"
#include "HeldWriteTransaction.h"
#include "MetaRunEnds.h"
#include "StandInApplication.h"
#include "TransferDialogs.h"

#include "discovery/LoadInfoDialog.h"
#include "discovery/LoaderWindow.h"
#include "discovery/MetaTransferManager.h"
#include "settings/Settings.h"
#include "storage/StorageThread.h"
#include "widgets/LoadingWheel.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>
#include <mutex>

namespace berthtest {
namespace {

const QString kStationPort = QStringLiteral("/dev/ttyUSB0");

// Steps of both runs in the order they happened, from any thread.
class EventLog {
public:
    void add(const QString& event)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_events.isEmpty() || m_events.last() != event)
            m_events << event;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.clear();
    }
    QStringList events()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }

private:
    std::mutex m_mutex;
    QStringList m_events;
};

class FakeEthernetManager : public AnalyzerTransferManager {
public:
    FakeEthernetManager(QStringList& log, EventLog& events) : m_log(log), m_events(events)
    {
        createRetrievers();
        auto* transfer = new FakeTransfer(log, &m_communicationStack, &m_context, &m_storageStack, m_retrievers);
        transfer->useRecords = true;
        installTransfer(transfer);
    }
    bool isReady() override { return m_pTransfer && m_pTransfer->isReady(); }

protected:
    void createRetrievers() override
    {
        auto* results = new FakeRetriever(TRANSFER_ACTION_TIGHTENING_RESULTS, m_log, &m_communicationStack, &m_context,
                                          &m_storageStack);
        results->onStart = [this] { m_events.add(QStringLiteral("ethernet")); };
        m_retrievers[TRANSFER_ACTION_TIGHTENING_RESULTS] = results;
    }
    void connectRetrievers() override {}

private:
    QStringList& m_log;
    EventLog& m_events;
};

ControllerInfo tool(const QString& serial)
{
    return stationEntry(kStationPort, serial);
}

ControllerInfo press(int n, int source = STORAGE_SOURCE_ETHERNET)
{
    ControllerInfo info;
    info.m_address = QStringLiteral("10.0.0.%1").arg(n);
    info.m_controllerName = QStringLiteral("Press %1").arg(n);
    info.m_serialNumber = info.m_previousSerialNumber = QStringLiteral("SN%1").arg(n);
    info.m_retrieveConfiguration.iSource = source;
    info.m_tighteningUnits << ControllerInfo::TighteningUnit(1, QStringLiteral("Unit 1"));
    return info;
}

// Notes, each time the summary shows, what look() tells then.
class SummaryShowing : public QObject {
public:
    SummaryShowing(QWidget& summary, std::function<bool()> look) : m_look(std::move(look))
    {
        summary.installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            noted << m_look();
        return false;
    }
    QList<bool> noted;

private:
    std::function<bool()> m_look;
};

class MetaTransferManagerTest : public DatasFixture {
protected:
    void SetUp() override
    {
        DatasFixture::SetUp();
        loaded();
        Settings::getInstance()->load();
        Settings::getInstance()->changeTimeOut(2000);
        transfertest::installDialogs();
        m_events.clear();
        m_ethernetLog.clear();
        m_pDiscovery.reset(new FakeDiscovery);
        m_meta.reset(new MetaTransferManager);
        m_meta->setEthernetManager(new FakeEthernetManager(m_ethernetLog, m_events));
        m_meta->initConnections();
        m_meta->setControllerLocation({QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("W")});
        m_meta->setBerthDiscovery(m_pDiscovery.get());
        m_tool = m_pDiscovery->addTool(kStationPort, QStringLiteral("S1"), 1, 3);
        m_tool->onRead = [this](int) { m_events.add(QStringLiteral("docking")); };
    }
    void TearDown() override
    {
        m_meta.reset();
        m_pDiscovery.reset();
        transfertest::removeDialogs();
        Settings::deleteInstance();
        DatasFixture::TearDown();
    }

    // Starts the run and waits for its end; the number of end signals once every thread of the run has ended.
    int runToEnd() { return transfertest::endsOfARun(*m_meta, 30000); }

    QStringList m_ethernetLog;
    EventLog m_events;
    std::unique_ptr<FakeDiscovery> m_pDiscovery;
    FakeTool* m_tool = nullptr;
    std::unique_ptr<MetaTransferManager> m_meta;
};

TEST_F(MetaTransferManagerTest, ControllersAreSortedByConnectionKind)
{
    EXPECT_TRUE(m_meta->addController(tool(QStringLiteral("S1"))));
    EXPECT_TRUE(m_meta->addController(press(1)));
    // Listed already (same serial number and MAC address), or of a kind without a device manager.
    EXPECT_FALSE(m_meta->addController(press(1)));
    EXPECT_FALSE(m_meta->addController(press(2, STORAGE_SOURCE_CONTROLLER_DATABASE)));
    EXPECT_FALSE(m_meta->removeController(press(2, 7)));
    EXPECT_EQ(m_meta->berthManager()->controllerCount(), 1);
    EXPECT_EQ(m_meta->ethernetManager()->transfer()->controllerCount(), 1);
    EXPECT_TRUE(m_meta->containsController(tool(QStringLiteral("S1"))));
    EXPECT_TRUE(m_meta->containsController(press(1)));
    EXPECT_TRUE(m_meta->removeController(press(1)));
    EXPECT_FALSE(m_meta->containsController(press(1)));
    m_meta->addController(press(3));
    m_meta->clearAllController();
    EXPECT_EQ(m_meta->berthManager()->controllerCount() + m_meta->ethernetManager()->transfer()->controllerCount(), 0);
}

TEST_F(MetaTransferManagerTest, TheDockingRunComesFirstAndTheRunEndsOnce)
{
    m_meta->addController(press(1));
    m_meta->addController(tool(QStringLiteral("S1")));
    QSignalSpy count(m_meta.get(), &MetaTransferManager::sg_controllerCount);
    EXPECT_EQ(runToEnd(), 1);
    EXPECT_EQ(count.takeFirst(), QVariantList{2});
    EXPECT_EQ(m_events.events(), (QStringList{QStringLiteral("docking"), QStringLiteral("ethernet")}));
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE res_tuID = -1")), QVariantList{3});
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM Controllers_table")), QVariantList{2});
    // The wait dialog went with the first answer, and the progress dialog with the end.
    EXPECT_EQ(m_meta->loadingWheel(), nullptr);
    EXPECT_FALSE(LoaderWindow::getInstance()->isVisible());
}

TEST_F(MetaTransferManagerTest, OneSourceAloneRunsAlone)
{
    struct Case {
        const char* name;
        bool docking;
        bool ethernet;
        QStringList events;
    };
    const Case cases[] = {
        {"docking stations only", true, false, {QStringLiteral("docking")}},
        {"Ethernet controllers only", false, true, {QStringLiteral("ethernet")}},
        {"nothing chosen", false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.docking)
            m_meta->addController(tool(QStringLiteral("S1")));
        if (c.ethernet)
            m_meta->addController(press(1));
        // Whether the wait dialog still stood as the summary showed (a run that no device answered ends with it).
        SummaryShowing summary(*LoadInfoDialog::getInstance(), [this] { return m_meta->loadingWheel() != nullptr; });
        EXPECT_EQ(runToEnd(), 1);
        EXPECT_EQ(m_events.events(), c.events);
        EXPECT_EQ(m_meta->loadingWheel(), nullptr);
        // The summary takes the wait dialog's place, never stands beside it.
        EXPECT_EQ(summary.noted, QList<bool>{false});
    }
}

TEST_F(MetaTransferManagerTest, CancelDuringTheDockingRunLeavesTheEthernetControllersAlone)
{
    m_meta->addController(tool(QStringLiteral("S1")));
    m_meta->addController(press(1));
    MetaTransferManager* meta = m_meta.get();
    m_tool->onRead = [meta](int reads) {
        if (reads == 1)
            QMetaObject::invokeMethod(meta, "onCancel", Qt::BlockingQueuedConnection);
    };
    EXPECT_EQ(runToEnd(), 1);
    EXPECT_TRUE(m_ethernetLog.isEmpty());
    EXPECT_EQ(m_tool->reads, 1);
    EXPECT_FALSE(m_meta->ethernetManager()->isRunning());
}

// Another program reads the results file while the docking run stores its tool's results, and the user stops the
// run from the progress dialog: the summary tells what ended the run first. A stop while the run waits for the file
// ends it as stopped; a stop once the wait has been given up (the run ending on it, its storage held before it
// rolls back) leaves the run told as failed.
TEST_F(MetaTransferManagerTest, TheSummaryTellsWhatEndedTheRunFirst)
{
    const struct Case {
        const char* name;
        bool stopFirst;
        // The connections' busy time-out: the wait is given up after kHeldFileBusyTimeouts of them (a minute for the
        // stop that comes while the run waits, a few seconds for the one that comes after).
        int busyMs;
        const char* told;
    } cases[] = {
        {"stopped while the file is held", true, 2000, "DCT_MOT_TRANSFER_STOPPED_BY_USER"},
        {"stopped once the wait was given up", false, 100, "DCT_MOT_TRANSFER_FINISHED_WITH_ERRORS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        const apptest::BusyTimeoutScope busy(c.busyMs);
        m_meta->addController(tool(QStringLiteral("S1")));
        TransferContext* context = m_meta->berthManager()->context();
        apptest::HeldReadThread reader(Datas::getInstance()->getDatabaseLocation(), apptest::HeldFileLock::Read);
        const QMetaObject::Connection take = QObject::connect(
            m_meta->berthManager()->storageThread(), &StorageThread::sg_setResultRetrievedCount,
            m_meta->berthManager()->storageThread(), [&reader] { reader.take(); }, Qt::DirectConnection);
        // The first cancel of a thread of the run: the wait given up.
        HeldEmission gaveUp(*context, &TransferContext::sg_canceled,
                            [] { return QThread::currentThread() != qApp->thread(); });
        // For the stop that comes while the run waits: the waiting thread held as it tells the wait's start, so
        // that the wait is provably not given up when the stop comes, however long the click takes.
        HeldEmission waiting(*context, &TransferContext::sg_resultsFileHeld,
                             [&c](bool held) { return held && c.stopFirst; });
        QSignalSpy finished(m_meta.get(), &MetaTransferManager::sg_retrieveFinished);
        m_meta->start();
        // The run's own threads need this one's events until then.
        if (c.stopFirst) {
            ASSERT_TRUE(QTest::qWaitFor([&waiting] { return waiting.entered(0); }, HeldEmission::kLimitMs));
        } else {
            ASSERT_TRUE(QTest::qWaitFor([context] { return context->isCanceled(); }, 60000));
            ASSERT_TRUE(gaveUp.entered());
        }
        LoaderWindow::getInstance()->findChild<QPushButton*>(QStringLiteral("pBtStop"))->click();
        // A stop first: the cancels after it go by, and the wait it ends was still held (had not run out its hold).
        EXPECT_NE(gaveUp.open(), c.stopFirst);
        EXPECT_EQ(waiting.open(), c.stopFirst);
        ASSERT_TRUE(finished.count() > 0 || finished.wait(60000));
        QObject::disconnect(take);
        EXPECT_TRUE(reader.taken());
        // Its first line (the lines after it name the wait for the file).
        EXPECT_EQ(LoadInfoDialog::getInstance()->runStateText().section(QLatin1Char('\n'), 0, 0),
                  LoadInfoDialog::tr(c.told));
        EXPECT_EQ(LoadInfoDialog::getInstance()->isStopped(), c.stopFirst);
    }
}

} // namespace
} // namespace berthtest
