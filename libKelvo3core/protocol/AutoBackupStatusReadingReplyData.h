// AutoBackupStatusReadingReplyData: whether the automatic backup has started.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class AutoBackupStatusReadingReplyData : public FieldTableReply<AutoBackupStatusReadingReplyData, ReadingReplyData> {
public:
    AutoBackupStatusReadingReplyData() { bStarted = false; }
    ~AutoBackupStatusReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<AutoBackupStatusReadingReplyData>& table);

    MODEL_ATTRIBUTE(bool, bStarted, BStarted)
};

FIELD_TABLE_REPLY_EXTERN(AutoBackupStatusReadingReplyData)
