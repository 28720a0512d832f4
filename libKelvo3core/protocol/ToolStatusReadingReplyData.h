// ToolStatusReadingReplyData: read reply carrying a tool id (integer id) and its status flags; flag E travels
// from protocol version 8 on and the status text (payload text) from version 10 on. ToolStatus, declared
// inside, is the serialisable record of a tool's trigger, fan and selector states.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class ToolStatusReadingReplyData : public FieldTableReply<ToolStatusReadingReplyData, ReadingReplyData> {
public:
    static constexpr int32_t kFlagEVersion = 8;
    static constexpr int32_t kStatusTextVersion = 10;

    // Not thread-safe: a plain value.
    class ToolStatus : public SerializableTable<ToolStatus> {
    public:
        ToolStatus() { resetToDefault(); }
        ~ToolStatus() override = default;
        SERIALIZABLE_TABLE_COPY(ToolStatus)

        static void declareTable(SerializableClassTable<ToolStatus>& table);

        MODEL_ATTRIBUTE(bool, bDirectionTriggerStatus, BDirectionTriggerStatus)
        MODEL_ATTRIBUTE(int32_t, tFanStatus, TFanStatus)
        MODEL_ATTRIBUTE(bool, bFrontStartTriggerStatus, BFrontStartTriggerStatus)
        MODEL_ATTRIBUTE(bool, bMainTriggerStatus, BMainTriggerStatus)
        MODEL_ATTRIBUTE(bool, bMiddleCourseTriggerStatus, BMiddleCourseTriggerStatus)
        MODEL_ATTRIBUTE(bool, bPushStartStatus, BPushStartStatus)
        MODEL_ATTRIBUTE(int32_t, tRotarySelectorPosition, TRotarySelectorPosition)
        MODEL_ATTRIBUTE(bool, bFunctionTriggerStatus, BFunctionTriggerStatus)
    };

    ToolStatusReadingReplyData()
    {
        bFlagA = false;
        bFlagB = false;
        bFlagC = false;
        bFlagD = false;
        bFlagE = false;
    }
    ~ToolStatusReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<ToolStatusReadingReplyData>& table);
    // At least six fields from protocol version 8 on, five before; seven are accepted in every version.
    int32_t decode(char* text, int32_t length) override;

    MODEL_ATTRIBUTE(bool, bFlagA, BFlagA)
    MODEL_ATTRIBUTE(bool, bFlagB, BFlagB)
    MODEL_ATTRIBUTE(bool, bFlagC, BFlagC)
    MODEL_ATTRIBUTE(bool, bFlagD, BFlagD)
    MODEL_ATTRIBUTE(bool, bFlagE, BFlagE)
};

FIELD_TABLE_REPLY_EXTERN(ToolStatusReadingReplyData)

SERIALIZABLE_TABLE_EXTERN(ToolStatusReadingReplyData::ToolStatus)
