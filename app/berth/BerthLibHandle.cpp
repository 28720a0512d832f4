/*
 * Counts the operations running on a shared library object, so that its owner can wait for them
 * before deleting it. lease() tests the pointer and raises the count under one mutex, and the end
 * of a Lease lowers it again. The handle must outlive its leases, which point back to it.
 */
#include "berth/BerthLibHandle.h"

#include <utility>

BerthLibHandle::Lease::~Lease()
{
    end();
}

BerthLibHandle::Lease::Lease(Lease&& other) noexcept
    : itsHandle(std::exchange(other.itsHandle, nullptr)), itsBerthLib(std::exchange(other.itsBerthLib, nullptr))
{
}

BerthLibHandle::Lease& BerthLibHandle::Lease::operator=(Lease&& other) noexcept
{
    if (this != &other) {
        // Gives back the lease held so far; overwriting it would leave the count above 0 and
        // take() waiting for ever.
        end();
        itsHandle = std::exchange(other.itsHandle, nullptr);
        itsBerthLib = std::exchange(other.itsBerthLib, nullptr);
    }
    return *this;
}

void BerthLibHandle::Lease::end()
{
    if (itsHandle && itsBerthLib)
        itsHandle->endLease();
    itsHandle = nullptr;
    itsBerthLib = nullptr;
}

void BerthLibHandle::set(CBerthLib* pBerthLib)
{
    std::lock_guard<std::mutex> lock(itsMutex);
    itsBerthLib = pBerthLib;
}

CBerthLib* BerthLibHandle::take()
{
    std::unique_lock<std::mutex> lock(itsMutex);
    // Cleared before the wait, which releases the mutex: lease() then returns empty, and two
    // running leases bring the count from 2 to 0.
    CBerthLib* pBerthLib = std::exchange(itsBerthLib, nullptr);
    itsLeasesEnded.wait(lock, [this] { return itsLeaseCount == 0; });
    return pBerthLib;
}

BerthLibHandle::Lease BerthLibHandle::lease() const
{
    std::lock_guard<std::mutex> lock(itsMutex);
    if (!itsBerthLib)
        return Lease();
    ++itsLeaseCount;
    return Lease(this, itsBerthLib);
}

bool BerthLibHandle::isSet() const
{
    std::lock_guard<std::mutex> lock(itsMutex);
    return itsBerthLib != nullptr;
}

CBerthLib* BerthLibHandle::peek() const
{
    std::lock_guard<std::mutex> lock(itsMutex);
    return itsBerthLib;
}

void BerthLibHandle::endLease() const
{
    std::lock_guard<std::mutex> lock(itsMutex);
    // Notified under the lock, so take() cannot return, and its caller destroy the handle, before
    // the notify is done.
    if (--itsLeaseCount == 0)
        itsLeasesEnded.notify_all();
}
