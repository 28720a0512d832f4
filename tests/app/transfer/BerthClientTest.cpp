// The docking-station client over a fake station and the discovery's scan of listed serial ports: which offsets each
// read delivers and in which order, failures that end a read, a stop asked for during one read that does not
// carry over to the next, and the ports the scan announces, removes and rebuilds.
#include "../../libKelvo3core/framework/BlockedThread.h"
#include "FakeBerth.h"

#include "berth/BerthClient.h"
#include "berth/CBerthConnection.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <atomic>
#include <functional>
#include <thread>

namespace berthtest {
namespace {

const QString kPort = QStringLiteral("/dev/ttyUSB0");

class BerthClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_tool = m_discovery.addTool(kPort, QStringLiteral("S1"), 1001, 10);
        m_client.setBerthDiscovery(&m_discovery);
        QString port = kPort;
        m_client.connection(port, QStringLiteral("S1"));
        QObject::connect(&m_client, &BerthClient::sg_resultRead, [this](Result& result, bool last) {
            m_read << QStringLiteral("%1%2").arg(result.getUiIdRes()).arg(last ? QStringLiteral("!") : QString());
        });
    }

    FakeDiscovery m_discovery;
    FakeTool* m_tool = nullptr;
    BerthClient m_client;
    QStringList m_read;
};

TEST_F(BerthClientTest, ReadsDeliverTheirOffsetsInOrderAndMarkTheLast)
{
    struct Case {
        const char* name;
        std::function<bool(BerthClient&)> read;
        bool ok;
        QStringList delivered;
    };
    const Case cases[] = {
        {"the newest three",
         [](BerthClient& c) { return c.readAllResult(3); },
         true,
         {QStringLiteral("1008"), QStringLiteral("1009"), QStringLiteral("1010!")}},
        {"more than the tool holds",
         [](BerthClient& c) { return c.readAllResult(50); },
         true,
         {"1001", "1002", "1003", "1004", "1005", "1006", "1007", "1008", "1009", "1010!"}},
        {"one offset", [](BerthClient& c) { return c.readResult(4); }, true, {"1005!"}},
        {"an offset past the newest", [](BerthClient& c) { return c.readResult(10); }, false, {}},
        {"a range",
         [](BerthClient& c) { return c.readResultPackage(7, 9); },
         true,
         {QStringLiteral("1008"), QStringLiteral("1009"), QStringLiteral("1010!")}},
        {"a range past the newest", [](BerthClient& c) { return c.readResultPackage(8, 10); }, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_read.clear();
        EXPECT_EQ(c.read(m_client), c.ok);
        EXPECT_EQ(m_read, c.delivered);
    }
}

TEST_F(BerthClientTest, AFailedReadEndsTheReadWithItsStatus)
{
    m_tool->failReadAt = 8;
    QSignalSpy errors(&m_client, &BerthClient::sg_error);
    EXPECT_FALSE(m_client.readAllResult(5));
    EXPECT_EQ(m_read, (QStringList{"1006", "1007", "1008"}));
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.first().at(0).value<Enum_BerthClientErrorType>(), BERTH_CLIENT_ERROR_READ);
    EXPECT_EQ(errors.first().at(1).value<Enum_DeviceRwResult>(), 9);

    m_tool->countFails = true;
    EXPECT_FALSE(m_client.readResultPackage(0, 1));
    RhpPositive count = 0;
    EXPECT_FALSE(m_client.getResultCount(count));
    EXPECT_EQ(errors.count(), 3);
}

TEST_F(BerthClientTest, AStopEndsTheRunningReadOnlyAndNotTheNextOne)
{
    QObject::connect(&m_client, &BerthClient::sg_resultRead, [this](Result&, bool) {
        if (m_read.size() == 2)
            m_client.onStopReading();
    });
    EXPECT_TRUE(m_client.readAllResult(10));
    EXPECT_EQ(m_read.size(), 2);
    // A stop left over from a canceled run does not empty the next read.
    m_client.onStopReading();
    m_read.clear();
    EXPECT_TRUE(m_client.readResultPackage(0, 1));
    EXPECT_EQ(m_read, (QStringList{"1001", "1002!"}));
}

TEST_F(BerthClientTest, WithoutDiscoveryOrLinkNothingIsRead)
{
    BerthClient alone;
    QSignalSpy errors(&alone, &BerthClient::sg_error);
    QString port = kPort;
    alone.connection(port, QStringLiteral("S1"));
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.first().first().value<Enum_BerthClientErrorType>(), BERTH_CLIENT_ERROR_NO_DISCOVERY);
    EXPECT_EQ(errors.first().at(1).value<Enum_DeviceRwResult>(), DEVICE_RW_NO_CONNECTION);
    // The one-argument form of the signal exists for the receivers that connect to it by name.
    EXPECT_GE(alone.metaObject()->indexOfSignal("sg_error(Enum_BerthClientErrorType)"), 0);
    RhpPositive level = 0;
    EXPECT_EQ(alone.getBatteryLevel(level), DEVICE_RW_NO_CONNECTION);
    berthInfo info;
    EXPECT_FALSE(alone.getBerthInfo(info));
    EXPECT_FALSE(alone.readAllResult(3));

    // A station that disappears takes its link with it.
    m_discovery.removeTool(kPort);
    EXPECT_FALSE(m_client.readResult(0));
    EXPECT_EQ(m_client.getBatteryLevel(level), DEVICE_RW_NO_CONNECTION);
}

TEST_F(BerthClientTest, AStationRemovedDuringAReadWaitsForTheCallInProgress)
{
    QSignalSpy errors(&m_client, &BerthClient::sg_error);
    std::atomic<bool> removed{false};
    std::atomic<pid_t> removerThread{0};
    std::thread remover;
    m_tool->onRead = [&](int reads) {
        if (reads != 2)
            return;
        remover = std::thread([&] {
            removerThread = fwtest::currentThreadId();
            m_discovery.removeTool(kPort);
            removed = true;
        });
        // The removal waits for this call: the tool is still there when it ends.
        EXPECT_TRUE(fwtest::waitUntilBlockedOrDone(removerThread, [&] { return removed.load(); }));
        EXPECT_FALSE(removed);
    };
    // Whether the read gets past the removal depends on which thread takes the connection next; either way it
    // ends with the connection gone and nothing used after its deletion.
    const bool read = m_client.readAllResult(5);
    remover.join();
    EXPECT_TRUE(removed);
    EXPECT_GE(m_read.size(), 2);
    // Gone before a result read, the read fails and then tells that maintenance mode could not be left either;
    // gone only before the exit, it keeps its result and tells that; gone after it, nothing is told. Each is
    // the same error.
    EXPECT_LE(errors.size(), read ? 1 : 2);
    if (!read) {
        EXPECT_GE(errors.size(), 1);
    }
    for (const QList<QVariant>& error : errors) {
        EXPECT_EQ(error.at(0).value<Enum_BerthClientErrorType>(), BERTH_CLIENT_ERROR_READ);
        EXPECT_EQ(error.at(1).value<Enum_DeviceRwResult>(), DEVICE_RW_FAILED);
    }
    RhpPositive level = 0;
    EXPECT_EQ(m_client.getBatteryLevel(level), DEVICE_RW_NO_CONNECTION);
}

// Another station's report (a tool read before that links again) leaves the read going on; a report of the
// client's own port without a linked tool ends its connection, and a tool whose link went before its count is told
// as failed, not taken for a tool without results.
TEST_F(BerthClientTest, OnlyAReportOfItsOwnPortEndsTheConnection)
{
    const QString other = QStringLiteral("/dev/ttyUSB1");
    m_discovery.addTool(other, QStringLiteral("S2"), 1, 3);
    m_tool->onRead = [&](int reads) {
        if (reads == 1)
            m_discovery.changeTool(other,
                                   [](berthInfo& info) { info.m_iDeviceState = Enum_DEVICE_STATE_TOOL_CONNECT; });
    };
    EXPECT_TRUE(m_client.readResultPackage(0, 2));
    EXPECT_EQ(m_read, (QStringList{"1001", "1002", "1003!"}));
    RhpPositive level = 0;
    EXPECT_EQ(m_client.getBatteryLevel(level), DEVICE_RW_SUCCESS);

    m_tool->onRead = nullptr;
    QSignalSpy errors(&m_client, &BerthClient::sg_error);
    m_discovery.changeTool(kPort, [](berthInfo& info) { info.m_iDeviceState = Enum_DEVICE_STATE_TOOL_DISCONNECT; });
    EXPECT_EQ(m_client.getBatteryLevel(level), DEVICE_RW_NO_CONNECTION);
    RhpPositive count = 0;
    EXPECT_FALSE(m_client.getResultCount(count));
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.first().at(0).value<Enum_BerthClientErrorType>(), BERTH_CLIENT_ERROR_READ);
    EXPECT_EQ(errors.first().at(1).value<Enum_DeviceRwResult>(), DEVICE_RW_FAILED);
}

TEST(BerthDiscovery, TheScanAnnouncesEveryStationPortAndRebuildsThoseWithoutALinkedTool)
{
    // The ports as the machine's enumeration lists them: only the stations' USB adapters are scanned.
    const QString dev = QStringLiteral("/dev/");
    QList<SerialPortInfo> present;
    for (const char* name : {"ttyUSB0", "ttyACM1", "ttyS0", "ttyUSB2"}) {
        SerialPortInfo port;
        port.portName = QLatin1String(name);
        port.systemLocation = dev + port.portName;
        port.hasUsbIds = port.portName != QLatin1String("ttyS0");
        port.vendorId = SerialPortInfo::kStationVendorId;
        port.productId = SerialPortInfo::kStationProductId;
        present << port;
    }
    berthDiscovery discovery;
    discovery.setPortEnumeration([&] { return present; });
    const QString usb0 = dev + QStringLiteral("ttyUSB0");
    const QString acm1 = dev + QStringLiteral("ttyACM1");
    const QString usb2 = dev + QStringLiteral("ttyUSB2");
    EXPECT_EQ(discovery.serialPorts(), (QStringList{acm1, usb0, usb2}));

    QSignalSpy added(&discovery, &berthDiscovery::sg_addBerth);
    QSignalSpy deleted(&discovery, &berthDiscovery::sg_deleteBerth);
    QSignalSpy ended(&discovery, &berthDiscovery::sg_scanTerminated);
    const auto addedPorts = [&] {
        QStringList ports;
        for (const QList<QVariant>& arguments : added)
            ports << arguments.at(0).value<berthInfo>().m_sPortName;
        added.clear();
        return ports;
    };
    discovery.scanComPort();
    // Each found port has its entry, nothing reported yet, and a connection not started yet.
    EXPECT_EQ(addedPorts(), (QStringList{acm1, usb0, usb2}));
    EXPECT_EQ(ended.count(), 1);
    berthInfo info;
    ASSERT_TRUE(discovery.getBerthInfo(info, usb0));
    EXPECT_EQ(info.m_sPortName, usb0);
    EXPECT_EQ(info.m_iDeviceState, berthInfo::DEVICE_STATE_NONE);
    ASSERT_NE(discovery.getBerthConnection(usb0), nullptr);
    EXPECT_FALSE(discovery.getBerthConnection(usb0)->isRunning());
    EXPECT_FALSE(discovery.getBerthInfo(info, dev + QStringLiteral("ttyS0")));
    EXPECT_FALSE(discovery.isConnectionInProgress());
    // No linked tool: no port for any serial number, and a port no scan found is not connected.
    EXPECT_TRUE(discovery.scanComPortSerialNumber(QString()).isEmpty());
    EXPECT_FALSE(discovery.connectBerth(dev + QStringLiteral("ttyUSB9")));

    // ttyACM1 is unplugged: no port has a linked tool, so each is removed and the two still there are rebuilt.
    present.removeAt(1);
    discovery.scanComPort();
    EXPECT_EQ(deleted.count(), 3);
    EXPECT_EQ(addedPorts(), (QStringList{usb0, usb2}));
    EXPECT_EQ(discovery.getBerthConnection(acm1), nullptr);
    EXPECT_FALSE(discovery.getBerthInfo(info, acm1));

    // No adapter at all: every port removed, the scan ends, and the start pass after it has nothing to start.
    deleted.clear();
    present.clear();
    QSignalSpy started(&discovery, &berthDiscovery::sg_startBerthConnectionTerminated);
    discovery.scanComPort();
    EXPECT_EQ(deleted.count(), 2);
    EXPECT_TRUE(addedPorts().isEmpty());
    EXPECT_EQ(ended.count(), 3);
    EXPECT_TRUE(started.wait(5000));
    EXPECT_EQ(discovery.getBerthConnection(usb0), nullptr);
}

} // namespace
} // namespace berthtest
