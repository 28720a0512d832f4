// Ethernet runs that meet what is stored already, headless over loopback TLS against seeded simulated
// controllers: a controller typed by its address alone is recognised by what it says it is on every later run,
// and a controller whose ring buffer production overwrites while its results are read hands no result twice
// and leaves every stored result with its tool rows.
#include "EthernetManagerRun.h"

#include "transferbase/ContextErrorTexts.h"

#include "SimulatedControllerData.h"

#include <QSignalSpy>

#include <memory>

namespace {

using namespace ethernettest;

class TransferEthernetRepeatedRuns : public EthernetManagerRun {
protected:
    void SetUp() override
    {
        EthernetManagerRun::SetUp();
        manager = std::make_unique<TransferManagerEthernet>();
        manager->initConnections();
        manager->setControllerLocation({QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("W")});
        prepare(*manager);
    }
    void TearDown() override
    {
        manager.reset();
        EthernetManagerRun::TearDown();
    }

    // One run of the controller entry to its end; false when it hangs.
    bool run(const ControllerInfo& entry)
    {
        manager->clearControllerList();
        EXPECT_TRUE(manager->addController(entry));
        LoadInfoDialog::getInstance()->clearInfo();
        QSignalSpy finished(manager.get(), &AnalyzerTransferManager::sg_retrieveFinished);
        manager->start();
        const bool ended = finished.wait(60000);
        QCoreApplication::processEvents();
        return ended && !manager->isRunning();
    }
    // An entry typed by hand: the address, nothing known of the controller.
    static ControllerInfo typed(const SimulatedController& controller)
    {
        ControllerInfo entry;
        entry.m_address = addressOf(controller);
        return entry;
    }
    static SimulatedControllerData::Sizes sizes(uint32_t units, uint32_t results)
    {
        auto sizes = SimulatedControllerData::Sizes::resultsOnly(units, 2, results);
        sizes.pointsPerCurve = 8;
        return sizes;
    }
    // Whether the run's records would mark the results column of the information dialog as failed.
    bool resultsMarkedFailed() const
    {
        TransferErrorMap transfer;
        StorageErrorMap storage;
        for (const ContextError& error : manager->context()->getTransferErrors())
            transfer[error.getCode()] << error.getValue();
        for (const ContextError& error : manager->context()->getStorageErrors())
            storage[error.getCode()] << error.getValue();
        return hasResultErrors(transfer, storage);
    }
    // Stored results without exactly one tool row per spindle.
    int resultsWithoutTheirToolRows()
    {
        return column(QStringLiteral("SELECT COUNT(*) FROM Result_table r WHERE (SELECT COUNT(*) FROM Tools_table t "
                                     "WHERE t.tools_resGUIDFirstPart = r.res_GUIDFirstPart AND "
                                     "t.tools_resGUIDSecondPart = r.res_GUIDSecondPart AND t.tools_resNum = "
                                     "r.res_resNum) <> r.res_spindleCount"))
            .value(0)
            .toInt();
    }

    std::unique_ptr<TransferManagerEthernet> manager;
};

// Three runs from the same typed address, with new results before the third: one controller row (the one the
// first run made, with the MAC address and serial number the controller gave), every result stored once under
// it, and the results already stored are nothing new, not an error.
TEST_F(TransferEthernetRepeatedRuns, RunsFromATypedAddressUpdateOneStoredController)
{
    SimulatedController controller;
    controller.setData(std::make_unique<SimulatedControllerData>(31u, sizes(2, 12)));
    listenTls(controller);
    const SimulatedControllerData& data = controller.data();
    const QString mac = QString::fromUtf8(data.description().getSMacAddress().c_str());
    const QString serial = QString::fromUtf8(data.description().getSSerialNumber().c_str());

    ASSERT_TRUE(run(typed(controller)));
    EXPECT_TRUE(manager->context()->getStorageErrors().isEmpty());
    ASSERT_EQ(count(QStringLiteral("Controllers_table")), 1);
    const int id = column(QStringLiteral("SELECT ctrl_uniqueIdentifier FROM Controllers_table")).value(0).toInt();
    EXPECT_EQ(column(QStringLiteral("SELECT ctrl_MAC FROM Controllers_table")), QVariantList{mac});
    EXPECT_EQ(column(QStringLiteral("SELECT ctrl_serial FROM Controllers_table")), QVariantList{serial});
    EXPECT_EQ(count(QStringLiteral("Result_table")), 24);

    StandInApplication::instance()->clearQuestions();
    ASSERT_TRUE(run(typed(controller)));
    // The stored controller is offered for update, as for a listed one.
    EXPECT_EQ(StandInApplication::instance()->questions().size(), 1);
    EXPECT_TRUE(manager->context()->getStorageErrors().isEmpty());
    EXPECT_FALSE(resultsMarkedFailed());
    EXPECT_EQ(count(QStringLiteral("Controllers_table")), 1);
    EXPECT_EQ(count(QStringLiteral("Result_table")), 24);

    ASSERT_TRUE(controller.data().addResults(data.unitIds().front(), 3));
    ASSERT_TRUE(run(typed(controller)));
    EXPECT_TRUE(manager->context()->getStorageErrors().isEmpty());
    EXPECT_FALSE(resultsMarkedFailed());
    EXPECT_EQ(count(QStringLiteral("Controllers_table")), 1);
    EXPECT_EQ(count(QStringLiteral("Result_table")), 27);
    EXPECT_EQ(count(QStringLiteral("Result_table"), QStringLiteral("res_cUniqueIdentifier = %1").arg(id)), 27);
    EXPECT_EQ(count(QStringLiteral("CurvesResults_table")), 27 * 2);
    EXPECT_EQ(resultsWithoutTheirToolRows(), 0);
}

// A unit whose ring buffer production overwrites while its packages are read: each package read first adds
// results and drops as many of the oldest, so a package comes back without its first ids. Nothing is asked
// twice, every stored result keeps its tool rows, and no storage error is shown.
TEST_F(TransferEthernetRepeatedRuns, ARingBufferOverwrittenDuringTheTransferKeepsEveryResultsToolRows)
{
    SimulatedController controller;
    controller.setData(std::make_unique<SimulatedControllerData>(37u, sizes(1, 80)));
    const uint32_t unit = controller.data().unitIds().front();
    controller.data().setRingBuffer(unit, 80, 5);
    listenTls(controller);
    const SimulatedControllerData& data = controller.data();
    ControllerInfo entry = typed(controller);
    entry.setMacAddress(QString::fromUtf8(data.description().getSMacAddress().c_str()));
    entry.m_previousMacAddress = entry.m_macAddress;
    entry.m_serialNumber = QString::fromUtf8(data.description().getSSerialNumber().c_str());
    entry.m_previousSerialNumber = entry.m_serialNumber;

    ASSERT_TRUE(run(entry));
    EXPECT_TRUE(manager->context()->getStorageErrors().isEmpty());
    EXPECT_FALSE(resultsMarkedFailed());
    const int stored = count(QStringLiteral("Result_table"));
    EXPECT_GT(stored, 40);
    EXPECT_EQ(
        column(QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT res_resNum FROM Result_table)")).value(0).toInt(),
        stored);
    EXPECT_EQ(resultsWithoutTheirToolRows(), 0);
    EXPECT_EQ(count(QStringLiteral("Tools_table")), stored * 2);
    // Each package read overwrote 5 results: the packages did not ask any id again.
    EXPECT_EQ(controller.data().lastResultId(unit), 80u + 5u * static_cast<uint32_t>(controller.countReceived(243)));
    EXPECT_EQ(controller.countReceived(243), 5);
}

} // namespace
