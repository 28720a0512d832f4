// The device link end to end: the real link layer over the real serial thread and a pty pair, against the
// simulated docking station: bring-up to full duplex, keep-alives, the loss of a station that goes silent or
// answers badly beyond the retry limit, and a frame with a wrong checksum giving communication error 3. The
// link timer is short; every wait is on a condition.
#include "AppTestSupport.h"
#include "SerialPtyPair.h"
#include "SimulatedStation.h"

#include "berth/CBerthSerialPortThread.h"
#include "berth/IBerthConnectionRegistry.h"
#include "berth/SerialPort.h"
#include "framework/OMThread.h"
#include "framework/OXF.h"
#include "tarn/ILayerCallback.h"
#include "tarn/ILinkLayerCallback.h"
#include "tarn/LinkLayerTcpOverRs232.h"
#include "tarn/TarnLcpPacket.h"
#include "tarn/TarnPacketPool.h"

#include <QTest>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

using namespace TarnStackImplementationPkg;
using TarnStackSpecificationPkg::ITarnEthOverRs232Connection;
using TarnStackSpecificationPkg::ITarnEthOverRs232ConnectionCallback;

namespace berthtest {
namespace {

// The layer above the link: records the communication errors and the link's end.
class StationLinkUpper : public ILinkLayerCallback, public ILayerCallback {
public:
    explicit StationLinkUpper(TarnPacketPool& pool) : itsPool(pool) {}
    void setCommError(int code) override
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        itsErrors.push_back(code);
    }
    void setBDisconnectingCallback(bool) override {}
    void linkLayerDisconnected(LinkLayer*) override { ++disconnected; }
    void receiveBootPacket(TarnLlpPacket* packet, uint16_t, bool) override { itsPool.release(packet); }
    void receiveGicPacket(TarnLlpPacket* packet) override { itsPool.release(packet); }
    void slaveTransmitionEnd() override {}
    bool isWaitingForReply() override { return false; }
    uint16_t getDeviceType() override { return 0x8003; }
    void sessionBackFromBoot() override {}
    void lowerLayerTerminated() override {}

    void reset()
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        itsErrors.clear();
        disconnected = 0;
    }
    std::vector<int> errors()
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        return itsErrors;
    }
    std::atomic<int> disconnected{0};

private:
    TarnPacketPool& itsPool;
    std::mutex itsMutex;
    std::vector<int> itsErrors;
};

// Hands the serial thread the link layer as its receive callback.
class StationLinkRegistry : public IBerthConnectionRegistry {
public:
    explicit StationLinkRegistry(LinkLayerTcpOverRs232* link) : itsLink(link) {}
    ITarnEthOverRs232ConnectionCallback* registerEthOverRs232Connection(ITarnEthOverRs232Connection* connection,
                                                                        uint8_t, uint16_t) override
    {
        itsLink->setConnection(connection);
        ++registrations;
        return itsLink;
    }
    void unregisterEthOverRs232Connection(ITarnEthOverRs232Connection*) override { ++unregistrations; }

    std::atomic<int> registrations{0};
    std::atomic<int> unregistrations{0};

private:
    LinkLayerTcpOverRs232* itsLink;
};

// The link period of the misbehaving cases; the answering station's run gives each answer longer, so that a
// loaded machine's late answer is not taken for silence.
const int kStationLinkTimeoutMs = 100;
const int kAnsweringLinkTimeoutMs = 250;
const int kStationMaxRetries = 3;
const int kStationWaitMs = 10000;

class BerthStationLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        apptest::application();
        ASSERT_TRUE(OXF::initialize(10, 100, true));
        m_upper.reset();
        // A pair of its own for every run: nothing a station sent in the last one is still to be read.
        m_pty.reset(new SerialPtyPair);
        ASSERT_TRUE(m_pty->ready()) << "socat made no pty pair";
        m_station.reset(new SimulatedStation(m_pty->peerPath().toStdString()));
        ASSERT_TRUE(m_station->ready());
        m_linkThread = new OMThread("TransactionLayer");
        m_link = new LinkLayerTcpOverRs232(nullptr, kStationMaxRetries, m_linkThread);
        m_link->setTransactionLayer(&m_upper);
        m_link->setPacketPool(&m_pool);
        m_link->configure(m_linkTimeoutMs, 2500);
        m_linkThread->start();
        ASSERT_TRUE(m_link->startBehavior());
        m_registry.reset(new StationLinkRegistry(m_link));
        SerialPort* port = new SerialPort(m_pty->stationPath());
        m_serial.reset(new CBerthSerialPortThread(nullptr, m_pty->stationPath(), port, m_registry.get(), true,
                                                  static_cast<Enum_DeviceType>(4)));
        port->moveToThread(m_serial.get());
        m_serial->start();
        ASSERT_TRUE(QTest::qWaitFor([this]() { return m_registry->registrations == 1; }, kStationWaitMs));
    }
    void TearDown() override
    {
        // The serial thread first (no more bytes for the link), then the link's thread, then the link.
        if (m_serial) {
            m_serial->quit();
            m_serial->wait();
            m_serial.reset();
        }
        if (m_linkThread)
            m_linkThread->destroyThread();
        if (m_link) {
            m_link->setActiveContext(nullptr);
            delete m_link;
        }
        m_link = nullptr;
        m_linkThread = nullptr;
        m_station.reset();
        m_pty.reset();
        OXF::end();
    }

    bool waitForState(LinkLayerEth::State state)
    {
        return QTest::qWaitFor([&]() { return m_link->getActiveState() == state; }, kStationWaitMs);
    }
    void bringUp()
    {
        m_link->setWorkingMode();
        ASSERT_TRUE(waitForState(LinkLayerEth::FullDuplex));
    }

    int m_linkTimeoutMs = kStationLinkTimeoutMs;
    std::unique_ptr<SerialPtyPair> m_pty;
    std::unique_ptr<SimulatedStation> m_station;
    TarnPacketPool m_pool{8};
    StationLinkUpper m_upper{m_pool};
    OMThread* m_linkThread = nullptr;
    LinkLayerTcpOverRs232* m_link = nullptr;
    std::unique_ptr<StationLinkRegistry> m_registry;
    std::unique_ptr<CBerthSerialPortThread> m_serial;
};

class BerthStationAnsweringTest : public BerthStationLinkTest {
protected:
    BerthStationAnsweringTest() { m_linkTimeoutMs = kAnsweringLinkTimeoutMs; }
};

TEST_F(BerthStationAnsweringTest, BringsTheLinkUpAndKeepsItAliveWhileTheStationAnswers)
{
    EXPECT_EQ(LinkLayerEth::WaitWorkingMode, m_link->getActiveState());
    bringUp();
    EXPECT_TRUE(m_link->isLinkEstablished());
    EXPECT_GE(m_station->count(TarnLcpPacket::cmdFullDuplex), 1);
    // Many link periods, far beyond the retry limit: every keep-alive is answered, so the link stays.
    ASSERT_TRUE(QTest::qWaitFor(
        [&]() { return m_station->count(TarnLcpPacket::cmdKeepAlive) >= 2 * kStationMaxRetries; }, kStationWaitMs));
    EXPECT_EQ(LinkLayerEth::FullDuplex, m_link->getActiveState());
    EXPECT_EQ(0, m_upper.disconnected);
    EXPECT_TRUE(m_upper.errors().empty());
}

TEST_F(BerthStationLinkTest, AStationThatStopsAnsweringWellIsGivenUpAfterTheRetryLimit)
{
    struct Case {
        const char* name;
        SimulatedStation::Behaviour behaviour;
        bool fromTheStart; // misbehaves before the link is up: the full-duplex requests run out
        bool checksumErrors; // each answer gives communication error 3
    };
    const Case cases[] = {
        {"silent after bring-up", SimulatedStation::silent, false, false},
        {"cut frames after bring-up", SimulatedStation::cutFrames, false, false},
        {"bad checksums after bring-up", SimulatedStation::badChecksums, false, true},
        {"silent from the start", SimulatedStation::silent, true, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TearDown();
        SetUp();
        const uint8_t asked = test.fromTheStart ? TarnLcpPacket::cmdFullDuplex : TarnLcpPacket::cmdKeepAlive;
        if (test.fromTheStart) {
            m_station->setBehaviour(test.behaviour);
            m_link->setWorkingMode();
        } else {
            bringUp();
            m_station->setBehaviour(test.behaviour);
        }
        const int before = m_station->count(asked);
        ASSERT_TRUE(QTest::qWaitFor([&]() { return m_upper.disconnected == 1; }, kStationWaitMs));
        EXPECT_EQ(LinkLayerEth::DisconnectLink, m_link->getActiveState());
        EXPECT_FALSE(m_link->isLinkEstablished());
        // The station was asked up to the limit before the link gave it up. The last requests may still be on
        // their way through the pty pair when the link gives up (a stalled relay, or retries whose timers all
        // ran out at once after a stall): they are waited for, bounded.
        EXPECT_TRUE(QTest::qWaitFor([&]() { return m_station->count(asked) - before >= kStationMaxRetries - 1; },
                                    kStationWaitMs))
            << "the station was asked " << m_station->count(asked) - before << " times";
        const std::vector<int> errors = m_upper.errors();
        if (test.checksumErrors) {
            ASSERT_FALSE(errors.empty());
            for (int code : errors)
                EXPECT_EQ(3, code);
        } else {
            EXPECT_TRUE(errors.empty());
        }
    }
}

TEST(SimulatedStationTest, FramesItsAnswersWithTheLinksOwnFrameOrMisbehaves)
{
    const std::vector<uint8_t> keepAlive{0x00, 0x78};
    const std::vector<uint8_t> good{0xFF, 0xFF, 0x00, 0x78, 0xCF, 0xFF, 0x01, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(good, SimulatedStation::frameFor(keepAlive, SimulatedStation::answering));
    EXPECT_TRUE(SimulatedStation::frameFor(keepAlive, SimulatedStation::silent).empty());
    EXPECT_EQ(std::vector<uint8_t>(good.begin(), good.begin() + 5),
              SimulatedStation::frameFor(keepAlive, SimulatedStation::cutFrames));
    // CRC FFCF + 1 = FFD0: low byte D0, then the stuffed FF 01.
    EXPECT_EQ((std::vector<uint8_t>{0xFF, 0xFF, 0x00, 0x78, 0xD0, 0xFF, 0x01, 0xFF, 0xFF, 0xFF}),
              SimulatedStation::frameFor(keepAlive, SimulatedStation::badChecksums));
}

} // namespace
} // namespace berthtest
