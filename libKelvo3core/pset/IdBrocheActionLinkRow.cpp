#include "pset/IdBrocheActionLinkRow.h"

#include "pset/IdBroche.h"
#include "pset/SpindleAction.h"

IdBrocheActionLinkRow::IdBrocheActionLinkRow() : SerializableLinkRow<IdBroche>("itsSpindleAction") {}

void IdBrocheActionLinkRow::write(const IdBroche& owner, SerializerForLinks& s) const
{
    s.serializeLink(getName(), owner.getItsSpindleAction());
}

bool IdBrocheActionLinkRow::set(IdBroche& owner, unsigned, Serializable* target) const
{
    owner.setItsSpindleAction(dynamic_cast<SpindleAction*>(target));
    return true;
}

void IdBrocheActionLinkRow::reset(IdBroche& owner) const
{
    owner.setItsSpindleAction(nullptr);
}

bool IdBrocheActionLinkRow::equal(const IdBroche& a, const IdBroche& b, const SerializableTreeComparison&) const
{
    const SpindleAction* left = a.getItsSpindleAction();
    const SpindleAction* right = b.getItsSpindleAction();
    if (left == nullptr || right == nullptr)
        return left == right;
    return left->isIdentical(right);
}

void IdBrocheActionLinkRow::copyLinks(IdBroche& to, const IdBroche& from, const SerializableTreeCopy& copy) const
{
    to.setItsSpindleAction(mapped(from.getItsSpindleAction(), copy));
}

void IdBrocheActionLinkRow::fill(IdBroche& owner, const std::vector<Serializable*>& candidates, uint32_t seed) const
{
    const std::vector<SpindleAction*> targets = targetsOfClass<SpindleAction>(candidates);
    owner.setItsSpindleAction(targets.empty() ? nullptr : targets[seed % targets.size()]);
}
