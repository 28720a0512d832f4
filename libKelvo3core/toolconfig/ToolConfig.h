// ToolConfig: the configuration of one tool of a tightening unit: its type and id, trigger, light, vibration,
// geolocation device and drive position, with its tool-kind part, scanner, run-reverse and tube-nut
// reindexing parameters, geolocation settings and the IO configurations of the tool and of its accessory.
// The tool-kind and geolocation parts are made, copied and compared by their kind tables.
// Not thread-safe: used with its unit configuration, on one thread at a time.
#pragma once

#include "base/ModelAttribute.h"
#include "io/IODeviceConfig.h"
#include "io/IODeviceConfigConfigurableIOs.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableOwnedPointer.h"
#include "serialization/SerializableTable.h"
#include "toolconfig/ReindexTubenutParam.h"
#include "toolconfig/RunReverseParam.h"
#include "toolconfig/ScannerConfig.h"
#include "toolconfig/ToolConfigSpecific.h"
#include "toolconfig/ToolGeoLocParam.h"
#include "utilities/ModelEnumerations.h"

#include <cstdint>

class SpindleParameter;
class ToolConfigBT;
class ToolConfigBrannic;
class ToolConfigCabledTool;
class ToolConfigKorrinWifi;
class ToolConfigVORTELMC;
class ToolGeoLocPositioning3Speakers;
class ToolGeoLocPositioning4Speakers;
class ToolGeoLocTracking;

class ToolConfig : public SerializableTable<ToolConfig, SerializableCompatiblePersistentItem> {
public:
    ToolConfig() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(ToolConfig)
    ~ToolConfig() override = default;

    static void declareTable(SerializableClassTable<ToolConfig>& table);

    // Also the reset before reading: the defaults, no tool-kind, scanner or geolocation part, and new IO
    // configurations (their own reset would keep their device attributes).
    void resetToDefault() override;

    RunReverseParam& getItsRunReverseParam() { return itsRunReverseParam; }
    const RunReverseParam& getItsRunReverseParam() const { return itsRunReverseParam; }
    ReindexTubenutParam& getItsReindexTubenutParam() { return itsReindexTubenutParam; }
    const ReindexTubenutParam& getItsReindexTubenutParam() const { return itsReindexTubenutParam; }
    IODeviceConfig& getItsIOToolConfig() { return itsIOToolConfig; }
    const IODeviceConfig& getItsIOToolConfig() const { return itsIOToolConfig; }
    IODeviceConfigConfigurableIOs& getItsIOToolAccessoryConfig() { return itsIOToolAccessoryConfig; }
    const IODeviceConfigConfigurableIOs& getItsIOToolAccessoryConfig() const { return itsIOToolAccessoryConfig; }

    // The owned parts. A setter takes the pointer as it is (owned from now on) and leaves the part held before
    // to the caller.
    ToolConfigSpecific* getItsToolConfigSpecific() const { return itsToolConfigSpecific.get(); }
    void setItsToolConfigSpecific(ToolConfigSpecific* part);
    ToolGeoLocParam* getItsToolGeoLocParam() const { return itsToolGeoLocParam.get(); }
    void setItsToolGeoLocParam(ToolGeoLocParam* part);
    ScannerConfig* getItsScannerConfig() const { return itsScannerConfig.get(); }
    void setItsScannerConfig(ScannerConfig* part);
    void deleteItsToolConfigSpecific() { itsToolConfigSpecific.reset(); }
    void deleteItsToolGeoLocParam() { itsToolGeoLocParam.reset(); }
    void deleteItsScannerConfig() { itsScannerConfig.reset(); }
    void cleanUpRelations();

    // The tool-kind part as that class, or null.
    ToolConfigBT* getItsToolConfigBT() const;
    ToolConfigCabledTool* getItsToolConfigCabledTool() const;
    ToolConfigKorrinWifi* getItsToolConfigKorrinWifi() const;
    ToolConfigBrannic* getItsToolConfigBrannic() const;
    ToolConfigVORTELMC* getItsToolConfigVORTELMC() const;

    // A default part of the named class in place of the one held (deleted).
    ToolConfigBT* newItsToolConfigBT();
    ToolConfigCabledTool* newItsToolConfigCabledTool();
    ToolConfigKorrinWifi* newItsToolConfigKorrinWifi();
    ToolConfigBrannic* newItsToolConfigBrannic();
    ToolConfigVORTELMC* newItsToolConfigVORTELMC();
    ToolGeoLocTracking* newItsToolGeoLocTracking();
    ToolGeoLocPositioning3Speakers* newItsToolGeoLocPositioning3Speakers();
    ToolGeoLocPositioning4Speakers* newItsToolGeoLocPositioning4Speakers();
    ScannerConfig* newItsScannerConfig();

    // A cabled tool (type 1) gives its reindexing parameters, lights, vibration, trigger and trigger safety time
    // to a legacy spindle entry; any other type is refused (logged, false).
    bool ConvertToSpindleParameter(SpindleParameter& spindleParameter) const;

    // The run-reverse presets of the unit, applied to this tool's run-reverse parameters.
    void applyRunReverseAnglePreset() { itsRunReverseParam.applyAnglePreset(); }
    void applyRunReverseTurnsPreset() { itsRunReverseParam.applyTurnsPreset(); }
    void applyPSetSourcePreset() { itsRunReverseParam.applyPSetSourcePreset(); }

    // The LED output bits of the tool's IO configuration.
    uint32_t getBitFieldForLedActivated() const { return itsIOToolConfig.getBitFieldForLedActivated(); }
    // True when an input or output of the accessory's IO configuration takes the event for that unit and spindle.
    bool isAccessoryEventAssigned(int32_t event, int32_t unit, int32_t spindle) const
    {
        return itsIOToolAccessoryConfig.isInputEventAssigned(event, unit, spindle)
               || itsIOToolAccessoryConfig.isOutputEventAssigned(event, unit, spindle);
    }

    MODEL_ATTRIBUTE(CHECK_BOX_PARAM, tEnableFrontLight, TEnableFrontLight)
    MODEL_ATTRIBUTE(GEOLOC_DEVICE_TYPE, tEnableGeoLocDevice, TEnableGeoLocDevice)
    MODEL_ATTRIBUTE(CHECK_BOX_PARAM, tEnableVibrationOnNok, TEnableVibrationOnNok)
    MODEL_ATTRIBUTE(TRIGGER_CONFIG, tTriggerConfig, TTriggerConfig)
    MODEL_ATTRIBUTE(TYPE_TOOL, tTypeTool, TTypeTool)
    MODEL_ATTRIBUTE(uint32_t, uiToolId, UiToolId)
    MODEL_ATTRIBUTE(uint32_t, uiTriggerSafetyTimeMs, UiTriggerSafetyTimeMs)
    MODEL_ATTRIBUTE(uint32_t, uiDirTriggerDoubleHitTimeMs, UiDirTriggerDoubleHitTimeMs)
    MODEL_ATTRIBUTE(uint32_t, uiFrontLightDurationTimeS, UiFrontLightDurationTimeS)
    MODEL_ATTRIBUTE(int32_t, iDrivePosition, IDrivePosition)

private:
    SerializableOwnedPointer<ToolConfigSpecific> itsToolConfigSpecific;
    SerializableOwnedPointer<ScannerConfig> itsScannerConfig;
    RunReverseParam itsRunReverseParam;
    ReindexTubenutParam itsReindexTubenutParam;
    SerializableOwnedPointer<ToolGeoLocParam> itsToolGeoLocParam;
    IODeviceConfig itsIOToolConfig;
    IODeviceConfigConfigurableIOs itsIOToolAccessoryConfig;
};

SERIALIZABLE_TABLE_EXTERN(ToolConfig)
