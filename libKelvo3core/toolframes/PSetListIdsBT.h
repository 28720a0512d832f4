// PSetListIdsBT: one program of a battery tool's program list: its number in the tool, its GUID and the date
// stamp of the stored version. Created and owned by its PSetListBT, which sets the number; the list codec writes
// the GUID and the date in place through their addresses.
// Plain value: not thread-safe.
#pragma once

#include "serialization/UniqueIdentifier.h"
#include "utilities/TimeValue.h"

#include <cstdint>

class PSetListIdsBT {
public:
    PSetListIdsBT() = default;
    PSetListIdsBT(const PSetListIdsBT&) = delete;
    PSetListIdsBT& operator=(const PSetListIdsBT&) = delete;
    virtual ~PSetListIdsBT() = default;

    TimeValue* getTDateVersion() { return &tDateVersion; }
    const TimeValue* getTDateVersion() const { return &tDateVersion; }
    UniqueIdentifier* getItsUniqueIdentifier() { return &itsUniqueIdentifier; }
    const UniqueIdentifier* getItsUniqueIdentifier() const { return &itsUniqueIdentifier; }
    uint32_t getUiId() const { return uiId; }
    void setUiId(uint32_t value) { uiId = value; }

private:
    TimeValue tDateVersion;
    UniqueIdentifier itsUniqueIdentifier;
    uint32_t uiId = 0;
};
