/*
 * Describes a tool's configuration to the serialization tables and manages the three parts it
 * holds by pointer. The inherited table code resets and reads an object from the rows declared
 * here. The tool-kind and geolocation slots hold base-class pointers, so their rows go through
 * kind tables that match a code with a concrete class. The setters, the newIts methods and
 * cleanUpRelations change the slots only; the type attributes beside them stay as they were. The
 * conversion at the end copies part of a cabled tool's settings into a SpindleParameter.
 */
#include "toolconfig/ToolConfig.h"

#include "toolconfig/ConfigEnumerationChecks.h"
#include "toolconfig/ConfigPartKindRow.h"
#include "toolconfig/SpindleParameter.h"
#include "toolconfig/ToolConfigBT.h"
#include "toolconfig/ToolConfigBrannic.h"
#include "toolconfig/ToolConfigCabledTool.h"
#include "toolconfig/ToolConfigKorrinWifi.h"
#include "toolconfig/ToolConfigVORTELMC.h"
#include "toolconfig/ToolGeoLocKindParts.h"
#include "toolconfig/ToolGeoLocPositioning3Speakers.h"
#include "toolconfig/ToolGeoLocPositioning4Speakers.h"
#include "toolconfig/ToolGeoLocTracking.h"
#include "toolconfig/ToolKindParts.h"

namespace {
const char* const kToolConfigUnit = "ToolConfig.cpp";

// A default part of class T in the slot, in place of the part held there (deleted).
template <typename T, typename P>
T* replacePart(SerializableOwnedPointer<P>& slot)
{
    // The new part is built before the slot changes, so a constructor that throws leaves the old
    // part in place. The slot owns the result, and pointers to the old part are invalid
    // afterwards.
    T* made = new T();
    slot = made;
    return made;
}

// An empty slot and a part of another class both give null. The class of the object decides, not
// its kind code, and the slot keeps ownership of the result.
template <typename T, typename P>
T* partAs(const SerializableOwnedPointer<P>& slot)
{
    return dynamic_cast<T*>(slot.get());
}
} // namespace

// The geolocation row takes the kind from the part's own device type, not from
// tEnableGeoLocDevice. The scanner slot needs no kind table, as it is filled with one class. For
// example, a stored tTriggerConfig outside its range reads as TRIGGER_CONFIG_HANDLE.
void ToolConfig::declareTable(SerializableClassTable<ToolConfig>& table)
{
    using namespace ConfigEnumerationChecks;
    typedef ToolConfig C;
    // Written in id order; a stored enumeration outside its range reads as its default, with a message.
    table.name("ToolConfig")
        .readingLabel("unserializeAttributes")
        .checked<int32_t>(1, "tEnableFrontLight", &C::tEnableFrontLight, CHECK_BOX_DISABLED, kCheckBox)
        .checked<int32_t>(2, "tEnableGeoLocDevice", &C::tEnableGeoLocDevice, GEOLOC_DEVICE_TYPE_NONE, kGeolocDevice)
        .checked<int32_t>(3, "tEnableVibrationOnNok", &C::tEnableVibrationOnNok, CHECK_BOX_DISABLED, kCheckBox)
        .checked<int32_t>(4, "tTriggerConfig", &C::tTriggerConfig, TRIGGER_CONFIG_HANDLE, kTriggerConfig)
        .checked<int32_t>(5, "tTypeTool", &C::tTypeTool, TYPE_TOOL_UNDEFINED, kTypeTool)
        .attribute(6, "uiToolId", &C::uiToolId, 0u)
        .attribute(7, "uiTriggerSafetyTimeMs", &C::uiTriggerSafetyTimeMs, 1000u)
        .attribute(8, "uiDirTriggerDoubleHitTimeMs", &C::uiDirTriggerDoubleHitTimeMs, 600u)
        .attribute(9, "uiFrontLightDurationTimeS", &C::uiFrontLightDurationTimeS, 0u)
        .attribute(10, "iDrivePosition", &C::iDrivePosition, -1)
        .compositionRow(new ConfigPartKindRow<C, ToolConfigSpecific>(
            "itsToolConfigSpecific", &C::itsToolConfigSpecific, ToolKindParts::table(), &ToolKindParts::codeOf<C>,
            nullptr, "Cannot unserialize itsToolConfigSpecific because classname is unknown:",
            "Unknown type of ToolConfigSpecific (LocalToolConfigSpecific->getTTypeTool()=",
            "Unknown type of ToolConfigSpecific (itsToolConfigSpecific->getTTypeTool()="))
        .composition("itsScannerConfig", &C::itsScannerConfig)
        .compositionByValue("itsRunReverseParam", &C::itsRunReverseParam)
        .compositionByValue("itsReindexTubenutParam", &C::itsReindexTubenutParam)
        .compositionRow(new ConfigPartKindRow<C, ToolGeoLocParam>(
            "itsToolGeoLocParam", &C::itsToolGeoLocParam, ToolGeoLocKindParts::table(), &ToolGeoLocKindParts::codeOf<C>,
            nullptr, "Cannot unserialize itsToolGeoLocParam because classname is unknown:",
            "Unknown type of ToolGeoLocParam (LocalToolGeoLocParam->getTGeoLocDeviceType()=",
            "Unknown type of ToolGeoLocParam (itsToolGeoLocParam->getTGeoLocDeviceType()="))
        .compositionByValue("itsIOToolConfig", &C::itsIOToolConfig)
        .compositionByValue("itsIOToolAccessoryConfig", &C::itsIOToolAccessoryConfig);
}

// The constructor calls this too, so a new object starts with the defaults of the table, such as
// 1000 for uiTriggerSafetyTimeMs and -1 for iDrivePosition.
void ToolConfig::resetToDefault()
{
    SerializableTable<ToolConfig, SerializableCompatiblePersistentItem>::resetToDefault();
    itsIOToolConfig = IODeviceConfig();
    itsIOToolAccessoryConfig = IODeviceConfigConfigurableIOs();
}

void ToolConfig::setItsToolConfigSpecific(ToolConfigSpecific* part)
{
    // The release empties the slot without deleting, so the assignment finds no old part to
    // delete. The old pointer is not returned: a caller that has to free it must fetch it with the
    // getter first.
    itsToolConfigSpecific.release();
    itsToolConfigSpecific = part;
}

void ToolConfig::setItsToolGeoLocParam(ToolGeoLocParam* part)
{
    // Without the release, the assignment would delete the part that the caller is to take over.
    itsToolGeoLocParam.release();
    itsToolGeoLocParam = part;
}

void ToolConfig::setItsScannerConfig(ScannerConfig* part)
{
    itsScannerConfig.release();
    itsScannerConfig = part;
}

// Deletes the parts, where the setters let go of them. The attributes and the members held by
// value keep their contents, tTypeTool included.
void ToolConfig::cleanUpRelations()
{
    deleteItsToolConfigSpecific();
    deleteItsToolGeoLocParam();
    deleteItsScannerConfig();
}

// With a ToolConfigBT in the slot, this getter returns it and the four getters below return null.
ToolConfigBT* ToolConfig::getItsToolConfigBT() const
{
    return partAs<ToolConfigBT>(itsToolConfigSpecific);
}
ToolConfigCabledTool* ToolConfig::getItsToolConfigCabledTool() const
{
    return partAs<ToolConfigCabledTool>(itsToolConfigSpecific);
}
ToolConfigKorrinWifi* ToolConfig::getItsToolConfigKorrinWifi() const
{
    return partAs<ToolConfigKorrinWifi>(itsToolConfigSpecific);
}
ToolConfigBrannic* ToolConfig::getItsToolConfigBrannic() const
{
    return partAs<ToolConfigBrannic>(itsToolConfigSpecific);
}
ToolConfigVORTELMC* ToolConfig::getItsToolConfigVORTELMC() const
{
    return partAs<ToolConfigVORTELMC>(itsToolConfigSpecific);
}

// The new part carries its own kind code, but tTypeTool of this object is not touched. On a
// default object it is still TYPE_TOOL_UNDEFINED after this call, although the part is of type 2.
ToolConfigBT* ToolConfig::newItsToolConfigBT()
{
    return replacePart<ToolConfigBT>(itsToolConfigSpecific);
}
ToolConfigCabledTool* ToolConfig::newItsToolConfigCabledTool()
{
    return replacePart<ToolConfigCabledTool>(itsToolConfigSpecific);
}
ToolConfigKorrinWifi* ToolConfig::newItsToolConfigKorrinWifi()
{
    return replacePart<ToolConfigKorrinWifi>(itsToolConfigSpecific);
}
ToolConfigBrannic* ToolConfig::newItsToolConfigBrannic()
{
    return replacePart<ToolConfigBrannic>(itsToolConfigSpecific);
}
ToolConfigVORTELMC* ToolConfig::newItsToolConfigVORTELMC()
{
    return replacePart<ToolConfigVORTELMC>(itsToolConfigSpecific);
}
// As with the tool kinds, tEnableGeoLocDevice keeps its value when the geolocation part is
// replaced.
ToolGeoLocTracking* ToolConfig::newItsToolGeoLocTracking()
{
    return replacePart<ToolGeoLocTracking>(itsToolGeoLocParam);
}
ToolGeoLocPositioning3Speakers* ToolConfig::newItsToolGeoLocPositioning3Speakers()
{
    return replacePart<ToolGeoLocPositioning3Speakers>(itsToolGeoLocParam);
}
ToolGeoLocPositioning4Speakers* ToolConfig::newItsToolGeoLocPositioning4Speakers()
{
    return replacePart<ToolGeoLocPositioning4Speakers>(itsToolGeoLocParam);
}
ScannerConfig* ToolConfig::newItsScannerConfig()
{
    return replacePart<ScannerConfig>(itsScannerConfig);
}

bool ToolConfig::ConvertToSpindleParameter(SpindleParameter& spindleParameter) const
{
    // The attribute is tested, not the class of the part held, so a ToolConfigCabledTool part
    // alone is not enough. The test comes before the first write: a refused call leaves
    // spindleParameter unchanged.
    if (tTypeTool != TYPE_TOOL_CABLED) {
        KLOG(Loggable::ERROR, kToolConfigUnit, "ConvertToSpindleParameter", "Unable to convert a BT tool param");
        return false;
    }
    spindleParameter.getItsReindexTubenutParam().copyFrom(itsReindexTubenutParam);
    spindleParameter.setTEnableFrontLight(tEnableFrontLight);
    spindleParameter.setTEnableVibrationOnNok(tEnableVibrationOnNok);
    spindleParameter.setTTriggerConfig(tTriggerConfig);
    spindleParameter.setUiTriggerSafetyTimeMs(uiTriggerSafetyTimeMs);
    return true;
}

SERIALIZABLE_TABLE_INSTANCE(ToolConfig)
