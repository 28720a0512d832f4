#include "toolparams/Kelvo3ParamForDll.h"

#include "toolconfig/ConfigEnumerationChecks.h"

void Kelvo3ParamForDll::declareTable(SerializableClassTable<Kelvo3ParamForDll>& table)
{
    typedef Kelvo3ParamForDll C;
    using namespace ConfigEnumerationChecks;
    using namespace ControllerEnumerationChecks;
    // Written in this order; the enumerations are written and read as 32-bit values, so a stored value beyond
    // 16 bits is refused rather than cut to a valid one.
    table.name("Kelvo3Param")
        .readingLabel("unserializeAttributes")
        .readingPrefix("Reading Error param ! ")
        .attribute(6, "sTighteningSystemDescription", &C::sTighteningSystemDescription, OMString())
        .checked<int32_t>(7, "tDateFormat", &C::tDateFormat, DATE_FORMAT_DDMMYY, kDateFormat)
        .checked<int32_t>(8, "tLanguage", &C::tLanguage, LANG_EN_US, kLanguage)
        .checked<int32_t>(14, "tLanguageSoftware", &C::tLanguageSoftware, LANG_EN_US, kLanguage)
        .checked<int32_t>(15, "tLanguagePC", &C::tLanguagePC, LANG_EN_US, kLanguage)
        .checked<int32_t>(9, "tSpeedUnit", &C::tSpeedUnit, SPEED_UNIT_RPM, kSpeedUnit)
        .checked<int32_t>(10, "tTorkUnit", &C::tTorkUnit, TORK_UNIT_NM, kTorqueUnit)
        .checked<int32_t>(13, "tDistanceUnit", &C::tDistanceUnit, DISTANCE_UNIT_METRIC, kDistanceUnit)
        .attribute(16, "bIsUsingFactorySettings", &C::bIsUsingFactorySettings, true)
        .attribute(2, "sManufacturingDate", &C::sManufacturingDate, OMString())
        .attribute(3, "sPartNumber", &C::sPartNumber, OMString())
        .attribute(4, "sSerialNumber", &C::sSerialNumber, OMString())
        .checked<int32_t>(11, "tTypController", &C::tTypController, CONTROLLER_TYPE_FUNCTION, kControllerType)
        .attribute(1, "sMacAddress", &C::sMacAddress, OMString())
        .attribute(12, "sCPUBoardSerialNumber", &C::sCPUBoardSerialNumber, OMString())
        .attribute(5, "sSoftVersion", &C::sSoftVersion, OMString())
        .attribute(0, "sOSKAVersion", &C::sOSKAVersion, OMString())
        .attribute(21, "sHatVersion", &C::sHatVersion, OMString())
        .checked<int32_t>(17, "tTypeModule", &C::tTypeModule, FM_MODULE_TYPE_NONE, kFMModuleType)
        .attribute(18, "sFMModuleManufacturingDate", &C::sFMModuleManufacturingDate, OMString())
        .attribute(19, "sFMModulePartNumber", &C::sFMModulePartNumber, OMString())
        .attribute(20, "sFMModuleSerialNumber", &C::sFMModuleSerialNumber, OMString());
}

OMString Kelvo3ParamForDll::getControllerTypeName() const
{
    static const char* const names[] = {"KELVO3 FUNCTION", "KELVO3 COMPACT", "KELVO3 MODULAR", "KELVO3 STATION",
                                        "SARNET-W",        "KELVO3 UNKNOWN", "SARNET-X",       "KELVO3 CONNECT",
                                        "ORVIK",           "SARNET-SOLO"};
    const int32_t type = static_cast<int32_t>(tTypController);
    return type >= 0 && type < 10 ? names[type] : "KELVO3 UNKNOWN";
}

OMString Kelvo3ParamForDll::getFMModuleTypeName() const
{
    switch (static_cast<int32_t>(tTypeModule)) {
    case 0:
        return "PYXEL-SX";
    case 1:
        return "PYXEL-SW";
    default:
        return "FM MODULE UNKNOWN";
    }
}

SERIALIZABLE_TABLE_INSTANCE(Kelvo3ParamForDll)
