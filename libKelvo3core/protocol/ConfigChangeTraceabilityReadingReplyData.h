// ConfigChangeTraceabilityReadingReplyData: the configuration-change trace, in a text of its own. A payload of
// length 0 and a second field are logged.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class ConfigChangeTraceabilityReadingReplyData
    : public FieldTableReply<ConfigChangeTraceabilityReadingReplyData, ReadingReplyData> {
public:
    ConfigChangeTraceabilityReadingReplyData() = default;
    ~ConfigChangeTraceabilityReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<ConfigChangeTraceabilityReadingReplyData>& table);
    int32_t decode(char* text, int32_t length) override;

    MODEL_ATTRIBUTE(RhpString, sTrace, STrace)
};

FIELD_TABLE_REPLY_EXTERN(ConfigChangeTraceabilityReadingReplyData)
