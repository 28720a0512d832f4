// InputEventStateMemory: the states of the input events of a controller, one InEventState per key in key
// order, each with its per-source records: consolidated and per-source queries, the PSet number of the eight
// selection bits of a unit, per-source setting, text dumps, and its stored form (list "itsInEventState").
// Reading an event creates its entry. Not thread-safe beyond its guard: findOrCreateEventState, get, getBySrc
// and set take the (re-entrant) guard; the other operations rely on the caller.
#pragma once

#include "io/EventStateStore.h"
#include "io/InEventState.h"

class InputEventStateMemory : public EventStateStore<InEventId, InEventState> {
public:
    InputEventStateMemory() : EventStateStore("InputEventStateMemory", "itsInEventState", "InEventState") {}
    ~InputEventStateMemory() override = default;

    // The state of the key, created when missing.
    InEventState* findOrCreateEventState(int32_t event, int32_t tighteningUnit, int32_t spindle);
    // The state computed from the sources (the entry is created when missing).
    bool get(int32_t event, int32_t tighteningUnit, int32_t spindle);
    // The state as the source gives it (entry and record created when missing).
    bool getBySrc(int32_t event, int32_t tighteningUnit, int32_t spindle, int32_t source);
    // PSet selection bits 0 to 7 (codes 4 to 11) of the unit at spindle 0, as a number 0 to 255.
    int32_t getCycle(int32_t tighteningUnit);
    int32_t getCycle(int32_t tighteningUnit, int32_t source);
    // Sets the source's state; answers the computed state from before the change.
    bool set(int32_t event, int32_t tighteningUnit, int32_t spindle, bool value, int32_t source);

    // The states in ascending key order.
    const std::map<InEventId, InEventState*>& getItsInEventState() const { return itsStates; }
    // The state of the key, or null; creates nothing.
    InEventState* getItsInEventState(const InEventId& key) const { return findState(key); }
    void addItsInEventState(const InEventId& key, InEventState* state) { addState(key, state); }

    // "<39 blanks>|Unit|Spin|State" then one line per event; dumpBySrc adds one line per source record.
    void dump(OMString& text) const;
    void dumpBySrc(OMString& text) const;

    const OMString& getClassName() const override
    {
        static const OMString name("InputEventStateMemory");
        return name;
    }

private:
    void dumpLines(OMString& text, bool bySource) const;
};
