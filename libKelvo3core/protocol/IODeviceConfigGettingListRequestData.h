// IODeviceConfigGettingListRequestData: the request payload of the read of the IO device list. No field:
// encodes to an empty payload and accepts any payload.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/ReadingRequestWithoutFields.h"

class IODeviceConfigGettingListRequestData : public ReadingRequestWithoutFields {};
