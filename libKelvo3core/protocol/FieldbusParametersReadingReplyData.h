// FieldbusParametersReadingReplyData: read reply carrying the fieldbus parameters as its one text field (the payload
// text).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class FieldbusParametersReadingReplyData
    : public FieldTableReply<FieldbusParametersReadingReplyData, ReadingReplyData> {
public:
    FieldbusParametersReadingReplyData() = default;
    ~FieldbusParametersReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<FieldbusParametersReadingReplyData>& table);
};

FIELD_TABLE_REPLY_EXTERN(FieldbusParametersReadingReplyData)
