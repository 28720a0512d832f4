// ReportFormatListReadingRequestData: the request payload of the read of the report format list. No field:
// encodes to an empty payload and accepts any payload.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/ReadingRequestWithoutFields.h"

class ReportFormatListReadingRequestData : public ReadingRequestWithoutFields {};
