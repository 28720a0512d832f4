// ReleaseWriteTokenRequest: the command payload that gives the write token back. No field: encodes to an empty
// payload and accepts any payload.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/CommandRequestData.h"

class ReleaseWriteTokenRequest : public CommandRequestData {};
