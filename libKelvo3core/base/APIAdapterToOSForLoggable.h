// APIAdapterToOSForLoggable: the abstract output through which Loggable writes its records.
// Thread rule: implementations must accept calls from any thread.
#pragma once

#include "framework/OMString.h"

#include <cstdint>

class APIAdapterToOSForLoggable {
public:
    APIAdapterToOSForLoggable() = default;
    virtual ~APIAdapterToOSForLoggable() = default;
    // Writes one record at the given level; true when it was written.
    virtual bool write(const OMString& record, const int32_t& level) = 0;
};
