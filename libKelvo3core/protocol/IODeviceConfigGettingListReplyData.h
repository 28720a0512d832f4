// IODeviceConfigGettingListReplyData: read reply carrying the list of IO devices as its one text field (the payload
// text).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class IODeviceConfigGettingListReplyData
    : public FieldTableReply<IODeviceConfigGettingListReplyData, ReadingReplyData> {
public:
    IODeviceConfigGettingListReplyData() = default;
    ~IODeviceConfigGettingListReplyData() override = default;

    static void declareFields(ReplyFieldTable<IODeviceConfigGettingListReplyData>& table);
};

FIELD_TABLE_REPLY_EXTERN(IODeviceConfigGettingListReplyData)
