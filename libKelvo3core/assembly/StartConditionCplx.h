// StartConditionCplx: the abstract base of the groups of start conditions: the owned children (composition
// "itsStartCondition", in order), kept in the list and in the chain of sibling links, and what the three
// kinds share (tree operations, copy, comparison and the evaluation of the kinds that start every child).
// Not thread-safe: as StartCondition; forceStart and resetStart lock the group before its children.
#pragma once

#include "assembly/StartCondition.h"
#include "framework/OMList.h"

#include <functional>

class StartConditionCplx : public SerializableTable<StartConditionCplx, StartCondition> {
public:
    StartConditionCplx() = default;
    ~StartConditionCplx() override { deleteChildren(); }

    static void declareTable(SerializableClassTable<StartConditionCplx>& table) { table.name("StartConditionCplx"); }

    const OMList<StartCondition*>& getItsStartCondition() const { return itsStartCondition; }
    virtual void addItsStartCondition(StartCondition* child);
    virtual void removeItsStartCondition(StartCondition* child);
    void insertItsStartConditionAfter(StartCondition* after, StartCondition* child);
    // Shared parts equal; children pairwise by position when ordered, else matched both ways.
    virtual bool compareChildren(const StartConditionCplx* other) const;
    bool isOrdered() const { return bOrdered; }
    void deleteChildren();
    // Deletes the children, appends a clone of each child of other, copies the shared part.
    void assignGroup(const StartConditionCplx& other);

    void setTightUnitId(int32_t id) override;
    bool resetStart() override;
    int32_t getNbChildren() const override { return static_cast<int32_t>(itsStartCondition.getCount()); }
    std::vector<TightCode*> getTightCodes() const override;
    bool getStartNumberSource(int32_t& source) const override;
    bool isEqual(const StartCondition* other) const override;
    StartCondition* cloneSimplified(StartConditionCplx* newParent) const override;
    void setItsAssemblyProcess(AssemblyProcess* process) override;
    void setUiApId(uint32_t apId) override;

    void resetToDefault() override;
    void serializeCompositions(SerializerForCompositions& s) const override;
    Serializable* unserializeGetCompositionPointer(const OMString& sCompName, const OMString& className, unsigned index,
                                                   bool& toBeFilled) override;

protected:
    // The children tried in order until one takes the trigger; after each (unless testOnly) its flag is or-ed
    // into firstPosition and, when it took it, the group is fulfilled if fulfilledBy(child) says so.
    bool evaluateEachChild(bool testOnly, bool* firstPosition,
                           const std::function<bool(StartCondition*, bool&)>& trigger);
    virtual bool fulfilledBy(StartCondition*) const { return false; }

    bool bOrdered = false;
    OMList<StartCondition*> itsStartCondition;
};

SERIALIZABLE_TABLE_EXTERN(StartConditionCplx)
