// SelfTapStrategy: base of the strategies of a self-tap step: step kind 1, they take a ControlSelfTap.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "pset/Strategy.h"

class SelfTapStrategy : public SerializableTable<SelfTapStrategy, Strategy> {
public:
    ~SelfTapStrategy() override = default;

    static void declareTable(SerializableClassTable<SelfTapStrategy>& table) { table.name("SelfTapStrategy"); }

    int32_t getStepKind() const override { return 1; }
    std::vector<const char*> getAcceptedStopConditions() const override { return {"ControlSelfTap"}; }

protected:
    // The self-tap control.
    bool routesStopConditionKind(int32_t kind) const override { return kind == 6; }

    SelfTapStrategy() = default;
};

SERIALIZABLE_TABLE_EXTERN(SelfTapStrategy)
