// SerializerForLinks: the writer of links to objects composed elsewhere in the same tree.
// Thread rule: one writer per call, used on the caller's thread only.
#pragma once

#include "serialization/ThreadScratch.h"

#include <vector>

class Serializable;

class SerializerForLinks {
public:
    SerializerForLinks() = default;
    virtual ~SerializerForLinks() = default;

    // A list holding the target (empty for a null pointer).
    virtual bool serializeLink(const char* linkName, const Serializable* target);
    // Writes the link ids of the targets in list order; a target's position is the index the reader hands back.
    virtual bool serializeLinkList(const char* linkName, const std::vector<const Serializable*>& targets) = 0;

    // The same for a link row of a class table, whose name is a text that lasts as long as the program and
    // never changes.
    bool serializeRowLink(const char* rowName, const Serializable* target);
    bool serializeRowLinkList(const char* rowName, const std::vector<const Serializable*>& targets);
    // An empty list for the caller to fill and hand to serializeLinkList (links do not nest), kept between
    // calls, and between writers of a thread, with its room.
    std::vector<const Serializable*>& linkTargets()
    {
        m_targets->list.clear();
        return m_targets->list;
    }

protected:
    // True when name is the lasting name of the row being written (a form may know it by its address).
    bool linkNameLasts(const char* name) const { return name != nullptr && name == m_lastingName; }

private:
    struct Targets {
        std::vector<const Serializable*> list;
        bool worthKeeping() const { return list.capacity() <= 4096; }
    };
    ThreadScratch<Targets> m_targets;
    const char* m_lastingName = nullptr;
};
