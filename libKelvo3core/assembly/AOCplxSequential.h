// AOCplxSequential: the group whose children run one after the other in list order (chained by their sibling
// links); it is done when the last one is done. Its start hands the whole group to the sequencer of the one
// unit its tightenings use, or gathers runs of consecutive tightenings into sub-groups and starts the first
// child. Not thread-safe: as AssemblyOperation.
#pragma once

#include "assembly/AssemblyOpCplx.h"

class AOCplxSequential : public SerializableTable<AOCplxSequential, AssemblyOpCplx> {
public:
    explicit AOCplxSequential(IOxfActive* thread = nullptr);
    AOCplxSequential(const AOCplxSequential& other, IOxfActive* thread = nullptr);
    ~AOCplxSequential() override = default;
    AOCplxSequential& operator=(const AOCplxSequential& other);
    // The group's comparison (children in order, tight codes), which no row option says.
    bool operator==(const AOCplxSequential& other) const { return isEqual(&other); }
    bool operator!=(const AOCplxSequential& other) const { return !isEqual(&other); }

    static void declareTable(SerializableClassTable<AOCplxSequential>& table) { table.name("AOCplxSequential"); }

    // The child is chained after the last one.
    void addChild(AssemblyOperation* child) override;
    // Chains and lists the new child after `after`, or first when after is null.
    void insertChildAfter(AssemblyOperation* after, AssemblyOperation* child);
    // Rebuilds the list from the chain so that every run of two or more consecutive tightenings becomes a
    // sequential sub-group of at most uiMaxGroupSize of them.
    void regroupTightenings();

    int32_t getClassType() const override { return AO_CPLX_SEQUENTIAL; }
    bool start() override;
    void abort(bool flag1, bool flag2) override;
    void aborted() override { enterAborted("AOCplxSequential"); }
    void done() override;
    void failed() override { enterFailed("AOCplxSequential"); }
    void childAborted(AssemblyOperation* child) override;
    void childDone(AssemblyOperation* child) override;
    void childFailed(AssemblyOperation* child) override;
    bool isConsistent() const override;
    int32_t getBatchCounterUpTo(const AssemblyOperation* operation) const override;
    bool inputStateChanged(int32_t event, int32_t value, int32_t id, int32_t state) override;
    AssemblyOperation* clone() const override { return new AOCplxSequential(*this); }
    AssemblyOperation* createOperation() const override { return new AOCplxSequential(); }
    void resetToDefault() override;

    AssemblyOperation* getItsCurrentOperation() const { return itsCurrentOperation; }
    void setItsCurrentOperation(AssemblyOperation* operation) { itsCurrentOperation = operation; }

protected:
    std::vector<AssemblyOperation*> commandTargets() const override;

private:
    // Closes a sub-group made by the regrouping: its children adopted, its behaviour started.
    static void closeSubGroup(AOCplxSequential* group);

    AssemblyOperation* itsCurrentOperation = nullptr;
};

SERIALIZABLE_TABLE_EXTERN(AOCplxSequential)
