// TUListAvailableForPairingReadingRequestData: the request payload of the read of the tightening units
// available for pairing. No field: encodes to an empty payload and accepts any payload.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/ReadingRequestWithoutFields.h"

class TUListAvailableForPairingReadingRequestData : public ReadingRequestWithoutFields {};
