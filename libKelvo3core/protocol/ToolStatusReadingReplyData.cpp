#include "protocol/ToolStatusReadingReplyData.h"

void ToolStatusReadingReplyData::ToolStatus::declareTable(SerializableClassTable<ToolStatus>& table)
{
    table.name("ToolStatus")
        .attribute(0, "bDirectionTriggerStatus", &ToolStatus::bDirectionTriggerStatus, false)
        .attribute(1, "tFanStatus", &ToolStatus::tFanStatus, 0)
        .attribute(2, "bFrontStartTriggerStatus", &ToolStatus::bFrontStartTriggerStatus, false)
        .attribute(3, "bMainTriggerStatus", &ToolStatus::bMainTriggerStatus, false)
        .attribute(4, "bMiddleCourseTriggerStatus", &ToolStatus::bMiddleCourseTriggerStatus, false)
        .attribute(5, "bPushStartStatus", &ToolStatus::bPushStartStatus, false)
        .attribute(6, "tRotarySelectorPosition", &ToolStatus::tRotarySelectorPosition, 0)
        .attribute(7, "bFunctionTriggerStatus", &ToolStatus::bFunctionTriggerStatus, false);
}

void ToolStatusReadingReplyData::declareFields(ReplyFieldTable<ToolStatusReadingReplyData>& table)
{
    table.id()
        .flag(&ToolStatusReadingReplyData::bFlagA)
        .flag(&ToolStatusReadingReplyData::bFlagB)
        .flag(&ToolStatusReadingReplyData::bFlagC)
        .flag(&ToolStatusReadingReplyData::bFlagD)
        .flag(&ToolStatusReadingReplyData::bFlagE)
        .since(kFlagEVersion)
        .payloadText()
        .since(kStatusTextVersion);
}

int32_t ToolStatusReadingReplyData::decode(char* text, int32_t length)
{
    return decodeFields(text, length, getProtocolVersion() >= kFlagEVersion ? 6 : 5).result();
}

SERIALIZABLE_TABLE_INSTANCE(ToolStatusReadingReplyData::ToolStatus)

FIELD_TABLE_REPLY_INSTANCE(ToolStatusReadingReplyData)
