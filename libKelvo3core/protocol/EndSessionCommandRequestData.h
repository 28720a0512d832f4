// EndSessionCommandRequestData: the command payload that closes the session. No field: encodes to an empty
// payload and accepts any payload.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/CommandRequestData.h"

class EndSessionCommandRequestData : public CommandRequestData {};
