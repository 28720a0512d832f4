// BTSessionSubscriptionPlan: the standing subscriptions of a battery tool by its application-version level (the
// level byte compared as a signed 8-bit number): what the session subscribes, in order, and what it withdraws.
// Pure functions; no state.
#pragma once

#include "framework/OMList.h"
#include "toolframes/Enum_BTToolEvent.h"

#include <cstdint>
#include <vector>

namespace BatteryToolTarnDeviceManagerImplementationPkg {

class BTSessionSubscriptionPlan {
public:
    // The status reference, subscribed through its own request and withdrawn by number.
    static constexpr uint8_t statusReference = 20;
    static constexpr uint8_t liveResultReference = 166;
    static constexpr uint16_t liveResultWords = 11;
    static constexpr uint16_t usualParameter = 10;

    struct Step {
        uint8_t reference;
        uint16_t words; // 0 for the status step
        uint16_t parameter; // the request parameter sent with the subscription
        const char* failureText;
        bool statusStep; // subscribed through the status subscription request
        bool announcesToolEvents; // the tool is told the events to report first
    };

    // The subscriptions of startSubscription, in order.
    static std::vector<Step> standingSet(uint8_t level);
    // The withdrawals of stopSubscription, in order (reference and failure text).
    static std::vector<Step> withdrawalSet(uint8_t level);
    // The events the tool is told to report before the tool-event subscription: 0, 1 (and 2 above 0x45).
    static OMList<Enum_BTToolEvent> toolEventsOfInterest(uint8_t level);
};

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
