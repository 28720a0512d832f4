// IODevCommunicationGeneralConfigReadingReplyData: read reply carrying the general configuration of IO-device
// communication as its one text field (the payload text).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class IODevCommunicationGeneralConfigReadingReplyData
    : public FieldTableReply<IODevCommunicationGeneralConfigReadingReplyData, ReadingReplyData> {
public:
    IODevCommunicationGeneralConfigReadingReplyData() = default;
    ~IODevCommunicationGeneralConfigReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<IODevCommunicationGeneralConfigReadingReplyData>& table);
};

FIELD_TABLE_REPLY_EXTERN(IODevCommunicationGeneralConfigReadingReplyData)
