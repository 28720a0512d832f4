#include "toolconfig/TUConfigBT.h"

#include "conditions/CheckReport.h"
#include "sysconfig/Kelvo3EthernetConfig.h"
#include "sysconfig/SpecificEthParamWifi.h"
#include "toolconfig/ConfigEnumerationChecks.h"
#include "toolconfig/ResultTypeMapRow.h"

#include <algorithm>

namespace {
const char* const kUnit = "TUConfigBT.cpp";
const char* const kFallbackAddress = "192.168.7.212";
constexpr uint32_t kFirstPairingPort = 7477;
constexpr int32_t kWifiNetwork = 5;
constexpr int32_t kBuzzerResultTypes[] = {1, 2, 3};

constexpr SerializableEnumCheck kBatteryType{-1, 3, "Enum_BATTERY_TYPE", "Enum_BATTERY_TYPE_36AND18VOLTS"};
constexpr SerializableEnumCheck kSenderPower{-1, 3, "Enum_NETWORK_SENDER_POWER",
                                             "Enum_NETWORK_SENDER_POWER_FULL_POWER"};
constexpr SerializableEnumCheck kWorkingMode{-1, 2, "Enum_WORKING_MODE", "Enum_WORKING_MODE_ONLINE"};
} // namespace

TUConfigBT::TUConfigBT()
{
    TUConfigBT::resetToDefault();
}

void TUConfigBT::declareTable(SerializableClassTable<TUConfigBT>& table)
{
    using namespace ConfigEnumerationChecks;
    typedef TUConfigBT C;
    // Written in this order; the ids follow the numbering of the unit-kind parts. Doubles compared exactly.
    table.name("TUConfigBT")
        .numbersWithin(0)
        .readingLabel("unserializeAttributes")
        .attribute(1, "bBlockIfResultFifoFull", &C::bBlockIfResultFifoFull, true)
        .attribute(27, "bBlockIfCurveFifoFull", &C::bBlockIfCurveFifoFull, false)
        .attribute(34, "bPulsePrevailingControlModeAllowed", &C::bPulsePrevailingControlModeAllowed, true)
        .attribute(3, "bSoundEnabled", &C::bSoundEnabled, false)
        .attribute(5, "bTighteningOfflineProhibited", &C::bTighteningOfflineProhibited, false)
        .attribute(7, "sBatteryToolName", &C::sBatteryToolName, "")
        .checked<int32_t>(8, "tLanguage", &C::tLanguage, LANG_EN_US, kLanguage)
        .checked<int32_t>(9, "tSpeedUnit", &C::tSpeedUnit, SPEED_UNIT_RPM, kSpeedUnit)
        .checked<int32_t>(10, "tToolNetworkSenderPower", &C::tToolNetworkSenderPower, 2, kSenderPower)
        .checked<int32_t>(11, "tTorqueUnit", &C::tTorqueUnit, TORK_UNIT_NM, kTorqueUnit)
        .checked<int32_t>(12, "tWorkingMode", &C::tWorkingMode, 1, kWorkingMode)
        .attribute(13, "uiDisplayMode", &C::uiDisplayMode, 3u)
        .attribute(14, "uiRadioLinkTimeout", &C::uiRadioLinkTimeout, 0u)
        .attribute(15, "uiTCPListenerPort", &C::uiTCPListenerPort, kFirstPairingPort)
        .attribute(16, "iToolPowerSavingMode", &C::iToolPowerSavingMode, -1)
        .attribute(17, "iToolPowerOffTime", &C::iToolPowerOffTime, -1)
        .attribute(18, "iToolDisplayStandbyTime", &C::iToolDisplayStandbyTime, -1)
        .attribute(19, "uiTriggerTimeout", &C::uiTriggerTimeout, 500u)
        .attribute(28, "rDisconnectionTimeout", &C::rDisconnectionTimeout, 10.0)
        .attribute(20, "uiUDPListenerPort", &C::uiUDPListenerPort, 1024u)
        .attribute(21, "bAutoAdaptivePSet", &C::bAutoAdaptivePSet, true)
        .readingLabel("TUConfigBT::unserializeAttributes")
        .checked<int32_t>(22, "tBatteryAllowedMode", &C::tBatteryAllowedMode, 2, kBatteryType)
        .readingLabel("unserializeAttributes")
        .checked<int32_t>(23, "tPairingIPAddressMode", &C::tPairingIPAddressMode, IP_ADDRESS_MODE_STATIC,
                          kIPAddressMode)
        .attribute(24, "sPairingIPAddress", &C::sPairingIPAddress, "192.168.7.221")
        .attribute(25, "sPairingMask", &C::sPairingMask, "255.255.255.0")
        .attribute(26, "sPairingGateway", &C::sPairingGateway, "127.0.0.1")
        .attribute(41, "sHostname", &C::sHostname, "")
        .attribute(44, "uiToolHealthCareCriticalLevel", &C::uiToolHealthCareCriticalLevel, 20u)
        .attribute(45, "uiToolHealthCareWarningLevel", &C::uiToolHealthCareWarningLevel, 50u)
        .attribute(46, "bDisplayModuleEnable", &C::bDisplayModuleEnable, false)
        .compositionRow(new ResultTypeMapRow<C, BTBuzzerConfig>(
            "itsBTBuzzerConfig", &C::itsBTBuzzerConfig, &C::entriesRead, &BuzzerConfig::getTBuzzerResultType,
            &BuzzerConfig::setTBuzzerResultType, {std::begin(kBuzzerResultTypes), std::end(kBuzzerResultTypes)}))
        .compositionByValue("itsBatteryMonitoringSettingsForSOC", &C::itsBatteryMonitoringSettingsForSOC)
        .compositionByValue("itsBatteryMonitoringSettingsForSOH", &C::itsBatteryMonitoringSettingsForSOH);
}

void TUConfigBT::resetToDefault()
{
    SerializableTable<TUConfigBT, TUConfigSpecific>::resetToDefault();
    for (int32_t resultType : kBuzzerResultTypes)
        itsBTBuzzerConfig.add(resultType, new BTBuzzerConfig(resultType));
    itsBatteryMonitoringSettingsForSOC = BatteryMonitoringSettings(0);
    itsBatteryMonitoringSettingsForSOH = BatteryMonitoringSettings(1);
}

BTBuzzerConfig* TUConfigBT::getItsBTBuzzerConfig(int32_t resultType) const
{
    BTBuzzerConfig* entry = nullptr;
    itsBTBuzzerConfig.lookUp(resultType, entry);
    return entry;
}

BTBuzzerConfig* TUConfigBT::newItsBTBuzzerConfig(int32_t resultType)
{
    BTBuzzerConfig* entry = getItsBTBuzzerConfig(resultType);
    if (entry == nullptr) {
        entry = new BTBuzzerConfig(resultType);
        itsBTBuzzerConfig.add(resultType, entry);
    }
    return entry;
}

void TUConfigBT::removeItsBTBuzzerConfig(const BTBuzzerConfig* entry)
{
    for (const auto& filed : itsBTBuzzerConfig) {
        if (filed.second == entry) {
            itsBTBuzzerConfig.remove(filed.first);
            return;
        }
    }
}

int32_t TUConfigBT::check(const void*, CheckReport& report) const
{
    const char* bound = nullptr;
    if (uiTCPListenerPort > 65535)
        bound = " should be < 65535";
    else if (uiTCPListenerPort < 1024)
        bound = " should be > 1024";
    if (bound == nullptr)
        return 0;
    KLOG(Loggable::ERROR, kUnit, "check",
         OMString::format("TCPListenerPort: %d", static_cast<int32_t>(uiTCPListenerPort)) + bound);
    report.addMsg(CheckMsg(0, -1, kPortCheckCode, kPortParameterId, 18, 1024.0, 65535.0, -1));
    return kPortCheckCode;
}

bool TUConfigBT::calculateDefaultPairingValue(const std::vector<OMString>& usedAddresses,
                                              const std::vector<uint32_t>& usedPorts,
                                              const Kelvo3EthernetConfig& networkConfig)
{
    OMString candidate = kFallbackAddress;
    const SpecificEthParamWifi* wifi = networkConfig.getItsSpecificEthParamWifi(kWifiNetwork);
    const SpecificEthParam* linked = nullptr;
    if (wifi == nullptr)
        KLOG(Loggable::ERROR, kUnit, "calculateDefaultPairingValue", "pSpecificEthParamWifi is NULL");
    else if ((linked = networkConfig.getItsSpecificEthParam(wifi->getTLinkedNetwork())) == nullptr)
        KLOG(Loggable::ERROR, kUnit, "calculateDefaultPairingValue", "aLinkedNetworkEthParam is NULL");
    if (linked != nullptr) {
        const std::string own = linked->getSIp().str();
        const std::size_t dot = own.rfind('.');
        const std::string prefix = dot == std::string::npos ? std::string() : own.substr(0, dot + 1);
        bool found = false;
        for (int32_t n = 221; n <= 254 && !found; ++n) {
            const OMString address(prefix + std::to_string(n));
            found = address.str() != own &&
                    std::find(usedAddresses.begin(), usedAddresses.end(), address) == usedAddresses.end();
            if (found)
                candidate = address;
        }
        if (!found)
            KLOG(Loggable::ERROR, kUnit, "calculateDefaultPairingValue",
                 "Exceeding planned number of BT for ip assignation");
    }
    uint32_t port = kFirstPairingPort;
    while (std::find(usedPorts.begin(), usedPorts.end(), port) != usedPorts.end())
        ++port;
    sPairingIPAddress = candidate;
    uiTCPListenerPort = port;
    return true;
}
