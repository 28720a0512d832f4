// OutputEventStateMemory: the states of the output events of a controller, one OutEventState per key in key
// order: state queries and settings that report new entries and changes, a text dump, whole-memory copy and
// comparison, and its stored form (list "itsOutEventState"). Reading an event creates its entry.
// Not thread-safe beyond its locks: get and set take the guard, the map and the state value have their own
// exclusive locks; the other operations rely on the caller.
#pragma once

#include "io/EventStateStore.h"
#include "io/OutEventState.h"

class OutputEventStateMemory : public EventStateStore<OutEventId, OutEventState> {
public:
    OutputEventStateMemory() : EventStateStore("OutputEventStateMemory", "itsOutEventState", "OutEventState") {}
    OutputEventStateMemory(const OutputEventStateMemory& other) : OutputEventStateMemory() { *this = other; }
    ~OutputEventStateMemory() override = default;
    // Copies of the other memory's states replace this memory's.
    OutputEventStateMemory& operator=(const OutputEventStateMemory& other);
    // The same keys with the same states.
    bool operator==(const OutputEventStateMemory& other) const;
    bool operator!=(const OutputEventStateMemory& other) const { return !(*this == other); }

    // The state of the key, created when missing (created tells).
    OutEventState* findOrCreateOuteventState(int32_t event, int32_t tighteningUnit, int32_t spindle, bool& created);
    bool get(int32_t event, int32_t tighteningUnit, int32_t spindle, bool& created);
    // True when the value changed or the entry is new.
    bool set(int32_t event, int32_t tighteningUnit, int32_t spindle, bool value);

    const std::map<OutEventId, OutEventState*>& getItsOutEventState() const { return itsStates; }
    OutEventState* getItsOutEventState(const OutEventId& key) const { return findState(key); }
    void addItsOutEventState(const OutEventId& key, OutEventState* state) { addState(key, state); }
    // Unfiles the state (not destroyed).
    void removeItsOutEventState(OutEventState* state);

    // "<38 blanks>|Unit|Spin|State" then one line per event.
    void dump(OMString& text) const;

    const OMString& getClassName() const override
    {
        static const OMString name("OutputEventStateMemory");
        return name;
    }

private:
    OMProtected m_mapMutex;
    OMProtected m_stateMutex;
};
