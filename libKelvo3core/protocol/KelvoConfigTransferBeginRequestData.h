// KelvoConfigTransferBeginRequestData: the command payload that marks the begin of a configuration transfer. No
// field: encodes to an empty payload and accepts any payload.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/CommandRequestData.h"

class KelvoConfigTransferBeginRequestData : public CommandRequestData {};
