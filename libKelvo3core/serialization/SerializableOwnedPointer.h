// SerializableOwnedPointer<T>: the owning holder of one composed object (or none); the object is deleted when
// the holder is destroyed or given another, so a class holding it needs no destructor. A table's
// composition row takes it as it takes a T* member. Not thread-safe: used with its owner, on one thread.
#pragma once

template <typename T>
class SerializableOwnedPointer {
public:
    SerializableOwnedPointer() = default;
    ~SerializableOwnedPointer() { delete m_object; }
    SerializableOwnedPointer(const SerializableOwnedPointer&) = delete;
    SerializableOwnedPointer& operator=(const SerializableOwnedPointer&) = delete;

    // Takes object (owned from now on); the object held before is deleted.
    SerializableOwnedPointer& operator=(T* object)
    {
        reset(object);
        return *this;
    }
    void reset(T* object = nullptr)
    {
        if (object != m_object)
            delete m_object;
        m_object = object;
    }
    // Gives the object up to the caller, who owns it from now on.
    T* release()
    {
        T* object = m_object;
        m_object = nullptr;
        return object;
    }

    T* get() const { return m_object; }
    operator T*() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }

    // The raw slot, for the table rows (they delete what they replace).
    T*& slot() { return m_object; }

private:
    T* m_object = nullptr;
};

namespace SerializableOwnedAccess {
// The slot of a composition member, a plain owning T* or a holder.
template <typename T>
T*& slot(T*& member)
{
    return member;
}
template <typename T>
T*& slot(SerializableOwnedPointer<T>& member)
{
    return member.slot();
}
template <typename T>
T* pointer(T* member)
{
    return member;
}
template <typename T>
T* pointer(const SerializableOwnedPointer<T>& member)
{
    return member.get();
}
} // namespace SerializableOwnedAccess
