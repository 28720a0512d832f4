// CtrlGenParamWritingRequestData: the request payload of a write of the controller's general parameters: order type
// and two parameter texts.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/TabledRequest.h"
#include "protocol/WritingRequestData.h"

#include <cstdint>

class CtrlGenParamWritingRequestData : public TabledRequest<CtrlGenParamWritingRequestData, WritingRequestData> {
public:
    static void declareFields(PayloadFieldTable<CtrlGenParamWritingRequestData>& table);

    MODEL_ATTRIBUTE(RhpString, sFirstParameterText, SFirstParameterText)
    MODEL_ATTRIBUTE(RhpString, sSecondParameterText, SSecondParameterText)
};
