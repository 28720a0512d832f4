/*
 * Runs one output switch-on from start to finish without waiting for anything. start() marks the
 * operation running and reports its status code, enteredRunning() commands level 1 and queues the
 * done message, and done() settles the overall status before reporting and notifying. Nothing here
 * switches the output back off.
 */
#include "assembly/AOSetOutput.h"

#include "io/IIOCommandAPI.h"

void AOSetOutput::declareTable(SerializableClassTable<AOSetOutput>& table)
{
    typedef AOSetOutput C;
    table.name("AOSetOutput")
        .checked<int32_t>(201, "eOutputEvent", &C::eOutputEvent, 134, {-1, 389, "IO_OUT", "IO_OUT_EXTERNAL_AP_BIT_0"})
        .attribute(202, "uiSpindleId", &C::uiSpindleId, 0u)
        .attribute(203, "uiTightUnitId", &C::uiTightUnitId, 0u);
}

AOSetOutput::AOSetOutput(IOxfActive* thread)
{
    tClassType = AO_SET_OUTPUT;
    resetToDefault();
    if (thread != nullptr)
        setOwnerThread(thread);
}

AOSetOutput::AOSetOutput(const AOSetOutput& other, IOxfActive* thread) : AOSetOutput(thread) { copyOperation(other); }

AOSetOutput& AOSetOutput::operator=(const AOSetOutput& other)
{
    copyOperation(other);
    return *this;
}

bool AOSetOutput::start()
{
    iCompletionStatus = AO_RUNNING;
    updateStatus(this, kStatusCode);
    return true;
}

void AOSetOutput::enteredRunning()
{
    // The output command is optional, the done message is not: without an installed interface the
    // operation still completes as done.
    if (IIOCommandAPI* api = IIOCommandAPI::getInstance())
        api->setOutputEvent(eOutputEvent, uiTightUnitId, uiSpindleId, 1);
    sendDone();
}

void AOSetOutput::done()
{
    iCompletionStatus = AO_DONE;
    // Computed before the report and the notification, so both go out with the overall status
    // already set.
    computeOverAllStatus();
    updateStatus(this, kStatusCode);
    notifyDone("AOSetOutput");
}

void AOSetOutput::copyOperation(const AssemblyOperation& other)
{
    const auto* source = dynamic_cast<const AOSetOutput*>(&other);
    if (source == this)
        return;
    // Another type of operation gives a null source, so the output fields stay as they are while
    // the base still copies its part.
    if (source != nullptr) {
        eOutputEvent = source->eOutputEvent;
        uiSpindleId = source->uiSpindleId;
        uiTightUnitId = source->uiTightUnitId;
    }
    AssemblyOpSimple::copyOperation(other);
}

bool AOSetOutput::isEqual(const AssemblyOperation* other) const
{
    if (other == this)
        return true;
    // A null pointer or another operation type fails the cast and compares as different.
    const auto* o = dynamic_cast<const AOSetOutput*>(other);
    return o != nullptr && eOutputEvent == o->eOutputEvent && uiSpindleId == o->uiSpindleId &&
           uiTightUnitId == o->uiTightUnitId && isEqualSimple(o);
}

OMString AOSetOutput::toString() const
{
    return OMString::format("[Set O:%i; TU:%i; Sp:%i]", eOutputEvent, static_cast<int32_t>(uiTightUnitId),
                            static_cast<int32_t>(uiSpindleId));
}
