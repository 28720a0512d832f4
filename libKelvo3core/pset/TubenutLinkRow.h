// TubenutLinkRow: the link of a spindle's parameters to its own tube-nut parameters. It is written to the
// object the spindle owns (a null link without one) and, when read, accepted only when it names that same
// object, so that the spindle never shares or loses the object it owns.
// Thread rule: immutable once built.
#pragma once

#include "serialization/SerializableLinkRow.h"

class CycleParameterPerSpindle;

class TubenutLinkRow : public SerializableLinkRow<CycleParameterPerSpindle> {
public:
    TubenutLinkRow();

    void write(const CycleParameterPerSpindle& owner, SerializerForLinks& s) const override;
    bool set(CycleParameterPerSpindle& owner, unsigned index, Serializable* target) const override;
    // The link follows the composition: resetting, comparing, copying and filling it is the composition's.
    void reset(CycleParameterPerSpindle&) const override {}
    bool equal(const CycleParameterPerSpindle&, const CycleParameterPerSpindle&,
               const SerializableTreeComparison&) const override
    {
        return true;
    }
    void copyLinks(CycleParameterPerSpindle&, const CycleParameterPerSpindle&,
                   const SerializableTreeCopy&) const override
    {
    }
    void fill(CycleParameterPerSpindle&, const std::vector<Serializable*>&, uint32_t) const override {}
};
