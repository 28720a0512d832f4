// Helpers for the objects a model object owns: an optional record held through a pointer (a copy of a fault
// record, an ANOK record) and the lists of owned records (creation, deletion, search).
// Thread-safe (no state).
#pragma once

#include "framework/OMList.h"

namespace OwnedObjects {

// held becomes a copy of source (created when absent), or nothing when source is null.
template <typename T>
void follow(T*& held, const T* source)
{
    if (source == nullptr) {
        delete held;
        held = nullptr;
        return;
    }
    if (held == nullptr)
        held = new T();
    if (held != source)
        *held = *source;
}

// held takes record (which it then owns); the record held before is deleted.
template <typename T>
void replace(T*& held, T* record)
{
    if (record != held)
        delete held;
    held = record;
}

// A new default record appended to the list.
template <typename T>
T* appendNew(OMList<T*>& list)
{
    T* record = new T();
    list.add(record);
    return record;
}

// Takes the record out of the list and deletes it; null does nothing.
template <typename T>
void removeAndDelete(OMList<T*>& list, T* record)
{
    if (record == nullptr)
        return;
    list.remove(record);
    delete record;
}

// The first record in list order for which matches holds, or null.
template <typename T, typename Predicate>
T* findFirst(const OMList<T*>& list, Predicate matches)
{
    for (T* record : list) {
        if (matches(*record))
            return record;
    }
    return nullptr;
}

} // namespace OwnedObjects
