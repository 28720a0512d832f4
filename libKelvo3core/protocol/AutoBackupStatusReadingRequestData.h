// AutoBackupStatusReadingRequestData: the request payload of the read of the automatic backup's state. No
// field: encodes to an empty payload and accepts any payload.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/ReadingRequestWithoutFields.h"

class AutoBackupStatusReadingRequestData : public ReadingRequestWithoutFields {};
