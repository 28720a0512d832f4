// BerthLibHandle: the library object of a docking-station connection, as the tool operations on their callers'
// threads see it. An operation takes a lease for its whole run: it either finds no library object, or one that
// stays alive until its lease ends. The connection's thread hands the object in once it is built and takes it
// back before deleting it; taking it back stops new leases and waits until the leases in progress have ended.
// Thread rule: every operation may be called from any thread; a lease may be taken again on a thread that holds
// one. take() must not run on a thread that holds a lease.
#pragma once

#include <condition_variable>
#include <mutex>

class CBerthLib;

class BerthLibHandle {
public:
    // The library object for one operation, or none; the object lives at least as long as the lease.
    class Lease {
    public:
        Lease() = default;
        ~Lease();
        Lease(Lease&& other) noexcept;
        Lease& operator=(Lease&& other) noexcept;
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        explicit operator bool() const { return itsBerthLib != nullptr; }
        CBerthLib* get() const { return itsBerthLib; }
        CBerthLib* operator->() const { return itsBerthLib; }
        CBerthLib& operator*() const { return *itsBerthLib; }

    private:
        friend class BerthLibHandle;
        Lease(const BerthLibHandle* pHandle, CBerthLib* pBerthLib) : itsHandle(pHandle), itsBerthLib(pBerthLib) {}
        void end();

        const BerthLibHandle* itsHandle = nullptr;
        CBerthLib* itsBerthLib = nullptr;
    };

    BerthLibHandle() = default;
    BerthLibHandle(const BerthLibHandle&) = delete;
    BerthLibHandle& operator=(const BerthLibHandle&) = delete;

    // pBerthLib is the library object from now on (null: none); the caller keeps it until it takes it back.
    void set(CBerthLib* pBerthLib);
    // Forgets the library object, waits until no lease of it is left, and returns it (null when none was set).
    CBerthLib* take();
    // A lease of the library object; an empty one without it.
    Lease lease() const;
    // Whether a library object is set now (it may be taken back as soon as this returns).
    bool isSet() const;
    // The library object, for a test only: it may be taken back and deleted as soon as this returns.
    CBerthLib* peek() const;

private:
    void endLease() const;

    mutable std::mutex itsMutex;
    mutable std::condition_variable itsLeasesEnded;
    CBerthLib* itsBerthLib = nullptr;
    mutable int itsLeaseCount = 0;
};
