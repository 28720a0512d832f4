// APListIdsBT: one assembly process of a battery tool's assembly-process list: its number in the tool and its
// GUID. Created and owned by its APListBT, which sets the number; the list codec writes the GUID in place.
// Plain value: not thread-safe.
#pragma once

#include "serialization/UniqueIdentifier.h"

#include <cstdint>

class APListIdsBT {
public:
    APListIdsBT() = default;
    APListIdsBT(const APListIdsBT&) = delete;
    APListIdsBT& operator=(const APListIdsBT&) = delete;
    virtual ~APListIdsBT() = default;

    UniqueIdentifier* getItsUniqueIdentifier() { return &itsUniqueIdentifier; }
    const UniqueIdentifier* getItsUniqueIdentifier() const { return &itsUniqueIdentifier; }
    uint32_t getUiId() const { return uiId; }
    void setUiId(uint32_t value) { uiId = value; }

private:
    UniqueIdentifier itsUniqueIdentifier;
    uint32_t uiId = 0;
};
