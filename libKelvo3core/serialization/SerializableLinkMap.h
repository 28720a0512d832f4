// SerializableLinkMap<Self, K, Target, Opposite>: links from one object to many, each kept on both sides and
// filed under a key: every entry is a link end partnered with the target's Opposite end, so a target taken
// by another owner (or under another key), unlinked or destroyed leaves the map by itself, and the map going
// lets every target go. The targets are read through an OMMap<K, Target*> in key order; a table's link row
// takes the map as it takes a list of links. Not thread-safe: used with its owner, on one thread.
#pragma once

#include "framework/OMMap.h"
#include "serialization/SerializableLinkEnd.h"

#include <memory>
#include <vector>

template <typename Self, typename K, typename Target, SerializableLinkEnd<Target, Self> Target::*Opposite>
class SerializableLinkMap {
public:
    typedef OMMap<K, Target*> Targets;

    explicit SerializableLinkMap(Self* owner) : m_owner(owner) {}
    ~SerializableLinkMap() { clear(); }
    SerializableLinkMap(const SerializableLinkMap&) = delete;
    SerializableLinkMap& operator=(const SerializableLinkMap&) = delete;

    // Files target under key: the target held there before is let go, and the target leaves the owner and
    // key it had. Null only lets the key's target go.
    void set(const K& key, Target* target)
    {
        erase(key);
        if (target == nullptr)
            return;
        std::unique_ptr<Entry> entry(new Entry(m_owner, *this, key));
        entry->link(&(target->*Opposite));
        m_targets.add(key, target);
        if (m_entries.empty())
            m_entries.reserve(4); // (room for a few keys at once rather than one at a time)
        m_entries.push_back(std::move(entry));
    }
    // Lets the target under key go (nothing when the key is free).
    void erase(const K& key) { drop(key); }
    // Lets target go when it is held here, under whatever key.
    void erase(Target* target)
    {
        if (target == nullptr)
            return;
        for (const auto& entry : m_entries) {
            if (entry->get() == target) {
                drop(entry->key());
                return;
            }
        }
    }
    void clear()
    {
        std::vector<std::unique_ptr<Entry>> entries;
        entries.swap(m_entries);
        m_targets.removeAll();
    }

    // The target under key, or null.
    Target* find(const K& key) const
    {
        Target* target = nullptr;
        return m_targets.lookUp(key, target) ? target : nullptr;
    }
    const Targets& targets() const { return m_targets; }
    std::size_t getCount() const { return m_targets.getCount(); }

private:
    // One entry: this side's end of the link to one target; it leaves the map when unlinked.
    class Entry : public SerializableLinkEnd<Self, Target> {
    public:
        Entry(Self* owner, SerializableLinkMap& map, const K& key)
            : SerializableLinkEnd<Self, Target>(owner), m_map(map), m_key(key)
        {
        }
        const K& key() const { return m_key; }

    protected:
        void partnerLeft() override { m_map.drop(m_key); }

    private:
        SerializableLinkMap& m_map;
        const K m_key;
    };

    // The entry under key goes; deleting it unlinks it when the other side has not already.
    void drop(K key)
    {
        m_targets.remove(key);
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if ((*it)->key() == key) {
                // Taken out before it is deleted, so that its unlinking finds no entry to drop again.
                std::unique_ptr<Entry> gone = std::move(*it);
                m_entries.erase(it);
                return;
            }
        }
    }

    Self* const m_owner;
    Targets m_targets;
    // One entry per key, in the order they were filed (a map holds a few).
    std::vector<std::unique_ptr<Entry>> m_entries;
};
