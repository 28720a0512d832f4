// AssemblyOpSimple: the base of the six simple assembly operations: the controller and tightening-unit ids and
// the defaults of the tree queries for an operation without children.
// Not thread-safe: as AssemblyOperation.
#pragma once

#include "assembly/AssemblyOperation.h"

class AssemblyOpSimple : public SerializableTable<AssemblyOpSimple, AssemblyOperation> {
public:
    AssemblyOpSimple();
    ~AssemblyOpSimple() override = default;

    static void declareTable(SerializableClassTable<AssemblyOpSimple>& table);

    bool isConsistent() const override { return true; }
    bool getJobInfo(uint32_t&, uint32_t&) const override { return false; }
    // No children to pass the thread to, so the operation only sets its own.
    void setOwnerThread(IOxfActive* thread) override { setThread(thread, false); }
    AssemblyOperation* getOperationByExeOrder(uint32_t) override { return nullptr; }
    int32_t getOperationCount() const override { return 1; }
    // Ends the recursive search of the groups: an operation knows only its own id and answers null
    // for others.
    AssemblyOperation* getOperationById(int32_t id) override { return id == iOperationId ? this : nullptr; }
    int32_t getNbSimpleOperations() const override { return 1; }
    bool getOperationStatus(int32_t id, int32_t& overAllStatus, uint32_t& batchCounter,
                            uint32_t& batchSize) const override;
    int32_t getNbChildren() const override { return 0; }
    // 0 leaves the maximum computed by a surrounding group unchanged.
    uint32_t getMaxExeOrder() const override { return 0; }
    // The same value that a group gives when its tightenings have no common mode.
    int32_t getBatchMode() const override { return 2; }
    int32_t getBatchCounter() const override { return 0; }
    // Goes through the virtual counter, so a class that overrides getBatchCounter is covered here
    // as well.
    int32_t getBatchCounterUpTo(const AssemblyOperation*) const override { return getBatchCounter(); }
    int32_t getBatchSize() const override { return 0; }
    uint32_t getMaxConsecutiveTightenings() const override { return 0; }
    std::vector<int32_t> getGeoLocPositionIds() const override { return std::vector<int32_t>(); }
    bool isComplex() const override { return false; }
    bool usesPsetSelectionSource(int32_t) const override { return false; }
    bool isOnTightUnit(int32_t& controllerId, int32_t& tightUnitId) const override
    {
        // A plain comparison: unlike in a group, -1 is not filled in but simply fails to match an
        // id such as 1.
        return controllerId == iControllerId && tightUnitId == iTightUnitId;
    }
    // There is nothing to simplify, so the target is ignored. The caller owns the copy and adds it
    // to the target itself.
    AssemblyOperation* cloneSimplified(AssemblyOpCplx*) const override { return clone(); }
    bool inputStateChanged(int32_t, int32_t, int32_t, int32_t) override { return false; }
    void setERunningMode(int32_t mode) override { storeERunningMode(mode); }
    void setUiApId(uint32_t apId) override { storeUiApId(apId); }
    // Increments first, then takes the value: a counter of 4 gives id 5 and stands at 5 for the
    // next operation.
    void numberOperations(int32_t& counter) override { iOperationId = ++counter; }
    void copyOperation(const AssemblyOperation& other) override;

    // The simple-operation comparison: unit and controller ids, then the base comparison.
    bool isEqualSimple(const AssemblyOpSimple* other) const;

    MODEL_ATTRIBUTE(int32_t, iControllerId, IControllerId)
    MODEL_ATTRIBUTE(int32_t, iTightUnitId, ITightUnitId)
};

SERIALIZABLE_TABLE_EXTERN(AssemblyOpSimple)
