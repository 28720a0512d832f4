// AOCplxParallel: the group whose children run side by side; it is done when all of them are done. Its start
// hands the whole group to the sequencer of the one unit its tightenings use, or starts its children itself
// after gathering its tightenings into a sub-group. Not thread-safe: as AssemblyOperation.
#pragma once

#include "assembly/AssemblyOpCplx.h"

class AOCplxParallel : public SerializableTable<AOCplxParallel, AssemblyOpCplx> {
public:
    explicit AOCplxParallel(IOxfActive* thread = nullptr);
    AOCplxParallel(const AOCplxParallel& other, IOxfActive* thread = nullptr);
    ~AOCplxParallel() override = default;
    AOCplxParallel& operator=(const AOCplxParallel& other);
    // The group's comparison (children in any order, tight codes), which no row option says.
    bool operator==(const AOCplxParallel& other) const { return isEqual(&other); }
    bool operator!=(const AOCplxParallel& other) const { return !isEqual(&other); }

    static void declareTable(SerializableClassTable<AOCplxParallel>& table) { table.name("AOCplxParallel"); }

    int32_t getClassType() const override { return AO_CPLX_PARALLEL; }
    bool start() override;
    void abort(bool flag1, bool flag2) override;
    void aborted() override { enterAborted("AOCplxParallel"); }
    void done() override;
    void failed() override { enterFailed("AOCplxParallel"); }
    void childAborted(AssemblyOperation* child) override;
    void childDone(AssemblyOperation* child) override;
    void childFailed(AssemblyOperation* child) override;
    // Only the direct tightening children count: source 6 is ignored, source 5 marks the group (inconsistent
    // from the second tightening on), every other (source, PSet) pair must be unique.
    bool isConsistent() const override;
    bool inputStateChanged(int32_t event, int32_t value, int32_t id, int32_t state) override;
    AssemblyOperation* clone() const override { return new AOCplxParallel(*this); }
    AssemblyOperation* createOperation() const override { return new AOCplxParallel(); }
    // True when a tightening child running that PSet has, among its counted bolts, one whose execution order
    // is the group's batch counter; false for a PSet id below 1.
    bool hasPsetAtExeOrder(int32_t psetId) const;

protected:
    std::vector<AssemblyOperation*> commandTargets() const override;
};

SERIALIZABLE_TABLE_EXTERN(AOCplxParallel)
