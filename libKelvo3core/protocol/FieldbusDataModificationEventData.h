// FieldbusDataModificationEventData: event of frame 71: a modification of fieldbus data: two values carried
// unchanged and the modified bytes in hexadecimal. A refused payload is logged at ERROR.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "base/RhpBinary.h"
#include "protocol/EventFrameData.h"
#include "protocol/FieldTableReply.h"

#include <cstdint>

class FieldbusDataModificationEventData : public FieldTableReply<FieldbusDataModificationEventData, EventFrameData> {
public:
    FieldbusDataModificationEventData()
    {
        iValue2 = 0;
        iValue1 = 0;
    }
    ~FieldbusDataModificationEventData() override = default;

    static void declareFields(ReplyFieldTable<FieldbusDataModificationEventData>& table);
    // The common decode; a refused payload is logged at ERROR under "FieldbusDataModificationEventData::decode".
    int32_t decode(char* text, int32_t length) override;

    // The bytes as held (the setter copies).
    const RhpBinary& getAData() const { return aData; }
    void setAData(const RhpBinary& value) { aData = value; }
    MODEL_ATTRIBUTE(int32_t, iValue2, IValue2)
    MODEL_ATTRIBUTE(int32_t, iValue1, IValue1)

private:
    RhpBinary aData;
};

FIELD_TABLE_REPLY_EXTERN(FieldbusDataModificationEventData)
