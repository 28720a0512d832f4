// SelectAssemblyProcessRequestData: the command payload that selects an assembly process on a tightening unit: the
// unit, the assembly-process number (held in the integer id) and the source of the selection.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CommandRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class SelectAssemblyProcessRequestData : public TabledRequest<SelectAssemblyProcessRequestData, CommandRequestData> {
public:
    SelectAssemblyProcessRequestData();

    static void declareFields(PayloadFieldTable<SelectAssemblyProcessRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iTUId, ITUId)
    MODEL_ATTRIBUTE(int32_t, iSource, ISource)
};
