// GetDumpInfoReadingReplyData: read reply carrying the state of the network dump (capture) of the controller.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "base/RhpBinary.h"
#include "protocol/SerializedReplyData.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class GetDumpInfoReadingReplyData : public SerializableTable<GetDumpInfoReadingReplyData, SerializedReplyData> {
public:
    GetDumpInfoReadingReplyData() { resetToDefault(); }
    ~GetDumpInfoReadingReplyData() override = default;
    SERIALIZABLE_TABLE_COPY(GetDumpInfoReadingReplyData)

    static void declareTable(SerializableClassTable<GetDumpInfoReadingReplyData>& table);

    MODEL_ATTRIBUTE(bool, bIsRunning, BIsRunning)
    MODEL_ATTRIBUTE(RhpString, sNetworkSystemName, SNetworkSystemName)
    MODEL_ATTRIBUTE(RhpString, sIpAddr, SIpAddr)
    MODEL_ATTRIBUTE(RhpString, sPort, SPort)
    MODEL_ATTRIBUTE(RhpString, sSavePath, SSavePath)
    MODEL_ATTRIBUTE(int32_t, iNetworkType, INetworkType)
};

SERIALIZABLE_TABLE_EXTERN(GetDumpInfoReadingReplyData)
