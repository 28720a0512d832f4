// RuvexCommandRequestData: the command payload of a command to the Ruvex add-on device.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CommandRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class RuvexCommandRequestData : public TabledRequest<RuvexCommandRequestData, CommandRequestData> {
public:
    RuvexCommandRequestData();

    static void declareFields(PayloadFieldTable<RuvexCommandRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iRuvexCommand, IRuvexCommand)
};
