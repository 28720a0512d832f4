// CountersReadingReplyData: the tightening counters of the controller: five values and a list of
// further values. A wrong field count is logged.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "framework/OMList.h"
#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class CountersReadingReplyData : public FieldTableReply<CountersReadingReplyData, ReadingReplyData> {
public:
    CountersReadingReplyData()
    {
        iFirstCounter = 0;
        iSecondCounter = 0;
        iThirdCounter = 0;
        iFourthCounter = 0;
        iFifthCounter = 0;
    }
    ~CountersReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<CountersReadingReplyData>& table);
    int32_t decode(char* text, int32_t length) override;
    // The list from a comma text (empty items dropped, each read as by atoi).
    void setCounters(const char* commaText);

    MODEL_ATTRIBUTE(int32_t, iFirstCounter, IFirstCounter)
    MODEL_ATTRIBUTE(int32_t, iSecondCounter, ISecondCounter)
    MODEL_ATTRIBUTE(int32_t, iThirdCounter, IThirdCounter)
    MODEL_ATTRIBUTE(int32_t, iFourthCounter, IFourthCounter)
    MODEL_ATTRIBUTE(int32_t, iFifthCounter, IFifthCounter)
    MODEL_ATTRIBUTE(OMList<uint32_t>, lCounters, LCounters)
};

FIELD_TABLE_REPLY_EXTERN(CountersReadingReplyData)
