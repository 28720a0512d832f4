// PINCodeUserAccessLevelCommandData: the command payload of an action on the PIN-code user access level: the action
// and its integer argument.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CommandRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class PINCodeUserAccessLevelCommandData : public TabledRequest<PINCodeUserAccessLevelCommandData, CommandRequestData> {
public:
    // An action on the PIN-code user access level; the client passes the number on.
    enum Enum_PinCodeAccessLevelAction : int32_t {};

    PINCodeUserAccessLevelCommandData();

    static void declareFields(PayloadFieldTable<PINCodeUserAccessLevelCommandData>& table);

    MODEL_ATTRIBUTE(int32_t, iAction, IAction)
    MODEL_ATTRIBUTE(int32_t, iArgument, IArgument)
};
