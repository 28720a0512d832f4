// OutEventState: the state of one output event with its key. Stored and loaded through a persistence support.
// Not thread-safe: guarded by the memory that holds it.
#pragma once

#include "base/Loggable.h"
#include "io/OutEventId.h"
#include "serialization/PersistentItem.h"

class OutEventState : public PersistentItem, public virtual Loggable {
public:
    OutEventState() : bState(false) {}
    OutEventState(const OutEventState& other) : OutEventState() { *this = other; }
    OutEventState& operator=(const OutEventState& other)
    {
        if (&other != this) {
            m_id = other.m_id;
            bState = other.bState;
        }
        return *this;
    }
    bool operator==(const OutEventState& other) const { return bState == other.bState && m_id == other.m_id; }
    bool operator!=(const OutEventState& other) const { return !(*this == other); }

    OutEventId getId() const { return m_id; }
    void setId(const OutEventId& id) { m_id = id; }
    bool getBState() const { return bState; }
    void setBState(bool state) { bState = state; }

    // Reads "bState", "tOEvent", "iSpindle", "iTighteningUnit"; a mode of 2 or more reads nothing.
    int Load(PersistenceSupport* support, const int& mode) override;
    int Store(PersistenceSupport* support) override;
    void releaseRelations() {}
    void clearContent() override {}
    const OMString& getClassName() const override
    {
        static const OMString name("OutEventState");
        return name;
    }
    void newLink(const OMString&, const OMString&) override {}

private:
    OutEventId m_id;
    bool bState;
};
