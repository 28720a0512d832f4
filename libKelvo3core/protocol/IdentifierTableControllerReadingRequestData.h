// IdentifierTableControllerReadingRequestData: the request payload of the read of the controller's identifier
// table. No field: encodes to an empty payload and accepts any payload.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/ReadingRequestWithoutFields.h"

class IdentifierTableControllerReadingRequestData : public ReadingRequestWithoutFields {};
