// The few container operations the table rows need, the same for OMList / std::vector and OMMap / std::map.
// Thread-safe (no state).
#pragma once

#include "framework/OMList.h"
#include "framework/OMMap.h"
#include "framework/OMMultiMap.h"

#include <cstddef>
#include <map>
#include <vector>

namespace SerializableContainerAccess {

template <typename T>
void append(OMList<T>& list, const T& item)
{
    list.add(item);
}
template <typename T>
void append(std::vector<T>& list, const T& item)
{
    list.push_back(item);
}
template <typename T>
void clear(OMList<T>& list)
{
    list.removeAll();
}
template <typename T>
void clear(std::vector<T>& list)
{
    list.clear();
}
template <typename T>
std::size_t count(const OMList<T>& list)
{
    return list.getCount();
}
template <typename T>
std::size_t count(const std::vector<T>& list)
{
    return list.size();
}

template <typename K, typename V>
bool contains(const OMMap<K, V>& map, const K& key)
{
    return map.contains(key);
}
template <typename K, typename V>
bool contains(const std::map<K, V>& map, const K& key)
{
    return map.count(key) != 0;
}
template <typename K, typename V>
void insert(OMMap<K, V>& map, const K& key, const V& value)
{
    map.add(key, value);
}
template <typename K, typename V>
void insert(std::map<K, V>& map, const K& key, const V& value)
{
    map.emplace(key, value);
}
template <typename K, typename V>
void clear(OMMap<K, V>& map)
{
    map.removeAll();
}
template <typename K, typename V>
void clear(std::map<K, V>& map)
{
    map.clear();
}
template <typename K, typename V>
std::size_t count(const OMMap<K, V>& map)
{
    return map.getCount();
}
template <typename K, typename V>
std::size_t count(const std::map<K, V>& map)
{
    return map.size();
}
template <typename K, typename V>
bool contains(const OMMultiMap<K, V>& map, const K& key)
{
    return map.contains(key);
}
template <typename K, typename V>
void insert(OMMultiMap<K, V>& map, const K& key, const V& value)
{
    map.add(key, value);
}
template <typename K, typename V>
void clear(OMMultiMap<K, V>& map)
{
    map.removeAll();
}
template <typename K, typename V>
std::size_t count(const OMMultiMap<K, V>& map)
{
    return map.getCount();
}

// The element type of a list of pointers, and the key and value types of a map of pointers.
template <typename C>
struct PointerList;
template <typename T>
struct PointerList<OMList<T*>> {
    typedef T Element;
};
template <typename T>
struct PointerList<std::vector<T*>> {
    typedef T Element;
};
template <typename M>
struct PointerMap;
template <typename K, typename T>
struct PointerMap<OMMap<K, T*>> {
    typedef K Key;
    typedef T Element;
};
template <typename K, typename T>
struct PointerMap<std::map<K, T*>> {
    typedef K Key;
    typedef T Element;
};
template <typename K, typename T>
struct PointerMap<OMMultiMap<K, T*>> {
    typedef K Key;
    typedef T Element;
};
// Whether a map keeps a second entry under a key already present.
template <typename M>
struct KeepsEqualKeys {
    static constexpr bool value = false;
};
template <typename K, typename V>
struct KeepsEqualKeys<OMMultiMap<K, V>> {
    static constexpr bool value = true;
};

// How a list of owning pointers takes an object and deletes them all (a holder whose objects link back to it
// does both through its own operations).
template <typename C>
struct OwnedList {
    typedef typename PointerList<C>::Element T;
    static void take(C& list, T* object) { append(list, object); }
    static void deleteAll(C& list)
    {
        for (T* object : list)
            delete object;
        clear(list);
    }
};

// The targets of a container of links: the elements of a list, the values of a map.
template <typename C>
struct LinkTargets : PointerList<C> {
    static typename PointerList<C>::Element* targetOf(typename PointerList<C>::Element* element) { return element; }
};
template <typename K, typename T>
struct LinkTargets<OMMap<K, T*>> {
    typedef T Element;
    static T* targetOf(const std::pair<const K, T*>& entry) { return entry.second; }
};
template <typename K, typename T>
struct LinkTargets<std::map<K, T*>> {
    typedef T Element;
    static T* targetOf(const std::pair<const K, T*>& entry) { return entry.second; }
};

} // namespace SerializableContainerAccess
