#include "toolconfig/TUConfigBT.h"

#include "toolconfig/ConfigEnumerationChecks.h"
#include "toolconfig/PairingSettings.h"
#include "toolconfig/ResultTypeMapRow.h"

namespace {
const char* const kTUConfigBTUnit = "TUConfigBT.cpp";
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
        .attribute(15, "uiTCPListenerPort", &C::uiTCPListenerPort, PairingSettings::kFirstPort)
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
    OMString message;
    const int32_t code = PairingSettings::checkPort(uiTCPListenerPort, "TCPListenerPort", report, message);
    if (code != 0)
        KLOG(Loggable::ERROR, kTUConfigBTUnit, "check", message);
    return code;
}

bool TUConfigBT::calculateDefaultPairingValue(const std::vector<OMString>& usedAddresses,
                                              const std::vector<uint32_t>& usedPorts,
                                              const Kelvo3EthernetConfig& networkConfig)
{
    const char* problem = nullptr;
    sPairingIPAddress = PairingSettings::defaultAddress(usedAddresses, networkConfig, problem);
    if (problem != nullptr)
        KLOG(Loggable::ERROR, kTUConfigBTUnit, "calculateDefaultPairingValue", problem);
    uiTCPListenerPort = PairingSettings::firstFreePort(usedPorts);
    return true;
}

SERIALIZABLE_TABLE_INSTANCE(TUConfigBT)
