#include "protocol/ConfigChangeTraceabilityReadingReplyData.h"

void ConfigChangeTraceabilityReadingReplyData::declareFields(
    ReplyFieldTable<ConfigChangeTraceabilityReadingReplyData>& table)
{
    table.text(&ConfigChangeTraceabilityReadingReplyData::sTrace);
}

int32_t ConfigChangeTraceabilityReadingReplyData::decode(char* text, int32_t length)
{
    static const char* const kUnit = "ConfigChangeTraceabilityReadingReplyData";
    static const char* const kMethod = "ConfigChangeTraceabilityReadingReplyData::decode";
    if (length == 0) {
        KLOG(Loggable::ERROR, kUnit, kMethod, "Error number of parameter is incorrect");
        return -1;
    }
    const ReplyDecodeOutcome outcome = decodeFields(text, length);
    if (outcome.kind == ReplyDecodeOutcome::TooManyFields)
        KLOG(Loggable::ERROR, kUnit, kMethod, "Unknown parameter " + ReplyFieldText::intText(outcome.fieldCount));
    return outcome.result();
}

FIELD_TABLE_REPLY_INSTANCE(ConfigChangeTraceabilityReadingReplyData)
