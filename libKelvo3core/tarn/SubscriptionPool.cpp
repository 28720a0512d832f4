#include "tarn/SubscriptionPool.h"

#include "framework/OMResourceGuard.h"
#include "tarn/TarnSubscriptionData.h"

#include <algorithm>

namespace TarnStackImplementationPkg {

SubscriptionPool::SubscriptionPool(uint32_t count)
{
    itsRecords.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        TarnSubscriptionData* record = new TarnSubscriptionData();
        record->setPool(this);
        itsRecords.push_back(record);
        itsFree.push_back(record);
    }
}

SubscriptionPool::~SubscriptionPool()
{
    std::vector<TarnSubscriptionData*> records;
    records.swap(itsRecords);
    itsFree.clear();
    for (TarnSubscriptionData* record : records) {
        record->setPool(nullptr);
        delete record;
    }
}

const OMProtected* SubscriptionPool::getGuard() const
{
    return &itsGuard;
}

TarnSubscriptionData* SubscriptionPool::take(uint8_t source)
{
    OMResourceGuard<OMProtected> guard(&itsGuard);
    if (itsFree.empty())
        return nullptr;
    TarnSubscriptionData* record = itsFree.front();
    itsFree.pop_front();
    record->init(source);
    return record;
}

void SubscriptionPool::release(TarnSubscriptionData* record)
{
    OMResourceGuard<OMProtected> guard(&itsGuard);
    if (record == nullptr || std::find(itsRecords.begin(), itsRecords.end(), record) == itsRecords.end()
        || std::find(itsFree.begin(), itsFree.end(), record) != itsFree.end())
        return;
    itsFree.push_back(record);
}

void SubscriptionPool::unlink(TarnSubscriptionData* record)
{
    OMResourceGuard<OMProtected> guard(&itsGuard);
    itsRecords.erase(std::remove(itsRecords.begin(), itsRecords.end(), record), itsRecords.end());
    itsFree.erase(std::remove(itsFree.begin(), itsFree.end(), record), itsFree.end());
}

uint32_t SubscriptionPool::getCount() const
{
    OMResourceGuard<OMProtected> guard(&itsGuard);
    return static_cast<uint32_t>(itsRecords.size());
}

uint32_t SubscriptionPool::getFreeCount() const
{
    OMResourceGuard<OMProtected> guard(&itsGuard);
    return static_cast<uint32_t>(itsFree.size());
}

} // namespace TarnStackImplementationPkg
