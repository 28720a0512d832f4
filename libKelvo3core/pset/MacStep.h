// MacStep: one macro step of a PSet, kept in the PSet's map under its position: a rotation step (one step
// object per group of spindles) or a control step (action on NOK, jump, end, synchronisation). Abstract base
// holding the comment and the position; each kind answers its kind number, deep copy and comparison.
// Not thread-safe: used with the PSet that holds it, by one thread at a time.
#pragma once

#include "base/ModelAttribute.h"
#include "framework/OMString.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

#include <cstdint>
#include <vector>

class MacStep : public SerializableTable<MacStep, SerializableCompatiblePersistentItem> {
public:
    ~MacStep() override = default;

    static void declareTable(SerializableClassTable<MacStep>& table);

    // A new step of the same class holding a deep copy of this one; the caller owns it.
    virtual MacStep* clone() const = 0;
    // 0 rotation, 1 action on NOK, 2 jump, 3 end, 4 synchronisation.
    virtual int32_t getMacStepType() const = 0;
    // Same object, or another of the same class with equal values (numbers exactly, a NaN equals nothing).
    virtual bool isIdentical(const MacStep* other) const;
    // The step's position in the PSet; a rotation step passes it on to its step objects.
    virtual void setNumOfTheStep(const uint32_t& number) { NumOfTheStep = number; }
    // Points the step numbers this step refers to (jump targets) at their new places after the PSet's steps
    // moved: newKeyOfOldKey[k] is the new position of the step that stood at position k, -1 for a step that
    // is gone. False when a referred step is gone (the reference is then left as it was); true otherwise, also
    // for a reference outside the table and for steps that refer to none.
    virtual bool remapJumpTarget(const std::vector<int32_t>& newKeyOfOldKey)
    {
        (void)newKeyOfOldKey;
        return true;
    }

    uint32_t getNumOfTheStep() const { return NumOfTheStep; }
    // The comment and the position of other (the rest of this step is kept).
    MacStep& operator=(const MacStep& other);
    bool operator!=(const MacStep& other) const { return !isIdentical(&other); }

protected:
    MacStep() = default;

public:
    MODEL_ATTRIBUTE(OMString, sComment, SComment)

private:
    // Set through the virtual setNumOfTheStep, so not declared with MODEL_ATTRIBUTE.
    uint32_t NumOfTheStep = 0;
};

SERIALIZABLE_TABLE_EXTERN(MacStep)
