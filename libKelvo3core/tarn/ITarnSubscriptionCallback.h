// ITarnSubscriptionCallback: the receiver of one reference's subscription data from a device session.
// Thread rule: called on the session's own thread.
#pragma once

#include <cstdint>

namespace TarnStackSpecificationPkg {

class ITarnSession;

class ITarnSubscriptionCallback {
public:
    ITarnSubscriptionCallback() = default;
    ITarnSubscriptionCallback(const ITarnSubscriptionCallback&) = delete;
    ITarnSubscriptionCallback& operator=(const ITarnSubscriptionCallback&) = delete;
    virtual ~ITarnSubscriptionCallback() = default;

    // words holds count host-order words; valid during the call only.
    virtual void subscriptionCallback(ITarnSession* session, uint8_t reference, const uint16_t* words, uint16_t count)
        = 0;
};

} // namespace TarnStackSpecificationPkg
