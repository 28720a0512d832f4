// AOUserMessage: the assembly operation of an operator-message step; no data of its own. Its start succeeds
// without effect and its ends change nothing and tell nobody. Not thread-safe: as AssemblyOperation.
#pragma once

#include "assembly/AssemblyOpSimple.h"

class AOUserMessage : public SerializableTable<AOUserMessage, AssemblyOpSimple> {
public:
    explicit AOUserMessage(IOxfActive* thread = nullptr)
    {
        tClassType = AO_USER_MESSAGE;
        resetToDefault();
        if (thread != nullptr)
            setOwnerThread(thread);
    }
    AOUserMessage(const AOUserMessage& other, IOxfActive* thread = nullptr) : AOUserMessage(thread)
    {
        copyOperation(other);
    }
    AOUserMessage& operator=(const AOUserMessage& other)
    {
        copyOperation(other);
        return *this;
    }
    // The operation comparison of the base alone (the controller and unit ids are left out), which no row
    // option says.
    bool operator==(const AOUserMessage& other) const { return isEqual(&other); }
    bool operator!=(const AOUserMessage& other) const { return !isEqual(&other); }

    static void declareTable(SerializableClassTable<AOUserMessage>& table) { table.name("AOUserMessage"); }

    int32_t getClassType() const override { return AO_USER_MESSAGE; }
    void aborted() override {}
    void abort(bool, bool) override {}
    void done() override {}
    void failed() override {}
    bool start() override { return true; }
    void decrement() override {}
    void increment() override {}
    void resetCurrentBatch() override {}
    AssemblyOperation* clone() const override { return new AOUserMessage(*this); }
    AssemblyOperation* createOperation() const override { return new AOUserMessage(); }
    int32_t countPsetUsage(int32_t) const override { return 0; }
    // The operation comparison of the base: the class code counts, the controller and unit ids do not.
    bool isEqual(const AssemblyOperation* other) const override { return AssemblyOperation::isEqual(other); }
    void rebuildBatchHistory(int32_t) override {}
    int32_t computeOverAllStatus() override { return getIOverAllStatus(); }
};

SERIALIZABLE_TABLE_EXTERN(AOUserMessage)
