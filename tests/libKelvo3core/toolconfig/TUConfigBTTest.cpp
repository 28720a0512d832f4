#include "PairingTestSupport.h"
#include "UnitPartTestSupport.h"

#include "toolconfig/TUConfigBT.h"
#include "toolconfig/TUConfigCabledTool.h"

#include <gtest/gtest.h>

#include <vector>

using namespace unitparttest;

namespace {

std::vector<int32_t> buzzerKeys(const TUConfigBT& unit)
{
    std::vector<int32_t> keys;
    for (const auto& entry : unit.getItsBTBuzzerConfigIterator())
        keys.push_back(entry.first);
    return keys;
}

} // namespace

TEST(TUConfigBT, DefaultsAndTheWriteOrderOfTheCompositions)
{
    const TUConfigBT unit;
    EXPECT_FALSE(unit.getBCurveEnabled());
    EXPECT_TRUE(unit.getBBlockIfResultFifoFull());
    EXPECT_TRUE(unit.getBPulsePrevailingControlModeAllowed());
    EXPECT_TRUE(unit.getBAutoAdaptivePSet());
    EXPECT_EQ(unit.getTLanguage(), 1);
    EXPECT_EQ(unit.getTToolNetworkSenderPower(), 2);
    EXPECT_EQ(unit.getTWorkingMode(), 1);
    EXPECT_EQ(unit.getTBatteryAllowedMode(), 2);
    EXPECT_EQ(unit.getTPairingIPAddressMode(), 1);
    EXPECT_EQ(unit.getUiDisplayMode(), 3u);
    EXPECT_EQ(unit.getUiTCPListenerPort(), 7477u);
    EXPECT_EQ(unit.getUiUDPListenerPort(), 1024u);
    EXPECT_EQ(unit.getUiTriggerTimeout(), 500u);
    EXPECT_EQ(unit.getIToolPowerSavingMode(), -1);
    EXPECT_EQ(unit.getRDisconnectionTimeout(), 10.0);
    EXPECT_EQ(unit.getSPairingIPAddress(), "192.168.7.221");
    EXPECT_EQ(unit.getSPairingMask(), "255.255.255.0");
    EXPECT_EQ(unit.getSPairingGateway(), "127.0.0.1");
    EXPECT_EQ(unit.getUiToolHealthCareCriticalLevel(), 20u);
    EXPECT_EQ(unit.getUiToolHealthCareWarningLevel(), 50u);
    EXPECT_EQ(buzzerKeys(unit), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(unit.getItsBTBuzzerConfig(2)->getBIsEntryEnabled());
    EXPECT_EQ(unit.getItsBatteryMonitoringSettingsForSOC().getTType(), 0);
    EXPECT_EQ(unit.getItsBatteryMonitoringSettingsForSOH().getTType(), 1);
    EXPECT_EQ(unit.getItsBatteryMonitoringSettingsForSOH().getUiInfoThreshold(), 60u);

    // The compositions follow the attributes (their ids and order: UnitPartAttributesTest).
    const char* const kWriteOrder[] = {"bDisplayModuleEnable", "itsBTBuzzerConfig",
                                       "itsBatteryMonitoringSettingsForSOC", "itsBatteryMonitoringSettingsForSOH"};
    const std::string text = markupText(unit);
    std::size_t at = 0;
    for (const char* name : kWriteOrder) {
        const std::size_t found = text.find(std::string(name), at);
        ASSERT_NE(found, std::string::npos) << name << " after " << at << "\n" << text;
        at = found + 1;
    }
}

TEST(TUConfigBT, CheckedEnumerationsFallBackToTheirDefaultWithTheirMessage)
{
    struct Case {
        const char* name;
        void (*set)(TUConfigBT&, int32_t);
        int32_t (*get)(const TUConfigBT&);
        int32_t lastValid;
        int32_t fallback;
        const char* message;
    };
    const Case kCases[] = {
        {"tLanguage", [](TUConfigBT& u, int32_t v) { u.setTLanguage(static_cast<LANG>(v)); },
         [](const TUConfigBT& u) -> int32_t { return u.getTLanguage(); }, 21, 1,
         "|unserializeAttributes|Reading Error param : tLanguage set to default value : LANG_EN_US\n"},
        {"tSpeedUnit", [](TUConfigBT& u, int32_t v) { u.setTSpeedUnit(static_cast<SPEED_UNIT>(v)); },
         [](const TUConfigBT& u) -> int32_t { return u.getTSpeedUnit(); }, 1, 0,
         "|unserializeAttributes|Reading Error param : tSpeedUnit set to default value : SPEED_UNIT_RPM\n"},
        {"tToolNetworkSenderPower", [](TUConfigBT& u, int32_t v) { u.setTToolNetworkSenderPower(v); },
         [](const TUConfigBT& u) { return u.getTToolNetworkSenderPower(); }, 2, 2,
         "|unserializeAttributes|Reading Error param : tToolNetworkSenderPower set to default value : "
         "Enum_NETWORK_SENDER_POWER_FULL_POWER\n"},
        {"tTorqueUnit", [](TUConfigBT& u, int32_t v) { u.setTTorqueUnit(static_cast<TORK_UNIT>(v)); },
         [](const TUConfigBT& u) -> int32_t { return u.getTTorqueUnit(); }, 7, 0,
         "|unserializeAttributes|Reading Error param : tTorqueUnit set to default value : TORK_UNIT_NM\n"},
        {"tWorkingMode", [](TUConfigBT& u, int32_t v) { u.setTWorkingMode(v); },
         [](const TUConfigBT& u) { return u.getTWorkingMode(); }, 1, 1,
         "|unserializeAttributes|Reading Error param : tWorkingMode set to default value : Enum_WORKING_MODE_ONLINE\n"},
        {"tBatteryAllowedMode", [](TUConfigBT& u, int32_t v) { u.setTBatteryAllowedMode(v); },
         [](const TUConfigBT& u) { return u.getTBatteryAllowedMode(); }, 2, 2,
         "|TUConfigBT::unserializeAttributes|Reading Error param : tBatteryAllowedMode set to default value : "
         "Enum_BATTERY_TYPE_36AND18VOLTS\n"},
        {"tPairingIPAddressMode",
         [](TUConfigBT& u, int32_t v) { u.setTPairingIPAddressMode(static_cast<IP_ADDRESS_MODE>(v)); },
         [](const TUConfigBT& u) -> int32_t { return u.getTPairingIPAddressMode(); }, 2, 1,
         "|unserializeAttributes|Reading Error param : tPairingIPAddressMode set to default value : "
         "IP_ADDRESS_MODE_STATIC\n"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The bounds of the open interval fall back, the values one inside them are kept.
        const struct {
            int32_t stored, read;
        } kValues[] = {{c.lastValid, c.lastValid}, {0, 0}, {c.lastValid + 1, c.fallback}, {-1, c.fallback}};
        for (const auto& value : kValues) {
            SCOPED_TRACE(value.stored);
            TUConfigBT unit;
            c.set(unit, value.stored);
            forEveryForm(unit, [&](const TUConfigBT& read, const std::string& log) {
                EXPECT_EQ(c.get(read), value.read);
                const bool logged = log.find(std::string("ERROR | TUConfigBT|L")) != std::string::npos
                                    && log.find(c.message) != std::string::npos;
                EXPECT_EQ(logged, value.stored != value.read) << log;
            });
        }
    }
}

TEST(TUConfigBT, AssignmentLeavesTheSourceEntriesOnly)
{
    TUConfigBT source;
    source.newItsBTBuzzerConfig(5)->setUiBuzzerBeepCount(4);
    source.getItsBTBuzzerConfig(1)->setBIsEntryEnabled(true);
    source.getItsBatteryMonitoringSettingsForSOC().setUiWarningThreshold(12);
    source.setSHostname("bt-7");
    TUConfigBT target;
    target = source;
    EXPECT_EQ(buzzerKeys(target), (std::vector<int32_t>{1, 2, 3, 5}));
    EXPECT_TRUE(target == source);
    EXPECT_NE(target.getItsBTBuzzerConfig(5), source.getItsBTBuzzerConfig(5)); // a copy, not shared

    // Assigning a default unit back leaves no entry of result type 5 behind.
    target = TUConfigBT();
    EXPECT_EQ(buzzerKeys(target), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(target == TUConfigBT());

    // A source without the entry of result type 2 gives a target without it.
    TUConfigBT partial;
    delete partial.getItsBTBuzzerConfig(2);
    partial.removeItsBTBuzzerConfig(2);
    target = partial;
    EXPECT_EQ(buzzerKeys(target), (std::vector<int32_t>{1, 3}));
    target = target; // self-assignment changes nothing
    EXPECT_TRUE(target == partial);
}

TEST(TUConfigBT, EqualitySeesEntryCountsMonitoringTypesAndTheClass)
{
    const TUConfigBT unit;
    TUConfigBT extra;
    extra.newItsBTBuzzerConfig(4); // an entry with the defaults of its type
    EXPECT_TRUE(extra != unit);
    EXPECT_TRUE(unit != extra);

    TUConfigBT monitoring;
    monitoring.getItsBatteryMonitoringSettingsForSOC() = BatteryMonitoringSettings(3);
    EXPECT_TRUE(monitoring != unit);

    TUConfigBT keyed;
    keyed.getItsBTBuzzerConfig(3)->setTBuzzerResultType(4); // filed under 3, now of result type 4
    EXPECT_TRUE(keyed != unit);

    const TUConfigSpecific& asPart = unit;
    EXPECT_FALSE(asPart == TUConfigCabledTool());
    EXPECT_FALSE(asPart == TUConfigSpecific());
    EXPECT_TRUE(asPart == TUConfigBT());
}

TEST(TUConfigBT, ReadEntriesReplaceTheEntriesOfTheirResultTypeAndTheResetDropsOthers)
{
    TUConfigBT stored;
    stored.getItsBTBuzzerConfig(2)->setBIsEntryEnabled(false);
    stored.newItsBTBuzzerConfig(7)->setUiBuzzerBeepCount(3);
    forEveryForm(stored, [&](const TUConfigBT& read, const std::string& log) {
        EXPECT_EQ(buzzerKeys(read), (std::vector<int32_t>{1, 2, 3, 7}));
        EXPECT_FALSE(read.getItsBTBuzzerConfig(2)->getBIsEntryEnabled());
        EXPECT_TRUE(read == stored);
        EXPECT_EQ(log, "");
    });
    // Reading a default unit into one with an entry of result type 5 leaves the default entries only.
    TUConfigBT target;
    target.newItsBTBuzzerConfig(5);
    ASSERT_TRUE(readMarkupText(markupText(TUConfigBT()), target));
    EXPECT_EQ(buzzerKeys(target), (std::vector<int32_t>{1, 2, 3}));
}

TEST(TUConfigBT, PortCheckFillsTheReport)
{
    pairingtest::expectPortCheck<TUConfigBT>(&TUConfigBT::setUiTCPListenerPort, "TCPListenerPort", "TUConfigBT.cpp");
}

TEST(TUConfigBT, DefaultPairingAddressAndPort)
{
    pairingtest::expectDefaultPairingValues<TUConfigBT>(&TUConfigBT::getUiTCPListenerPort, "TUConfigBT.cpp");
}
