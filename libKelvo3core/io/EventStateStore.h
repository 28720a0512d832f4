// EventStateStore<Key, State>: the states of one kind of event of a controller, one State per key in key
// order, with its stored form: the list named by the relation ("itsInEventState", "itsOutEventState") of the
// states, whose class name must contain the state's; a repeated stored key keeps the last state read. The
// input and output event state memories are its two kinds; their class names name the log records.
// Not thread-safe: the guard is the memory's for its callers; the store's own operations rely on the caller.
#pragma once

#include "base/Loggable.h"
#include "framework/OMProtected.h"
#include "serialization/PersistentItem.h"

#include <map>
#include <vector>

template <typename Key, typename State>
class EventStateStore : public PersistentItem, public virtual Loggable {
public:
    ~EventStateStore() override { releaseRelations(); }
    EventStateStore(const EventStateStore&) = delete;
    EventStateStore& operator=(const EventStateStore&) = delete;

    int Load(PersistenceSupport* support, const int& mode) override;
    int Store(PersistenceSupport* support) override;
    // Destroys every state (map and load list).
    void releaseRelations();
    void clearContent() override { releaseRelations(); }
    // For the store's relation and a class name containing the state's: one empty state to load.
    void newLink(const OMString& className, const OMString& relationName) override;
    OMProtected* getGuardMutex() { return &m_guard; }

protected:
    // className: the memory's, for its log records; relationName and stateClassName: its stored list.
    EventStateStore(const char* className, const char* relationName, const char* stateClassName)
        : itsClassName(className), itsRelationName(relationName), itsStateClassName(stateClassName)
    {
    }

    // The state of the key, or null; creates nothing.
    State* findState(const Key& key) const;
    // Files the state under the key; a state filed there before is destroyed.
    void addState(const Key& key, State* state);

    OMProtected m_guard;
    std::map<Key, State*> itsStates;

private:
    int reportOpen(int result);

    const char* const itsClassName;
    const char* const itsRelationName;
    const char* const itsStateClassName;
    std::vector<State*> loadList;
};
