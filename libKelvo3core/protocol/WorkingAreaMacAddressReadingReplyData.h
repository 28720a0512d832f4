// WorkingAreaMacAddressReadingReplyData: an id (integer id) and the MAC address of a working area (payload text).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class WorkingAreaMacAddressReadingReplyData
    : public FieldTableReply<WorkingAreaMacAddressReadingReplyData, ReadingReplyData> {
public:
    WorkingAreaMacAddressReadingReplyData() = default;
    ~WorkingAreaMacAddressReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<WorkingAreaMacAddressReadingReplyData>& table);
};

FIELD_TABLE_REPLY_EXTERN(WorkingAreaMacAddressReadingReplyData)
