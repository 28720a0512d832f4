// AllIOEventStateReadingReplyData: all IO event states and all physical states, each in markup text form.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class AllIOEventStateReadingReplyData : public FieldTableReply<AllIOEventStateReadingReplyData, ReadingReplyData> {
public:
    AllIOEventStateReadingReplyData() = default;
    ~AllIOEventStateReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<AllIOEventStateReadingReplyData>& table);

    MODEL_ATTRIBUTE(RhpString, sEventStates, SEventStates)
    MODEL_ATTRIBUTE(RhpString, sPhysicalStates, SPhysicalStates)
};

FIELD_TABLE_REPLY_EXTERN(AllIOEventStateReadingReplyData)
