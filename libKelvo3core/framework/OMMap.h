// OMMap<K, V>: the framework's ordered map. Not thread-safe.
#pragma once

#include <cstddef>
#include <map>

template <typename K, typename V>
class OMMap {
public:
    typedef typename std::map<K, V>::iterator iterator;
    typedef typename std::map<K, V>::const_iterator const_iterator;

    // Adds or replaces the value under key.
    void add(const K& key, const V& value) { m_items[key] = value; }
    void remove(const K& key) { m_items.erase(key); }
    void removeAll() { m_items.clear(); }
    // True and value set when the key is present.
    bool lookUp(const K& key, V& value) const
    {
        auto it = m_items.find(key);
        if (it == m_items.end())
            return false;
        value = it->second;
        return true;
    }
    bool contains(const K& key) const { return m_items.find(key) != m_items.end(); }
    V& operator[](const K& key) { return m_items[key]; }

    std::size_t getCount() const { return m_items.size(); }
    bool isEmpty() const { return m_items.empty(); }

    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }

    friend bool operator==(const OMMap& a, const OMMap& b) { return a.m_items == b.m_items; }

private:
    std::map<K, V> m_items;
};
