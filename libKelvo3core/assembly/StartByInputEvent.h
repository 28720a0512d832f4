// StartByInputEvent: the start condition that fires on one IO input event from its spindle or tightening unit
// (as the event's scope asks) and then pulses its trigger outputs through the installed IO command interface.
// Not thread-safe: as StartCondition.
#pragma once

#include "assembly/StartConditionSimple.h"
#include "serialization/SerializableOwnedList.h"

class StartByInputEvent : public SerializableTable<StartByInputEvent, StartConditionSimple> {
public:
    // One output pulsed when the condition fires. Not thread-safe: a plain value.
    class TriggerOutput : public SerializableTable<TriggerOutput, SerializableCompatiblePersistentItem> {
    public:
        TriggerOutput() { resetToDefault(); }
        SERIALIZABLE_TABLE_COPY(TriggerOutput)
        static void declareTable(SerializableClassTable<TriggerOutput>& table);
        // A new output holds event 0; reading starts from (and falls back to) 134.
        void resetToDefault() override
        {
            SerializableTable<TriggerOutput, SerializableCompatiblePersistentItem>::resetToDefault();
            eOutputEvent = 0;
        }

        MODEL_ATTRIBUTE(int32_t, eOutputEvent, EOutputEvent)
        MODEL_ATTRIBUTE(uint32_t, uiSpindleId, UiSpindleId)
        MODEL_ATTRIBUTE(uint32_t, uiTightUnitId, UiTightUnitId)
    };

    StartByInputEvent();
    StartByInputEvent(const StartByInputEvent& other) : StartByInputEvent() { *this = other; }
    StartByInputEvent& operator=(const StartByInputEvent& other);
    // Its own comparison (trigger outputs in any order), which no row option says.
    bool operator==(const StartByInputEvent& other) const { return isEqual(&other); }
    bool operator!=(const StartByInputEvent& other) const { return !isEqual(&other); }

    static void declareTable(SerializableClassTable<StartByInputEvent>& table);

    StartCondition* clone() const override { return new StartByInputEvent(*this); }
    StartCondition* createCondition() const override { return new StartByInputEvent(); }
    // Scope 0 sets the id to 0, scopes 1 and 2 to the given one; a code without scope leaves it.
    void setTightUnitId(int32_t id) override;
    // Fires when started, for its event, from a matching id (by the event's scope); then pulses the trigger
    // outputs (0 then 1) when an IO command interface is installed, and is fulfilled.
    bool evaluateInputEvent(int32_t event, uint32_t id) override;
    bool isEqual(const StartCondition* other) const override;
    Serializable* unserializeGetCompositionPointer(const OMString& sCompName, const OMString& className, unsigned index,
                                                   bool& toBeFilled) override;

    const OMList<TriggerOutput*>& getItsTriggerOutput() const { return itsTriggerOutput; }
    // Appends (the condition owns it).
    void addItsTriggerOutput(TriggerOutput* output) { itsTriggerOutput.add(output); }
    // Takes the output out without deleting it: the last entry takes its place.
    void removeItsTriggerOutput(TriggerOutput* output);

    MODEL_ATTRIBUTE(int32_t, eInputEvent, EInputEvent)
    MODEL_ATTRIBUTE(uint32_t, uiSpindleOrTUId, UiSpindleOrTUId)

private:
    SerializableOwnedList<TriggerOutput> itsTriggerOutput;
};

SERIALIZABLE_TABLE_EXTERN(StartByInputEvent::TriggerOutput)

SERIALIZABLE_TABLE_EXTERN(StartByInputEvent)
