#include "protocol/CountersReadingReplyData.h"

void CountersReadingReplyData::declareFields(ReplyFieldTable<CountersReadingReplyData>& table)
{
    table.integer(&CountersReadingReplyData::iFirstCounter)
        .integer(&CountersReadingReplyData::iSecondCounter)
        .integer(&CountersReadingReplyData::iThirdCounter)
        .integer(&CountersReadingReplyData::iFourthCounter)
        .integer(&CountersReadingReplyData::iFifthCounter)
        .numberList(&CountersReadingReplyData::lCounters);
}

int32_t CountersReadingReplyData::decode(char* text, int32_t length)
{
    static const char* const kUnit = "CountersReadingReplyData";
    static const char* const kMethod = "CountersReadingReplyData::decode";
    const ReplyDecodeOutcome outcome = decodeFields(text, length);
    switch (outcome.kind) {
    case ReplyDecodeOutcome::Done:
        return 0;
    case ReplyDecodeOutcome::TooManyFields:
        KLOG(Loggable::ERROR, kUnit, kMethod, "Unknown parameter " + ReplyFieldText::intText(outcome.fieldCount));
        return -1;
    case ReplyDecodeOutcome::EmptyInput:
        if (length != 0)
            return -1;
        break;
    case ReplyDecodeOutcome::TooFewFields:
        break;
    default:
        return -1;
    }
    KLOG(Loggable::ERROR, kUnit, kMethod, "Error number of parameter is incorrect");
    return -1;
}

void CountersReadingReplyData::setCounters(const char* commaText)
{
    ReplyFieldText::readNumberList(commaText, lCounters);
}

FIELD_TABLE_REPLY_INSTANCE(CountersReadingReplyData)
