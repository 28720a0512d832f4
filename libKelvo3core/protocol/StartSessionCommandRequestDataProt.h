// StartSessionCommandRequestDataProt: the command payload that opens the session on a new connection. No
// field: encodes to an empty payload and accepts any payload.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/CommandRequestData.h"

class StartSessionCommandRequestDataProt : public CommandRequestData {};
