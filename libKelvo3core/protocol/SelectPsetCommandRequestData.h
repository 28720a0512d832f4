// SelectPsetCommandRequestData: the command payload that selects a PSet on a tightening unit: the unit, the PSet
// number (held in the integer id) and the source of the selection.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CommandRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class SelectPsetCommandRequestData : public TabledRequest<SelectPsetCommandRequestData, CommandRequestData> {
public:
    SelectPsetCommandRequestData();

    static void declareFields(PayloadFieldTable<SelectPsetCommandRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iTUId, ITUId)
    MODEL_ATTRIBUTE(int32_t, iSource, ISource)
};
