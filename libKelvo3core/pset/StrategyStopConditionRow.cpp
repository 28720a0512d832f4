/*
 * Saves, rebuilds, compares, copies and fills the one stop condition a strategy owns. Binding goes
 * through Strategy::setItsStopCondition, which links both sides but does not delete what was held
 * before. So create, copy and fill first call deleteItsStopCondition, and a path that stops early
 * leaves the strategy with no stop condition rather than the old one.
 */
#include "pset/StrategyStopConditionRow.h"

#include "conditions/StopCondition.h"

void StrategyStopConditionRow::write(const Strategy& owner, SerializerForCompositions& s) const
{
    s.serializeComposition(getName(), static_cast<const Serializable*>(owner.getItsStopCondition()));
}

// The old stop condition goes before the class name is judged, so a refused name ends with null
// and an empty strategy.
Serializable* StrategyStopConditionRow::create(Strategy& owner, const OMString& className, unsigned,
                                               bool& toBeFilled) const
{
    toBeFilled = false;
    owner.deleteItsStopCondition();
    if (!owner.acceptsStopCondition(className))
        return nullptr;
    StopCondition* created = SerializableTreeOperations::createAs<StopCondition>(className);
    if (created != nullptr)
        owner.setItsStopCondition(created);
    return created;
}

bool StrategyStopConditionRow::equal(const Strategy& a, const Strategy& b, const SerializableTreeComparison& cmp) const
{
    return SerializableTreeOperations::objectsEqual(a.getItsStopCondition(), b.getItsStopCondition(), cmp);
}

void StrategyStopConditionRow::copy(Strategy& to, const Strategy& from, SerializableTreeCopy& copy) const
{
    // Copying onto itself must stop here: the delete below would destroy the very stop condition
    // that is about to be cloned.
    if (&to == &from)
        return;
    to.deleteItsStopCondition();
    if (StopCondition* clone = SerializableTreeOperations::cloneAs(from.getItsStopCondition(), copy))
        to.setItsStopCondition(clone);
}

void StrategyStopConditionRow::fill(Strategy& owner, uint32_t seed, int depth) const
{
    owner.deleteItsStopCondition();
    const std::vector<const char*> names = owner.getAcceptedStopConditions();
    if (names.empty() || depth >= SerializableTreeOperations::kMaxFillDepth)
        return;
    // The seed picks the first class to try and the loop wraps round the rest: with 3 names and
    // seed 5 the order is 2, 0, 1. It ends at the first class that can be created.
    for (std::size_t i = 0; i < names.size(); ++i) {
        StopCondition* created = SerializableTreeOperations::createAs<StopCondition>(names[(seed + i) % names.size()]);
        if (created != nullptr) {
            owner.setItsStopCondition(created);
            SerializableTreeOperations::fillObject(*created, seed, depth + 1);
            // A generated program keeps what reading it back keeps: no angle window under a prevailing strategy.
            created->getItsMonitoringAngle()->clearAngleWindowUnderPrevailingStrategy();
            for (MonitoringCondition* m : created->getItsAdditionalMonitoringCondition()) {
                if (auto* angle = dynamic_cast<MonitoringAngle*>(m))
                    angle->clearAngleWindowUnderPrevailingStrategy();
            }
            return;
        }
    }
}
