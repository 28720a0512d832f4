// IODeviceConfigReadingReplyData: read reply carrying the configuration of one IO device as its one text field (the
// payload text).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class IODeviceConfigReadingReplyData : public FieldTableReply<IODeviceConfigReadingReplyData, ReadingReplyData> {
public:
    IODeviceConfigReadingReplyData() = default;
    ~IODeviceConfigReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<IODeviceConfigReadingReplyData>& table);
};

FIELD_TABLE_REPLY_EXTERN(IODeviceConfigReadingReplyData)
