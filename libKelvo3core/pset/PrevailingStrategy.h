// PrevailingStrategy: base of the strategies of a prevailing-torque step: step kind 4, prevailing, they take a
// ControlPrevailing.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "pset/Strategy.h"

class PrevailingStrategy : public SerializableTable<PrevailingStrategy, Strategy> {
public:
    ~PrevailingStrategy() override = default;

    static void declareTable(SerializableClassTable<PrevailingStrategy>& table) { table.name("PrevailingStrategy"); }

    int32_t getStepKind() const override { return 4; }
    bool isPrevailingStrategy() const override { return true; }
    std::vector<const char*> getAcceptedStopConditions() const override { return {"ControlPrevailing"}; }

protected:
    // The prevailing control, of either of its kinds.
    bool routesStopConditionKind(int32_t kind) const override { return kind == 7 || kind == 11; }

    PrevailingStrategy() = default;
};

SERIALIZABLE_TABLE_EXTERN(PrevailingStrategy)
