// TakeWriteTokenRequest: the command payload that takes the controller's write token. No field: encodes to an
// empty payload and accepts any payload.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/CommandRequestData.h"

class TakeWriteTokenRequest : public CommandRequestData {};
