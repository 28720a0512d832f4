// APSelectBT: the assembly process selected in a battery tool, or to be selected: its number and GUID (a zero
// GUID in a selection made on the PC).
// Plain value; not thread-safe.
#pragma once

#include "serialization/UniqueIdentifier.h"

#include <cstdint>

class APSelectBT {
public:
    APSelectBT() = default;
    APSelectBT(const APSelectBT&) = default;
    APSelectBT& operator=(const APSelectBT&) = default;
    virtual ~APSelectBT() = default;

    uint32_t getUiId() const { return uiId; }
    void setUiId(uint32_t id) { uiId = id; }
    UniqueIdentifier* getItsUniqueIdentifier() { return &itsUniqueIdentifier; }
    const UniqueIdentifier* getItsUniqueIdentifier() const { return &itsUniqueIdentifier; }

private:
    uint32_t uiId = 0;
    UniqueIdentifier itsUniqueIdentifier;
};
