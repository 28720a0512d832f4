// AOIdentifier: the assembly operation of an identifier step: the identifier text, its mask, a name and the
// identifier source. Data only: its start succeeds without effect and its ends change nothing and tell nobody.
// Not thread-safe: as AssemblyOperation.
#pragma once

#include "assembly/AssemblyOpSimple.h"

class AOIdentifier : public SerializableTable<AOIdentifier, AssemblyOpSimple> {
public:
    explicit AOIdentifier(IOxfActive* thread = nullptr);
    AOIdentifier(const AOIdentifier& other, IOxfActive* thread = nullptr);
    AOIdentifier& operator=(const AOIdentifier& other);
    // Its own comparison (with the tight codes of the base), which no row option says.
    bool operator==(const AOIdentifier& other) const { return isEqual(&other); }
    bool operator!=(const AOIdentifier& other) const { return !isEqual(&other); }

    static void declareTable(SerializableClassTable<AOIdentifier>& table);

    int32_t getClassType() const override { return AO_IDENTIFIER; }
    void aborted() override {}
    void abort(bool, bool) override {}
    void done() override {}
    void failed() override {}
    bool start() override { return true; }
    void decrement() override {}
    void increment() override {}
    void resetCurrentBatch() override {}
    AssemblyOperation* clone() const override { return new AOIdentifier(*this); }
    AssemblyOperation* createOperation() const override { return new AOIdentifier(); }
    int32_t countPsetUsage(int32_t) const override { return 0; }
    bool isEqual(const AssemblyOperation* other) const override;
    void copyOperation(const AssemblyOperation& other) override;
    // "[Id:<sIdent> ; Src:<eSource>]".
    OMString toString() const override;
    void rebuildBatchHistory(int32_t) override {}
    int32_t computeOverAllStatus() override { return getIOverAllStatus(); }

    MODEL_ATTRIBUTE(int32_t, eSource, ESource)
    MODEL_ATTRIBUTE(OMString, sIdent, SIdent)
    MODEL_ATTRIBUTE(OMString, sIdentMask, SIdentMask)
    MODEL_ATTRIBUTE(OMString, sName, SName)
};

SERIALIZABLE_TABLE_EXTERN(AOIdentifier)
