// StartConditionCplxANDFree: the group of start conditions in which every child is started at once; fulfilled when all of them are.
// Not thread-safe: as StartCondition.
#pragma once

#include "assembly/StartConditionCplx.h"

class StartConditionCplxANDFree : public SerializableTable<StartConditionCplxANDFree, StartConditionCplx> {
public:
    StartConditionCplxANDFree()
    {
        tClassType = START_CPLX_AND_FREE;
        bOrdered = false;
        resetToDefault();
    }
    StartConditionCplxANDFree(const StartConditionCplxANDFree& other) : StartConditionCplxANDFree()
    {
        assignGroup(other);
    }
    StartConditionCplxANDFree& operator=(const StartConditionCplxANDFree& other)
    {
        assignGroup(other);
        return *this;
    }
    // The group's comparison (its children by their own comparison), which no row option says.
    bool operator==(const StartConditionCplxANDFree& other) const { return isEqual(&other); }
    bool operator!=(const StartConditionCplxANDFree& other) const { return !isEqual(&other); }

    static void declareTable(SerializableClassTable<StartConditionCplxANDFree>& table)
    {
        table.name("StartConditionCplxANDFree");
    }

    StartCondition* clone() const override { return new StartConditionCplxANDFree(*this); }
    StartCondition* createCondition() const override { return new StartConditionCplxANDFree(); }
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
    // True when every child is fulfilled (also without children).
    bool allChildrenFullFilled() const;

protected:
    bool fulfilledBy(StartCondition*) const override { return allChildrenFullFilled(); }
};

SERIALIZABLE_TABLE_EXTERN(StartConditionCplxANDFree)
