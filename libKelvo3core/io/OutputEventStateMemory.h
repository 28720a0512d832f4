// OutputEventStateMemory: the states of the output events of a controller, one OutEventState per key in key
// order: state queries and settings that report new entries and changes, a text dump, whole-memory copy and
// comparison, and its stored form (list "itsOutEventState"). Reading an event creates its entry.
// Not thread-safe beyond its locks: get and set take the guard, the map and the state value have their own
// exclusive locks; the other operations rely on the caller.
#pragma once

#include "base/Loggable.h"
#include "framework/OMProtected.h"
#include "io/OutEventState.h"
#include "serialization/PersistentItem.h"

#include <map>
#include <vector>

class OutputEventStateMemory : public PersistentItem, public virtual Loggable {
public:
    OutputEventStateMemory() = default;
    OutputEventStateMemory(const OutputEventStateMemory& other) : OutputEventStateMemory() { *this = other; }
    ~OutputEventStateMemory() override { releaseRelations(); }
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

    const std::map<OutEventId, OutEventState*>& getItsOutEventState() const { return itsOutEventState; }
    OutEventState* getItsOutEventState(const OutEventId& key) const;
    void addItsOutEventState(const OutEventId& key, OutEventState* state);
    // Unfiles the state (not destroyed).
    void removeItsOutEventState(OutEventState* state);

    // "<38 blanks>|Unit|Spin|State" then one line per event.
    void dump(OMString& text) const;

    int Load(PersistenceSupport* support, const int& mode) override;
    int Store(PersistenceSupport* support) override;
    void releaseRelations();
    void clearContent() override { releaseRelations(); }
    const OMString& getClassName() const override
    {
        static const OMString name("OutputEventStateMemory");
        return name;
    }
    // For the role "itsOutEventState" and a class name containing "OutEventState": one empty state to load.
    void newLink(const OMString& className, const OMString& relationName) override;
    OMProtected* getGuardMutex() { return &m_guard; }

private:
    int reportOpen(int result);

    OMProtected m_guard;
    OMProtected m_mapMutex;
    OMProtected m_stateMutex;
    std::map<OutEventId, OutEventState*> itsOutEventState;
    std::vector<OutEventState*> loadList;
};
