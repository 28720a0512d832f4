// PlexruleCommandRequestData: the command payload of a command to the Plexrule feature: a first text and a second
// one held in the payload text.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CommandRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class PlexruleCommandRequestData : public TabledRequest<PlexruleCommandRequestData, CommandRequestData> {
public:
    PlexruleCommandRequestData() = default;

    static void declareFields(PayloadFieldTable<PlexruleCommandRequestData>& table);

    MODEL_ATTRIBUTE(RhpString, sFirstText, SFirstText)
};
