/*
 * Holds an assembly step open until a chosen input goes active. start() only marks the operation
 * running and reports it; nothing here completes it until inputStateChanged() sees the awaited
 * event and queues done, after which done() sets the overall status, reports and notifies. Copying
 * and comparing go through the table's attributes, then the base.
 */
#include "assembly/AOSenseInput.h"

void AOSenseInput::declareTable(SerializableClassTable<AOSenseInput>& table)
{
    typedef AOSenseInput C;
    table.name("AOSenseInput")
        .checked<int32_t>(201, "eInputEvent", &C::eInputEvent, 85, {-1, 272, "IO_IN", "IO_IN_EXTERNAL_AP_BIT_0"})
        .attribute(202, "uiSpindleOrTUId", &C::uiSpindleOrTUId, 0u);
}

AOSenseInput::AOSenseInput(IOxfActive* thread)
{
    tClassType = AO_SENSE_INPUT;
    resetToDefault();
    if (thread != nullptr)
        setOwnerThread(thread);
}

AOSenseInput::AOSenseInput(const AOSenseInput& other, IOxfActive* thread) : AOSenseInput(thread)
{
    copyOperation(other);
}

AOSenseInput& AOSenseInput::operator=(const AOSenseInput& other)
{
    copyOperation(other);
    return *this;
}

bool AOSenseInput::start()
{
    iCompletionStatus = AO_RUNNING;
    updateStatus(this, kStatusCode);
    return true;
}

void AOSenseInput::done()
{
    iCompletionStatus = AO_DONE;
    computeOverAllStatus();
    updateStatus(this, kStatusCode);
    notifyDone("AOSenseInput");
}

bool AOSenseInput::inputStateChanged(int32_t event, int32_t, int32_t id, int32_t state)
{
    // Event and id must both match and the state be non-zero. Awaiting event 5 on id 2, (5, 2,
    // state 1) completes while (5, 2, state 0) and (5, 3, state 1) return false and change
    // nothing. The cast makes a negative id a very large one, so -1 does not match an id of 0.
    if (event != eInputEvent || static_cast<uint32_t>(id) != uiSpindleOrTUId || state == 0)
        return false;
    sendDone();
    return true;
}

void AOSenseInput::copyOperation(const AssemblyOperation& other)
{
    const auto* source = dynamic_cast<const AOSenseInput*>(&other);
    if (source == this)
        return;
    if (source != nullptr)
        copyAttributesFrom(*source);
    AssemblyOpSimple::copyOperation(other);
}

bool AOSenseInput::isEqual(const AssemblyOperation* other) const
{
    if (other == this)
        return true;
    const auto* o = dynamic_cast<const AOSenseInput*>(other);
    return o != nullptr && attributesEqual(*o) && isEqualSimple(o);
}

OMString AOSenseInput::toString() const
{
    return OMString::format("[I:%i; TU-Sp:%i]", eInputEvent, static_cast<int32_t>(uiSpindleOrTUId));
}

SERIALIZABLE_TABLE_INSTANCE(AOSenseInput)
