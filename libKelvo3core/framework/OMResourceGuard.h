// OMResourceGuard<T>: locks a lock object (such as OMProtected) for the guard's lifetime; a null
// pointer guards nothing. The flag is not used.
// Thread rule: a stack object of one thread.
#pragma once

template <class T>
class OMResourceGuard {
public:
    explicit OMResourceGuard(const T* resource, bool /*flag*/ = false) : m_resource(const_cast<T*>(resource))
    {
        if (m_resource != nullptr)
            m_resource->lock();
    }
    OMResourceGuard(const OMResourceGuard&) = delete;
    OMResourceGuard& operator=(const OMResourceGuard&) = delete;
    virtual ~OMResourceGuard()
    {
        if (m_resource != nullptr)
            m_resource->unlock();
    }

private:
    T* m_resource;
};
