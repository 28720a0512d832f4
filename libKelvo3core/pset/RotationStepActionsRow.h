// RotationStepActionsRow: the composition "itsSpindleAction" of a rotation step: its step objects in list
// order. When read, the class name is matched by what it contains, in a fixed order ("JogStep" before
// "LooseningOnNOKStep" before "LooseningStep", ...), and the new object is appended at once with the step's
// number. Two lists are equal when they hold as many objects and each object of either has an identical one
// in the other, in any order. A copy clones each step object and, with it, every entry of the source that
// links to it, so that the copy's entries come grouped by step object and link to the copy's own objects; an
// entry without a link, or linked to an object the step does not hold, is not copied.
// Thread rule: immutable once built.
#pragma once

#include "serialization/SerializableCompositionRow.h"

class RotationMacStep;
class SpindleAction;

class RotationStepActionsRow : public SerializableCompositionRow<RotationMacStep> {
public:
    RotationStepActionsRow();

    void write(const RotationMacStep& owner, SerializerForCompositions& s) const override;
    Serializable* create(RotationMacStep& owner, const OMString& className, unsigned index,
                         bool& toBeFilled) const override;
    void reset(RotationMacStep& owner) const override;
    bool equal(const RotationMacStep& a, const RotationMacStep& b,
               const SerializableTreeComparison& cmp) const override;
    void copy(RotationMacStep& to, const RotationMacStep& from, SerializableTreeCopy& copy) const override;
    void fill(RotationMacStep& owner, uint32_t seed, int depth) const override;

    // A new default step object of the first kind whose class name the stored name contains, or null.
    static SpindleAction* createByContainedName(const OMString& className);
};
