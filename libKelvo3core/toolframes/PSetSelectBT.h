// PSetSelectBT: the program selected in a battery tool, or to be selected: number, selection source (1 the
// device manager's text command, 8 the docking-station link, else the tool's code), the tool's date of the
// selection and the program's GUID (time 0 and a zero GUID in a selection made on the PC).
// Plain value; not thread-safe.
#pragma once

#include "serialization/UniqueIdentifier.h"
#include "utilities/TimeValue.h"

#include <cstdint>

class PSetSelectBT {
public:
    PSetSelectBT() = default;
    PSetSelectBT(const PSetSelectBT&) = default;
    PSetSelectBT& operator=(const PSetSelectBT&) = default;
    virtual ~PSetSelectBT() = default;

    TimeValue* getTDate() { return &tDate; }
    const TimeValue* getTDate() const { return &tDate; }
    int32_t getSelectionSource() const { return tSelectionSource; }
    void setSelectionSource(int32_t source) { tSelectionSource = source; }
    uint32_t getUiId() const { return uiId; }
    void setUiId(uint32_t id) { uiId = id; }
    UniqueIdentifier* getItsUniqueIdentifier() { return &itsUniqueIdentifier; }
    const UniqueIdentifier* getItsUniqueIdentifier() const { return &itsUniqueIdentifier; }

private:
    TimeValue tDate;
    int32_t tSelectionSource = 0;
    uint32_t uiId = 0;
    UniqueIdentifier itsUniqueIdentifier;
};
