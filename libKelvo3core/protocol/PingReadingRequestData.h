// PingReadingRequestData: the request payload of a ping that the controller runs toward an IP address; travels
// as its binary serialised form.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/ReadingRequestData.h"
#include "protocol/SerializedRequest.h"

#include <cstdint>

class PingReadingRequestData : public SerializedRequest<PingReadingRequestData, ReadingRequestData> {
public:
    PingReadingRequestData() { resetToDefault(); }

    static void declareTable(SerializableClassTable<PingReadingRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, eCommand, ECommand)
    MODEL_ATTRIBUTE(RhpString, sIPAddr, SIPAddr)
};

SERIALIZABLE_TABLE_EXTERN(PingReadingRequestData)
