/*
 * Carries a stop condition's additional monitoring conditions through writing, reading, comparing,
 * copying and sample filling. The row holds no conditions itself: each operation works on the list
 * inside the stop condition it is given, and new conditions enter through
 * addItsAdditionalMonitoringCondition. Copying and filling replace the old list rather than append
 * to it.
 */
#include "conditions/AdditionalMonitoringRow.h"

#include <algorithm>

namespace {
// Every condition of from has an equal one in to.
bool allFound(const OMList<MonitoringCondition*>& from, const OMList<MonitoringCondition*>& to,
              const SerializableTreeComparison& cmp)
{
    return std::all_of(from.begin(), from.end(), [&](const MonitoringCondition* m) {
        return std::any_of(to.begin(), to.end(), [&](const MonitoringCondition* n) {
            return SerializableTreeOperations::objectsEqual(m, n, cmp);
        });
    });
}
} // namespace

void AdditionalMonitoringRow::write(const StopCondition& owner, SerializerForCompositions& s) const
{
    std::vector<const Serializable*> objects;
    for (const MonitoringCondition* m : owner.getItsAdditionalMonitoringCondition())
        objects.push_back(m);
    s.serializeCompositionList(getName(), objects);
}

Serializable* AdditionalMonitoringRow::create(StopCondition& owner, const OMString& className, unsigned,
                                              bool& toBeFilled) const
{
    // Set before the class name is tried, so the caller gets a defined value on refusal too.
    toBeFilled = false;
    MonitoringCondition* created = StopCondition::createMonitoringCondition(className);
    if (created == nullptr) {
        StopCondition::printRefusedComposition(getName(), className);
        return nullptr;
    }
    owner.addItsAdditionalMonitoringCondition(created);
    return created;
}

bool AdditionalMonitoringRow::equal(const StopCondition& a, const StopCondition& b,
                                    const SerializableTreeComparison& cmp) const
{
    const OMList<MonitoringCondition*>& left = a.getItsAdditionalMonitoringCondition();
    const OMList<MonitoringCondition*>& right = b.getItsAdditionalMonitoringCondition();
    // Both directions are needed: {A, A} against {A, B} has equal counts and finds each left
    // element on the right, but B has no match on the left. Two empty lists are equal.
    return left.getCount() == right.getCount() && allFound(left, right, cmp) && allFound(right, left, cmp);
}

void AdditionalMonitoringRow::copy(StopCondition& to, const StopCondition& from, SerializableTreeCopy& copy) const
{
    // Copying onto itself would delete the source conditions before they were read.
    if (&to == &from)
        return;
    to.deleteAllAdditionalMonitoringConditions();
    for (const MonitoringCondition* m : from.getItsAdditionalMonitoringCondition()) {
        if (MonitoringCondition* clone = SerializableTreeOperations::cloneAs(m, copy))
            to.addItsAdditionalMonitoringCondition(clone);
    }
}

void AdditionalMonitoringRow::fill(StopCondition& owner, uint32_t seed, int depth) const
{
    owner.deleteAllAdditionalMonitoringConditions();
    // Samples are created one level deeper each time, so this stops nested filling; at the limit
    // the list stays empty.
    if (depth >= SerializableTreeOperations::kMaxFillDepth)
        return;
    for (uint32_t i = 0; i < 2; ++i) {
        if (auto* m = SerializableTreeOperations::createSample<MonitoringCondition>(seed + i, depth + 1))
            owner.addItsAdditionalMonitoringCondition(m);
    }
}
