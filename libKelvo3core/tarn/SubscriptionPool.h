// SubscriptionPool: the subscription records of one connection, made at construction and lent to the
// subscription processor one notification at a time. take gives no record when all are in use (the
// notification is then dropped); a record released twice, or one the pool did not make, is ignored.
// Thread rule: thread-safe; take and release hold the pool's lock.
#pragma once

#include "framework/OMProtected.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace TarnStackImplementationPkg {

class TarnSubscriptionData;

class SubscriptionPool {
public:
    explicit SubscriptionPool(uint32_t count);
    SubscriptionPool(const SubscriptionPool&) = delete;
    SubscriptionPool& operator=(const SubscriptionPool&) = delete;
    virtual const OMProtected* getGuard() const;
    virtual ~SubscriptionPool();

    // The first free record, set up for that source address; null when none is free.
    TarnSubscriptionData* take(uint8_t source);
    // Appends the record to the free list.
    void release(TarnSubscriptionData* record);
    // Forgets a record that is being destroyed.
    void unlink(TarnSubscriptionData* record);

    uint32_t getCount() const;
    uint32_t getFreeCount() const;

private:
    OMProtected itsGuard;
    std::vector<TarnSubscriptionData*> itsRecords;
    std::deque<TarnSubscriptionData*> itsFree;
};

} // namespace TarnStackImplementationPkg
