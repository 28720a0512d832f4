#include "berth/SerialPortInfo.h"
#include "berth/berthDiscovery.h"

#include <QList>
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

} // namespace
} // namespace BerthDiscoveryTest
