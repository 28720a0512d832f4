// CycleMacStepsRow: the composition "itsMacStep" of a PSet: its macro steps in ascending key. When read, the
// class name is matched by what it contains, in a fixed order ("ActionOnNOKMacStep", "JumpMacStep",
// "RotationMacStep", "SynchroMacStep", "EndMacStep"); the new step is handed out free and added once read, so
// that it takes the next position as its number whatever number it was stored with. The tree equality and
// copy take the steps key by key.
// Thread rule: immutable once built.
#pragma once

#include "serialization/SerializableCompositionRow.h"

class Cycle;
class MacStep;

class CycleMacStepsRow : public SerializableCompositionRow<Cycle> {
public:
    CycleMacStepsRow();

    void write(const Cycle& owner, SerializerForCompositions& s) const override;
    Serializable* create(Cycle& owner, const OMString& className, unsigned index, bool& toBeFilled) const override;
    bool fillMap(Cycle& owner, Serializable* object) const override;
    void reset(Cycle& owner) const override;
    bool equal(const Cycle& a, const Cycle& b, const SerializableTreeComparison& cmp) const override;
    void copy(Cycle& to, const Cycle& from, SerializableTreeCopy& copy) const override;
    void fill(Cycle& owner, uint32_t seed, int depth) const override;

    // A new default step of the first kind whose class name the stored name contains, or null.
    static MacStep* createByContainedName(const OMString& className);
};
