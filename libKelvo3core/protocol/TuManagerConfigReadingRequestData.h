// TuManagerConfigReadingRequestData: the request payload of the read of the tightening-unit manager
// configuration (all tightening units). No field: encodes to an empty payload and accepts any payload.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/ReadingRequestWithoutFields.h"

class TuManagerConfigReadingRequestData : public ReadingRequestWithoutFields {};
