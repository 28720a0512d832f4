/*
 * Adds to a spindle program the PSet values used for battery tools. Most of them are table fields,
 * which the table copies, compares and resets; the date of the last change is handled by hand
 * beside each of these operations.
 */
#include "pset/SpindlePrgForBT.h"

void SpindlePrgForBT::declareTable(SerializableClassTable<SpindlePrgForBT>& table)
{
    // Filled from the PSet by the battery-tool session, never stored.
    table.name("SpindlePrgForBT")
        .field("bRejectOnCycleAbort", &SpindlePrgForBT::bRejectOnCycleAbort, false)
        .field("sPsetGuid", &SpindlePrgForBT::sPsetGuid, OMString())
        .field("sDescription", &SpindlePrgForBT::sDescription, OMString())
        .field("sRemovableAccessoryGuid", &SpindlePrgForBT::sRemovableAccessoryGuid, OMString())
        .field("tRunReverseDirection", &SpindlePrgForBT::tRunReverseDirection, 1)
        .field("iPsetId", &SpindlePrgForBT::iPsetId, 0)
        .field("iRemovableAccessoryId", &SpindlePrgForBT::iRemovableAccessoryId, 0);
}

// Delegating to the default constructor gives every member its default before the assignment reads
// or replaces it.
SpindlePrgForBT::SpindlePrgForBT(const SpindlePrgForBT& other) : SpindlePrgForBT()
{
    *this = other;
}

SpindlePrgForBT& SpindlePrgForBT::operator=(const SpindlePrgForBT& other)
{
    if (&other != this) {
        copyFrom(other);
        tLastChangeDate = other.tLastChangeDate;
    }
    return *this;
}

void SpindlePrgForBT::resetToDefault()
{
    SerializableTable<SpindlePrgForBT, SpindlePrg>::resetToDefault();
    tLastChangeDate = TimeValue();
}

bool SpindlePrgForBT::operator==(const SpindlePrgForBT& other) const
{
    // Both parts of the date must match: two programs changed within the same second but at
    // different nanoseconds are unequal.
    return tableEquals(other) && tLastChangeDate.getTime() == other.tLastChangeDate.getTime()
           && tLastChangeDate.getNanoseconds() == other.tLastChangeDate.getNanoseconds();
}

SERIALIZABLE_TABLE_INSTANCE(SpindlePrgForBT)
