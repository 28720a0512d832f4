/*
 * Saves, restores, compares and clears the spindle entries of a rotation step. New entries come
 * from the owner's newItsIdBroche, so they are in its list from the start. Copying is split with
 * the step objects' row: this one only empties the target, and that one makes the entries anew
 * with their links.
 */
#include "pset/RotationStepEntriesRow.h"

#include "pset/RotationMacStep.h"

#include <algorithm>

namespace {
// Every entry of from has an identical one in to.
bool allFound(const OMList<IdBroche*>& from, const OMList<IdBroche*>& to)
{
    // Identity is judged by isIdentical, so two entries at different addresses can match.
    return std::all_of(from.begin(), from.end(), [&](const IdBroche* e) {
        return std::any_of(to.begin(), to.end(), [&](const IdBroche* f) { return e->isIdentical(f); });
    });
}
} // namespace

RotationStepEntriesRow::RotationStepEntriesRow() : SerializableCompositionRow<RotationMacStep>("itsIdBroche") {}

void RotationStepEntriesRow::write(const RotationMacStep& owner, SerializerForCompositions& s) const
{
    std::vector<const Serializable*> objects;
    for (const IdBroche* entry : owner.getItsIdBroche())
        objects.push_back(entry);
    s.serializeCompositionList(getName(), objects);
}

Serializable* RotationStepEntriesRow::create(RotationMacStep& owner, const OMString& className, unsigned,
                                             bool& toBeFilled) const
{
    toBeFilled = false;
    // The name must match in full, unlike in the step objects' row, where containing it is enough.
    if (className != OMString("IdBroche"))
        return nullptr;
    // The entry already belongs to the owner, so the caller fills it but must not delete it.
    return owner.newItsIdBroche();
}

void RotationStepEntriesRow::reset(RotationMacStep& owner) const
{
    owner.deleteAllIdBroche();
}

bool RotationStepEntriesRow::equal(const RotationMacStep& a, const RotationMacStep& b,
                                   const SerializableTreeComparison&) const
{
    const OMList<IdBroche*>& left = a.getItsIdBroche();
    const OMList<IdBroche*>& right = b.getItsIdBroche();
    // The count alone or one direction would not do: {A, A} and {A, B} have equal counts, and only
    // the second pass notices B.
    return left.getCount() == right.getCount() && allFound(left, right) && allFound(right, left);
}

void RotationStepEntriesRow::copy(RotationMacStep& to, const RotationMacStep& from, SerializableTreeCopy&) const
{
    // When source and target are the same step, deleting would lose the entries for good, as the
    // step objects' row returns early in that case and makes none.
    if (&to != &from)
        to.deleteAllIdBroche();
}

void RotationStepEntriesRow::fill(RotationMacStep& owner, uint32_t seed, int depth) const
{
    owner.deleteAllIdBroche();
    // The old entries are gone by now, so at the depth limit the list is left empty.
    if (depth >= SerializableTreeOperations::kMaxFillDepth)
        return;
    // Three spindles, so that two of them run the same step object once the links are filled.
    for (uint32_t i = 0; i < 3; ++i)
        SerializableTreeOperations::fillObject(*owner.newItsIdBroche(), seed + i, depth + 1);
}
