// TUConfigSpecific: the base of the part of a tightening unit's configuration that depends on the kind of unit
// (battery tool, cabled tool, open protocol): whether curves are enabled for the unit. The derived parts write
// and read this attribute first; their attribute ids follow one numbering kept across the family.
// Not thread-safe: used with its unit configuration, on one thread at a time.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class TUConfigSpecific : public SerializableTable<TUConfigSpecific, SerializableCompatiblePersistentItem> {
public:
    TUConfigSpecific() { classTable().reset(*this); }
    SERIALIZABLE_TABLE_COPY(TUConfigSpecific)
    ~TUConfigSpecific() override = default;

    static void declareTable(SerializableClassTable<TUConfigSpecific>& table)
    {
        table.name("TUConfigSpecific").attribute(2, "bCurveEnabled", &TUConfigSpecific::bCurveEnabled, false);
    }

    // Equality across the family: parts of different classes differ; parts of one class compare by that
    // class's table (the base level first).
    bool operator==(const TUConfigSpecific& other) const;
    bool operator!=(const TUConfigSpecific& other) const { return !(*this == other); }

    // Reserved queries of the family: 0 and -1.
    virtual int32_t reservedQuery1() const { return 0; }
    virtual int32_t reservedQuery2() const { return -1; }

    MODEL_ATTRIBUTE(bool, bCurveEnabled, BCurveEnabled)
};

SERIALIZABLE_TABLE_EXTERN(TUConfigSpecific)
