// FileRequestReplyData: reply to a file write: five numbers. A wrong field count is logged.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/FieldTableReply.h"
#include "protocol/RequestReplyData.h"

#include <cstdint>

class FileRequestReplyData : public FieldTableReply<FileRequestReplyData, RequestReplyData> {
public:
    FileRequestReplyData()
    {
        iFirstValue = 0;
        iSecondValue = 0;
        uiValue = 0;
        iThirdValue = 0;
        iFourthValue = 0;
    }
    ~FileRequestReplyData() override = default;

    static void declareFields(ReplyFieldTable<FileRequestReplyData>& table);
    int32_t decode(char* text, int32_t length) override;

    MODEL_ATTRIBUTE(int32_t, iFirstValue, IFirstValue)
    MODEL_ATTRIBUTE(int32_t, iSecondValue, ISecondValue)
    MODEL_ATTRIBUTE(uint32_t, uiValue, UiValue)
    MODEL_ATTRIBUTE(int32_t, iThirdValue, IThirdValue)
    MODEL_ATTRIBUTE(int32_t, iFourthValue, IFourthValue)
};

FIELD_TABLE_REPLY_EXTERN(FileRequestReplyData)
