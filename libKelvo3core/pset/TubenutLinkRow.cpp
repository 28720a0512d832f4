#include "pset/TubenutLinkRow.h"

#include "pset/CycleParameterPerSpindle.h"

TubenutLinkRow::TubenutLinkRow() : SerializableLinkRow<CycleParameterPerSpindle>("itsReindexTubenutParam") {}

void TubenutLinkRow::write(const CycleParameterPerSpindle& owner, SerializerForLinks& s) const
{
    s.serializeLink(getName(), owner.getItsReindexTubenutParam());
}

bool TubenutLinkRow::set(CycleParameterPerSpindle& owner, unsigned index, Serializable* target) const
{
    const ReindexTubenutParam* held = owner.getItsReindexTubenutParam();
    return index == 0 && held != nullptr && target == static_cast<const Serializable*>(held);
}
