// InputEventStateMemory: the states of the input events of a controller, one InEventState per key in key
// order, each with its per-source records: consolidated and per-source queries, the PSet number of the eight
// selection bits of a unit, per-source setting, text dumps, and its stored form (list "itsInEventState").
// Reading an event creates its entry. Not thread-safe beyond its guard: findOrCreateEventState, get, getBySrc
// and set take the (re-entrant) guard; the other operations rely on the caller.
#pragma once

#include "base/Loggable.h"
#include "framework/OMProtected.h"
#include "io/InEventState.h"
#include "serialization/PersistentItem.h"

#include <map>
#include <vector>

class InputEventStateMemory : public PersistentItem, public virtual Loggable {
public:
    InputEventStateMemory() = default;
    ~InputEventStateMemory() override { releaseRelations(); }
    InputEventStateMemory(const InputEventStateMemory&) = delete;
    InputEventStateMemory& operator=(const InputEventStateMemory&) = delete;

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
    const std::map<InEventId, InEventState*>& getItsInEventState() const { return itsInEventState; }
    // The state of the key, or null; creates nothing.
    InEventState* getItsInEventState(const InEventId& key) const;
    void addItsInEventState(const InEventId& key, InEventState* state);

    // "<39 blanks>|Unit|Spin|State" then one line per event; dumpBySrc adds one line per source record.
    void dump(OMString& text) const;
    void dumpBySrc(OMString& text) const;

    int Load(PersistenceSupport* support, const int& mode) override;
    int Store(PersistenceSupport* support) override;
    // Destroys every state (map and load list).
    void releaseRelations();
    void clearContent() override { releaseRelations(); }
    const OMString& getClassName() const override
    {
        static const OMString name("InputEventStateMemory");
        return name;
    }
    // For the role "itsInEventState" and a class name containing "InEventState": one empty state to load.
    void newLink(const OMString& className, const OMString& relationName) override;
    OMProtected* getGuardMutex() { return &m_guard; }

private:
    void dumpLines(OMString& text, bool bySource) const;
    int reportOpen(int result);

    OMProtected m_guard;
    std::map<InEventId, InEventState*> itsInEventState;
    std::vector<InEventState*> loadList;
};
