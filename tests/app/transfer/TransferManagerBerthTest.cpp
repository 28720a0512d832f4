// The docking-station manager: whole runs on its worker thread and the real storage thread into a results
// database: a new tool's results are stored, a second run asks before updating and stores nothing new, the
// low-battery question crosses to the application object and back, and a cancel stops a running read.
#include "DatasFixture.h"
#include "FakeBerth.h"
#include "StandInApplication.h"

#include "settings/Settings.h"
#include "transfer/TransferManagerBerth.h"

#include <QSignalSpy>

#include <memory>

namespace berthtest {
namespace {

const QString kPort = QStringLiteral("/dev/ttyUSB0");

ControllerInfo entry(const QString& serial)
{
    return stationEntry(kPort, serial);
}

class TransferManagerBerthTest : public DatasFixture {
protected:
    void SetUp() override
    {
        DatasFixture::SetUp();
        loaded();
        Settings::getInstance()->load();
        Settings::getInstance()->changeNumberToRetrieve(2000);
        Settings::getInstance()->changeTimeOut(2000);
        StandInApplication::instance()->setAnswer(true, true);
        StandInApplication::instance()->setLowBatteryAnswer(true, true);
        StandInApplication::instance()->clearQuestions();
        StandInApplication::instance()->clearLowBatteryQuestions();
        m_manager.reset(new TransferManagerBerth);
        m_manager->initConnections();
        m_manager->setControllerLocation({QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("W")});
        m_manager->setBerthDiscovery(&m_discovery);
    }
    void TearDown() override
    {
        m_manager.reset();
        Settings::deleteInstance();
        DatasFixture::TearDown();
    }

    // Starts a run over the tool and waits for its end; false when it hangs.
    bool runToEnd(const ControllerInfo& tool)
    {
        m_manager->addController(tool);
        QSignalSpy finished(m_manager.get(), &AnalyzerTransferManager::sg_retrieveFinished);
        m_manager->start();
        return finished.wait(30000) && !m_manager->isRunning();
    }
    int storedResults() const
    {
        return column(QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE res_tuID = -1")).value(0).toInt();
    }

    FakeDiscovery m_discovery;
    std::unique_ptr<TransferManagerBerth> m_manager;
};

TEST_F(TransferManagerBerthTest, ANewToolIsStoredAndASecondRunStoresNothingNew)
{
    m_discovery.addTool(kPort, QStringLiteral("S1"), 101, 40);
    QSignalSpy acks(m_manager.get(), &TransferManagerBerth::sg_connectionAck);
    ASSERT_TRUE(m_manager->isReady());
    ASSERT_TRUE(runToEnd(entry(QStringLiteral("S1"))));
    EXPECT_EQ(acks.count(), 1);
    EXPECT_EQ(storedResults(), 40);
    EXPECT_EQ(column(QStringLiteral("SELECT MIN(res_resNum) || '-' || MAX(res_resNum) FROM Result_table")),
              QVariantList{QStringLiteral("101-140")});
    EXPECT_TRUE(m_manager->context()->getTransferErrors().isEmpty());

    // The same tool again: the question names it by its serial number, the user agrees to the update, and
    // nothing is newer than what is stored.
    ASSERT_TRUE(runToEnd(entry(QStringLiteral("S1"))));
    EXPECT_EQ(StandInApplication::instance()->questions(), QStringList{QStringLiteral("F>L>W>Tool S1 - S1")});
    EXPECT_EQ(storedResults(), 40);
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM Controllers_table")), QVariantList{1});
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM TighteningUnits_table")), QVariantList{1});
}

TEST_F(TransferManagerBerthTest, TheLowBatteryQuestionIsAnsweredByTheApplication)
{
    FakeTool* tool = m_discovery.addTool(kPort, QStringLiteral("S1"), 1, 1001);
    tool->batteryLevel = 5;
    StandInApplication::instance()->setLowBatteryAnswer(true, false);
    ASSERT_TRUE(runToEnd(entry(QStringLiteral("S1"))));
    EXPECT_EQ(StandInApplication::instance()->lowBatteryQuestions(), QStringList{kPort});
    EXPECT_EQ(tool->reads, 0);
    EXPECT_EQ(storedResults(), 0);
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM TighteningUnits_table")), QVariantList{1});
}

TEST_F(TransferManagerBerthTest, CancelStopsARunningReadAfterTheCurrentResult)
{
    FakeTool* tool = m_discovery.addTool(kPort, QStringLiteral("S1"), 1, 500);
    TransferManagerBerth* manager = m_manager.get();
    tool->onRead = [manager](int reads) {
        if (reads == 20)
            QMetaObject::invokeMethod(manager, "onCancel", Qt::BlockingQueuedConnection);
    };
    ASSERT_TRUE(runToEnd(entry(QStringLiteral("S1"))));
    EXPECT_TRUE(m_manager->context()->isCanceled());
    // The result read while the cancel came in is dropped and the read stops there.
    EXPECT_EQ(tool->reads, 20);
    EXPECT_LT(storedResults(), 20);
}

} // namespace
} // namespace berthtest
