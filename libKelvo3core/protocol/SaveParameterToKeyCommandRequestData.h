// SaveParameterToKeyCommandRequestData: the command payload that asks the controller to save parameters to a USB
// key: two texts.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CommandRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class SaveParameterToKeyCommandRequestData
    : public TabledRequest<SaveParameterToKeyCommandRequestData, CommandRequestData> {
public:
    SaveParameterToKeyCommandRequestData() = default;

    static void declareFields(PayloadFieldTable<SaveParameterToKeyCommandRequestData>& table);

    MODEL_ATTRIBUTE(RhpString, sFirstText, SFirstText)
    MODEL_ATTRIBUTE(RhpString, sSecondText, SSecondText)
};
