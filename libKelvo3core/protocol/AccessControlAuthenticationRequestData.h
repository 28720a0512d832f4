// AccessControlAuthenticationRequestData: the command payload that authenticates with the PIN code the user entered.
// A PIN holding the separator or a zero byte is not sent.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CommandRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class AccessControlAuthenticationRequestData
    : public TabledRequest<AccessControlAuthenticationRequestData, CommandRequestData> {
public:
    AccessControlAuthenticationRequestData() = default;

    static void declareFields(PayloadFieldTable<AccessControlAuthenticationRequestData>& table);

    MODEL_ATTRIBUTE(RhpString, sPinCode, SPinCode)
};
