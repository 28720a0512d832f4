// InEventState: the state of one input event: its key, the consolidated state loaded from a reply (or set), and
// one record per source; the state computed from the sources (any true) is kept apart from the loaded one.
// Stored and loaded through a persistence support. Not thread-safe: findOrCreateEventState takes its guard,
// everything else relies on the caller's (memory first, then state).
#pragma once

#include "base/Loggable.h"
#include "framework/OMProtected.h"
#include "io/InEventId.h"
#include "io/InEventStateBySrc.h"
#include "serialization/PersistentItem.h"

#include <map>

class InEventState : public PersistentItem, public virtual Loggable {
public:
    InEventState() : bConsolidatedState(false) {}
    InEventState(const InEventState& other) : InEventState() { *this = other; }
    ~InEventState() override { releaseRelations(); }
    // The key and the loaded state; the per-source records stay the target's own.
    InEventState& operator=(const InEventState& other);

    InEventId getId() const { return m_id; }
    void setId(const InEventId& id) { m_id = id; }
    bool getBConsolidatedState() const { return bConsolidatedState; }
    void setBConsolidatedState(bool state) { bConsolidatedState = state; }
    // True when a source reports true (in ascending source order); takes no lock.
    bool computeConsolidatedState() const;
    // The record of the source, created (state false) when missing; under the guard.
    InEventStateBySrc* findOrCreateEventState(int32_t source);

    InEventStateBySrc* getItsInEventStateBySrc(int32_t source) const;
    void addItsInEventStateBySrc(int32_t source, InEventStateBySrc* record);
    void removeItsInEventStateBySrc(int32_t source);
    void removeItsInEventStateBySrc(InEventStateBySrc* record);
    // Empties the map without deleting the records.
    void clearItsInEventStateBySrc() { itsInEventStateBySrc.clear(); }
    const std::map<int32_t, InEventStateBySrc*>& getItsInEventStateBySrc() const { return itsInEventStateBySrc; }
    // Deletes every per-source record.
    void releaseRelations();

    // Reads "bConsolidatedState", "tIEvent", "iSpindle", "iTighteningUnit"; a mode of 2 or more reads nothing.
    int Load(PersistenceSupport* support, const int& mode) override;
    // Writes the computed state as "bConsolidatedState", then the key.
    int Store(PersistenceSupport* support) override;
    void clearContent() override { releaseRelations(); }
    const OMString& getClassName() const override
    {
        static const OMString name("InEventState");
        return name;
    }
    void newLink(const OMString&, const OMString&) override {}
    OMProtected* getGuardMutex() { return &m_guard; }

private:
    OMProtected m_guard;
    InEventId m_id;
    bool bConsolidatedState;
    std::map<int32_t, InEventStateBySrc*> itsInEventStateBySrc;
};
