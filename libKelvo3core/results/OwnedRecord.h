// Helpers for an optional record owned through a pointer (a copy of a fault record, an ANOK record): follow
// another object's record, compare two optional records, replace the held one. Thread-safe (no state).
#pragma once

namespace OwnedRecord {

// held becomes a copy of source (created when absent), or nothing when source is null.
template <typename T> void follow(T*& held, const T* source)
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

// Both absent, or both present and equal.
template <typename T> bool same(const T* a, const T* b)
{
    return (a == nullptr && b == nullptr) || (a != nullptr && b != nullptr && *a == *b);
}

// held takes record (which it then owns); the record held before is deleted.
template <typename T> void replace(T*& held, T* record)
{
    if (record != held)
        delete held;
    held = record;
}

} // namespace OwnedRecord
