// VirtualCableToolAreaDefinitionRequestData: the command payload that defines the virtual-cable tool area: the area
// definition command, an integer and a text argument. Decoding accepts one to three fields; fields not present keep
// their values.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CommandRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class VirtualCableToolAreaDefinitionRequestData
    : public TabledRequest<VirtualCableToolAreaDefinitionRequestData, CommandRequestData> {
public:
    VirtualCableToolAreaDefinitionRequestData();

    static void declareFields(PayloadFieldTable<VirtualCableToolAreaDefinitionRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iAreaDefinition, IAreaDefinition)
    MODEL_ATTRIBUTE(int32_t, iIntegerArgument, IIntegerArgument)
    MODEL_ATTRIBUTE(RhpString, sTextArgument, STextArgument)
};
