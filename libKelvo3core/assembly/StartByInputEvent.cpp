/*
 * Fires on one configured input event and then drives a list of outputs. setTightUnitId and
 * evaluateInputEvent both ask getInputEventScope how the id counts: scope 0 ignores it, scopes 1
 * and 2 need it to equal uiSpindleOrTUId. On a hit, evaluateInputEvent switches the outputs
 * through the IO command interface and fulfils the condition, all under the mutex. The trigger
 * outputs are owned here, and copying, reading and comparing handle them apart from the plain
 * attributes.
 */
#include "assembly/StartByInputEvent.h"

#include "io/IIOCommandAPI.h"
#include "toolparams/EventScope.h"

#include <algorithm>

void StartByInputEvent::TriggerOutput::declareTable(SerializableClassTable<TriggerOutput>& table)
{
    typedef TriggerOutput C;
    table.name("TriggerOutput")
        .attribute(202, "uiSpindleId", &C::uiSpindleId, 0u)
        .attribute(203, "uiTightUnitId", &C::uiTightUnitId, 0u)
        .checked<int32_t>(201, "eOutputEvent", &C::eOutputEvent, 134, {-1, 389, "IO_OUT", "IO_OUT_EXTERNAL_AP_BIT_0"});
}

StartByInputEvent::StartByInputEvent()
{
    tClassType = START_BY_INPUT_EVENT;
    resetToDefault();
}

void StartByInputEvent::declareTable(SerializableClassTable<StartByInputEvent>& table)
{
    typedef StartByInputEvent C;
    // The outputs are taken out of the table's comparison because isEqual matches them in any
    // order.
    table.name("StartByInputEvent")
        .checked<int32_t>(101, "eInputEvent", &C::eInputEvent, 85, {-1, 272, "IO_IN", "IO_IN_EXTERNAL_AP_BIT_0"})
        .attribute(102, "uiSpindleOrTUId", &C::uiSpindleOrTUId, 0u)
        .compositionList("itsTriggerOutput", &C::itsTriggerOutput)
        .notCompared();
}

StartByInputEvent& StartByInputEvent::operator=(const StartByInputEvent& other)
{
    if (&other == this)
        return *this;
    // Own outputs are deleted before the copy, which is why self-assignment has to return earlier.
    // The new ones are separate objects, so the two conditions never own the same output.
    itsTriggerOutput.deleteAll();
    eInputEvent = other.eInputEvent;
    uiSpindleOrTUId = other.uiSpindleOrTUId;
    for (const TriggerOutput* output : other.itsTriggerOutput)
        itsTriggerOutput.add(new TriggerOutput(*output));
    copySharedPart(other);
    return *this;
}

void StartByInputEvent::setTightUnitId(int32_t id)
{
    // The scope comes from the configured event, so eInputEvent has to be set before this call.
    // With a scope 1 event and id 4, uiSpindleOrTUId becomes 4 and the event later fires from 4
    // but not from 5.
    const int32_t scope = getInputEventScope(static_cast<uint32_t>(eInputEvent));
    if (scope == 0)
        uiSpindleOrTUId = 0;
    else if (scope == 1 || scope == 2)
        uiSpindleOrTUId = static_cast<uint32_t>(id);
}

bool StartByInputEvent::evaluateInputEvent(int32_t event, uint32_t id)
{
    m_mutex.lock();
    bool fired = false;
    if (iStartState == 1) {
        // The scope is that of the incoming event, looked up before it is compared with
        // eInputEvent. A started condition therefore logs an event of scope -1 even if it waits
        // for a different one.
        const int32_t scope = getInputEventScope(static_cast<uint32_t>(event));
        bool matched = false;
        if (scope == 0)
            matched = true;
        else if (scope == 1 || scope == 2)
            matched = id == uiSpindleOrTUId;
        else if (scope == -1)
            KLOG(Loggable::ERROR, "StartByInputEvent", "evaluateInputEvent",
                 OMString::format("Invalid scope for input event %i", event));
        fired = matched && event == eInputEvent;
    }
    if (fired) {
        // Without an installed interface no output is switched, yet the condition is still
        // fulfilled.
        if (IIOCommandAPI* api = IIOCommandAPI::getInstance()) {
            for (TriggerOutput* output : itsTriggerOutput) {
                int32_t code = output->getEOutputEvent();
                // Writing 0 first makes the following 1 a change even for an output that was
                // already at 1. The output is left at 1.
                api->setOutputEvent(code, output->getUiTightUnitId(), output->getUiSpindleId(), 0);
                api->setOutputEvent(code, output->getUiTightUnitId(), output->getUiSpindleId(), 1);
            }
        }
        setFullFilled();
    }
    m_mutex.unlock();
    return fired;
}

bool StartByInputEvent::isEqual(const StartCondition* other) const
{
    if (other == this)
        return true;
    const auto* o = dynamic_cast<const StartByInputEvent*>(other);
    // The start state isn't compared, so a started and an idle condition with the same settings
    // are equal.
    if (o == nullptr || eInputEvent != o->eInputEvent || uiSpindleOrTUId != o->uiSpindleOrTUId
        || itsTriggerOutput.getCount() != o->itsTriggerOutput.getCount() || !sharedPartEqual(*o))
        return false;
    return std::all_of(o->itsTriggerOutput.begin(), o->itsTriggerOutput.end(), [this](const TriggerOutput* theirs) {
        return std::any_of(itsTriggerOutput.begin(), itsTriggerOutput.end(),
                           [theirs](const TriggerOutput* mine) { return *mine == *theirs; });
    });
}

Serializable* StartByInputEvent::unserializeGetCompositionPointer(const OMString& sCompName, const OMString& className,
                                                                  unsigned, bool& toBeFilled)
{
    toBeFilled = false;
    // The class name only has to contain TriggerOutput, so a qualified name such as
    // StartByInputEvent::TriggerOutput is accepted too.
    if (sCompName != "itsTriggerOutput" || className.find("TriggerOutput") == OMString::npos)
        return nullptr;
    auto* output = new TriggerOutput();
    // The output joins the list before its content is read, so the condition owns it from the
    // start.
    itsTriggerOutput.add(output);
    return output;
}

void StartByInputEvent::removeItsTriggerOutput(TriggerOutput* output)
{
    const std::size_t count = itsTriggerOutput.getCount();
    for (std::size_t i = 0; i < count; ++i) {
        if (itsTriggerOutput.getAt(i) != output)
            continue;
        // Removing A from A,B,C leaves C,B: the order changes, which isEqual doesn't notice. An
        // output that isn't in the list changes nothing.
        itsTriggerOutput.getAt(i) = itsTriggerOutput.getAt(count - 1);
        itsTriggerOutput.removeLast();
        return;
    }
}

SERIALIZABLE_TABLE_INSTANCE(StartByInputEvent::TriggerOutput)

SERIALIZABLE_TABLE_INSTANCE(StartByInputEvent)
