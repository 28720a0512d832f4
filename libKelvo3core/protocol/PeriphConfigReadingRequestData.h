// PeriphConfigReadingRequestData: the request payload of the read of the peripheral configuration. No field:
// encodes to an empty payload and accepts any payload.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/ReadingRequestWithoutFields.h"

class PeriphConfigReadingRequestData : public ReadingRequestWithoutFields {};
