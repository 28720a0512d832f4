// IOActivateOutputCommandRequestData: the command payload that activates an output: two output codes and two output
// values. Decoding accepts 0 to 3 in both codes and stores the second one translated (0, 1, 139, 129); encoding
// writes the stored values as they are.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CommandRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class IOActivateOutputCommandRequestData
    : public TabledRequest<IOActivateOutputCommandRequestData, CommandRequestData> {
public:
    IOActivateOutputCommandRequestData();

    static void declareFields(PayloadFieldTable<IOActivateOutputCommandRequestData>& table);
    int32_t decode(char* text, int32_t length) override;

    MODEL_ATTRIBUTE(int32_t, iFirstOutputCode, IFirstOutputCode)
    MODEL_ATTRIBUTE(int32_t, iSecondOutputCode, ISecondOutputCode)
    MODEL_ATTRIBUTE(int32_t, iThirdOutputValue, IThirdOutputValue)
    MODEL_ATTRIBUTE(int32_t, iFourthOutputValue, IFourthOutputValue)
};
