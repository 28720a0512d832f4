// UpgradeSWFromKeyCommandRequestData: the command payload that asks the controller to upgrade its software from a
// USB key.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CommandRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class UpgradeSWFromKeyCommandRequestData
    : public TabledRequest<UpgradeSWFromKeyCommandRequestData, CommandRequestData> {
public:
    UpgradeSWFromKeyCommandRequestData() = default;

    static void declareFields(PayloadFieldTable<UpgradeSWFromKeyCommandRequestData>& table);

    MODEL_ATTRIBUTE(RhpString, sUpgrade, SUpgrade)
};
