// Kelvo3ParamForDll: the description a tightening controller gives of itself (stored under the class name
// "Kelvo3Param"): the name of its tightening system, date format, languages and units, identity (manufacturing
// date, part and serial numbers, MAC address, CPU board), controller type, software versions, whether it runs
// on factory settings, and the identity of a fitted FM module.
// Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"
#include "toolparams/ControllerEnumerations.h"
#include "utilities/ModelEnumerations.h"
#include "utilities/TORK_UNIT.h"

class Kelvo3ParamForDll : public SerializableTable<Kelvo3ParamForDll, SerializableCompatiblePersistentItem> {
public:
    Kelvo3ParamForDll() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(Kelvo3ParamForDll)

    static void declareTable(SerializableClassTable<Kelvo3ParamForDll>& table);

    // The model name of the controller type ("KELVO3 UNKNOWN" for 5 and for values outside 0..9).
    OMString getControllerTypeName() const;
    // The model name of the FM module ("FM MODULE UNKNOWN" for -1 and any value but 0 and 1).
    OMString getFMModuleTypeName() const;

    MODEL_ATTRIBUTE(OMString, sOSKAVersion, SOSKAVersion)
    MODEL_ATTRIBUTE(OMString, sMacAddress, SMacAddress)
    MODEL_ATTRIBUTE(OMString, sManufacturingDate, SManufacturingDate)
    MODEL_ATTRIBUTE(OMString, sPartNumber, SPartNumber)
    MODEL_ATTRIBUTE(OMString, sSerialNumber, SSerialNumber)
    MODEL_ATTRIBUTE(OMString, sSoftVersion, SSoftVersion)
    MODEL_ATTRIBUTE(OMString, sTighteningSystemDescription, STighteningSystemDescription)
    MODEL_ATTRIBUTE(DATE_FORMAT, tDateFormat, TDateFormat)
    MODEL_ATTRIBUTE(LANG, tLanguage, TLanguage)
    MODEL_ATTRIBUTE(SPEED_UNIT, tSpeedUnit, TSpeedUnit)
    MODEL_ATTRIBUTE(TORK_UNIT, tTorkUnit, TTorkUnit)
    MODEL_ATTRIBUTE(CONTROLLER_TYPE, tTypController, TTypController)
    MODEL_ATTRIBUTE(OMString, sCPUBoardSerialNumber, SCPUBoardSerialNumber)
    MODEL_ATTRIBUTE(DISTANCE_UNIT, tDistanceUnit, TDistanceUnit)
    MODEL_ATTRIBUTE(LANG, tLanguageSoftware, TLanguageSoftware)
    MODEL_ATTRIBUTE(LANG, tLanguagePC, TLanguagePC)
    MODEL_ATTRIBUTE(bool, bIsUsingFactorySettings, BIsUsingFactorySettings)
    MODEL_ATTRIBUTE(FM_MODULE_TYPE, tTypeModule, TTypeModule)
    MODEL_ATTRIBUTE(OMString, sFMModuleManufacturingDate, SFMModuleManufacturingDate)
    MODEL_ATTRIBUTE(OMString, sFMModulePartNumber, SFMModulePartNumber)
    MODEL_ATTRIBUTE(OMString, sFMModuleSerialNumber, SFMModuleSerialNumber)
    MODEL_ATTRIBUTE(OMString, sHatVersion, SHatVersion)
};

SERIALIZABLE_TABLE_EXTERN(Kelvo3ParamForDll)
