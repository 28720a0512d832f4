// LinksMngtForUnserialization: the objects a reader has read, by link id, and the links to resolve after the
// whole tree is read. Link ids are dense (a writer numbers the objects from 0): ids below kDirectIds index a
// table, larger ones (only odd data holds them) go to an ordered map. The tables are kept (cleared, not freed)
// between reads. Not thread-safe: one per reader.
#pragma once

#include "base/Loggable.h"
#include "serialization/LinkInfosForUnserialization.h"
#include "serialization/ThreadScratch.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class Serializable;

class LinksMngtForUnserialization : public virtual Loggable {
public:
    // Link ids below this are held in the table.
    static constexpr uint32_t kDirectIds = 65536;

    // unit: the source name its log records carry.
    explicit LinksMngtForUnserialization(const char* unit = "LinksMngtForUnserialization") : m_unit(unit) { clear(); }
    ~LinksMngtForUnserialization() override;

    // False when the id is already taken (the first object stays).
    bool registerObject(uint32_t linkId, Serializable* object)
    {
        // (inline for an id of the table that is free while the registrations have room: every object read
        // passes here)
        if (linkId < m_direct.size() && !m_direct[linkId].taken && m_arrivals.size() < m_arrivals.capacity()) {
            m_direct[linkId] = Slot{object, true};
            m_arrivals.push_back(Arrival{linkId, nullptr});
            return true;
        }
        return registerObjectElsewhere(linkId, object);
    }
    // Registers the object under the id in place of any object registered under it before; forgetSince
    // brings that one back.
    void replaceObject(uint32_t linkId, Serializable* object);
    bool addLink(Serializable* owner, const OMString& linkName, int index, uint32_t targetLinkId);
    // Hands every pending link to its owner; unresolved or refused links are logged, never fail the read.
    bool callSetLinkCallbacks();
    // unserializeIsDone on every registered object, highest link id first (the main object last).
    void callIsDoneCallbacks();
    // Forgets objects (they are not touched) and pending links.
    void clear();

    // The object registered under an id, or null.
    Serializable* getObject(uint32_t linkId) const;

    // A point of the reading. A reader that deletes a free object it had read forgets, with forgetSince,
    // every object registered and every link recorded since the mark taken before that object, so that no
    // deleted object is handed a link, named as a target or told that reading is done.
    struct Mark {
        std::size_t objects = 0;
        std::size_t links = 0;
    };
    Mark mark() const { return Mark{m_arrivals.size(), m_links.size()}; }
    void forgetSince(const Mark& mark);

    // One object owned by owner through role, for the text readers: asks the owner for an object of className,
    // registers it under id and reads it with readObject; a class the owner refuses is passed over with
    // skipObject. A free object (handed over to be filled into a map) whose read fails, or which the owner then
    // refuses, is deleted and forgotten with everything read inside it; that refusal ends the read when
    // refusedEntryEndsRead is set. Faults are logged under unit; false ends the read.
    bool unserializeOwnedObject(Serializable& owner, const OMString& role, const OMString& className, unsigned index,
                                uint32_t id, const char* unit, const std::function<bool(Serializable&)>& readObject,
                                const std::function<bool()>& skipObject, bool refusedEntryEndsRead);

private:
    // One registration: the id, and the object it replaced (null when the id was free).
    struct Arrival {
        uint32_t linkId;
        Serializable* replaced;
    };

    struct Slot {
        Serializable* object = nullptr;
        bool taken = false;
    };

    // registerObject for an id out of the table or taken, or when the registrations need room.
    bool registerObjectElsewhere(uint32_t linkId, Serializable* object);
    // The slot of a registered id, or null.
    Slot* findSlot(uint32_t linkId);
    const Slot* findSlot(uint32_t linkId) const;
    // The slot of an id, made (free) when missing.
    Slot& slotOf(uint32_t linkId);
    void release(uint32_t linkId);

    const char* m_unit;
    // The tables below, in the thread's lent storage (emptied by clear, not freed).
    struct Storage {
        std::vector<Slot> direct;
        std::vector<Arrival> arrivals;
        std::vector<LinkInfosForUnserialization> links;
        bool worthKeeping() const
        {
            return direct.size() <= 4096 && arrivals.capacity() <= 4096 && links.capacity() <= 4096;
        }
    };
    ThreadScratch<Storage> m_storage;
    // Slots by link id below kDirectIds, then the larger ids.
    std::vector<Slot>& m_direct = m_storage->direct;
    std::map<uint32_t, Slot> m_other;
    // Registrations in the order they were made.
    std::vector<Arrival>& m_arrivals = m_storage->arrivals;
    std::vector<LinkInfosForUnserialization>& m_links = m_storage->links;
};
