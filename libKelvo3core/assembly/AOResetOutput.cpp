/*
 * Runs one output switch-off from start to finish without waiting for anything. start() marks the
 * operation running and reports its status code, enteredRunning() commands level 0 and queues the
 * done message, and done() settles the overall status before reporting and notifying. Copying and
 * comparing cover the event, spindle and unit here and leave the rest to AssemblyOpSimple.
 */
#include "assembly/AOResetOutput.h"

#include "io/IIOCommandAPI.h"

void AOResetOutput::declareTable(SerializableClassTable<AOResetOutput>& table)
{
    typedef AOResetOutput C;
    table.name("AOResetOutput")
        .checked<int32_t>(201, "eOutputEvent", &C::eOutputEvent, 134, {-1, 389, "IO_OUT", "IO_OUT_EXTERNAL_AP_BIT_0"})
        .attribute(202, "uiSpindleId", &C::uiSpindleId, 0u)
        .attribute(203, "uiTightUnitId", &C::uiTightUnitId, 0u);
}

AOResetOutput::AOResetOutput(IOxfActive* thread)
{
    tClassType = AO_RESET_OUTPUT;
    resetToDefault();
    if (thread != nullptr)
        setOwnerThread(thread);
}

// Builds a default operation on the given thread first, then copies the other's values over it;
// the thread comes from the argument.
AOResetOutput::AOResetOutput(const AOResetOutput& other, IOxfActive* thread) : AOResetOutput(thread) { copyOperation(other); }

AOResetOutput& AOResetOutput::operator=(const AOResetOutput& other)
{
    copyOperation(other);
    return *this;
}

bool AOResetOutput::start()
{
    iCompletionStatus = AO_RUNNING;
    updateStatus(this, kStatusCode);
    return true;
}

void AOResetOutput::enteredRunning()
{
    // With no interface installed the command is skipped, yet done is still queued, so the
    // sequence does not stall here.
    if (IIOCommandAPI* api = IIOCommandAPI::getInstance())
        api->setOutputEvent(eOutputEvent, uiTightUnitId, uiSpindleId, 0);
    sendDone();
}

void AOResetOutput::done()
{
    iCompletionStatus = AO_DONE;
    computeOverAllStatus();
    updateStatus(this, kStatusCode);
    notifyDone("AOResetOutput");
}

void AOResetOutput::copyOperation(const AssemblyOperation& other)
{
    const auto* source = dynamic_cast<const AOResetOutput*>(&other);
    if (source == this)
        return;
    // An operation of another type gives a null source: these three fields keep their values and
    // only the base part is copied.
    if (source != nullptr) {
        eOutputEvent = source->eOutputEvent;
        uiSpindleId = source->uiSpindleId;
        uiTightUnitId = source->uiTightUnitId;
    }
    AssemblyOpSimple::copyOperation(other);
}

bool AOResetOutput::isEqual(const AssemblyOperation* other) const
{
    if (other == this)
        return true;
    const auto* o = dynamic_cast<const AOResetOutput*>(other);
    return o != nullptr && eOutputEvent == o->eOutputEvent && uiSpindleId == o->uiSpindleId &&
           uiTightUnitId == o->uiTightUnitId && isEqualSimple(o);
}

OMString AOResetOutput::toString() const
{
    return OMString::format("[Reset O:%i; TU:%i; S:%i]", eOutputEvent, static_cast<int32_t>(uiTightUnitId),
                            static_cast<int32_t>(uiSpindleId));
}
