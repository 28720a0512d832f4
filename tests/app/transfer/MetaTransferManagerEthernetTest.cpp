// The meta manager's run over both sources with its own, real Ethernet manager: a battery tool on a fake docking
// station first, then a simulated controller over loopback TLS, one end for the whole run and everything of both
// in the results database; a cancel during the controller's part ends the run once, with no thread of either
// manager left running.
#include "EthernetManagerRun.h"
#include "FakeBerth.h"
#include "MetaRunEnds.h"

#include "discovery/MetaTransferManager.h"
#include "transfer/Transfer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

using namespace ethernettest;
using berthtest::FakeDiscovery;
using berthtest::FakeTool;

const QString kPort = QStringLiteral("/dev/ttyUSB0");

class MetaTransferManagerEthernetTest : public EthernetManagerRun {
protected:
    void SetUp() override
    {
        EthernetManagerRun::SetUp();
        m_pDiscovery = std::make_unique<FakeDiscovery>();
        m_tool = m_pDiscovery->addTool(kPort, QStringLiteral("S1"), 1, 3);
        m_meta = std::make_unique<MetaTransferManager>();
        prepare(*ethernet());
        m_meta->initConnections();
        m_meta->setControllerLocation({QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("W")});
        m_meta->setBerthDiscovery(m_pDiscovery.get());
    }
    void TearDown() override
    {
        m_meta.reset();
        m_pDiscovery.reset();
        EthernetManagerRun::TearDown();
    }

    TransferManagerEthernet* ethernet() { return static_cast<TransferManagerEthernet*>(m_meta->ethernetManager()); }

    // Starts the run and waits for its end; the number of end signals once every thread of the run has ended.
    int runToEnd() { return transfertest::endsOfARun(*m_meta, 60000); }

    // Neither manager is running nor has a thread of its own still running (waited for a while).
    bool idle()
    {
        auto stopped = [](AnalyzerTransferManager* manager) {
            return !manager->isRunning() && !manager->storageThread()->isRunning()
                   && !manager->transfer()->thread()->isRunning();
        };
        QElapsedTimer timer;
        timer.start();
        while (!(stopped(m_meta->berthManager()) && stopped(ethernet())) && timer.elapsed() < 10000)
            QTest::qWait(20);
        return stopped(m_meta->berthManager()) && stopped(ethernet());
    }

    std::unique_ptr<FakeDiscovery> m_pDiscovery;
    FakeTool* m_tool = nullptr;
    std::unique_ptr<MetaTransferManager> m_meta;
};

TEST_F(MetaTransferManagerEthernetTest, DockingStationThenControllerEndOnceWithBothStored)
{
    LoadedController press(Identity(), 1, 4);
    listenTls(press.controller);
    ASSERT_TRUE(m_meta->addController(listed(press)));
    ASSERT_TRUE(m_meta->addController(berthtest::stationEntry(kPort, QStringLiteral("S1"))));
    // The controller answers only once the tool has been read.
    bool toolReadFirst = false;
    QObject::connect(&press.controller, &SimulatedController::frameReceived, &press.controller,
                     [&] { toolReadFirst = toolReadFirst || m_tool->reads == 3; });

    QSignalSpy controllers(m_meta.get(), &MetaTransferManager::sg_controllerCount);
    EXPECT_EQ(runToEnd(), 1);
    EXPECT_EQ(controllers.value(0), QVariantList{2});
    EXPECT_TRUE(toolReadFirst);
    EXPECT_EQ(count(QStringLiteral("Controllers_table")), 2);
    EXPECT_EQ(count(QStringLiteral("Result_table"), QStringLiteral("res_tuID = -1")), 3);
    EXPECT_EQ(count(QStringLiteral("Result_table"), QStringLiteral("res_tuID = 1")), 4);
    EXPECT_EQ(count(QStringLiteral("CurvesResults_table")), 4);
    EXPECT_EQ(count(QStringLiteral("PsetInfo_table")), 1);
    EXPECT_TRUE(m_meta->berthManager()->context()->getTransferErrors().isEmpty());
    EXPECT_TRUE(ethernet()->context()->getTransferErrors().isEmpty());
    EXPECT_EQ(dialogRows().size(), 2);
    EXPECT_EQ(m_meta->loadingWheel(), nullptr);
    EXPECT_FALSE(LoaderWindow::getInstance()->isVisible());
    EXPECT_TRUE(idle());
}

TEST_F(MetaTransferManagerEthernetTest, CancelDuringTheControllerRunEndsOnceWithNoThreadLeft)
{
    LoadedController press(Identity(), 1, 40);
    listenTls(press.controller);
    m_meta->addController(listed(press));
    m_meta->addController(berthtest::stationEntry(kPort, QStringLiteral("S1")));
    // The cancel comes with the controller's first read of results, from the progress dialog's stop button.
    press.beforeContent = [](int frame) {
        if (frame == 243)
            emit LoaderWindow::getInstance()->sg_stopLoading();
    };

    EXPECT_EQ(runToEnd(), 1);
    EXPECT_FALSE(m_meta->berthManager()->context()->isCanceled());
    EXPECT_TRUE(ethernet()->context()->isCanceled());
    EXPECT_EQ(count(QStringLiteral("Result_table"), QStringLiteral("res_tuID = -1")), 3);
    EXPECT_LT(count(QStringLiteral("Result_table"), QStringLiteral("res_tuID = 1")), 40);
    EXPECT_EQ(press.controller.countReceived(219), 0);
    EXPECT_EQ(m_meta->loadingWheel(), nullptr);
    EXPECT_TRUE(idle());
}

} // namespace
