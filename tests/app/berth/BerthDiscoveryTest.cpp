// The docking-station discovery: which serial ports it takes for stations, the version gate and family tables,
// how state reports and new tool parameters change a port's entry, and, over the simulated station, the start
// pass that links a tool and the scans that rebuild a station whose tool changed and drop one that is gone, a station
// shown as gone when its connection's thread hangs or its line closes mid-read, and the program's end, which tells
// every removed station that none follows before it waits for any.
#include "BerthConnectionFixture.h"
#include "LogCapture.h"
#include "LogLevelScope.h"

#include "berth/CBerthConnection.h"
#include "berth/SerialPortInfo.h"
#include "berth/berthDiscovery.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace BerthDiscoveryTest {
namespace {

SerialPortInfo port(const char* path, bool hasIds, quint16 vendor, quint16 product)
{
    SerialPortInfo info;
    info.systemLocation = QLatin1String(path);
    info.portName = info.systemLocation.section(QLatin1Char('/'), -1);
    info.hasUsbIds = hasIds;
    info.vendorId = vendor;
    info.productId = product;
    return info;
}

TEST(BerthDiscoveryTest, OnlyPortsWithTheStationAdapterIdsAreScanned)
{
    const QList<SerialPortInfo> present = {
        port("/dev/ttyUSB3", true, 0x0403, 0x6001),
        port("/dev/ttyUSB0", true, 0x0403, 0x6015), // another product of the same vendor
        port("/dev/ttyACM0", true, 0x2341, 0x6001), // another vendor
        port("/dev/ttyS0", false, 0x0403, 0x6001), // no USB ids at all
        port("/dev/serial/by-id/station", true, 1027, 24577),
        port("/dev/ttyUSB3", true, 0x0403, 0x6001), // listed twice
    };
    // A scan ends by starting the start pass's timer, which needs the application's event dispatcher.
    apptest::application();
    berthDiscovery discovery;
    discovery.setPortEnumeration([&] { return present; });
    // Device paths, kept as they are, sorted.
    const QStringList stations = {QStringLiteral("/dev/serial/by-id/station"), QStringLiteral("/dev/ttyUSB3")};
    EXPECT_EQ(discovery.serialPorts(), stations);
    // Only those are announced and get a connection, once each.
    QSignalSpy added(&discovery, &berthDiscovery::sg_addBerth);
    discovery.scanComPort();
    QStringList announced;
    for (const QList<QVariant>& arguments : added)
        announced << arguments.at(0).value<berthInfo>().m_sPortName;
    EXPECT_EQ(announced, stations);
    for (const char* other : {"/dev/ttyUSB0", "/dev/ttyACM0", "/dev/ttyS0"}) {
        berthInfo info;
        EXPECT_EQ(discovery.getBerthConnection(QLatin1String(other)), nullptr) << other;
        EXPECT_FALSE(discovery.getBerthInfo(info, QLatin1String(other))) << other;
    }
}

TEST(BerthDiscoveryTest, ExtraPortsAreNamedByTheVariableAndPassTheFilter)
{
    ::setenv(SerialPortInfo::kExtraPortsVariable, "/dev/pts/7::/tmp/station pty", 1);
    const QList<SerialPortInfo> extra = SerialPortInfo::extraPorts();
    ASSERT_EQ(extra.size(), 2);
    EXPECT_EQ(extra.at(0).systemLocation, QStringLiteral("/dev/pts/7"));
    EXPECT_EQ(extra.at(0).portName, QStringLiteral("7"));
    EXPECT_EQ(extra.at(1).systemLocation, QStringLiteral("/tmp/station pty"));
    EXPECT_TRUE(extra.at(1).isStationAdapter());
    // The machine's enumeration ends with them, so the default discovery scans them.
    const QList<SerialPortInfo> all = SerialPortInfo::availablePorts();
    ASSERT_GE(all.size(), 2);
    EXPECT_EQ(all.last().systemLocation, QStringLiteral("/tmp/station pty"));
    berthDiscovery discovery;
    EXPECT_TRUE(discovery.serialPorts().contains(QStringLiteral("/dev/pts/7")));
    ::unsetenv(SerialPortInfo::kExtraPortsVariable);
    EXPECT_TRUE(SerialPortInfo::extraPorts().isEmpty());
}

TEST(BerthDiscoveryTest, ToolFamilyAndVersionGate)
{
    EXPECT_EQ(berthDiscovery::toolFamilyOf(QStringLiteral("tool_family_battery_tamsel")), 5);
    EXPECT_EQ(berthDiscovery::toolFamilyOf(QStringLiteral("tool_family_battery_tamsel_advanced")), 6);
    EXPECT_EQ(berthDiscovery::toolFamilyOf(QStringLiteral("tool_family_kelvo3_battery")), 4);
    EXPECT_EQ(berthDiscovery::toolFamilyOf(QStringLiteral("Tool_family_battery_tamsel")), 4);
    EXPECT_EQ(berthDiscovery::toolFamilyOf(QString()), 4);
    for (const char* passes : {"4.4.0", "4.4.0-rc2", "4.4.0-RC1", "4.10.0", "5.0.0", "A4.5.0", "C4.4.0-rc1"})
        EXPECT_TRUE(berthDiscovery::isToolVersionAccepted(QLatin1String(passes))) << passes;
    for (const char* fails : {"4.3.9", "4.4", "4.4.0.1", "", "A4.3.9", "AB4.5.0"})
        EXPECT_FALSE(berthDiscovery::isToolVersionAccepted(QLatin1String(fails))) << fails;
}

// A discovery whose maps the test fills: a port can have an entry without a connection.
class OpenDiscovery : public berthDiscovery {
public:
    using berthDiscovery::m_mapBerthConnection;
    using berthDiscovery::m_mapBerthInfo;
};

berthInfo linkedTool(const QString& port)
{
    berthInfo info;
    info.m_sPortName = port;
    info.m_sToolName = QStringLiteral("Tool");
    info.m_sToolSerialNumber = QStringLiteral("S1");
    info.m_iToolFamily = 6;
    info.m_iDeviceState = Enum_DEVICE_STATE_TOOL_CONNECT;
    info.m_sToolVersion = QStringLiteral("4.5.0");
    info.m_bWirelessMode = true;
    return info;
}

// Every field of a berthInfo, in its order.
QStringList fields(const berthInfo& info)
{
    return {info.m_sToolName,
            info.m_sToolSerialNumber,
            QString::number(info.m_iToolFamily),
            QString::number(info.m_iDeviceState),
            info.m_sPortName,
            info.m_sToolVersion,
            QString::number(info.m_bToolVersionOk),
            QString::number(info.m_bWirelessMode)};
}

TEST(BerthDiscoveryTest, StateReportsOfKnownPortsAreStoredAndPassedOnWithTheToolDataKept)
{
    const QString port = QStringLiteral("/dev/ttyUSB0");
    OpenDiscovery discovery;
    discovery.m_mapBerthInfo.insert(port, linkedTool(port));
    QSignalSpy changed(&discovery, &berthDiscovery::sg_berthStatusChanged);

    // A port without entry: nothing stored, nothing passed on.
    discovery.onBerthStatusChanged(Enum_DEVICE_STATE_TOOL_CONNECT, QStringLiteral("/dev/ttyUSB9"));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(discovery.m_mapBerthInfo.size(), 1);

    // Any other state, and state 1 without a connection to read from, leave the tool's data as they were.
    for (const int state : {5, 6, 3, 7, 0, 42, 1}) {
        SCOPED_TRACE(state);
        changed.clear();
        discovery.onBerthStatusChanged(state, port);
        ASSERT_EQ(changed.count(), 1);
        berthInfo expected = linkedTool(port);
        expected.m_iDeviceState = state;
        EXPECT_EQ(fields(changed.first().at(0).value<berthInfo>()), fields(expected));
        EXPECT_EQ(fields(discovery.m_mapBerthInfo.value(port)), fields(expected));
    }

    // The operations on a port without connection change nothing.
    discovery.restartBerthConnection(port);
    discovery.removeBerthConnection(port);
    EXPECT_TRUE(discovery.m_mapBerthInfo.contains(port));
    EXPECT_FALSE(discovery.checkTamselVersion(port));
    EXPECT_TRUE(discovery.checkTamselVersion_2(port));
    EXPECT_FALSE(discovery.checkTamselVersion_2(QStringLiteral("/dev/ttyUSB9")));
    // Its stored serial number is not confirmed by a tool, so no port is found for it.
    EXPECT_TRUE(discovery.scanComPortSerialNumber(QStringLiteral("S1")).isEmpty());
}

TEST(BerthDiscoveryTest, NewToolParametersChangeTheVersionGateOnceAndOnlyFromAConnection)
{
    const QString port = QStringLiteral("/dev/ttyUSB0");
    SerialPortInfo station = BerthDiscoveryTest::port("/dev/ttyUSB0", true, 0x0403, 0x6001);
    apptest::application();
    OpenDiscovery discovery;
    discovery.setPortEnumeration([&] { return QList<SerialPortInfo>{station}; });
    discovery.scanComPort();
    CBerthConnection* connection = discovery.getBerthConnection(port);
    ASSERT_NE(connection, nullptr);
    QSignalSpy changed(&discovery, &berthDiscovery::sg_berthStatusChanged);

    // Not from a connection: nothing.
    discovery.onNewToolParameters();
    EXPECT_EQ(changed.count(), 0);
    // The connection has no tool parameters, so the gate closes: told once, not again for the same result.
    emit connection->sig_newToolParameters();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_FALSE(changed.first().at(0).value<berthInfo>().m_bToolVersionOk);
    emit connection->sig_newToolParameters();
    EXPECT_EQ(changed.count(), 1);
    berthInfo info;
    ASSERT_TRUE(discovery.getBerthInfo(info, port));
    EXPECT_FALSE(info.m_bToolVersionOk);
}

// A state report the connection's thread queued before a scan removed the connection comes after the port's new
// entry and connection were made: it changes neither, and the client is not told it.
TEST(BerthDiscoveryTest, AReportQueuedByARemovedConnectionLeavesThePortsNewEntryAlone)
{
    const QString port = QStringLiteral("/dev/ttyUSB0");
    apptest::application();
    OpenDiscovery discovery;
    discovery.doConnectBerth(port);
    CBerthConnection* removed = discovery.getBerthConnection(port);
    ASSERT_NE(removed, nullptr);
    // Queued as from the connection's own thread.
    std::thread([removed, port] {
        emit removed->sig_berthSerialComStatusReported(Enum_DEVICE_STATE_TOOL_CONNECT, port);
    }).join();
    discovery.removeBerthConnection(port);
    discovery.doConnectBerth(port);
    ASSERT_NE(discovery.getBerthConnection(port), nullptr);
    QSignalSpy changed(&discovery, &berthDiscovery::sg_berthStatusChanged);
    QCoreApplication::sendPostedEvents(&discovery);
    EXPECT_EQ(changed.count(), 0);
    berthInfo info;
    ASSERT_TRUE(discovery.getBerthInfo(info, port));
    EXPECT_EQ(info.m_iDeviceState, berthInfo::DEVICE_STATE_NONE);

    // A report of the port's connection itself is taken.
    CBerthConnection* current = discovery.getBerthConnection(port);
    std::thread([current, port] { emit current->sig_berthSerialComStatusReported(3, port); }).join();
    QCoreApplication::sendPostedEvents(&discovery);
    ASSERT_EQ(changed.count(), 1);
    ASSERT_TRUE(discovery.getBerthInfo(info, port));
    EXPECT_EQ(info.m_iDeviceState, 3);
}

TEST(BerthDiscoveryTest, HotPlugNoticesAreOnlyLogged)
{
    LogLevelScope level(Loggable::DEBUG1);
    berthDiscovery discovery;
    QSignalSpy added(&discovery, &berthDiscovery::sg_addBerth);
    QSignalSpy deleted(&discovery, &berthDiscovery::sg_deleteBerth);
    LogCapture log;
    discovery.onDeviceDiscovered(port("/dev/ttyUSB1", true, 0x0403, 0x6001));
    discovery.onDeviceRemoved(port("/dev/ttyUSB2", true, 0x0403, 0x6001));
    discovery.onDeviceRemoved(port("/dev/ttyACM3", true, 0x2341, 0x6001));
    EXPECT_TRUE(log.contains("|berthDiscovery::onDeviceDiscovered()|ttyUSB1")) << log.text();
    EXPECT_TRUE(log.contains("|berthDiscovery::onDeviceRemoved()|ttyUSB2")) << log.text();
    EXPECT_FALSE(log.contains("ttyACM3")) << log.text();
    EXPECT_EQ(added.count() + deleted.count(), 0);
    berthInfo info;
    EXPECT_FALSE(discovery.getBerthInfo(info, QStringLiteral("/dev/ttyUSB1")));
}

// The discovery over a simulated station on a pty pair, listed with the station adapter's ids, its tool A0062.
class BerthDiscoveryStationTest : public berthtest::BatteryToolStationTestBase {
protected:
    BerthDiscoveryStationTest()
    {
        tool.setSerialNumber("A0062");
        tool.setModel("Line 3 tool");
        tool.setStandaloneMode(true);
        station.addDevice(2, tool.device());
        SerialPortInfo stationPort = port("", true, SerialPortInfo::kStationVendorId,
                                          SerialPortInfo::kStationProductId);
        stationPort.systemLocation = sPort;
        present << stationPort;
        discovery.setPortEnumeration([this] { return present; });
    }
    // The connections end before the base's tear-down stops the library's threads.
    void TearDown() override
    {
        discovery.cleanBerthConnections();
        berthtest::BatteryToolStationTestBase::TearDown();
    }

    // The serial number of the tool once the port's state is connected; empty when it does not come.
    QString linkedSerial()
    {
        berthInfo info;
        const bool linked = QTest::qWaitFor(
            [&]() {
                return discovery.getBerthInfo(info, sPort) && info.m_iDeviceState == Enum_DEVICE_STATE_TOOL_CONNECT;
            },
            berthtest::kBatteryToolWaitMs);
        return linked ? info.m_sToolSerialNumber : QString();
    }

    // The station scanned and its tool A0062 linked: the port's connection; null when it does not link.
    CBerthConnection* linkedConnection()
    {
        if (!pty.ready() || !station.ready() || !tool.ready())
            return nullptr;
        discovery.scanComPort();
        return linkedSerial() == QStringLiteral("A0062") ? discovery.getBerthConnection(sPort) : nullptr;
    }
    // Whether the port comes to be shown as gone (its tool disconnected); info holds its entry as last seen.
    bool shownGone(berthInfo& info)
    {
        return QTest::qWaitFor(
            [&] {
                return discovery.getBerthInfo(info, sPort) && info.m_iDeviceState == Enum_DEVICE_STATE_TOOL_DISCONNECT;
            },
            berthtest::kBatteryToolWaitMs);
    }

    const QString sTables = QDir::cleanPath(QString::fromStdString(berthtest::batteryToolTables()));
    berthtest::LauncherKeyStoreScope keyStore;
    berthtest::ResourceFolderScope resources{sTables.left(sTables.lastIndexOf(QLatin1Char('/')))};
    BerthTimings::ScopedFast fastTimings{50};
    berthtest::SerialPtyPair pty;
    SimulatedBatteryTool tool{62, berthtest::batteryToolTables()};
    SimulatedStation station{pty.peerPath().toStdString()};
    const QString sPort = pty.stationPath();
    QList<SerialPortInfo> present = {port("/dev/ttyS0", false, 0, 0)};
    berthDiscovery discovery;
};

TEST_F(BerthDiscoveryStationTest, TheStartPassLinksTheToolAndAScanRebuildsTheStationWhenItsToolChanges)
{
    ASSERT_TRUE(pty.ready() && station.ready() && tool.ready());
    QSignalSpy added(&discovery, &berthDiscovery::sg_addBerth);
    QSignalSpy deleted(&discovery, &berthDiscovery::sg_deleteBerth);
    QSignalSpy changed(&discovery, &berthDiscovery::sg_berthStatusChanged);
    QSignalSpy started(&discovery, &berthDiscovery::sg_startBerthConnectionTerminated);

    // The scan announces the station before anything is reported; the start pass links its tool.
    discovery.scanComPort();
    ASSERT_EQ(added.count(), 1);
    EXPECT_EQ(added.first().at(0).value<berthInfo>().m_iDeviceState, berthInfo::DEVICE_STATE_NONE);
    // The started connection is in progress until its tool's reads are over.
    EXPECT_TRUE(QTest::qWaitFor([&]() { return discovery.isConnectionInProgress(); }, berthtest::kBatteryToolWaitMs));
    ASSERT_EQ(linkedSerial(), QStringLiteral("A0062"));
    EXPECT_FALSE(discovery.isConnectionInProgress());
    EXPECT_TRUE(started.count() == 1 || started.wait(berthtest::kBatteryToolWaitMs));
    berthInfo info;
    ASSERT_TRUE(discovery.getBerthInfo(info, sPort));
    // The tool's name is its model text: the name of its system in the tree and the transfer summary.
    EXPECT_EQ(info.m_sToolName, QStringLiteral("Line 3 tool"));
    EXPECT_FALSE(info.m_sToolVersion.isEmpty());
    EXPECT_EQ(info.m_bToolVersionOk, berthDiscovery::isToolVersionAccepted(info.m_sToolVersion));
    // Read from the tool when it linked: the configuration window offers a tool of its family only then.
    EXPECT_TRUE(info.m_bWirelessMode);
    EXPECT_TRUE(info.m_iToolFamily >= 4 && info.m_iToolFamily <= 6);
    EXPECT_EQ(changed.last().at(0).value<berthInfo>().m_iDeviceState, Enum_DEVICE_STATE_TOOL_CONNECT);
    EXPECT_EQ(discovery.scanComPortSerialNumber(QStringLiteral("A0062")), sPort);
    EXPECT_TRUE(discovery.scanComPortSerialNumber(QStringLiteral("B0063")).isEmpty());

    // A linked port is left alone and announced again.
    changed.clear();
    BerthTimings::set(BerthTimings::BerthConnectWait, 200);
    const QPointer<CBerthConnection> linked = discovery.getBerthConnection(sPort);
    EXPECT_TRUE(discovery.connectBerth(sPort));
    EXPECT_EQ(discovery.getBerthConnection(sPort), linked.data());
    ASSERT_GE(changed.count(), 1);
    EXPECT_EQ(changed.last().at(0).value<berthInfo>().m_sToolSerialNumber, QStringLiteral("A0062"));

    // Another tool in the dock: the next scan removes the station and builds it again, and the new tool's data
    // arrive with its next link.
    tool.setSerialNumber("B0063");
    added.clear();
    discovery.scanComPort();
    EXPECT_EQ(deleted.count(), 1);
    ASSERT_EQ(added.count(), 1);
    EXPECT_EQ(added.first().at(0).value<berthInfo>().m_iDeviceState, berthInfo::DEVICE_STATE_NONE);
    // (the new connection may take the old one's address)
    EXPECT_TRUE(QTest::qWaitFor([&]() { return linked.isNull(); }, berthtest::kBatteryToolWaitMs));
    EXPECT_NE(discovery.getBerthConnection(sPort), nullptr);
    EXPECT_EQ(linkedSerial(), QStringLiteral("B0063"));

    // The adapter is unplugged: the next scan removes the station and its connection.
    present.removeLast();
    discovery.scanComPort();
    EXPECT_EQ(deleted.count(), 2);
    EXPECT_EQ(discovery.getBerthConnection(sPort), nullptr);
    EXPECT_FALSE(discovery.getBerthInfo(info, sPort));
}

// A scan that removes a station whose tool is still docked (another tool's serial number read) makes the new
// connection on the port at once; its link comes only once the old link has waited out the tool's reset time,
// so that the tool has let the old one go.
TEST_F(BerthDiscoveryStationTest, AStationRebuiltByAScanLinksAgainOnlyAfterTheToolsResetTime)
{
    ASSERT_TRUE(pty.ready() && station.ready() && tool.ready());
    // The reset time made long in the run.
    const int resetMs = 4000;
    berthLib_ImplementationPkg::BerthLibTimings::ScopedFast longReset{resetMs, 8};
    discovery.scanComPort();
    ASSERT_EQ(linkedSerial(), QStringLiteral("A0062"));

    // A link begins with its full-duplex request; the station's first one after the removal is the new link's.
    const uint8_t fullDuplex = 0x87;
    const int links = station.count(fullDuplex);
    std::chrono::steady_clock::time_point removed;
    QObject watching;
    QObject::connect(&discovery, &berthDiscovery::sg_deleteBerth, &watching,
                     [&] { removed = std::chrono::steady_clock::now(); });
    tool.setSerialNumber("B0063");
    discovery.scanComPort();
    ASSERT_NE(removed, std::chrono::steady_clock::time_point());
    std::chrono::steady_clock::time_point relinked;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (station.count(fullDuplex) == links)
                return false;
            relinked = std::chrono::steady_clock::now();
            return true;
        },
        berthtest::kBatteryToolWaitMs));
    EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(relinked - removed).count(), resetMs)
        << "the new link came before the old one had waited out the tool's reset time";
    EXPECT_EQ(linkedSerial(), QStringLiteral("B0063"));
}

// What the discovery and the connections' threads tell, in the order told (from any thread).
class ToldList {
public:
    void add(const char* what)
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        itsTold << QLatin1String(what);
    }
    QStringList list()
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        return itsTold;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        itsTold.clear();
    }

private:
    std::mutex itsMutex;
    QStringList itsTold;
};

// A scan that removes a station leaves the connection to wait out the tool's reset time on its own thread: the
// scan's end is told and the GUI thread serves events meanwhile. The station found again in that time (by the same
// scan when its tool changed, by the next one after an unplug) gets its new connection, started once the old one
// has ended and not before, once only, and linked; connectBerth asked meanwhile starts it no sooner.
TEST_F(BerthDiscoveryStationTest, AScanThatRemovesAStationLetsTheGuiThreadServeWhileTheToolsResetTimeRuns)
{
    ASSERT_TRUE(pty.ready() && station.ready() && tool.ready());
    // The reset time made long in the run.
    berthLib_ImplementationPkg::BerthLibTimings::ScopedFast longReset{4000, 8};
    discovery.scanComPort();
    ASSERT_EQ(linkedSerial(), QStringLiteral("A0062"));

    ToldList told;
    QObject watching;
    QObject::connect(&discovery, &berthDiscovery::sg_deleteBerth, &watching, [&] { told.add("removed"); });
    QObject::connect(&discovery, &berthDiscovery::sg_scanTerminated, &watching, [&] { told.add("scan ended"); });
    const auto watchEnd = [&](CBerthConnection* old) {
        QObject::connect(
            old, &QThread::finished, &watching, [&] { told.add("old ended"); }, Qt::DirectConnection);
    };
    const auto watchStart = [&](CBerthConnection* fresh) {
        QObject::connect(
            fresh, &QThread::started, &watching, [&] { told.add("new started"); }, Qt::DirectConnection);
    };
    // An event posted once the scan has returned, served while the old connection ends.
    QStringList toldWhenServed;
    const auto serve = [&] { QTimer::singleShot(0, &watching, [&] { toldWhenServed = told.list(); }); };

    tool.setSerialNumber("B0063");
    watchEnd(discovery.getBerthConnection(sPort));
    discovery.scanComPort();
    serve();
    ASSERT_NE(discovery.getBerthConnection(sPort), nullptr);
    watchStart(discovery.getBerthConnection(sPort));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !toldWhenServed.isEmpty(); }, berthtest::kBatteryToolWaitMs));
    EXPECT_EQ(toldWhenServed, (QStringList{QStringLiteral("removed"), QStringLiteral("scan ended")}));
    EXPECT_EQ(linkedSerial(), QStringLiteral("B0063"));
    EXPECT_EQ(told.list(), (QStringList{QStringLiteral("removed"), QStringLiteral("scan ended"),
                                        QStringLiteral("old ended"), QStringLiteral("new started")}));

    // Unplugged, then plugged in again while the old connection ends.
    const QList<SerialPortInfo> plugged = present;
    told.clear();
    toldWhenServed.clear();
    watchEnd(discovery.getBerthConnection(sPort));
    present.removeLast();
    discovery.scanComPort();
    present = plugged;
    discovery.scanComPort();
    serve();
    CBerthConnection* fresh = discovery.getBerthConnection(sPort);
    ASSERT_NE(fresh, nullptr);
    watchStart(fresh);
    discovery.connectBerth(sPort);
    EXPECT_EQ(toldWhenServed,
              (QStringList{QStringLiteral("removed"), QStringLiteral("scan ended"), QStringLiteral("scan ended")}));
    EXPECT_EQ(discovery.getBerthConnection(sPort), fresh);
    EXPECT_TRUE(fresh->isRunning());
    EXPECT_EQ(linkedSerial(), QStringLiteral("B0063"));
    EXPECT_EQ(told.list(),
              (QStringList{QStringLiteral("removed"), QStringLiteral("scan ended"), QStringLiteral("scan ended"),
                           QStringLiteral("old ended"), QStringLiteral("new started")}));
}

// The connection's own thread hangs once the tool is linked: it hands nothing more up and never answers the link's
// asks for what has arrived. The link is given up at its bound all the same, and the station is shown as gone while
// the thread still hangs.
TEST_F(BerthDiscoveryStationTest, AStationWhoseConnectionThreadHangsIsShownGoneOnceItsLinkIsGivenUp)
{
    CBerthConnection* connection = linkedConnection();
    ASSERT_NE(connection, nullptr);
    CBerthSerialPortThread* serial = connection->getSerialPortThread();
    ASSERT_NE(serial, nullptr);

    // Shared with the hold, which may still be waking up when the test has ended.
    struct Hold {
        std::mutex mutex;
        std::condition_variable changed;
        bool held = false;
        bool released = false;
    };
    const auto hold = std::make_shared<Hold>();
    QMetaObject::invokeMethod(
        serial,
        [hold] {
            std::unique_lock<std::mutex> lock(hold->mutex);
            hold->held = true;
            hold->changed.notify_all();
            hold->changed.wait_for(lock, std::chrono::milliseconds(berthtest::kBatteryToolWaitMs),
                                   [&] { return hold->released; });
        },
        Qt::QueuedConnection);
    {
        std::unique_lock<std::mutex> lock(hold->mutex);
        ASSERT_TRUE(hold->changed.wait_for(lock, std::chrono::milliseconds(berthtest::kBatteryToolWaitMs),
                                           [&] { return hold->held; }));
    }
    berthInfo info;
    const bool gone = shownGone(info);
    {
        std::lock_guard<std::mutex> lock(hold->mutex);
        hold->released = true;
        hold->changed.notify_all();
    }
    EXPECT_TRUE(gone) << "the station is still shown as state " << info.m_iDeviceState;
}

// The station pulled out (its line closed) in the middle of a read of its tool: the read fails, and the station is
// shown as gone, no connection of it left in progress.
TEST_F(BerthDiscoveryStationTest, AStationUnpluggedDuringAReadIsShownGoneAndNoLongerInProgress)
{
    CBerthConnection* connection = linkedConnection();
    ASSERT_NE(connection, nullptr);
    // From the read on, the station answers nothing; once the read's request has come, it is pulled out.
    const auto silent = std::make_shared<std::atomic<bool>>(false);
    const auto asked = std::make_shared<std::atomic<bool>>(false);
    station.withDevice(2, [silent, asked](SimulatedStationDevice& device) {
        device.requestHook = [silent, asked](SimulatedStationDevice&, uint8_t, uint8_t, const std::vector<uint16_t>&,
                                             SimulatedStationDevice::Answer& answer) {
            if (!silent->load())
                return false;
            asked->store(true);
            answer.kind = SimulatedStationDevice::Answer::none;
            return true;
        };
    });
    silent->store(true);
    std::future<QString> read = std::async(std::launch::async, [connection] {
        return connection->ReadToolParameter(static_cast<Enum_DeviceParameterId>(7));
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked->load(); }, berthtest::kBatteryToolWaitMs));
    station.disconnect();
    pty.closePeer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return read.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
                                berthtest::kBatteryToolWaitMs));
    EXPECT_TRUE(read.get().isEmpty());
    berthInfo info;
    EXPECT_TRUE(shownGone(info)) << "the station is still shown as state " << info.m_iDeviceState;
    EXPECT_FALSE(discovery.isConnectionInProgress());
}

// Stations removed just before the program ends still wait out the tool's reset time on their own threads (here far
// beyond the bound of that wait). The end tells every one of them that no connection follows before it waits for the
// first, so that they end side by side and the end lasts as long as the longest of them. Each connection's end is
// held until every other one has been told, or has ended by itself (told or not).
TEST_F(BerthDiscoveryStationTest, TheEndTellsEveryRemovedStationBeforeItWaitsForAny)
{
    berthtest::SerialPtyPair secondPty;
    SimulatedBatteryTool secondTool{62, berthtest::batteryToolTables()};
    SimulatedStation secondStation{secondPty.peerPath().toStdString()};
    ASSERT_TRUE(pty.ready() && station.ready() && tool.ready());
    ASSERT_TRUE(secondPty.ready() && secondStation.ready() && secondTool.ready());
    secondTool.setSerialNumber("A0063");
    secondTool.setStandaloneMode(true);
    secondStation.addDevice(2, secondTool.device());
    const QString sSecondPort = secondPty.stationPath();
    SerialPortInfo secondPort = port("", true, SerialPortInfo::kStationVendorId, SerialPortInfo::kStationProductId);
    secondPort.systemLocation = sSecondPort;
    // Both stations' adapters unplugged: only the port that is no station's is left.
    const QList<SerialPortInfo> unplugged = {present.first()};
    present << secondPort;
    berthLib_ImplementationPkg::BerthLibTimings::ScopedFast longReset{
        10 * berthLib_ImplementationPkg::berthLib::connectionsEndWaitMs, 8};
    discovery.scanComPort();
    ASSERT_EQ(linkedSerial(), QStringLiteral("A0062"));
    berthInfo info;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return discovery.getBerthInfo(info, sSecondPort) && info.m_iDeviceState == Enum_DEVICE_STATE_TOOL_CONNECT;
        },
        berthtest::kBatteryToolWaitMs));

    const QList<CBerthConnection*> removed = {discovery.getBerthConnection(sPort),
                                              discovery.getBerthConnection(sSecondPort)};
    ASSERT_FALSE(removed.contains(nullptr));
    // Under the mutex a connection not yet ended is alive (its end waits for the mutex): its flag may be read.
    std::mutex mutex;
    QMap<CBerthConnection*, bool> toldWhenEnded;
    QMap<CBerthConnection*, bool> othersToldAtEnd;
    QObject watching;
    for (CBerthConnection* pConnection : removed) {
        QObject::connect(
            pConnection, &QThread::finished, &watching,
            [&, pConnection] {
                std::unique_lock<std::mutex> lock(mutex);
                toldWhenEnded.insert(pConnection, pConnection->endsForGood());
                const auto told = [&](CBerthConnection* other) {
                    return toldWhenEnded.contains(other) ? toldWhenEnded.value(other) : other->endsForGood();
                };
                QDeadlineTimer bound(berthtest::kBatteryToolWaitMs);
                bool settled = false;
                while (!settled && !bound.hasExpired()) {
                    settled = true;
                    for (CBerthConnection* other : removed)
                        settled = settled && (other == pConnection || toldWhenEnded.contains(other) || told(other));
                    if (!settled) {
                        lock.unlock();
                        std::this_thread::sleep_for(std::chrono::milliseconds(1));
                        lock.lock();
                    }
                }
                bool all = true;
                for (CBerthConnection* other : removed)
                    all = all && (other == pConnection || told(other));
                othersToldAtEnd.insert(pConnection, all);
            },
            Qt::DirectConnection);
    }
    // Both unplugged: the scan removes them, and their threads wait out the reset time; then the program ends.
    present = unplugged;
    discovery.scanComPort();
    EXPECT_EQ(discovery.getBerthConnection(sPort), nullptr);
    EXPECT_EQ(discovery.getBerthConnection(sSecondPort), nullptr);
    discovery.cleanBerthConnections();
    std::lock_guard<std::mutex> lock(mutex);
    ASSERT_EQ(othersToldAtEnd.size(), 2);
    for (bool told : othersToldAtEnd.values())
        EXPECT_TRUE(told) << "a removed station was waited for while another was not yet told that none follows";
}

} // namespace
} // namespace BerthDiscoveryTest
