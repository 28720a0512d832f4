// AssemblyOpCplx: the base of the two groups of assembly operations (parallel and sequential): the owned list
// of children (composition "itsAssemblyOperation"), whether their order matters, and the tree operations that
// walk the children. The groups react to their children's outcomes through childAborted, childDone and
// childFailed. Not thread-safe: as AssemblyOperation.
#pragma once

#include "assembly/AssemblyOperation.h"
#include "framework/OMList.h"

class AssemblyOpCplx : public SerializableTable<AssemblyOpCplx, AssemblyOperation> {
public:
    AssemblyOpCplx();
    ~AssemblyOpCplx() override;

    static void declareTable(SerializableClassTable<AssemblyOpCplx>& table);

    // ---- Children -----------------------------------------------------------------------------------------
    const OMList<AssemblyOperation*>& getChildren() const { return itsAssemblyOperation; }
    AssemblyOperation* getFirstChild() const
    {
        return itsAssemblyOperation.getCount() == 0 ? nullptr : itsAssemblyOperation.getFirst();
    }
    // The group becomes the child's parent and the child is appended (sequential groups also chain it).
    virtual void addChild(AssemblyOperation* child);
    // Unlists the child, links its siblings to each other, moves an end link, then deletes the child.
    virtual void removeChild(AssemblyOperation* child);
    // True when a child is in progress.
    bool hasChildInProgress() const;
    bool isOrderSignificant() const { return m_orderMatters; }
    // Deletes every child (a started one through msgTerminateAP) and empties the list and the chain.
    void deleteChildren();

    virtual void childAborted(AssemblyOperation* child) = 0;
    virtual void childDone(AssemblyOperation* child) = 0;
    virtual void childFailed(AssemblyOperation* child) = 0;

    // Starts its own behaviour, then each child's in list order; true when all of them started.
    bool startBehavior() override;
    // Passes the commands to the sequencer when set, else to the child (or children) found by the group.
    void decrement() override;
    void increment() override;
    void resetCurrentBatch() override;
    void resetNumberOfRetries() override;

    // ---- Tree operations over the children ----------------------------------------------------------------
    int32_t countPsetUsage(int32_t psetId) const override;
    void setOwnerThread(IOxfActive* thread) override;
    AssemblyOperation* getOperationByExeOrder(uint32_t exeOrder) override;
    int32_t getOperationCount() const override { return getNbSimpleOperations() + 1; }
    AssemblyOperation* getOperationById(int32_t id) override;
    int32_t getNbSimpleOperations() const override;
    bool getOperationStatus(int32_t id, int32_t& overAllStatus, uint32_t& batchCounter,
                            uint32_t& batchSize) const override;
    int32_t getNbChildren() const override { return static_cast<int32_t>(itsAssemblyOperation.getCount()); }
    uint32_t getMaxExeOrder() const override;
    int32_t getBatchMode() const override;
    int32_t getBatchCounter() const override;
    int32_t getBatchCounterUpTo(const AssemblyOperation*) const override { return getBatchCounter(); }
    int32_t getBatchSize() const override;
    std::map<int32_t, SocketsCollection> getSocketsCollections() const override;
    uint32_t getMaxConsecutiveTightenings() const override;
    std::vector<int32_t> getGeoLocPositionIds() const override;
    bool isComplex() const override { return true; }
    bool usesPsetSelectionSource(int32_t source) const override;
    // True when every child is a tightening on the unit of the first (taken from it when given as -1) and the
    // group holds no more than uiMaxGroupSize children.
    bool isOnTightUnit(int32_t& controllerId, int32_t& tightUnitId) const override;
    void lock() override;
    void unlock() override;
    void convertMulti2MonoSockets() override;
    void initJobSequenceNb(uint32_t number) override;
    AssemblyOperation* cloneSimplified(AssemblyOpCplx* target) const override;
    OMString toString() const override;
    void rebuildBatchHistory(int32_t exeOrder) override;
    void setERunningMode(int32_t mode) override;
    void setUiApId(uint32_t apId) override;
    // 1 when every child's overall status is 1, else 0.
    int32_t computeOverAllStatus() override;
    bool setItsTightCode(uint32_t index, const TightCode& code) override;
    void numberOperations(int32_t& counter) override;
    void setItsUniqueIdentifier(const UniqueIdentifier& guid) override;
    // Sets the group limit here and in every child.
    void setGroupSizeInTree(uint32_t size);
    // The base members, then a clone of each child of other.
    void copyOperation(const AssemblyOperation& other) override;
    // The base comparison, then the children: pairwise when the order matters, else each matched by an equal
    // child of the other group.
    bool isEqual(const AssemblyOperation* other) const override;

    // ---- Serialisation ------------------------------------------------------------------------------------
    void resetToDefault() override;
    // The children; a group does not write its own GUID.
    void serializeCompositions(SerializerForCompositions& s) const override;
    bool writesOwnGuid() const override { return false; }
    Serializable* unserializeGetCompositionPointer(const OMString& sCompName, const OMString& className, unsigned index,
                                                   bool& toBeFilled) override;

protected:
    void setOrderSignificant(bool orderMatters) { m_orderMatters = orderMatters; }
    // True when every child is a tightening (a regrouping could not gather fewer of them).
    bool hasOnlyTightenings() const;
    // Gives a new group made by a start the group's runner, thread, AP number, limit, GUID and tight codes (an
    // empty code text as a default tight code).
    void prepareSubGroup(AssemblyOpCplx* group) const;
    // Starts or fails the group's start when every child is a tightening on one unit: hands the whole group to
    // the runner's sequencer. Answers false when the group does not qualify; result tells the outcome.
    bool startOnOneUnit(const char* unit, bool& result);

    // The running children that take the group's batch commands when no sequencer runs the group.
    virtual std::vector<AssemblyOperation*> commandTargets() const = 0;
    // The group's own failure of its start: logged under its source name, the start-failed flag set.
    bool failStart(const char* unit, const char* message);
    // Only tightenings, no more than a sequencer takes: regrouping them gives the same group again.
    bool cannotRegroup() const;

    OMList<AssemblyOperation*> itsAssemblyOperation;

private:
    bool m_orderMatters;
};

SERIALIZABLE_TABLE_EXTERN(AssemblyOpCplx)
