// StrategyStopConditionRow: the composition "itsStopCondition" of a strategy: the one stop condition it owns,
// created when read only for the class names the strategy accepts and bound to it on both sides.
// Thread rule: immutable once built.
#pragma once

#include "pset/Strategy.h"
#include "serialization/SerializableCompositionRow.h"

class StrategyStopConditionRow : public SerializableCompositionRow<Strategy> {
public:
    StrategyStopConditionRow() : SerializableCompositionRow<Strategy>("itsStopCondition") {}

    void write(const Strategy& owner, SerializerForCompositions& s) const override;
    Serializable* create(Strategy& owner, const OMString& className, unsigned index, bool& toBeFilled) const override;
    void reset(Strategy& owner) const override { owner.deleteItsStopCondition(); }
    bool equal(const Strategy& a, const Strategy& b, const SerializableTreeComparison& cmp) const override;
    void copy(Strategy& to, const Strategy& from, SerializableTreeCopy& copy) const override;
    void fill(Strategy& owner, uint32_t seed, int depth) const override;
};
