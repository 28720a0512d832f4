// CurveBinaryEventData: event of frame 81: a curve of a tightening unit, serialised, carried as bytes.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/RhpBinary.h"
#include "protocol/SerializedEventData.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class CurveBinaryEventData : public SerializableTable<CurveBinaryEventData, SerializedEventData> {
public:
    CurveBinaryEventData() { resetToDefault(); }
    ~CurveBinaryEventData() override = default;
    SERIALIZABLE_TABLE_COPY(CurveBinaryEventData)

    static void declareTable(SerializableClassTable<CurveBinaryEventData>& table);

    int32_t getIUnitID() const { return iUnitID; }
    void setIUnitID(int32_t value) { iUnitID = value; }
    // The bytes as held (the setter copies).
    const RhpBinary& getABinarySerializedCurve() const { return aBinarySerializedCurve; }
    void setABinarySerializedCurve(const RhpBinary& value) { aBinarySerializedCurve = value; }

private:
    int32_t iUnitID = 0;
    RhpBinary aBinarySerializedCurve;
};

SERIALIZABLE_TABLE_EXTERN(CurveBinaryEventData)
