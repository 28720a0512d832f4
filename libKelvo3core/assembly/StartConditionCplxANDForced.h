// StartConditionCplxANDForced: the group of start conditions in which the children are fulfilled one after the other in list order, one started at a time.
// Not thread-safe: as StartCondition.
#pragma once

#include "assembly/StartConditionCplx.h"

class StartConditionCplxANDForced : public SerializableTable<StartConditionCplxANDForced, StartConditionCplx> {
public:
    StartConditionCplxANDForced()
    {
        tClassType = START_CPLX_AND_FORCED;
        bOrdered = true;
        resetToDefault();
    }
    StartConditionCplxANDForced(const StartConditionCplxANDForced& other) : StartConditionCplxANDForced()
    {
        assignGroup(other);
    }
    StartConditionCplxANDForced& operator=(const StartConditionCplxANDForced& other)
    {
        assignGroup(other);
        return *this;
    }
    // The group's comparison (its children by their own comparison), which no row option says.
    bool operator==(const StartConditionCplxANDForced& other) const { return isEqual(&other); }
    bool operator!=(const StartConditionCplxANDForced& other) const { return !isEqual(&other); }

    static void declareTable(SerializableClassTable<StartConditionCplxANDForced>& table)
    {
        table.name("StartConditionCplxANDForced");
    }

    StartCondition* clone() const override { return new StartConditionCplxANDForced(*this); }
    StartCondition* createCondition() const override { return new StartConditionCplxANDForced(); }
    bool forceStart() override;
    bool resetStart() override;
    bool evaluateIdentifier(int32_t source, const OMString& text, uint32_t toolId, bool& firstPosition,
                            bool testOnly) override;
    bool evaluateInputEvent(int32_t event, uint32_t id) override;
    bool evaluateNumber(int32_t source, uint32_t number) override;
    // The last child fulfilled fulfils the group; any other starts its next sibling.
    void childFullFilled(StartCondition* child);
    StartCondition* getItsCurrentChild() const { return itsCurrentChild; }
    void resetToDefault() override;

private:
    bool evaluateCurrent(bool testOnly, const std::function<bool(StartCondition*)>& trigger);

    StartCondition* itsCurrentChild = nullptr;
};

SERIALIZABLE_TABLE_EXTERN(StartConditionCplxANDForced)
