// LocatingSystemAnchorCommStatusReplyData: the communication status of the anchors of the locating system.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class LocatingSystemAnchorCommStatusReplyData
    : public FieldTableReply<LocatingSystemAnchorCommStatusReplyData, ReadingReplyData> {
public:
    LocatingSystemAnchorCommStatusReplyData() { iStatus = -1; }
    ~LocatingSystemAnchorCommStatusReplyData() override = default;

    static void declareFields(ReplyFieldTable<LocatingSystemAnchorCommStatusReplyData>& table);

    MODEL_ATTRIBUTE(int32_t, iStatus, IStatus)
};

FIELD_TABLE_REPLY_EXTERN(LocatingSystemAnchorCommStatusReplyData)
