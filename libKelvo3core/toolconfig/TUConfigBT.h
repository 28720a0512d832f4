// TUConfigBT: the unit-kind part of a battery-tool unit: display, language, units, sound, power saving and
// standby, FIFO blocking, working mode, allowed battery, radio power and timeouts, the pairing network settings
// with the listener ports and host name, health-care levels, one buzzer entry per result type (result types 1,
// 2 and 3 always present) and the state-of-charge and state-of-health monitoring settings.
// Not thread-safe: used with its unit configuration, on one thread at a time.
#pragma once

#include "base/ModelAttribute.h"
#include "framework/OMString.h"
#include "toolconfig/BTBuzzerConfig.h"
#include "toolconfig/BatteryMonitoringSettings.h"
#include "toolconfig/MapEntriesRead.h"
#include "toolconfig/PairingSettings.h"
#include "toolconfig/TUConfigSpecific.h"
#include "utilities/ModelEnumerations.h"
#include "utilities/TORK_UNIT.h"

#include <cstdint>
#include <vector>

class CheckReport;
class Kelvo3EthernetConfig;

class TUConfigBT : public SerializableTable<TUConfigBT, TUConfigSpecific> {
public:
    typedef SerializableOwnedMap<int32_t, BTBuzzerConfig> BuzzerMap;

    // The check code of a listener port outside 1024..65535, and the finding's parameter id.
    static constexpr int32_t kPortCheckCode = PairingSettings::kPortCheckCode;
    static constexpr int32_t kPortParameterId = PairingSettings::kPortParameterId;

    TUConfigBT();
    SERIALIZABLE_TABLE_COPY(TUConfigBT)
    ~TUConfigBT() override = default;

    static void declareTable(SerializableClassTable<TUConfigBT>& table);

    // Every attribute to its default, the buzzer entries of result types 1 to 3 to their per-type defaults
    // (entries of other result types are deleted), the monitoring settings to types 0 and 1. Also the reset
    // before reading.
    void resetToDefault() override;

    // The buzzer entry of a result type, or null.
    BTBuzzerConfig* getItsBTBuzzerConfig(int32_t resultType) const;
    // The entry of a result type, made with that type's defaults when there is none.
    BTBuzzerConfig* newItsBTBuzzerConfig(int32_t resultType);
    // Files an entry (owned from now on) under resultType; the caller has removed any entry filed there.
    void addItsBTBuzzerConfig(int32_t resultType, BTBuzzerConfig* entry) { itsBTBuzzerConfig.add(resultType, entry); }
    // Take an entry out of the map without deleting it (the caller owns it from then on).
    void removeItsBTBuzzerConfig(int32_t resultType) { itsBTBuzzerConfig.remove(resultType); }
    void removeItsBTBuzzerConfig(const BTBuzzerConfig* entry);
    void deleteAllItsBTBuzzerConfig() { itsBTBuzzerConfig.deleteAll(); }
    // The entries in ascending result type.
    const BuzzerMap& getItsBTBuzzerConfigIterator() const { return itsBTBuzzerConfig; }

    BatteryMonitoringSettings& getItsBatteryMonitoringSettingsForSOC() { return itsBatteryMonitoringSettingsForSOC; }
    BatteryMonitoringSettings& getItsBatteryMonitoringSettingsForSOH() { return itsBatteryMonitoringSettingsForSOH; }
    const BatteryMonitoringSettings& getItsBatteryMonitoringSettingsForSOC() const
    {
        return itsBatteryMonitoringSettingsForSOC;
    }
    const BatteryMonitoringSettings& getItsBatteryMonitoringSettingsForSOH() const
    {
        return itsBatteryMonitoringSettingsForSOH;
    }

    // The TCP listener port within 1024..65535: 0; otherwise one finding in report (logged) and 32. The context
    // is not used.
    int32_t check(const void* context, CheckReport& report) const;

    // A pairing address of the Wi-Fi network's linked network (its prefix and the first of 221..254 that is
    // neither its own address nor one of usedAddresses; "192.168.7.212" when the network configuration lacks
    // them or all are taken) and the first TCP port from 7477 not in usedPorts. Always true.
    bool calculateDefaultPairingValue(const std::vector<OMString>& usedAddresses,
                                      const std::vector<uint32_t>& usedPorts,
                                      const Kelvo3EthernetConfig& networkConfig);

    MODEL_ATTRIBUTE(bool, bAutoAdaptivePSet, BAutoAdaptivePSet)
    MODEL_ATTRIBUTE(bool, bBlockIfCurveFifoFull, BBlockIfCurveFifoFull)
    MODEL_ATTRIBUTE(bool, bBlockIfResultFifoFull, BBlockIfResultFifoFull)
    MODEL_ATTRIBUTE(bool, bDisplayModuleEnable, BDisplayModuleEnable)
    MODEL_ATTRIBUTE(bool, bPulsePrevailingControlModeAllowed, BPulsePrevailingControlModeAllowed)
    MODEL_ATTRIBUTE(bool, bSoundEnabled, BSoundEnabled)
    MODEL_ATTRIBUTE(bool, bTighteningOfflineProhibited, BTighteningOfflineProhibited)
    MODEL_ATTRIBUTE(int32_t, iToolDisplayStandbyTime, IToolDisplayStandbyTime)
    MODEL_ATTRIBUTE(int32_t, iToolPowerOffTime, IToolPowerOffTime)
    MODEL_ATTRIBUTE(int32_t, iToolPowerSavingMode, IToolPowerSavingMode)
    MODEL_ATTRIBUTE(double, rDisconnectionTimeout, RDisconnectionTimeout)
    MODEL_ATTRIBUTE(OMString, sBatteryToolName, SBatteryToolName)
    MODEL_ATTRIBUTE(OMString, sHostname, SHostname)
    MODEL_ATTRIBUTE(OMString, sPairingGateway, SPairingGateway)
    MODEL_ATTRIBUTE(OMString, sPairingIPAddress, SPairingIPAddress)
    MODEL_ATTRIBUTE(OMString, sPairingMask, SPairingMask)
    // Enum_BATTERY_TYPE, 0 to 2; 2 both 36 and 18 volts.
    MODEL_ATTRIBUTE(int32_t, tBatteryAllowedMode, TBatteryAllowedMode)
    MODEL_ATTRIBUTE(LANG, tLanguage, TLanguage)
    MODEL_ATTRIBUTE(IP_ADDRESS_MODE, tPairingIPAddressMode, TPairingIPAddressMode)
    MODEL_ATTRIBUTE(SPEED_UNIT, tSpeedUnit, TSpeedUnit)
    // Enum_NETWORK_SENDER_POWER, 0 to 2; 2 full power.
    MODEL_ATTRIBUTE(int32_t, tToolNetworkSenderPower, TToolNetworkSenderPower)
    MODEL_ATTRIBUTE(TORK_UNIT, tTorqueUnit, TTorqueUnit)
    // Enum_WORKING_MODE, 0 and 1; 1 online.
    MODEL_ATTRIBUTE(int32_t, tWorkingMode, TWorkingMode)
    MODEL_ATTRIBUTE(uint32_t, uiDisplayMode, UiDisplayMode)
    MODEL_ATTRIBUTE(uint32_t, uiRadioLinkTimeout, UiRadioLinkTimeout)
    MODEL_ATTRIBUTE(uint32_t, uiTCPListenerPort, UiTCPListenerPort)
    MODEL_ATTRIBUTE(uint32_t, uiToolHealthCareCriticalLevel, UiToolHealthCareCriticalLevel)
    MODEL_ATTRIBUTE(uint32_t, uiToolHealthCareWarningLevel, UiToolHealthCareWarningLevel)
    MODEL_ATTRIBUTE(uint32_t, uiTriggerTimeout, UiTriggerTimeout)
    MODEL_ATTRIBUTE(uint32_t, uiUDPListenerPort, UiUDPListenerPort)

    // The entries displaced while reading and kept until the next reset.
    std::size_t getDisplacedEntryCount() const { return entriesRead.getDisplacedCount(); }

private:
    BuzzerMap itsBTBuzzerConfig;
    MapEntriesRead entriesRead;
    BatteryMonitoringSettings itsBatteryMonitoringSettingsForSOC{0};
    BatteryMonitoringSettings itsBatteryMonitoringSettingsForSOH{1};
};

SERIALIZABLE_TABLE_EXTERN(TUConfigBT)
