// ServerIdentCommandRequestData: the command payload that tells the controller the PC's address and identification;
// from protocol version 2 on the payload's protocol version follows them, and a decoded third field becomes the
// payload's protocol version.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CommandRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class ServerIdentCommandRequestData : public TabledRequest<ServerIdentCommandRequestData, CommandRequestData> {
public:
    ServerIdentCommandRequestData() = default;

    static void declareFields(PayloadFieldTable<ServerIdentCommandRequestData>& table);

    MODEL_ATTRIBUTE(RhpString, sAddress, SAddress)
    MODEL_ATTRIBUTE(RhpString, sServerIdent, SServerIdent)
};
