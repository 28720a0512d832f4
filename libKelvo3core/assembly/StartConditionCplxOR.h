// StartConditionCplxOR: the group of start conditions in which every child is started at once; fulfilled as soon as one of them is.
// Not thread-safe: as StartCondition.
#pragma once

#include "assembly/StartConditionCplx.h"

class StartConditionCplxOR : public SerializableTable<StartConditionCplxOR, StartConditionCplx> {
public:
    StartConditionCplxOR()
    {
        tClassType = START_CPLX_OR;
        bOrdered = false;
        resetToDefault();
    }
    StartConditionCplxOR(const StartConditionCplxOR& other) : StartConditionCplxOR() { assignGroup(other); }
    StartConditionCplxOR& operator=(const StartConditionCplxOR& other)
    {
        assignGroup(other);
        return *this;
    }
    // The group's comparison (its children by their own comparison), which no row option says.
    bool operator==(const StartConditionCplxOR& other) const { return isEqual(&other); }
    bool operator!=(const StartConditionCplxOR& other) const { return !isEqual(&other); }

    static void declareTable(SerializableClassTable<StartConditionCplxOR>& table)
    {
        table.name("StartConditionCplxOR");
    }

    StartCondition* clone() const override { return new StartConditionCplxOR(*this); }
    StartCondition* createCondition() const override { return new StartConditionCplxOR(); }
    bool forceStart() override;
    bool evaluateIdentifier(int32_t source, const OMString& text, uint32_t toolId, bool& firstPosition,
                            bool testOnly) override
    {
        return evaluateEachChild(testOnly, &firstPosition, [&](StartCondition* child, bool& first) {
            return child->evaluateIdentifier(source, text, toolId, first, testOnly);
        });
    }
    bool evaluateInputEvent(int32_t event, uint32_t id) override
    {
        return evaluateEachChild(false, nullptr,
                                 [&](StartCondition* child, bool&) { return child->evaluateInputEvent(event, id); });
    }
    bool evaluateNumber(int32_t source, uint32_t number) override
    {
        return evaluateEachChild(false, nullptr,
                                 [&](StartCondition* child, bool&) { return child->evaluateNumber(source, number); });
    }

protected:
    bool fulfilledBy(StartCondition* child) const override { return child->isFullFilled(); }
};

SERIALIZABLE_TABLE_EXTERN(StartConditionCplxOR)
