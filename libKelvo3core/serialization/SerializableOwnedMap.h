// SerializableOwnedMap<K, T>: a map of owned composed objects (an OMMap<K, T*>) that deletes its objects when
// it is destroyed, so a class holding it needs no destructor. A table's compositionMap row takes it as it takes
// an OMMap<K, T*> member. Not thread-safe: used with its owner, on one thread.
#pragma once

#include "framework/OMMap.h"
#include "serialization/SerializableContainerAccess.h"

template <typename K, typename T>
class SerializableOwnedMap : public OMMap<K, T*> {
public:
    SerializableOwnedMap() = default;
    ~SerializableOwnedMap() { deleteAll(); }
    SerializableOwnedMap(const SerializableOwnedMap&) = delete;
    SerializableOwnedMap& operator=(const SerializableOwnedMap&) = delete;

    // Deletes every object and empties the map.
    void deleteAll()
    {
        for (auto& entry : *this)
            delete entry.second;
        this->removeAll();
    }
};

namespace SerializableContainerAccess {
template <typename K, typename T>
struct PointerMap<SerializableOwnedMap<K, T>> {
    typedef K Key;
    typedef T Element;
};
} // namespace SerializableContainerAccess
