// OMProtected: the framework's lock object: one recursive OS mutex, created at once unless asked
// otherwise. Copies get a mutex of their own. lock and unlock do nothing when there is no mutex.
// Thread rule: thread-safe (lock/unlock); creating and deleting the mutex are not.
#pragma once

class OMOSMutex;

class OMProtected {
public:
    OMProtected();
    explicit OMProtected(bool createNow);
    OMProtected(const OMProtected& other);
    OMProtected& operator=(const OMProtected& other);
    virtual ~OMProtected();

    virtual const OMProtected* getGuard() const;
    void initializeMutex();
    void deleteMutex();
    void lock() const;
    void unlock() const;
    bool hasMutex() const;

private:
    OMOSMutex* m_mutex;
};
