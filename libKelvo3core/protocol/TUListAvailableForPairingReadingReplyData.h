// TUListAvailableForPairingReadingReplyData: the numbers of the tightening units available for pairing and a list
// of texts, each item followed by ":".
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "framework/OMList.h"
#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class TUListAvailableForPairingReadingReplyData
    : public FieldTableReply<TUListAvailableForPairingReadingReplyData, ReadingReplyData> {
public:
    TUListAvailableForPairingReadingReplyData() = default;
    ~TUListAvailableForPairingReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<TUListAvailableForPairingReadingReplyData>& table);

    MODEL_ATTRIBUTE(OMList<uint32_t>, lTUNumbers, LTUNumbers)
    MODEL_ATTRIBUTE(OMList<RhpString>, lTexts, LTexts)
};

FIELD_TABLE_REPLY_EXTERN(TUListAvailableForPairingReadingReplyData)
