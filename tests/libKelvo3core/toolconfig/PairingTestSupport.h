// Checks that every unit part pairing tools over Wi-Fi must pass (the battery-tool part and the open-protocol
// parts): the default pairing address and port over a table of network configurations, and the check of the
// pairing port filling a report. unit is the source file that the part's messages carry.
#pragma once

#include "LogCapture.h"

#include "conditions/CheckReport.h"
#include "sysconfig/Kelvo3EthernetConfig.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace pairingtest {

// port: the accessor of the port in which calculateDefaultPairingValue stores what it picks.
template <typename Part>
void expectDefaultPairingValues(uint32_t (Part::*port)() const, const char* unit)
{
    std::vector<OMString> allTaken, allButOwnTaken;
    for (int n = 221; n <= 254; ++n) {
        allTaken.push_back(OMString::format("10.0.3.%d", n));
        if (n != 221)
            allButOwnTaken.push_back(allTaken.back());
    }
    const char* const kExceeding = "|calculateDefaultPairingValue|Exceeding planned number of BT for ip assignation\n";
    const char* const kNoWifi = "|calculateDefaultPairingValue|pSpecificEthParamWifi is NULL\n";
    const struct {
        const char* label;
        const char* linkedAddress; // null: no Wi-Fi network
        int32_t linkedNetwork; // the network the Wi-Fi network is linked to (1 exists)
        std::vector<OMString> usedAddresses;
        std::vector<uint32_t> usedPorts;
        const char* address;
        uint32_t port;
        const char* message;
    } kCases[] = {
        {"own address skipped", "10.0.3.221", 1, {}, {}, "10.0.3.222", 7477, nullptr},
        {"used addresses skipped", "10.0.3.5", 1, {"10.0.3.221", "10.0.3.222"}, {7478}, "10.0.3.223", 7477, nullptr},
        {"ports in order", "10.0.3.5", 1, {}, {7477, 7478}, "10.0.3.221", 7479, nullptr},
        {"ports out of order", "10.0.3.5", 1, {}, {7478, 7477}, "10.0.3.221", 7479, nullptr},
        {"every address taken", "10.0.3.5", 1, allTaken, {}, "192.168.7.212", 7477, kExceeding},
        {"every other address taken", "10.0.3.221", 1, allButOwnTaken, {}, "192.168.7.212", 7477, kExceeding},
        {"no dot", "host", 1, {}, {}, "221", 7477, nullptr},
        {"no Wi-Fi network", nullptr, 1, {}, {}, "192.168.7.212", 7477, kNoWifi},
        {"no Wi-Fi network, first port used", nullptr, 1, {}, {7477}, "192.168.7.212", 7478, kNoWifi},
        {"linked network missing",
         "10.0.3.5",
         2,
         {},
         {},
         "192.168.7.212",
         7477,
         "|calculateDefaultPairingValue|aLinkedNetworkEthParam is NULL\n"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.label);
        Kelvo3EthernetConfig network;
        network.clearItsSpecificEthParam();
        if (c.linkedAddress != nullptr) {
            network.newItsSpecificEthParam(1)->setSIp(c.linkedAddress);
            network.newItsSpecificEthParamWifi(5)->setTLinkedNetwork(c.linkedNetwork);
        }
        Part part;
        LogCapture log;
        EXPECT_TRUE(part.calculateDefaultPairingValue(c.usedAddresses, c.usedPorts, network));
        EXPECT_EQ(part.getSPairingIPAddress(), c.address);
        EXPECT_EQ((part.*port)(), c.port);
        if (c.message == nullptr) {
            EXPECT_EQ(log.text(), "");
            continue;
        }
        EXPECT_TRUE(log.contains("ERROR | " + std::string(unit) + "|L")) << log.text();
        EXPECT_TRUE(log.contains(c.message)) << log.text();
    }
}

// setPort: the setter of the checked port; label: the port's name in the messages.
template <typename Part>
void expectPortCheck(void (Part::*setPort)(const uint32_t&), const char* label, const char* unit)
{
    const struct {
        uint32_t port;
        const char* shown; // null: within the bounds
        const char* bound;
    } kCases[] = {{1024, nullptr, nullptr},
                  {65535, nullptr, nullptr},
                  {7477, nullptr, nullptr},
                  {1023, "1023", " should be > 1024"},
                  {0, "0", " should be > 1024"},
                  {65536, "65536", " should be < 65535"},
                  {4294967295u, "-1", " should be < 65535"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.port);
        Part part;
        (part.*setPort)(c.port);
        CheckReport report;
        LogCapture log;
        if (c.shown == nullptr) {
            EXPECT_EQ(part.check(nullptr, report), 0);
            EXPECT_EQ(report.getItsCheckMsg().getCount(), 0u);
            EXPECT_EQ(log.text(), "");
            continue;
        }
        EXPECT_EQ(part.check(nullptr, report), 32);
        EXPECT_TRUE(log.contains("ERROR | " + std::string(unit) + "|L")) << log.text();
        EXPECT_TRUE(log.contains("|check|" + std::string(label) + ": " + c.shown + c.bound + "\n")) << log.text();
        ASSERT_EQ(report.getItsCheckMsg().getCount(), 1u);
        const CheckMsg& msg = *report.getItsCheckMsg().getFirst();
        EXPECT_EQ(msg.getUiSpindleId(), 0u);
        EXPECT_EQ(msg.getIStepType(), -1);
        EXPECT_EQ(msg.getICheckCode(), 32);
        EXPECT_EQ(msg.getIParameterId(), 20001);
        EXPECT_EQ(msg.getECheckInfo(), 18);
        EXPECT_EQ(msg.getRMinValue(), 1024.0);
        EXPECT_EQ(msg.getRMaxValue(), 65535.0);
        EXPECT_EQ(msg.getIStepId(), -1);
    }
}

} // namespace pairingtest
