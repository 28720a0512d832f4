#include "LogCapture.h"
#include "SysconfigTestSupport.h"

#include "serialization/markup/MarkUpPSBuffer.h"
#include "sysconfig/IpAddressCodec.h"
#include "sysconfig/Kelvo3EthernetConfig.h"
#include "sysconfig/WifiKeySetting.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace sysconfigtest;

namespace {

OMList<uint32_t> channels(std::initializer_list<uint32_t> values)
{
    OMList<uint32_t> list;
    for (uint32_t v : values)
        list.add(v);
    return list;
}

std::vector<uint32_t> channelsOf(const SpecificEthParamWifi& wifi)
{
    std::vector<uint32_t> list;
    for (uint32_t c : wifi.getListOfChannels())
        list.push_back(c);
    return list;
}

// The network ids of the entries in list order.
std::vector<int32_t> idsOf(const Kelvo3EthernetConfig& config)
{
    std::vector<int32_t> ids;
    for (const SpecificEthParam* entry : config.getItsSpecificEthParamIterator())
        ids.push_back(entry->getTNetworkId());
    return ids;
}

// A configuration with every kind of entry and every shared setting changed.
Kelvo3EthernetConfig everyKind()
{
    Kelvo3EthernetConfig config;
    GeneralEthParam* general = config.getItsGeneralEthParam();
    general->setSDefaultGateway("192.168.5.1");
    general->setSDNSAuxiliaryAddress("8.8.4.4");
    general->setSDNSPreferedAddress("8.8.8.8");
    general->setSDomain("plant.local");
    general->setSHostname("station-12");
    general->setTDNSMode(1);
    general->setBIsPowerOverEthernetEnabled(true);
    general->setUiCommunicationPort(4545);
    SpecificEthParam* eth = config.newItsSpecificEthParam(NTWK_ETHERNET1);
    eth->activateEthernetPort();
    eth->setSIp("192.168.005.012");
    eth->setSMacAddress("00:0E:8E:12:34:56");
    eth->setBIsDhcpServerEnabled(true);
    eth->setSDhcpServerStartAddress("192.168.5.100");
    eth->setSDhcpServerEndAddress("192.168.5.150");
    SpecificEthParamWifi* wifi = config.newItsSpecificEthParamWifi(NTWK_WIFI);
    wifi->activateWifi();
    wifi->setSSSID("Line 4");
    wifi->setListOfChannels(channels({1, 36, 149}));
    wifi->setECountryCode(12);
    SpecificEthParamIPoverUSB* usb = config.newItsSpecificEthParamIPoverUSB(NTWK_ID6);
    usb->activateIpOverUsb();
    return config;
}

} // namespace

TEST(NetworkConfiguration, GoldenMarkupOfEveryEntryKindReadsBackEqual)
{
    const Kelvo3EthernetConfig config = everyKind();
    const std::string text = markupOf(config);
    EXPECT_EQ(text, readGolden("Kelvo3EthernetConfig.markup.txt"));

    // Read as the Ethernet transfer reads a reply: through a markup persistence buffer.
    Kelvo3EthernetConfig read;
    MarkUpPSBuffer buffer;
    buffer.setBuffer(OMString(text.c_str()));
    LogCapture log;
    ASSERT_EQ(read.Load(&buffer, 0), 0);
    EXPECT_EQ(log.text(), "");
    // Equal but for port one's address, which is compared as held, not normalised.
    EXPECT_FALSE(read == config);
    Kelvo3EthernetConfig normalised(config);
    normalised.getItsSpecificEthParam(NTWK_ETHERNET1)->setSIp("192.168.5.12");
    EXPECT_TRUE(read == normalised);
    EXPECT_EQ(idsOf(read), (std::vector<int32_t>{NTWK_ETHERNET1, NTWK_WIFI, NTWK_ID6}));
    ASSERT_NE(read.getItsSpecificEthParam(NTWK_ETHERNET1), nullptr);
    EXPECT_EQ(read.getItsSpecificEthParam(NTWK_ETHERNET1)->getSMacAddress(), OMString("00:0E:8E:12:34:56"));
    EXPECT_EQ(read.getItsSpecificEthParam(NTWK_ETHERNET1)->getSIp(), OMString("192.168.5.12"));
    EXPECT_NE(dynamic_cast<SpecificEthParamIPoverUSB*>(read.getItsSpecificEthParam(NTWK_ID6)), nullptr);
    ASSERT_NE(read.getItsSpecificEthParamWifi(NTWK_WIFI), nullptr);
    EXPECT_EQ(read.getItsSpecificEthParamWifi(NTWK_WIFI)->getSSecurityKey(), OMString("bluewinters_9"));
    EXPECT_EQ(read.getItsSpecificEthParamWifi(NTWK_WIFI)->getECountryCode(), 12);
    EXPECT_EQ(read.getDefaultGateway(), OMString("192.168.5.1"));
}

TEST(NetworkConfiguration, LookupsByNetworkIdAndTheirLogLines)
{
    struct Case {
        int32_t id;
        const char* logged; // "" when nothing is logged
        const char* level;
    };
    const std::vector<Case> cases = {
        {0, "", ""},
        {1, "", ""},
        {5, "", ""},
        {6, "", ""},
        {7, "", ""},
        {2, "Network NTWK_TSEC0_FRONT_PANEL is not available in Kelvo3EthernetConfig", "WARNING"},
        {3, "Network NTWK_TSEC1 is not available in Kelvo3EthernetConfig", "WARNING"},
        {4, "Network 4 is unknown", "ERROR"},
        {8, "Network 8 is unknown", "ERROR"},
        {-1, "Network -1 is unknown", "ERROR"},
    };
    Kelvo3EthernetConfig empty;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        LogCapture log;
        EXPECT_EQ(empty.getItsSpecificEthParam(c.id), nullptr);
        const std::string text = log.text();
        if (std::string(c.logged).empty()) {
            EXPECT_EQ(text, "");
        } else {
            EXPECT_NE(text.find(std::string(c.level) + " | "), std::string::npos) << text;
            EXPECT_NE(text.find("|getItsSpecificEthParam|" + std::string(c.logged) + "\n"), std::string::npos) << text;
        }
    }

    // Entries of ids 2 and 3 are read and written back but never found.
    Kelvo3EthernetConfig config;
    config.newItsSpecificEthParam(NTWK_TSEC1);
    Kelvo3EthernetConfig read;
    ASSERT_TRUE(readMarkup(markupOf(config), read));
    EXPECT_EQ(idsOf(read), (std::vector<int32_t>{NTWK_TSEC1}));
    EXPECT_EQ(read.getItsSpecificEthParam(NTWK_TSEC1), nullptr);

    // The Wi-Fi lookup: a plain entry is refused with its own line; a missing one says nothing more.
    config.newItsSpecificEthParam(NTWK_ETHERNET1);
    {
        LogCapture log;
        EXPECT_EQ(config.getItsSpecificEthParamWifi(NTWK_ETHERNET1), nullptr);
        EXPECT_EQ(config.getItsSpecificEthParamWifi(NTWK_WIFI), nullptr);
        EXPECT_NE(log.text().find("|getItsSpecificEthParamWifi|Network 0 is not a Wifi configuration\n"),
                  std::string::npos);
        EXPECT_EQ(log.text().find("Network 5"), std::string::npos);
    }
    config.newItsSpecificEthParamIPoverUSB(NTWK_WIFI);
    {
        LogCapture log;
        EXPECT_EQ(config.getItsSpecificEthParamWifi(NTWK_WIFI), nullptr);
        EXPECT_TRUE(log.contains("Network 5 is not a Wifi configuration"));
    }
}

TEST(NetworkConfiguration, DuplicatesReplacingAndOwnership)
{
    // Read with two entries of id 1: lookups find the first; replacing removes only the first.
    Kelvo3EthernetConfig source;
    source.newItsSpecificEthParam(NTWK_ETHERNET2)->setSName("first");
    std::string text = markupOf(source);
    const std::size_t from = text.find("__Ident : 2\n");
    const std::size_t to = text.find("</SpecificEthParam>\n") + 20;
    std::string second = text.substr(from, to - from);
    second.replace(second.find("__Ident : 2"), 11, "__Ident : 3");
    second.replace(second.find("sName : first"), 13, "sName : second");
    text.insert(to, second);
    Kelvo3EthernetConfig dup;
    dup.newItsSpecificEthParam(NTWK_ETHERNET1);
    ASSERT_TRUE(readMarkup(text, dup)); // reading first deletes every entry held
    ASSERT_EQ(idsOf(dup), (std::vector<int32_t>{NTWK_ETHERNET2, NTWK_ETHERNET2}));
    EXPECT_EQ(dup.getItsSpecificEthParam(NTWK_ETHERNET2)->getSName(), OMString("first"));
    Kelvo3EthernetConfig replaced(dup);
    replaced.newItsSpecificEthParam(NTWK_ETHERNET2);
    EXPECT_EQ(replaced.getItsSpecificEthParam(NTWK_ETHERNET2)->getSName(), OMString("second"));
    EXPECT_EQ(idsOf(replaced), (std::vector<int32_t>{NTWK_ETHERNET2, NTWK_ETHERNET2}));
    dup.deleteItsSpecificEthParam(NTWK_ETHERNET2);
    EXPECT_EQ(dup.getItsSpecificEthParam(NTWK_ETHERNET2)->getSName(), OMString("second"));

    // Adding the configuration's own entry of that id stores its clone (made before the old entry goes).
    Kelvo3EthernetConfig config;
    SpecificEthParamWifi* wifi = config.newItsSpecificEthParamWifi(NTWK_WIFI);
    wifi->setSSSID("own");
    SpecificEthParam* stored = config.addItsSpecificEthParam(*wifi);
    ASSERT_EQ(idsOf(config), (std::vector<int32_t>{NTWK_WIFI}));
    ASSERT_NE(dynamic_cast<SpecificEthParamWifi*>(stored), nullptr);
    EXPECT_EQ(static_cast<SpecificEthParamWifi*>(stored)->getSSSID(), OMString("own"));

    // Removing an entry the list does not hold leaves both the list and that entry alone.
    SpecificEthParam* stranger = new SpecificEthParam(NTWK_ETHERNET1);
    config.removeItsSpecificEthParam(stranger);
    EXPECT_EQ(idsOf(config), (std::vector<int32_t>{NTWK_WIFI}));
    EXPECT_EQ(stranger->getSIp(), OMString("192.168.5.212"));
    delete stranger;
    config.removeItsSpecificEthParam(stored);
    EXPECT_TRUE(idsOf(config).empty());
}

TEST(NetworkConfiguration, IpAddressNormalisation)
{
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"192.168.001.010", "192.168.1.10"},
        {"010.1.1.1", "10.1.1.1"},
        {"10.0.0.1 and more", "10.0.0.1"},
        {" 10. 0.0.1", "10.0.0.1"},
        {"1000.2000.3000.4000", "1000.2000.3000."},
        {"-1.300.2.3", "-1.300.2.3"},
        {"", ""},
        // Fewer than four numbers: the text is kept, nothing is invented for the missing numbers.
        {"192.168.1", "192.168.1"},
        {"host.local", "host.local"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        EXPECT_EQ(IpAddressCodec::normalise(c.first), OMString(c.second));
        // Written normalised, the entry keeps its text; read normalised.
        SpecificEthParam entry;
        entry.setSIp(c.first);
        const std::string text = markupOf(entry);
        EXPECT_NE(text.find("\nsIp : " + std::string(c.second) + "\n"), std::string::npos) << text;
        EXPECT_EQ(entry.getSIp(), OMString(c.first));
        std::string stored = text;
        const std::size_t at = stored.find("\nsIp : ") + 7;
        stored.replace(at, stored.find('\n', at) - at, c.first);
        SpecificEthParam read;
        ASSERT_TRUE(readMarkup(stored, read));
        EXPECT_EQ(read.getSIp(), OMString(c.second));
    }
    // Only sIp is normalised.
    SpecificEthParam entry;
    entry.setSIpMask("255.255.255.000");
    EXPECT_NE(markupOf(entry).find("\nsIpMask : 255.255.255.000\n"), std::string::npos);
}

TEST(NetworkConfiguration, EntryDefaultsByNetworkIdAndKind)
{
    struct Case {
        int32_t id;
        const char* name;
        const char* ip;
        const char* mask;
    };
    const std::vector<Case> cases = {
        {NTWK_ETHERNET1, "Kelvo3", "192.168.5.212", "255.255.255.0"},
        {NTWK_ETHERNET2, "Kelvo3", "192.168.6.212", "255.255.255.0"},
        {NTWK_WIFI, "WIFI", "192.168.7.212", "255.255.255.0"},
        {NTWK_ETHERNET3, "Kelvo3", "192.168.4.212", "255.255.255.0"},
        {NTWK_ID6, "NetworkUserName", "", ""},
        {NTWK_TSEC1, "NetworkUserName", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        SpecificEthParam entry(c.id);
        EXPECT_EQ(entry.getTNetworkId(), c.id);
        EXPECT_EQ(entry.getSName(), OMString(c.name));
        EXPECT_EQ(entry.getSIp(), OMString(c.ip));
        EXPECT_EQ(entry.getSIpMask(), OMString(c.mask));
        EXPECT_FALSE(entry.getBActive() || entry.getBIsDhcpClientEnabled() || entry.getBIsDhcpServerEnabled());
    }
    SpecificEthParam plain;
    EXPECT_EQ(plain.getTNetworkId(), NTWK_UNDEFINED);
    EXPECT_EQ(plain.getSName(), OMString("NetworkUserName"));

    SpecificEthParamWifi wifi;
    EXPECT_EQ(wifi.getTNetworkId(), NTWK_UNDEFINED);
    EXPECT_EQ(wifi.getSSSID(), OMString("Veltrane_1"));
    EXPECT_EQ(wifi.getSSecurityKey(), OMString("bluewinters_9"));
    EXPECT_EQ(wifi.getTWifiMode(), 3);
    EXPECT_EQ(wifi.getTDataRate(), 12);
    EXPECT_EQ(wifi.getECountryCode(), 4);
    EXPECT_EQ(channelsOf(wifi), (std::vector<uint32_t>{1, 6, 11, 5, 9, 7, 2, 3, 8, 4, 10}));
    EXPECT_EQ(channelsOf(SpecificEthParamWifi(NTWK_WIFI)), channelsOf(wifi));

    // The country code and the MAC address survive the defaults; the reset keeps only the MAC address.
    wifi.setECountryCode(12);
    wifi.setSMacAddress("AA:BB");
    wifi.setSSSID("changed");
    wifi.setDefaultValues(NTWK_WIFI);
    EXPECT_EQ(wifi.getECountryCode(), 12);
    EXPECT_EQ(wifi.getSMacAddress(), OMString("AA:BB"));
    EXPECT_EQ(wifi.getSName(), OMString("WIFI"));
    EXPECT_EQ(wifi.getSSSID(), OMString("Veltrane_1"));
    EXPECT_TRUE(channelsOf(wifi).empty());
    wifi.resetToDefault();
    EXPECT_EQ(wifi.getECountryCode(), 4);
    EXPECT_EQ(wifi.getSMacAddress(), OMString("AA:BB"));
    EXPECT_EQ(wifi.getTNetworkId(), NTWK_UNDEFINED);

    // The key new and reset entries get is the program's setting.
    WifiKeySetting::setDefaultKey("plant-key");
    EXPECT_EQ(SpecificEthParamWifi().getSSecurityKey(), OMString("plant-key"));
    wifi.resetToDefault();
    EXPECT_EQ(wifi.getSSecurityKey(), OMString("plant-key"));
    WifiKeySetting::restoreDefaultKey();
    EXPECT_EQ(SpecificEthParamWifi(NTWK_WIFI).getSSecurityKey(), OMString("bluewinters_9"));

    // The IP-over-USB link has no address until activated, and its reset keeps what it holds.
    SpecificEthParamIPoverUSB usb(NTWK_ID6);
    EXPECT_EQ(usb.getSIp(), OMString());
    EXPECT_TRUE(usb.isEnabled());
    usb.activateIpOverUsb();
    usb.resetToDefault();
    EXPECT_EQ(usb.getSIp(), OMString("169.254.0.1"));
    EXPECT_TRUE(usb.getBActive());

    // Ethernet port names.
    struct Port {
        int32_t id;
        const char* all;
        const char* ofTwo;
    };
    for (const Port& p :
         {Port{NTWK_ETHERNET1, "Ethernet1", "Ethernet1"}, Port{NTWK_ETHERNET2, "Ethernet2", "Ethernet2"},
          Port{NTWK_ETHERNET3, "Ethernet3", "Kelvo3"}, Port{NTWK_WIFI, "WIFI", "WIFI"}}) {
        SpecificEthParam a(p.id), b(p.id);
        a.activateEthernetPort();
        b.activateEthernetPortOfTwo();
        EXPECT_EQ(a.getSName(), OMString(p.all));
        EXPECT_EQ(b.getSName(), OMString(p.ofTwo));
        EXPECT_TRUE(a.getBActive() && b.getBActive());
    }
}

TEST(NetworkConfiguration, ReadingWifiEntries)
{
    struct Case {
        const char* label;
        const char* countryLine; // replaces the written "eCountryCode" line; "" drops it
        int32_t expected;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"lowest", "eCountryCode : 0\n", 0, ""},
        {"highest", "eCountryCode : 33\n", 33, ""},
        {"past the last", "eCountryCode : 34\n", 4,
         "|unserializeAttributes|Country code is out of the enum range, received : 34 default to its default value...\n"},
        {"missing", "", 4,
         "|unserializeAttributes|Country code is out of the enum range, received : -1 default to its default value...\n"},
    };
    SpecificEthParamWifi written;
    written.setECountryCode(20);
    written.setSSecurityKey("s3cret-key");
    const std::string text = markupOf(written);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::string input = text;
        input.replace(input.find("eCountryCode : 20\n"), 18, c.countryLine);
        SpecificEthParamWifi read;
        LogCapture log;
        ASSERT_TRUE(readMarkup(input, read));
        EXPECT_EQ(read.getECountryCode(), c.expected);
        if (std::string(c.logged).empty()) {
            EXPECT_EQ(log.text(), "");
        } else {
            EXPECT_NE(log.text().find(c.logged), std::string::npos) << log.text();
        }
        EXPECT_EQ(log.text().find("s3cret-key"), std::string::npos);
        EXPECT_EQ(read.getSSecurityKey(), OMString("s3cret-key"));
    }
    // Without "ListOfChannels" the list is empty, not the default channels.
    std::string input = text;
    const std::size_t at = input.find("ListOfChannels");
    input.erase(at, input.find("tLinkedNetwork") - at);
    SpecificEthParamWifi read;
    ASSERT_TRUE(readMarkup(input, read));
    EXPECT_TRUE(channelsOf(read).empty());
}

TEST(NetworkConfiguration, ChannelPlanCodes)
{
    struct Case {
        std::vector<uint32_t> list;
        int32_t domain;
        int32_t code;
    };
    const std::vector<Case> cases = {
        {{1, 6, 11}, 3, 3},  {{36, 52}, 3, 30},     {{1, 36, 149}, 200, 90},
        {{100, 120}, 3, 40}, {{165, 13}, 154, 234}, {{14}, 3, 0},
        {{}, 3, 0},          {{13}, 0, 0},          {{48, 64, 140, 161}, 1, 150},
    };
    for (const Case& c : cases) {
        SpecificEthParamWifi wifi;
        OMList<uint32_t> list;
        for (uint32_t channel : c.list)
            list.add(channel);
        wifi.setListOfChannels(list);
        wifi.setTRegulatoryDomain(c.domain);
        EXPECT_EQ(wifi.computeChannelPlanCode(), c.code);
    }
    const std::vector<std::pair<uint32_t, int32_t>> bands = {{36, 1},  {64, 2},  {116, 3}, {124, 0}, {120, 0},
                                                             {140, 3}, {149, 4}, {165, 4}, {1, 0}};
    for (const auto& b : bands)
        EXPECT_EQ(SpecificEthParamWifi::getFiveGHzBand(b.first), b.second) << b.first;
}

TEST(NetworkConfiguration, EntryEqualityCopyAndClone)
{
    SpecificEthParamWifi wifi(NTWK_WIFI);
    wifi.setSMacAddress("AA:BB");
    wifi.setListOfChannels(channels({1, 1, 6}));
    std::unique_ptr<SpecificEthParam> clone(wifi.clone());
    SpecificEthParamWifi copy(wifi);
    for (const SpecificEthParam* made :
         {static_cast<const SpecificEthParam*>(clone.get()), static_cast<const SpecificEthParam*>(&copy)}) {
        ASSERT_NE(dynamic_cast<const SpecificEthParamWifi*>(made), nullptr);
        EXPECT_EQ(made->getSMacAddress(), OMString());
        EXPECT_TRUE(*static_cast<const SpecificEthParamWifi*>(made) == wifi);
    }
    SpecificEthParamWifi target(NTWK_WIFI);
    target.setSMacAddress("CC:DD");
    target = wifi;
    EXPECT_EQ(target.getSMacAddress(), OMString("CC:DD"));

    struct Case {
        const char* label;
        void (*change)(SpecificEthParamWifi&);
        bool equal;
    };
    const std::vector<Case> cases = {
        {"key", [](SpecificEthParamWifi& w) { w.setSSecurityKey("other"); }, true},
        {"mac", [](SpecificEthParamWifi& w) { w.setSMacAddress("EE"); }, true},
        {"channels reordered",
         [](SpecificEthParamWifi& w) {
             w.setListOfChannels(channels({6, 1, 6}));
         },
         true},
        {"channels longer",
         [](SpecificEthParamWifi& w) {
             w.setListOfChannels(channels({1, 1, 6, 6}));
         },
         false},
        {"channel missing",
         [](SpecificEthParamWifi& w) {
             w.setListOfChannels(channels({1, 6, 11}));
         },
         false},
        {"ip as stored", [](SpecificEthParamWifi& w) { w.setSIp("192.168.007.212"); }, false},
        {"country", [](SpecificEthParamWifi& w) { w.setECountryCode(5); }, false},
        {"user", [](SpecificEthParamWifi& w) { w.setSUserName("x"); }, false},
    };
    for (const Case& c : cases) {
        SpecificEthParamWifi changed(wifi);
        c.change(changed);
        EXPECT_EQ(changed == wifi, c.equal) << c.label;
    }
}

TEST(NetworkConfiguration, ConfigurationEqualityFollowsTheInterfacesThatCount)
{
    struct Case {
        const char* label;
        void (*change)(Kelvo3EthernetConfig&);
        bool equal;
    };
    const std::vector<Case> cases = {
        {"inactive second port only here", [](Kelvo3EthernetConfig& c) { c.newItsSpecificEthParam(NTWK_ETHERNET2); },
         true},
        {"active second port only here",
         [](Kelvo3EthernetConfig& c) { c.newItsSpecificEthParam(NTWK_ETHERNET2)->setBActive(true); }, false},
        {"inactive Wi-Fi only here", [](Kelvo3EthernetConfig& c) { c.newItsSpecificEthParamWifi(NTWK_WIFI); }, false},
        {"sixth network differs", [](Kelvo3EthernetConfig& c) { c.newItsSpecificEthParam(NTWK_ID6)->setSName("x"); },
         true},
        {"order", [](Kelvo3EthernetConfig& c) { c.addItsSpecificEthParam(SpecificEthParam(NTWK_ETHERNET3)); }, true},
        {"port", [](Kelvo3EthernetConfig& c) { c.getItsGeneralEthParam()->setUiCommunicationPort(444); }, false},
        {"Wi-Fi key", [](Kelvo3EthernetConfig& c) { c.getItsSpecificEthParamWifi(NTWK_WIFI)->setSSecurityKey("k"); },
         true},
        {"Wi-Fi SSID", [](Kelvo3EthernetConfig& c) { c.getItsSpecificEthParamWifi(NTWK_WIFI)->setSSSID("k"); }, false},
        {"port one's address",
         [](Kelvo3EthernetConfig& c) { c.getItsSpecificEthParam(NTWK_ETHERNET1)->setSIp("10.0.0.1"); }, false},
    };
    auto base = [] {
        Kelvo3EthernetConfig c;
        c.newItsSpecificEthParam(NTWK_ETHERNET3);
        c.newItsSpecificEthParam(NTWK_ETHERNET1);
        return c;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Kelvo3EthernetConfig left = base(), right = base();
        if (std::string(c.label).rfind("Wi-Fi ", 0) == 0) {
            left.newItsSpecificEthParamWifi(NTWK_WIFI);
            right.newItsSpecificEthParamWifi(NTWK_WIFI);
        }
        c.change(left);
        EXPECT_EQ(left == right, c.equal);
        EXPECT_EQ(right == left, c.equal);
    }

    // A copy holds distinct entries without MAC addresses; assigning a configuration to itself keeps its entries.
    Kelvo3EthernetConfig config = everyKind();
    Kelvo3EthernetConfig copy(config);
    EXPECT_TRUE(copy == config);
    EXPECT_NE(copy.getItsSpecificEthParam(NTWK_ETHERNET1), config.getItsSpecificEthParam(NTWK_ETHERNET1));
    EXPECT_EQ(copy.getItsSpecificEthParam(NTWK_ETHERNET1)->getSMacAddress(), OMString());
    EXPECT_EQ(idsOf(copy), idsOf(config));
    SpecificEthParam* first = config.getItsSpecificEthParam(NTWK_ETHERNET1);
    Kelvo3EthernetConfig& self = config;
    config = self;
    EXPECT_EQ(config.getItsSpecificEthParam(NTWK_ETHERNET1), first);

    // Reading deletes every entry first and merges into the shared settings.
    Kelvo3EthernetConfig target = everyKind();
    Kelvo3EthernetConfig small;
    small.newItsSpecificEthParam(NTWK_ETHERNET2);
    std::string text = markupOf(small);
    const std::size_t at = text.find("sHostname");
    text.erase(at, text.find('\n', at) + 1 - at);
    ASSERT_TRUE(readMarkup(text, target));
    EXPECT_EQ(idsOf(target), (std::vector<int32_t>{NTWK_ETHERNET2}));
    EXPECT_EQ(target.getItsGeneralEthParam()->getSHostname(), OMString("station-12"));
    EXPECT_EQ(target.getItsGeneralEthParam()->getSDomain(), OMString());
}
