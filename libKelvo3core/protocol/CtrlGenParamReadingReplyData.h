// CtrlGenParamReadingReplyData: the controller description (markup text) and a second text.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class CtrlGenParamReadingReplyData : public FieldTableReply<CtrlGenParamReadingReplyData, ReadingReplyData> {
public:
    CtrlGenParamReadingReplyData() = default;
    ~CtrlGenParamReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<CtrlGenParamReadingReplyData>& table);

    MODEL_ATTRIBUTE(RhpString, sControllerDescription, SControllerDescription)
    MODEL_ATTRIBUTE(RhpString, sSecondText, SSecondText)
};

FIELD_TABLE_REPLY_EXTERN(CtrlGenParamReadingReplyData)
