// SerializableOwnedLinkList<Self, Target, Opposite>: a list of owned composed objects that each know their
// owner: every element's Opposite end is linked to an end the list keeps for it, so an element taken by
// another list (or unlinked) leaves this one by itself, and an element destroyed anywhere leaves it too. The
// list deletes its elements when it is destroyed, so a class holding it needs no destructor. Read as an
// OMList<Target*> in the order the elements were taken; a table's compositionList row takes it as it takes an
// OMList<Target*> member. Not thread-safe: used with its owner, on one thread.
#pragma once

#include "framework/OMList.h"
#include "serialization/SerializableContainerAccess.h"
#include "serialization/SerializableLinkEnd.h"

#include <algorithm>
#include <list>
#include <memory>

template <typename Self, typename Target, SerializableLinkEnd<Target, Self> Target::*Opposite>
class SerializableOwnedLinkList : public OMList<Target*> {
    typedef OMList<Target*> Targets;

public:
    explicit SerializableOwnedLinkList(Self* owner) : m_owner(owner) {}
    ~SerializableOwnedLinkList() { deleteAll(); }
    SerializableOwnedLinkList(const SerializableOwnedLinkList&) = delete;
    SerializableOwnedLinkList& operator=(const SerializableOwnedLinkList&) = delete;

    // Appends object, owned and linked back from now on; it leaves the list that held it (this one too: it
    // moves to the end). Null does nothing.
    Target* add(Target* object)
    {
        if (object == nullptr)
            return nullptr;
        // The entry is made in its list node, linked once in place.
        Entry& entry = m_entries.emplace_back(m_owner, *this, object);
        entry.link(&(object->*Opposite));
        Targets::add(object);
        return object;
    }
    // Takes object out of the list and unlinks it; the caller owns it from now on. An object not held here
    // is left alone.
    void remove(Target* object) { drop(object); }
    // Takes object out of the list and deletes it; an object not held here (or null) is left alone.
    void deleteObject(Target* object)
    {
        if (drop(object))
            delete object;
    }
    // Deletes every element, first element first.
    void deleteAll()
    {
        while (!this->isEmpty())
            deleteObject(this->getFirst());
    }

    // Changes that would bypass the links.
    void addFirst(Target* const&) = delete;
    void removeFirst() = delete;
    void removeLast() = delete;
    void removeAll() = delete;

private:
    // This side's end of the link to one element; it leaves the list when the element lets it go.
    class Entry : public SerializableLinkEnd<Self, Target> {
    public:
        Entry(Self* owner, SerializableOwnedLinkList& list, Target* object)
            : SerializableLinkEnd<Self, Target>(owner), m_list(list), m_object(object)
        {
        }
        Target* object() const { return m_object; }

    protected:
        void partnerLeft() override { m_list.drop(m_object); }

    private:
        SerializableOwnedLinkList& m_list;
        Target* const m_object;
    };

    // Takes the element's entry out (deleting it unlinks it when the element has not already); false when the
    // object is not held here.
    bool drop(Target* object)
    {
        auto it = std::find_if(m_entries.begin(), m_entries.end(),
                               [object](const Entry& entry) { return entry.object() == object; });
        if (object == nullptr || it == m_entries.end())
            return false;
        Targets::remove(object);
        // Erasing the entry unlinks it when the element has not already (partnerLeft then finds no entry).
        m_entries.erase(it);
        return true;
    }

    Self* const m_owner;
    std::list<Entry, OMListNodeAllocator<Entry>> m_entries;
};

namespace SerializableContainerAccess {
template <typename Self, typename T, SerializableLinkEnd<T, Self> T::*Opposite>
struct PointerList<SerializableOwnedLinkList<Self, T, Opposite>> {
    typedef T Element;
};
template <typename Self, typename T, SerializableLinkEnd<T, Self> T::*Opposite>
struct OwnedList<SerializableOwnedLinkList<Self, T, Opposite>> {
    static void take(SerializableOwnedLinkList<Self, T, Opposite>& list, T* object) { list.add(object); }
    static void deleteAll(SerializableOwnedLinkList<Self, T, Opposite>& list) { list.deleteAll(); }
};
} // namespace SerializableContainerAccess
