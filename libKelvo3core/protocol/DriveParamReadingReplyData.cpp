#include "protocol/DriveParamReadingReplyData.h"

void DriveParamReadingReplyData::declareTable(SerializableClassTable<DriveParamReadingReplyData>& table)
{
    table.name("DriveParamReadingReplyData")
        .attribute<int32_t>(1, "ATTR_iId", &DriveParamReadingReplyData::iUnitId, 0)
        .attribute(2, "ATTR_iPositionOnTheRack", &DriveParamReadingReplyData::iPositionOnTheRack, 0)
        .attribute(3, "ATTR_iPowerBoxPosition", &DriveParamReadingReplyData::iPowerBoxPosition, 0)
        .attribute(4, "ATTR_iTemperature", &DriveParamReadingReplyData::iTemperature, 0)
        .attribute(5, "ATTR_sSerialNumber", &DriveParamReadingReplyData::sSerialNumber, RhpString())
        .attribute(6, "ATTR_uiTighteningCounterPer10", &DriveParamReadingReplyData::uiTighteningCounterPer10, 0u)
        .attribute(7, "ATTR_uiTighteningCounterPerUnit", &DriveParamReadingReplyData::uiTighteningCounterPerUnit, 0u)
        .attribute(8, "ATTR_bIsDriveReachable", &DriveParamReadingReplyData::bIsDriveReachable, false)
        .attribute(9, "ATTR_uiPingResponseTimeMilliSec", &DriveParamReadingReplyData::uiPingResponseTimeMilliSec, 0u);
}

int32_t DriveParamReadingReplyData::decode(char* text, int32_t length)
{
    const int32_t result = decodeSerialized(text, length);
    if (result == 0)
        logDecoded();
    return result;
}

int32_t DriveParamReadingReplyData::decode(const RhpBinary& bytes)
{
    Enum_SerializationType type = SERIALIZATION_AUTODETECTION;
    if (!unserialize(bytes, type))
        return -2;
    logDecoded();
    return 0;
}

void DriveParamReadingReplyData::logDecoded() const
{
    KLOG(Loggable::INFO, "DriveParamReadingReplyData", "DriveParamReadingReplyData::decode",
         OMString::format(
             "Drive Id: \"%i\", iPositionOnTheRack: \"%i\", power box position: \"%i\", temperature: \"%i\", "
             "serial number: \"%s\", tigntening counter per unit: \"%i\", tigntening counter per 10: \"%i\", "
             "is drive reachable: \"%i\", Ping response time in millisec: \"%i\".",
             static_cast<int>(iUnitId), static_cast<int>(iPositionOnTheRack), static_cast<int>(iPowerBoxPosition),
             static_cast<int>(iTemperature), sSerialNumber.c_str(), static_cast<int>(uiTighteningCounterPerUnit),
             static_cast<int>(uiTighteningCounterPer10), bIsDriveReachable ? 1 : 0,
             static_cast<int>(uiPingResponseTimeMilliSec)));
}

SERIALIZABLE_TABLE_INSTANCE(DriveParamReadingReplyData)
