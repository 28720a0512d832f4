// IdBrocheActionLinkRow: the link "itsSpindleAction" of a spindle entry of a rotation step to the step object
// it runs. Reading accepts the link whatever it names and keeps it only when it names a step object; two
// links are equal when both are empty or both name identical step objects (wherever they stand), so that
// rotation steps compare their entries in any order.
// Thread rule: immutable once built.
#pragma once

#include "serialization/SerializableLinkRow.h"

class IdBroche;

class IdBrocheActionLinkRow : public SerializableLinkRow<IdBroche> {
public:
    IdBrocheActionLinkRow();

    void write(const IdBroche& owner, SerializerForLinks& s) const override;
    bool set(IdBroche& owner, unsigned index, Serializable* target) const override;
    void reset(IdBroche& owner) const override;
    bool equal(const IdBroche& a, const IdBroche& b, const SerializableTreeComparison& cmp) const override;
    void copyLinks(IdBroche& to, const IdBroche& from, const SerializableTreeCopy& copy) const override;
    void fill(IdBroche& owner, const std::vector<Serializable*>& candidates, uint32_t seed) const override;
};
