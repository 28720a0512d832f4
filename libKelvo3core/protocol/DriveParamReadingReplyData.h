// DriveParamReadingReplyData: read reply carrying the parameters of one drive (rack position, temperature,
// serial number, tightening counters, reachability); a successful decode is logged at INFO.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "base/RhpBinary.h"
#include "protocol/SerializedReplyData.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class DriveParamReadingReplyData : public SerializableTable<DriveParamReadingReplyData, SerializedReplyData> {
public:
    DriveParamReadingReplyData() { resetToDefault(); }
    ~DriveParamReadingReplyData() override = default;
    SERIALIZABLE_TABLE_COPY(DriveParamReadingReplyData)

    static void declareTable(SerializableClassTable<DriveParamReadingReplyData>& table);
    int32_t decode(char* text, int32_t length) override;
    // The same from a byte buffer: -2 when it does not read back, 0 (logged as decode) otherwise.
    int32_t decode(const RhpBinary& bytes);

private:
    void logDecoded() const;

public:
    MODEL_ATTRIBUTE(int32_t, iPositionOnTheRack, IPositionOnTheRack)
    MODEL_ATTRIBUTE(int32_t, iPowerBoxPosition, IPowerBoxPosition)
    MODEL_ATTRIBUTE(int32_t, iTemperature, ITemperature)
    MODEL_ATTRIBUTE(RhpString, sSerialNumber, SSerialNumber)
    MODEL_ATTRIBUTE(uint32_t, uiTighteningCounterPer10, UiTighteningCounterPer10)
    MODEL_ATTRIBUTE(uint32_t, uiTighteningCounterPerUnit, UiTighteningCounterPerUnit)
    MODEL_ATTRIBUTE(bool, bIsDriveReachable, BIsDriveReachable)
    MODEL_ATTRIBUTE(uint32_t, uiPingResponseTimeMilliSec, UiPingResponseTimeMilliSec)
};

SERIALIZABLE_TABLE_EXTERN(DriveParamReadingReplyData)
