// AdditionalMonitoringRow: the composition "itsAdditionalMonitoringCondition" of a stop condition: its list of
// additional monitoring conditions of any class, created by class name when read, each joined to the stop
// condition so that its link names it. Two lists are equal when they hold the same number of conditions and
// each of either has an equal one in the other, in any order.
// Thread rule: immutable once built.
#pragma once

#include "conditions/StopCondition.h"
#include "serialization/SerializableCompositionRow.h"

#include <vector>

class AdditionalMonitoringRow : public SerializableCompositionRow<StopCondition> {
public:
    AdditionalMonitoringRow() : SerializableCompositionRow<StopCondition>("itsAdditionalMonitoringCondition") {}

    void write(const StopCondition& owner, SerializerForCompositions& s) const override;
    Serializable* create(StopCondition& owner, const OMString& className, unsigned index,
                         bool& toBeFilled) const override;
    void reset(StopCondition& owner) const override { owner.deleteAllAdditionalMonitoringConditions(); }
    bool equal(const StopCondition& a, const StopCondition& b, const SerializableTreeComparison& cmp) const override;
    void copy(StopCondition& to, const StopCondition& from, SerializableTreeCopy& copy) const override;
    void fill(StopCondition& owner, uint32_t seed, int depth) const override;
};
