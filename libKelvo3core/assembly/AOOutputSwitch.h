// AOOutputSwitch<Self>: the assembly operation that switches an output event (an IO_OUT code with a tightening
// unit and a spindle) through the installed IO command interface, then completes as done at once with its
// status code. Self (AOSetOutput, AOResetOutput) derives from it and gives, as static constants, its class
// name, class type, status code, the output level it commands and the format of its text form.
// Not thread-safe: as AssemblyOperation.
#pragma once

#include "assembly/AssemblyOpSimple.h"
#include "io/IIOCommandAPI.h"

template <typename Self>
class AOOutputSwitch : public SerializableTable<Self, AssemblyOpSimple> {
    typedef AOOutputSwitch Switch;

public:
    static void declareTable(SerializableClassTable<Self>& table)
    {
        table.name(Self::kClassName)
            .template checked<int32_t>(201, "eOutputEvent", static_cast<int32_t Self::*>(&Switch::eOutputEvent), 134,
                                       {-1, 389, "IO_OUT", "IO_OUT_EXTERNAL_AP_BIT_0"})
            .attribute(202, "uiSpindleId", static_cast<uint32_t Self::*>(&Switch::uiSpindleId), 0u)
            .attribute(203, "uiTightUnitId", static_cast<uint32_t Self::*>(&Switch::uiTightUnitId), 0u);
    }

    int32_t getClassType() const override { return Self::kClassType; }
    void aborted() override { this->enterAborted(Self::kClassName); }
    // Answers its own abort (the flags are not used).
    void abort(bool, bool) override { this->sendAborted(); }
    void done() override
    {
        this->iCompletionStatus = AssemblyOperation::AO_DONE;
        computeOverAllStatus();
        this->updateStatus(this, Self::kStatusCode);
        this->notifyDone(Self::kClassName);
    }
    void failed() override { this->enterFailed(Self::kClassName); }
    // Running at once, its status code reported; never fails.
    bool start() override
    {
        this->iCompletionStatus = AssemblyOperation::AO_RUNNING;
        this->updateStatus(this, Self::kStatusCode);
        return true;
    }
    // Commands the output (when an IO command interface is installed) and queues msgDone to itself.
    void enteredRunning() override
    {
        if (IIOCommandAPI* api = IIOCommandAPI::getInstance())
            api->setOutputEvent(eOutputEvent, uiTightUnitId, uiSpindleId, Self::kOutputLevel);
        this->sendDone();
    }
    void decrement() override {}
    void increment() override {}
    void resetCurrentBatch() override {}
    AssemblyOperation* clone() const override { return new Self(static_cast<const Self&>(*this)); }
    AssemblyOperation* createOperation() const override { return new Self(); }
    int32_t countPsetUsage(int32_t) const override { return 0; }
    // Same output, spindle and unit, then the simple-operation comparison (an operation of the other switch
    // never equals this one).
    bool isEqual(const AssemblyOperation* other) const override
    {
        if (other == this)
            return true;
        const Self* o = dynamic_cast<const Self*>(other);
        return o != nullptr && this->attributesEqual(*o) && this->isEqualSimple(o);
    }
    void copyOperation(const AssemblyOperation& other) override
    {
        const Self* source = dynamic_cast<const Self*>(&other);
        if (source == this)
            return;
        if (source != nullptr)
            this->copyAttributesFrom(*source);
        AssemblyOpSimple::copyOperation(other);
    }
    OMString toString() const override
    {
        return OMString::format(Self::kTextFormat, eOutputEvent, static_cast<int32_t>(uiTightUnitId),
                                static_cast<int32_t>(uiSpindleId));
    }
    void rebuildBatchHistory(int32_t) override {}
    int32_t computeOverAllStatus() override
    {
        this->setIOverAllStatus(AssemblyOperation::AO_OVERALL_OK);
        return AssemblyOperation::AO_OVERALL_OK;
    }

    MODEL_ATTRIBUTE(int32_t, eOutputEvent, EOutputEvent)
    MODEL_ATTRIBUTE(uint32_t, uiSpindleId, UiSpindleId)
    MODEL_ATTRIBUTE(uint32_t, uiTightUnitId, UiTightUnitId)

protected:
    AOOutputSwitch() = default;

    // The constructors' part, run once Self is whole: its class type, the defaults, then the owner thread.
    void initialise(IOxfActive* thread)
    {
        this->tClassType = Self::kClassType;
        this->resetToDefault();
        if (thread != nullptr)
            this->setOwnerThread(thread);
    }
};
