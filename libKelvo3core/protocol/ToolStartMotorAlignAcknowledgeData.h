// ToolStartMotorAlignAcknowledgeData: reply to a motor alignment: the tool id (the integer id), two integers,
// the length of the text (written from the text, ignored when read), the text, the pairs P[0] Q[0] and P[1]
// Q[1], and a last integer (-24 at construction). Its decode records an extra field and a wrong field count.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CountedFieldTableReply.h"

#include <cstdint>

class ToolStartMotorAlignAcknowledgeData : public CountedFieldTableReply<ToolStartMotorAlignAcknowledgeData> {
public:
    static constexpr const char* kSourceFile = "ToolStartMotorAlignAcknowledgeData.cpp";
    static constexpr const char* kExtraFieldMethod = "ToolStartMotorAlignAcknowledgeData::decode";
    static constexpr const char* kExtraFieldText = "Unkown param ";
    static constexpr const char* kFieldCountMethod = kExtraFieldMethod;

    ToolStartMotorAlignAcknowledgeData()
    {
        iFirstValue = 0;
        iSecondValue = 0;
        iLastValue = -24;
    }

    static void declareFields(ReplyFieldTable<ToolStartMotorAlignAcknowledgeData>& table);
    static RhpString fieldCountMessage(int32_t count)
    {
        return "Incorrect nb of param " + ReplyFieldText::intText(count);
    }

    // Index 0 or 1; any other index reads 0 and sets nothing.
    int32_t getP(int32_t index) const { return isPairIndex(index) ? iP[index] : 0; }
    void setP(int32_t index, int32_t value)
    {
        if (isPairIndex(index))
            iP[index] = value;
    }
    int32_t getQ(int32_t index) const { return isPairIndex(index) ? iQ[index] : 0; }
    void setQ(int32_t index, int32_t value)
    {
        if (isPairIndex(index))
            iQ[index] = value;
    }

    MODEL_ATTRIBUTE(int32_t, iFirstValue, IFirstValue)
    MODEL_ATTRIBUTE(int32_t, iSecondValue, ISecondValue)
    MODEL_ATTRIBUTE(RhpString, sText, SText)
    MODEL_ATTRIBUTE(int32_t, iLastValue, ILastValue)

private:
    static bool isPairIndex(int32_t index) { return index == 0 || index == 1; }

    int32_t iP[2] = {0, 0};
    int32_t iQ[2] = {0, 0};
};

COUNTED_FIELD_TABLE_REPLY_EXTERN(ToolStartMotorAlignAcknowledgeData)
