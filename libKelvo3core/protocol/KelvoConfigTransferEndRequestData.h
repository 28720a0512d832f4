// KelvoConfigTransferEndRequestData: the command payload that marks the end of a configuration transfer. No field:
// encodes to an empty payload and accepts any payload.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/CommandRequestData.h"

class KelvoConfigTransferEndRequestData : public CommandRequestData {};
