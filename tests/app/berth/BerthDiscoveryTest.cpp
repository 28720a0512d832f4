#include "BerthConnectionFixture.h"

#include "berth/CBerthConnection.h"
#include "berth/SerialPortInfo.h"
#include "berth/berthDiscovery.h"

#include <QDir>
#include <QList>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdlib>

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
        port("/dev/ttyUSB0", true, 0x0403, 0x6015),  // another product of the same vendor
        port("/dev/ttyACM0", true, 0x2341, 0x6001),  // another vendor
        port("/dev/ttyS0", false, 0x0403, 0x6001),   // no USB ids at all
        port("/dev/serial/by-id/station", true, 1027, 24577),
        port("/dev/ttyUSB3", true, 0x0403, 0x6001),  // listed twice
    };
    berthDiscovery discovery;
    discovery.setPortEnumeration([&] { return present; });
    // Device paths, kept as they are, sorted.
    EXPECT_EQ(discovery.serialPorts(), (QStringList{QStringLiteral("/dev/serial/by-id/station"), QStringLiteral("/dev/ttyUSB3")}));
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
    for (const char* passes : {"4.4.0", "4.4.0-rc2", "4.4.0-RC1", "4.10.0", "5.0.0"})
        EXPECT_TRUE(berthDiscovery::isToolVersionAccepted(QLatin1String(passes))) << passes;
    for (const char* fails : {"4.3.9", "4.4", "4.4.0.1", ""})
        EXPECT_FALSE(berthDiscovery::isToolVersionAccepted(QLatin1String(fails))) << fails;
}

// The scan over a simulated station on a pty pair, listed with the station adapter's ids.
class BerthDiscoveryStationTest : public berthtest::BatteryToolStationTestBase {};

TEST_F(BerthDiscoveryStationTest, TheScanFindsTheStationAndItsToolThenDropsItWhenGone)
{
    const QString sTables = QDir::cleanPath(QString::fromStdString(berthtest::batteryToolTables()));
    berthtest::LauncherKeyStoreScope keyStore;
    berthtest::ResourceFolderScope resources(sTables.left(sTables.lastIndexOf(QLatin1Char('/'))));
    BerthTimings::ScopedFast fastTimings{50};
    berthtest::SerialPtyPair pty;
    SimulatedBatteryTool tool(62, berthtest::batteryToolTables());
    tool.setSerialNumber("A0062");
    SimulatedStation station(pty.peerPath().toStdString());
    station.addDevice(2, tool.device());
    ASSERT_TRUE(pty.ready() && station.ready() && tool.ready());

    QList<SerialPortInfo> present = {port("/dev/ttyS0", false, 0, 0)};
    SerialPortInfo stationPort = port("", true, SerialPortInfo::kStationVendorId, SerialPortInfo::kStationProductId);
    stationPort.systemLocation = pty.stationPath();
    present << stationPort;
    berthDiscovery discovery;
    discovery.setConnectWaitMs(berthtest::kBatteryToolWaitMs);
    discovery.setPortEnumeration([&] { return present; });
    QSignalSpy added(&discovery, &berthDiscovery::sg_addBerth);
    QSignalSpy deleted(&discovery, &berthDiscovery::sg_deleteBerth);

    discovery.scanComPort();
    ASSERT_EQ(added.count(), 1);
    berthInfo info;
    ASSERT_TRUE(discovery.getBerthInfo(pty.stationPath(), info));
    EXPECT_EQ(info.m_sPortName, pty.stationPath());
    EXPECT_EQ(info.m_sToolSerialNumber, QStringLiteral("A0062"));
    EXPECT_EQ(info.m_iDeviceState, Enum_DEVICE_STATE_TOOL_CONNECT);
    EXPECT_FALSE(info.m_sToolVersion.isEmpty());
    EXPECT_EQ(discovery.findPortOfSerial(QStringLiteral("A0062")), pty.stationPath());
    ASSERT_NE(discovery.getConnection(pty.stationPath()), nullptr);
    EXPECT_EQ(discovery.getConnection(QStringLiteral("/dev/ttyS0")), nullptr);

    // The adapter is unplugged: the next scan removes the station and its connection.
    present.removeLast();
    discovery.scanComPort();
    EXPECT_EQ(deleted.count(), 1);
    EXPECT_EQ(discovery.getConnection(pty.stationPath()), nullptr);
    EXPECT_TRUE(discovery.findPortOfSerial(QStringLiteral("A0062")).isEmpty());
}

} // namespace
} // namespace BerthDiscoveryTest
