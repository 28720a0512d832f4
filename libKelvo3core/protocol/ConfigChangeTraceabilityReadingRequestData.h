// ConfigChangeTraceabilityReadingRequestData: the request payload of the read of the configuration-change
// traceability (the integer id is not sent). No field: encodes to an empty payload and accepts any payload.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/ReadingRequestWithoutFields.h"

class ConfigChangeTraceabilityReadingRequestData : public ReadingRequestWithoutFields {};
