#include "AttributeRecorder.h"

#include "toolconfig/BTBuzzerConfig.h"
#include "toolconfig/BatteryMonitoringSettings.h"
#include "toolconfig/CableToolBuzzerConfig.h"
#include "toolconfig/ScannerConfig.h"
#include "toolconfig/TUConfigBT.h"
#include "toolconfig/TUConfigCabledTool.h"
#include "toolconfig/TUConfigOpenProtocol.h"
#include "toolconfig/TUConfigOpenProtocolForBrannic.h"
#include "toolconfig/TUConfigOpenProtocolForKorrin.h"
#include "toolconfig/TUConfigOpenProtocolForVORTELMC.h"
#include "toolconfig/VibratorConfig.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// "id name" of each attribute an object writes, in writing order.
std::vector<std::string> written(const Serializable& object)
{
    AttributeRecorder recorder;
    object.serializeAttributes(recorder);
    std::vector<std::string> result;
    for (const AttributeRecorder::Entry& entry : recorder.entries)
        result.push_back(std::to_string(entry.id) + " " + entry.name);
    return result;
}

struct Case {
    const char* className;
    Serializable* (*make)();
    std::vector<std::string> attributes;
};

} // namespace

TEST(UnitPartAttributes, IdsNamesAndWritingOrderOfEveryClass)
{
    const std::vector<std::string> kBuzzer = {"1 bIsEntryEnabled", "2 tBuzzerResultType", "3 uiBuzzerBeepCount",
                                              "4 tBuzzerBeepType", "5 tBuzzerBeepFreq"};
    const Case kCases[] = {
        {"TUConfigBT",
         []() -> Serializable* { return new TUConfigBT(); },
         {"2 bCurveEnabled",
          "1 bBlockIfResultFifoFull",
          "27 bBlockIfCurveFifoFull",
          "34 bPulsePrevailingControlModeAllowed",
          "3 bSoundEnabled",
          "5 bTighteningOfflineProhibited",
          "7 sBatteryToolName",
          "8 tLanguage",
          "9 tSpeedUnit",
          "10 tToolNetworkSenderPower",
          "11 tTorqueUnit",
          "12 tWorkingMode",
          "13 uiDisplayMode",
          "14 uiRadioLinkTimeout",
          "15 uiTCPListenerPort",
          "16 iToolPowerSavingMode",
          "17 iToolPowerOffTime",
          "18 iToolDisplayStandbyTime",
          "19 uiTriggerTimeout",
          "28 rDisconnectionTimeout",
          "20 uiUDPListenerPort",
          "21 bAutoAdaptivePSet",
          "22 tBatteryAllowedMode",
          "23 tPairingIPAddressMode",
          "24 sPairingIPAddress",
          "25 sPairingMask",
          "26 sPairingGateway",
          "41 sHostname",
          "44 uiToolHealthCareCriticalLevel",
          "45 uiToolHealthCareWarningLevel",
          "46 bDisplayModuleEnable"}},
        {"TUConfigCabledTool",
         []() -> Serializable* { return new TUConfigCabledTool(); },
         {"2 bCurveEnabled", "42 bQuickStopRedundancy", "43 eStepMarkersOrder", "3 bSoundEnabled",
          "47 bVibratorEnabled"}},
        {"TUConfigOpenProtocol",
         []() -> Serializable* { return new TUConfigOpenProtocol(); },
         {"2 bCurveEnabled", "24 sPairingIPAddress", "29 uiPairingPort", "25 sPairingMask", "26 sPairingGateway",
          "23 tPairingIPAddressMode", "30 uiDisconnectionTimeout", "41 sHostname"}},
        {"TUConfigOpenProtocolForKorrin",
         []() -> Serializable* { return new TUConfigOpenProtocolForKorrin(); },
         {"2 bCurveEnabled", "24 sPairingIPAddress", "29 uiPairingPort", "25 sPairingMask", "26 sPairingGateway",
          "23 tPairingIPAddressMode", "30 uiDisconnectionTimeout", "41 sHostname", "1 bBlockIfResultFifoFull",
          "31 bConfigurationUsingTrigger", "32 bResultOnlyAfterClutch", "3 bSoundEnabled",
          "5 bTighteningOfflineProhibited", "33 uiToolPowerSavingTime"}},
        {"TUConfigOpenProtocolForBrannic",
         []() -> Serializable* { return new TUConfigOpenProtocolForBrannic(); },
         {"2 bCurveEnabled", "24 sPairingIPAddress", "29 uiPairingPort", "25 sPairingMask", "26 sPairingGateway",
          "23 tPairingIPAddressMode", "30 uiDisconnectionTimeout", "41 sHostname", "1 bBlockIfResultFifoFull",
          "34 bEnableEndFittingForAllPSet", "35 bEnableGyroscopeOverspeedDetection",
          "36 bEnableRemoveFastenerTorqueLimit", "5 bTighteningOfflineProhibited", "40 tToolHardwareIdentification",
          "37 uiNumberOfflineResults", "38 uiToolDisplaySwitchOff", "39 uiToolPowerOffTime", "3 bEnableSound"}},
        {"TUConfigOpenProtocolForVORTELMC",
         []() -> Serializable* { return new TUConfigOpenProtocolForVORTELMC(); },
         {"2 bCurveEnabled", "24 sPairingIPAddress", "29 uiPairingPort", "25 sPairingMask", "26 sPairingGateway",
          "23 tPairingIPAddressMode", "30 uiDisconnectionTimeout", "41 sHostname", "1 bBlockIfResultFifoFull",
          "5 bTighteningOfflineProhibited"}},
        {"TUConfigSpecific", []() -> Serializable* { return new TUConfigSpecific(); }, {"2 bCurveEnabled"}},
        {"BTBuzzerConfig", []() -> Serializable* { return new BTBuzzerConfig(); }, kBuzzer},
        {"CableToolBuzzerConfig", []() -> Serializable* { return new CableToolBuzzerConfig(); }, kBuzzer},
        {"VibratorConfig",
         []() -> Serializable* { return new VibratorConfig(); },
         {"1 bVibratorEnabled", "2 tVibratorResultType", "3 uiVibrationCount", "4 tVibrationType"}},
        {"ScannerConfig",
         []() -> Serializable* { return new ScannerConfig(); },
         {"1 uiMaxScanTime", "2 tOkLedBehavior", "3 bStartWithScanButton", "4 bStartWithHandleTrigger",
          "5 bStartWithScanInputEvent", "6 bStartWithMiddleCourseTrigger", "7 bStartWithFunctionTrigger",
          "8 bStartWithFrontTrigger"}},
        {"BatteryMonitoringSettings",
         []() -> Serializable* { return new BatteryMonitoringSettings(0); },
         {"1 bInfoEnable", "2 bWarningEnable", "3 uiInfoThreshold", "4 uiWarningThreshold", "5 tType"}}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.className);
        std::unique_ptr<Serializable> object(c.make());
        EXPECT_EQ(object->getClassName(), c.className);
        EXPECT_EQ(written(*object), c.attributes);
    }
}
