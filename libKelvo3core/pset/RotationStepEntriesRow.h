// RotationStepEntriesRow: the composition "itsIdBroche" of a rotation step: its spindle entries in list order,
// created when read only for the class name "IdBroche". Two lists are equal when they hold as many entries
// and each entry of either has an identical one in the other, in any order. The entries are copied with the
// step objects they link to (RotationStepActionsRow), so that a copy's entries link to the copy's objects.
// Thread rule: immutable once built.
#pragma once

#include "serialization/SerializableCompositionRow.h"

class RotationMacStep;

class RotationStepEntriesRow : public SerializableCompositionRow<RotationMacStep> {
public:
    RotationStepEntriesRow();

    void write(const RotationMacStep& owner, SerializerForCompositions& s) const override;
    Serializable* create(RotationMacStep& owner, const OMString& className, unsigned index,
                         bool& toBeFilled) const override;
    void reset(RotationMacStep& owner) const override;
    bool equal(const RotationMacStep& a, const RotationMacStep& b,
               const SerializableTreeComparison& cmp) const override;
    // Deletes to's entries; the step objects' row makes the new ones.
    void copy(RotationMacStep& to, const RotationMacStep& from, SerializableTreeCopy& copy) const override;
    void fill(RotationMacStep& owner, uint32_t seed, int depth) const override;
};
