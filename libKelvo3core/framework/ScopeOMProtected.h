// ScopeOMProtected: a scope guard over an OMProtected (null allowed): lock marks it locked, unlock
// unlocks once, and the destructor unlocks when still locked. Guarded model operations build one on
// entry and call lock at once.
// Thread rule: a stack object of one thread.
#pragma once

class OMProtected;

class ScopeOMProtected {
public:
    explicit ScopeOMProtected(const OMProtected* protectedObject);
    ScopeOMProtected(const ScopeOMProtected&) = delete;
    ScopeOMProtected& operator=(const ScopeOMProtected&) = delete;
    virtual ~ScopeOMProtected();

    void lock();
    void unlock();

private:
    bool m_locked;
    const OMProtected* m_protected;
};
