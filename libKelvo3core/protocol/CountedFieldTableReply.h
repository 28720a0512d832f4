// CountedFieldTableReply<C>: a command reply whose fields are listed in a ReplyFieldTable and whose decode
// records two of its failures at ERROR: a field beyond the table (C::kExtraFieldText and the field's index,
// from method C::kExtraFieldMethod) and a payload read to its length with too few fields, or empty with length
// 0 (C::fieldCountMessage(count), from method C::kFieldCountMethod). A field without separator and a consumed
// count other than the length fail without a record.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/Loggable.h"
#include "protocol/FieldTableReply.h"
#include "protocol/RequestReplyData.h"

#include <cstdint>

template <typename C>
class CountedFieldTableReply : public FieldTableReply<C, RequestReplyData> {
public:
    int32_t decode(char* text, int32_t length) override;
};

template <typename C>
int32_t CountedFieldTableReply<C>::decode(char* text, int32_t length)
{
    const ReplyDecodeOutcome outcome = this->decodeFields(text, length);
    switch (outcome.kind) {
    case ReplyDecodeOutcome::Done:
        return 0;
    case ReplyDecodeOutcome::TooManyFields:
        KLOG(Loggable::ERROR, C::kSourceFile, C::kExtraFieldMethod,
             C::kExtraFieldText + ReplyFieldText::intText(outcome.fieldCount));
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
    KLOG(Loggable::ERROR, C::kSourceFile, C::kFieldCountMethod, C::fieldCountMessage(outcome.fieldCount));
    return -1;
}

// Both levels of Class made once, in Class's own source file (as FIELD_TABLE_REPLY_EXTERN and _INSTANCE).
#define COUNTED_FIELD_TABLE_REPLY_EXTERN(Class) \
    FIELD_TABLE_REPLY_EXTERN(Class) \
    extern template class CountedFieldTableReply<Class>;
#define COUNTED_FIELD_TABLE_REPLY_INSTANCE(Class) \
    FIELD_TABLE_REPLY_INSTANCE(Class) \
    template class CountedFieldTableReply<Class>;
