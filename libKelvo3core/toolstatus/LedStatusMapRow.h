// LedStatusMapRow: the composition "itsLedStatus" of a tool's LED statuses: written as one list in ascending
// LED order; every object offered under that name, whatever its class name, is read as a new LedStatus and
// filed under the LED read; a reset deletes the statuses; two holders are equal when they hold as many
// statuses and each status of the first finds an equal one under its current LED in the second; a copy files
// copies under their LED. Thread rule: immutable once the table is built.
#pragma once

#include "serialization/SerializableCompositionRow.h"

class AllLedsStatus;

class LedStatusMapRow : public SerializableCompositionRow<AllLedsStatus> {
public:
    LedStatusMapRow();

    void write(const AllLedsStatus& owner, SerializerForCompositions& s) const override;
    Serializable* create(AllLedsStatus& owner, const OMString& className, unsigned index,
                         bool& toBeFilled) const override;
    bool fillMap(AllLedsStatus& owner, Serializable* object) const override;
    void reset(AllLedsStatus& owner) const override;
    bool equal(const AllLedsStatus& a, const AllLedsStatus& b, const SerializableTreeComparison& cmp) const override;
    void copy(AllLedsStatus& to, const AllLedsStatus& from, SerializableTreeCopy& copy) const override;
    void fill(AllLedsStatus& owner, uint32_t seed, int depth) const override;
};
