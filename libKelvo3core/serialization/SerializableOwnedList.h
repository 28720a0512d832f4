// SerializableOwnedList<T>: a list of owned composed objects (an OMList<T*>) that deletes its objects when it
// is destroyed, so a class holding it needs no destructor. A table's compositionList row takes it as it takes
// an OMList<T*> member. Not thread-safe: used with its owner, on one thread.
#pragma once

#include "framework/OMList.h"
#include "serialization/SerializableContainerAccess.h"

template <typename T>
class SerializableOwnedList : public OMList<T*> {
public:
    SerializableOwnedList() = default;
    ~SerializableOwnedList() { deleteAll(); }
    SerializableOwnedList(const SerializableOwnedList&) = delete;
    SerializableOwnedList& operator=(const SerializableOwnedList&) = delete;

    // Deletes every object and empties the list.
    void deleteAll()
    {
        for (T* object : *this)
            delete object;
        this->removeAll();
    }
};

namespace SerializableContainerAccess {
template <typename T>
struct PointerList<SerializableOwnedList<T>> {
    typedef T Element;
};
} // namespace SerializableContainerAccess
