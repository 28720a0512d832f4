// BTSessionEvents: the tool's events, locks, mutex, user information and protection, scanned identifiers, start
// acknowledge and start condition, the subscriptions and the dispatch of the tool's notifications, and the LED
// requests.
// Part of the battery tool's session (BatteryToolManagerTarnSession), which forwards these operations to it; it
// reaches the tool through the session's reference channel and logs under the session's name.
// Thread rule: as the session's operations (the caller's thread, under the device manager's lock); the LED requests
// run on the session's own thread, the notification handlers on the thread that calls subscriptionCallback.
#pragma once

#include "batterytool/IBatteryToolManagerCallBack.h"
#include "framework/OMString.h"
#include "framework/RhpTypes.h"

#include <cstdint>

#include "framework/OMList.h"
#include "toolframes/Enum_BTToolEvent.h"

class ToolLocksBT;
class UsrInfoBT;

namespace TarnStackSpecificationPkg {
class ITarnSubscriptionCallback;
}

namespace BatteryToolTarnDeviceManagerImplementationPkg {

class BatteryToolManagerTarnSession;

class BTSessionEvents {
public:
    explicit BTSessionEvents(BatteryToolManagerTarnSession& session);
    BTSessionEvents(const BTSessionEvents&) = delete;
    BTSessionEvents& operator=(const BTSessionEvents&) = delete;

    // ---- Tool events, locks, mutex, user information and protection -------------------------------------------
    // The reads: 0, 1 without the frame adapter or when the reference cannot be read, else the adapter's status.
    int readToolEvent(OMList<Enum_BTToolEvent>& first, OMList<Enum_BTToolEvent>& second, uint32_t& counter1,
                      uint32_t& counter2, uint32_t& counter3, bool& hasThirdCounter);
    int readToolLock(ToolLocksBT& locks);
    int readUsrInfo(UsrInfoBT& info);
    // The first word of "ToolMutex" (bit 0 programs, bit 1 results, bit 2 curves): 0, or 1 (mutex 0) when the
    // reference cannot be read or holds under 2 bytes.
    int getToolMutex(uint32_t& mutex);
    // Command 0x1000: 0 when the tool accepted it (its protection is present), else 1.
    int checkToolProtection();
    // Notification handlers: data holds wordCount words, each word's high byte first. They decode with the frame
    // adapter and report to the callback; a failure drops the notification (logged).
    void getToolLock(const uint8_t* data, uint16_t wordCount);
    void getUsrInfo(const uint8_t* data, uint16_t wordCount);
    void getToolEventCounters(const uint8_t* data, uint16_t wordCount);
    void getToolEvent(const uint8_t* data, uint16_t wordCount);
    // ---- Scanned identifiers, start acknowledge and start condition --------------------------------------------
    // The identifier of "ReceiveFromScanEngine": 0, 1 without the frame adapter or when the read fails, else the
    // adapter's status (12 when the interface version has no identifier record).
    int getIdentifier(OMString& identifier);
    // Reported also when decoding fails, flagged as failed.
    void getReceivedIdentifier(const uint8_t* data, uint16_t wordCount);
    // One word each; any other size is dropped (logged).
    void getStartAcknowledge(const uint8_t* data, uint16_t wordCount);
    void getStartCondition(const uint8_t* data, uint16_t wordCount);
    // ---- Subscriptions and event dispatch ---------------------------------------------------------------------
    // The standing subscriptions by the application-version level, in order: 0, or 1 at the first refused one
    // (the ones before it stay subscribed) or without a stack session.
    int startSubscription(TarnStackSpecificationPkg::ITarnSubscriptionCallback* callback);
    int stopSubscription();
    // The live result (reference 166, 11 words): 0; 1 without a stack session or frame adapter or when refused;
    // 12 when the interface version has no live result.
    int startLiveResultSubscription(TarnStackSpecificationPkg::ITarnSubscriptionCallback* callback);
    int stopLiveResultSubscription();
    // A notification of the tool: puts the count host-order words in place into the tool's byte order (high byte
    // first) and hands them to the reference's handler. An empty notification reaches no handler.
    void subscriptionCallback(uint8_t reference, uint16_t* words, uint16_t count);
    // ---- LED requests (on the session's own thread) -----------------------------------------------------------
    // Kind 0: process_setLed (led, low and high half of value, phase); kind 1: process_flashTool (led, value as
    // the frequency, the three further values).
    void processLedActivation(uint32_t kind, uint32_t led, uint64_t value, uint32_t first, uint32_t second,
                              uint32_t third);
    // The LED's pattern into its slot of the table, then the table to "LEDpattern". An LED outside 0 to 10 is
    // refused (logged), the table left as it was.
    void process_setLed(uint32_t led, uint32_t mode, uint32_t percentage, uint32_t phase);
    // One flash request to "FlashTool"; a frequency not above 0 sends nothing.
    void process_flashTool(uint32_t led, double frequency, uint32_t dutyCycle, uint16_t repeat, uint16_t intensity);

    // The session's forwardNotification and announceToolEvents (which the subscriptions call through the session).
    // The handlers of the status, result and selection notifications (22, 158, 161, 162, 166).
    void forwardNotification(uint8_t reference, const uint8_t* data, uint16_t wordCount);
    // Tells the tool the events it is to report (before the tool-event subscription).
    int announceToolEvents(const OMList<Enum_BTToolEvent>& first, const OMList<Enum_BTToolEvent>& second);

private:
    // The checks a notification handler makes before decoding: the callback (logged with callbackText), then the
    // frame adapter; null when one is missing.
    BatteryToolTarnDeviceManagerSpecificationPkg::IBatteryToolManagerCallBack* handlerCallback(
        const char* function, const char* callbackText, bool needsAdapter = true);

    BatteryToolManagerTarnSession& itsSession;
};

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
