/*
 * Connects the tool's references with the session's callers: it reads references on request,
 * passes notifications to the manager callback, starts and stops subscriptions, and writes the LED
 * references. A notification enters at subscriptionCallback, is brought into big-endian byte order
 * once, and is dispatched by reference number to a handler, which decodes it and calls the
 * callback. The read methods fetch a reference themselves and hand the result back through output
 * arguments and a status. This code keeps its working state in the session, which gives access to
 * the adapter, the stack session, the time measures and the LED pattern table.
 */
#include "batterytool/BTSessionEvents.h"

#include "batterytool/BTSessionBytes.h"
#include "batterytool/BatteryToolManagerTarnSession.h"
#include "base/RhpBinary.h"
#include "base/BaseClassesPkg.h"
#include "batterytool/BTSessionLedWords.h"
#include "batterytool/evActivateLed.h"
#include "tarn/IAlpRefHandlerTool.h"
#include "tarn/ITarnSession.h"
#include "tarn/TarnSession.h"
#include "toolframes/BatteryToolAPIAdapter.h"
#include "toolparams/TimeMeasure.h"
#include "batterytool/BTSessionSubscriptionPlan.h"
#include "batterytool/evReqError.h"
#include "batterytool/msgStartWaitingForAResult.h"
#include "batterytool/msgStopWaitingForAResult.h"
#include "tarn/ITarnSubscriptionCallback.h"
#include "toolframes/ToolLocksBT.h"
#include "toolframes/UsrInfoBT.h"

#include <cstring>
#include <vector>

namespace BatteryToolTarnDeviceManagerImplementationPkg {

// Only binds the reference and calls nothing on the session, which must outlive this object
// because the other methods work through it.
BTSessionEvents::BTSessionEvents(BatteryToolManagerTarnSession& session) : itsSession(session) {}

namespace {

// Host-order words as the bytes of a reference write.
OctetData eventsHostWordData(const std::vector<uint16_t>& words)
{
    // The words go out in the host's own byte order, without a swap, unlike notifications, which
    // are swapped before decoding. The length is in bytes: three words give 6.
    return OctetData(reinterpret_cast<const uint8_t*>(words.data()), static_cast<uint32_t>(words.size() * 2));
}

uint16_t eventsFirstWordValue(const uint8_t* data)
{
    // Expects big-endian bytes, which subscriptionCallback provides, and reads two of them, so the
    // caller must first make sure that at least one word is there: 0x01 0x52 gives 0x0152.
    return static_cast<uint16_t>(data[0] << 8 | data[1]);
}

// Both texts are logged for the same condition, a null callback from the session; each handler
// chooses which one appears under its name.
const char* const eventsCallbackMissing = "getItsIBatteryToolManagerCallBack() returned NULL";
const char* const eventsCallbackRelationMissing = "itsIBatteryToolManagerCallBack is NULL";

} // namespace

// ---- Tool events, locks, mutex, user information and protection -----------------------------------------------

int BTSessionEvents::readToolEvent(OMList<Enum_BTToolEvent>& first, OMList<Enum_BTToolEvent>& second,
                                   uint32_t& counter1, uint32_t& counter2, uint32_t& counter3, bool& hasThirdCounter)
{
    // The adapter is checked before the reference is read, so no exchange with the tool takes
    // place when nothing could decode the answer. The other reads that decode through the adapter
    // keep the same order.
    if (itsSession.checkedAdapter("readToolEvent") == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    OctetData data;
    if (!itsSession.readAlpReference("ToolEvent", data, 0, 0)) {
        itsSession.logError("readToolEvent", "readAlpReference returned false");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    // The adapter fills the output arguments directly. Its status is returned unchanged, so a
    // caller can get values other than statusOk and statusFailed and should use the lists and
    // counters only after statusOk.
    const int32_t status = itsSession.getItsBatteryToolAPIAdapter()->extractFrameToolEvent(
        first, second, counter1, counter2, counter3, hasThirdCounter, BTSessionBytes::binaryOf(data));
    if (status != BatteryToolManagerTarnSession::statusOk)
        itsSession.logError("readToolEvent",
                            "extractFrameToolEvent returned tReturn=" + BTSessionBytes::number(status));
    return status;
}

int BTSessionEvents::readToolLock(ToolLocksBT& locks)
{
    if (itsSession.checkedAdapter("readToolLock") == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    // The measure starts after the adapter check, so that early return leaves no measure open.
    // From here on every path runs down to the single endMeasure; a return added in between would
    // break the pair.
    itsSession.startMeasure(BatteryToolManagerTarnSession::measureGetToolLock);
    int result = BatteryToolManagerTarnSession::statusFailed;
    OctetData data;
    if (!itsSession.readAlpReference("ToolLock", data, 0, 0)) {
        itsSession.logError("readToolLock", "readAlpReference returned false");
    } else {
        // From here the result is the adapter's own status; statusFailed remains only when the
        // read itself failed.
        result = itsSession.getItsBatteryToolAPIAdapter()->extractFrameToolLocks(locks, BTSessionBytes::binaryOf(data));
        if (result == BatteryToolManagerTarnSession::statusOk)
            itsSession.logToManager("Read tool locks, NbLocks=" + BTSessionBytes::number(locks.getNbToolLocks()));
        else
            itsSession.logError("readToolLock",
                                "extractFrameToolLocks returned tReturn=" + BTSessionBytes::number(result));
    }
    itsSession.endMeasure(BatteryToolManagerTarnSession::measureGetToolLock);
    return result;
}

int BTSessionEvents::readUsrInfo(UsrInfoBT& info)
{
    if (itsSession.checkedAdapter("readUsrInfo") == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    OctetData data;
    if (!itsSession.readAlpReference("UsrInfo", data, 0, 0)) {
        itsSession.logError("readUsrInfo", "readAlpReference returned false");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    const int32_t status = itsSession.getItsBatteryToolAPIAdapter()->extractFrameUsrInfo(
        info, BTSessionBytes::binaryOf(data));
    if (status == BatteryToolManagerTarnSession::statusOk)
        itsSession.logToManager("Read user info, id=" + BTSessionBytes::number(info.getTId())
                                + ", status=" + BTSessionBytes::number(info.getTStatus())
                                + ", source=" + BTSessionBytes::number(info.getTSource()));
    else
        itsSession.logError("readUsrInfo", "extractFrameUsrInfo returned tReturn=" + BTSessionBytes::number(status));
    return status;
}

int BTSessionEvents::getToolMutex(uint32_t& mutex)
{
    // Cleared first, so that a caller sees 0 after any failure. As 0 could also be a value read
    // from the tool, the return status is what tells the two apart. This read needs no adapter,
    // because the answer is a plain word.
    mutex = 0;
    int result = BatteryToolManagerTarnSession::statusFailed;
    itsSession.startMeasure(BatteryToolManagerTarnSession::measureGetToolMutex);
    OctetData data;
    if (!itsSession.readAlpReference("ToolMutex", data, 0, 0)) {
        itsSession.logError("getToolMutex", "Error when reading ref ToolMutex ");
    } else if (data.getLength() < 2) {
        // A word takes two bytes, so a shorter answer is refused before hostWordAt reads it.
        // Longer answers are accepted and only their first word is used.
        itsSession.logError("getToolMutex", "Incorrect size=" + BTSessionBytes::number(data.getLength()));
    } else {
        // A host-order reference: the word as stored.
        mutex = BTSessionBytes::hostWordAt(data, 0);
        result = BatteryToolManagerTarnSession::statusOk;
    }
    itsSession.endMeasure(BatteryToolManagerTarnSession::measureGetToolMutex);
    return result;
}

int BTSessionEvents::checkToolProtection()
{
    // Any status other than 0 becomes statusFailed for the caller; the original number survives
    // only in the log entry.
    const uint8_t status = itsSession.sendCommand(BatteryToolManagerTarnSession::commandToolProtection);
    if (status == 0)
        return BatteryToolManagerTarnSession::statusOk;
    itsSession.logError("checkToolProtection", "sendCommand returned status=" + BTSessionBytes::number(status));
    return BatteryToolManagerTarnSession::statusFailed;
}

// Common entry check of the notification handlers. It returns null when the session has no
// callback, or when an adapter is needed and checkedAdapter yields none; the handler then drops
// the notification. The callback is tested first, so without one the adapter is not looked at.
BatteryToolManagerTarnSession::IBatteryToolManagerCallBack* BTSessionEvents::handlerCallback(const char* function,
                                                                                             const char* callbackText,
                                                                                             bool needsAdapter)
{
    BatteryToolManagerTarnSession::IBatteryToolManagerCallBack* callback
        = itsSession.getItsIBatteryToolManagerCallBack();
    if (callback == nullptr) {
        itsSession.logError(function, callbackText);
        return nullptr;
    }
    // Handlers that decode their single word themselves pass false, so a missing adapter does not
    // stop them. A handler that calls the adapter must have this check made, since it then uses
    // the pointer without testing it again.
    if (needsAdapter && itsSession.checkedAdapter(function) == nullptr)
        return nullptr;
    return callback;
}

void BTSessionEvents::getToolLock(const uint8_t* data, uint16_t wordCount)
{
    BatteryToolManagerTarnSession::IBatteryToolManagerCallBack* callback = handlerCallback("getToolLock",
                                                                                           eventsCallbackMissing);
    if (callback == nullptr)
        return;
    ToolLocksBT locks;
    const int32_t status = itsSession.getItsBatteryToolAPIAdapter()->extractFrameToolLocks(
        locks, BTSessionBytes::notifiedRecord(data, wordCount));
    // A frame that cannot be decoded ends here: the callback is not called, so it never receives a
    // partly filled lock record from this method.
    if (status != BatteryToolManagerTarnSession::statusOk) {
        itsSession.logError("getToolLock", "extractFrameToolLocks returned tReturn=" + BTSessionBytes::number(status));
        return;
    }
    itsSession.logToManager("Callback tool locks, NbLocks=" + BTSessionBytes::number(locks.getNbToolLocks()));
    callback->reportToolLock(locks);
}

void BTSessionEvents::getUsrInfo(const uint8_t* data, uint16_t wordCount)
{
    BatteryToolManagerTarnSession::IBatteryToolManagerCallBack* callback = handlerCallback("getUsrInfo",
                                                                                           eventsCallbackMissing);
    if (callback == nullptr)
        return;
    UsrInfoBT info;
    const int32_t status = itsSession.getItsBatteryToolAPIAdapter()->extractFrameUsrInfo(
        info, BTSessionBytes::notifiedRecord(data, wordCount));
    // As with the locks, a failed extraction is logged and not reported, so the receiver hears
    // nothing about this notification.
    if (status != BatteryToolManagerTarnSession::statusOk) {
        itsSession.logError("getUsrInfo", "extractFrameUsrInfo returned tReturn=" + BTSessionBytes::number(status));
        return;
    }
    itsSession.logToManager("Callback user info, id=" + BTSessionBytes::number(info.getTId())
                            + ", status=" + BTSessionBytes::number(info.getTStatus())
                            + ", source=" + BTSessionBytes::number(info.getTSource()));
    callback->reportUsrInfo(info);
}

void BTSessionEvents::getToolEventCounters(const uint8_t* data, uint16_t wordCount)
{
    BatteryToolManagerTarnSession::IBatteryToolManagerCallBack* callback = handlerCallback(
        "getToolEventCounters", eventsCallbackRelationMissing);
    if (callback == nullptr)
        return;
    // Given starting values because the adapter fills them: whatever it leaves untouched still
    // reaches the callback as 0 or false, not as an undefined value.
    uint32_t counter1 = 0, counter2 = 0, counter3 = 0;
    bool hasThirdCounter = false;
    const int32_t status = itsSession.getItsBatteryToolAPIAdapter()->extractFrameToolEventCounters(
        counter1, counter2, counter3, hasThirdCounter, BTSessionBytes::notifiedRecord(data, wordCount));
    if (status != BatteryToolManagerTarnSession::statusOk) {
        itsSession.logError("getToolEventCounters",
                            "extractFrameToolEventCounters returned tReturn=" + BTSessionBytes::number(status));
        return;
    }
    itsSession.logToManager("Callback ToolEvent=");
    callback->reportToolEventCounters(counter1, counter2, counter3, hasThirdCounter);
}

void BTSessionEvents::getToolEvent(const uint8_t* data, uint16_t wordCount)
{
    BatteryToolManagerTarnSession::IBatteryToolManagerCallBack* callback = handlerCallback(
        "getToolEvent", eventsCallbackRelationMissing);
    if (callback == nullptr)
        return;
    OMList<Enum_BTToolEvent> first;
    OMList<Enum_BTToolEvent> second;
    uint32_t counter1 = 0, counter2 = 0, counter3 = 0;
    bool hasThirdCounter = false;
    // Uses the same extraction as readToolEvent, but on the notified words instead of a fetched
    // reference, so a change in how the adapter decodes this frame affects both paths.
    const int32_t status = itsSession.getItsBatteryToolAPIAdapter()->extractFrameToolEvent(
        first, second, counter1, counter2, counter3, hasThirdCounter, BTSessionBytes::notifiedRecord(data, wordCount));
    if (status != BatteryToolManagerTarnSession::statusOk) {
        itsSession.logError("getToolEvent", "extractFrameToolEvent returned tReturn=" + BTSessionBytes::number(status));
        return;
    }
    itsSession.logToManager("Callback ToolEvent=");
    callback->reportToolEvent(first, second, counter1, counter2, counter3, hasThirdCounter);
}

// ---- Scanned identifiers, start acknowledge and start condition -----------------------------------------------

int BTSessionEvents::getIdentifier(OMString& identifier)
{
    if (itsSession.checkedAdapter("getIdentifier") == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    OctetData data;
    if (!itsSession.readAlpReference("ReceiveFromScanEngine", data, 0, 0)) {
        itsSession.logError("getIdentifier", "readAlpReference returned false");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    const int32_t status = itsSession.getItsBatteryToolAPIAdapter()->extractBTFrameIdentifier(
        identifier, BTSessionBytes::binaryOf(data));
    // statusNotHandled is passed to the caller without a log entry, so only the caller can tell
    // that case from a real identifier. The other failures are logged and returned.
    if (status != BatteryToolManagerTarnSession::statusOk && status != BatteryToolManagerTarnSession::statusNotHandled)
        itsSession.logError("getIdentifier",
                            "extractBTFrameIdentifier returned tReturn=" + BTSessionBytes::number(status));
    return status;
}

void BTSessionEvents::getReceivedIdentifier(const uint8_t* data, uint16_t wordCount)
{
    BatteryToolManagerTarnSession::IBatteryToolManagerCallBack* callback = handlerCallback("getReceivedIdentifier",
                                                                                           eventsCallbackMissing);
    if (callback == nullptr)
        return;
    OMString identifier;
    const int32_t status = itsSession.getItsBatteryToolAPIAdapter()->extractBTFrameIdentifier(
        identifier, BTSessionBytes::notifiedRecord(data, wordCount));
    // There is no return after a failed extraction, unlike in the lock and user information
    // handlers. The callback is still called, with its second argument true, so the receiver
    // learns that an identifier arrived but could not be decoded. Here statusNotHandled counts as
    // a failure too and is logged, which differs from getIdentifier.
    if (status != BatteryToolManagerTarnSession::statusOk)
        itsSession.logError("getReceivedIdentifier",
                            "extractBTFrameIdentifier returned tReturn=" + BTSessionBytes::number(status));
    callback->reportIdentifier(identifier, status != BatteryToolManagerTarnSession::statusOk);
}

void BTSessionEvents::getStartAcknowledge(const uint8_t* data, uint16_t wordCount)
{
    BatteryToolManagerTarnSession::IBatteryToolManagerCallBack* callback = handlerCallback(
        "getStartAcknowledge", eventsCallbackMissing, false);
    if (callback == nullptr)
        return;
    // Exactly one word is accepted: with 0 there would be nothing to read, and with 2 or more the
    // notification is refused, not cut down to its first word.
    if (wordCount != 1) {
        itsSession.logError("getStartAcknowledge", "Unexpected size=" + BTSessionBytes::number(wordCount));
        return;
    }
    const uint16_t value = eventsFirstWordValue(data);
    itsSession.logToManager("Callback start acknowledge value=" + BTSessionBytes::number(value));
    callback->reportStartAcknowledge(value, 0);
}

void BTSessionEvents::getStartCondition(const uint8_t* data, uint16_t wordCount)
{
    BatteryToolManagerTarnSession::IBatteryToolManagerCallBack* callback = handlerCallback(
        "getStartCondition", eventsCallbackMissing, false);
    if (callback == nullptr)
        return;
    if (wordCount != 1) {
        itsSession.logError("getStartCondition", "Unexpected size=" + BTSessionBytes::number(wordCount));
        return;
    }
    const uint16_t value = eventsFirstWordValue(data);
    // The word carries two bytes, data in the low one and source in the high one: 0x0152 gives
    // eData 0x52 = 82 and eSource 1. The callback takes the source first, the reverse of the order
    // in the log text.
    uint16_t eData = static_cast<uint16_t>(value & 0xFF);
    const uint16_t eSource = static_cast<uint16_t>(value >> 8);
    itsSession.logToManager("Callback start condition eData=" + BTSessionBytes::number(eData)
                            + ", eSource=" + BTSessionBytes::number(eSource));
    callback->reportStartCondition(eSource, eData);
}

// ---- Subscriptions and event dispatch -------------------------------------------------------------------------

int BTSessionEvents::startSubscription(TarnStackSpecificationPkg::ITarnSubscriptionCallback* callback)
{
    TarnStackSpecificationPkg::ITarnSession* session = itsSession.getItsITarnSession();
    if (session == nullptr) {
        itsSession.logError("startSubscription", "No TarnSession");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    const uint8_t level = itsSession.getApplicationVersionLevel();
    // The application version level selects the steps, and they run in the order of the plan. The
    // first failure ends the loop: later steps are not tried, and steps already done are not
    // withdrawn here.
    for (const BTSessionSubscriptionPlan::Step& step : BTSessionSubscriptionPlan::standingSet(level)) {
        // In a step that carries this flag, the events of interest are announced before the
        // subscription of the same step is requested. The second list is passed empty.
        if (step.announcesToolEvents)
            itsSession.announceToolEvents(BTSessionSubscriptionPlan::toolEventsOfInterest(level),
                                          OMList<Enum_BTToolEvent>());
        uint8_t status = 1;
        if (step.statusStep) {
            // The status reference has a request of its own (the stack refuses it in subscribe).
            TarnStackImplementationPkg::TarnSession* stackSession = session->getTarnSession();
            // A missing stack session counts as status 1, so the step fails with its own text like
            // a refused request. The callback argument is not passed on this path.
            status = stackSession != nullptr ? stackSession->subscribeToStatusReference() : 1;
        } else {
            // Reference, word count and parameter all come from the plan's step, so a change to
            // what is subscribed belongs in the plan and not in this loop.
            status = session->subscribe(callback, step.parameter, step.reference, 0, step.words);
        }
        if (status != 0) {
            itsSession.logError("startSubscription", step.failureText);
            return BatteryToolManagerTarnSession::statusFailed;
        }
    }
    return BatteryToolManagerTarnSession::statusOk;
}

int BTSessionEvents::stopSubscription()
{
    TarnStackSpecificationPkg::ITarnSession* session = itsSession.getItsITarnSession();
    if (session == nullptr) {
        itsSession.logError("stopSubscription", "No TarnSession");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    // Withdrawal uses a set of its own for the current version level, not a record of what
    // startSubscription achieved. The level should therefore be the same at both calls.
    for (const BTSessionSubscriptionPlan::Step& step :
         BTSessionSubscriptionPlan::withdrawalSet(itsSession.getApplicationVersionLevel())) {
        // The first refused withdrawal ends the loop with statusFailed, so the references after it
        // in the set are not asked to stop.
        if (session->stopSubscription(step.reference) != 0) {
            itsSession.logError("stopSubscription", step.failureText);
            return BatteryToolManagerTarnSession::statusFailed;
        }
    }
    return BatteryToolManagerTarnSession::statusOk;
}

int BTSessionEvents::startLiveResultSubscription(TarnStackSpecificationPkg::ITarnSubscriptionCallback* callback)
{
    TarnStackSpecificationPkg::ITarnSession* session = itsSession.getItsITarnSession();
    if (session == nullptr) {
        itsSession.logError("startLiveResultSubscription", "No TarnSession");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    if (itsSession.checkedAdapter("startLiveResultSubscription") == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    // A tool whose adapter does not serve live results gets statusNotHandled, with no request sent
    // and nothing logged here. Callers can thus tell an unsupported function from a failed
    // subscription, which returns statusFailed.
    if (!itsSession.getItsBatteryToolAPIAdapter()->isFunctionHandled(
            BatteryToolManagerTarnSession::liveResultFunctionCode))
        return BatteryToolManagerTarnSession::statusNotHandled;
    if (session->subscribe(callback, BTSessionSubscriptionPlan::usualParameter,
                           BTSessionSubscriptionPlan::liveResultReference, 0,
                           BTSessionSubscriptionPlan::liveResultWords)
        != 0) {
        itsSession.logError("startLiveResultSubscription", " live result event subscription failure.");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    return BatteryToolManagerTarnSession::statusOk;
}

int BTSessionEvents::stopLiveResultSubscription()
{
    TarnStackSpecificationPkg::ITarnSession* session = itsSession.getItsITarnSession();
    if (session == nullptr) {
        itsSession.logError("stopLiveResultSubscription", "No TarnSession");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    if (itsSession.checkedAdapter("stopLiveResultSubscription") == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    // The same test as at the start, so for an adapter without live results both calls answer
    // statusNotHandled and no withdrawal is sent for a subscription that was never made.
    if (!itsSession.getItsBatteryToolAPIAdapter()->isFunctionHandled(
            BatteryToolManagerTarnSession::liveResultFunctionCode))
        return BatteryToolManagerTarnSession::statusNotHandled;
    if (session->stopSubscription(BTSessionSubscriptionPlan::liveResultReference) != 0) {
        itsSession.logError("stopLiveResultSubscription", " live result event unsubscription failure.");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    return BatteryToolManagerTarnSession::statusOk;
}

void BTSessionEvents::subscriptionCallback(uint8_t reference, uint16_t* words, uint16_t count)
{
    // The word swap takes no empty array, and no handler has anything to decode.
    if (words == nullptr || count == 0) {
        itsSession.logError("subscriptionCallback",
                            "Empty notification, reference=" + BTSessionBytes::number(reference));
        return;
    }
    // Swaps in place, so the caller's array is changed and must not be passed in a second time. On
    // a little-endian host the word 0x0152 lies in memory as 52 01 and becomes 01 52, the order
    // the handlers read. A big-endian host already has that order.
    if (!BaseClassesPkg::isHostBigEndian())
        BaseClassesPkg::swapUInt16Array(count, words);
    // The handlers get a byte pointer, but count still means words: 3 stands for 6 bytes. Handlers
    // must keep this in mind when they check sizes.
    const uint8_t* data = reinterpret_cast<const uint8_t*>(words);
    switch (reference) {
    case 82:
        // The handlers are called through the session, not directly on this object, so the
        // session's own methods stay the entry points for each notification.
        itsSession.getStartAcknowledge(data, count);
        break;
    case 83:
        itsSession.getStartCondition(data, count);
        break;
    case 87:
        itsSession.getToolLock(data, count);
        break;
    case 164:
        itsSession.getUsrInfo(data, count);
        break;
    case 167:
        itsSession.getToolEventCounters(data, count);
        break;
    case 180:
        itsSession.getReceivedIdentifier(data, count);
        break;
    // These five references share one way out; forwardNotification tells them apart again by the
    // same numbers. A reference added here needs a case there as well.
    case 22:
    case 158:
    case 161:
    case 162:
    case 166:
        itsSession.forwardNotification(reference, data, count);
        break;
    default:
        itsSession.logError("subscriptionCallback", "Unknown reference=" + BTSessionBytes::number(reference));
        break;
    }
}

// Second stage of the dispatch, for the notifications whose handlers are not in this class. The
// data is already in big-endian order at this point and is passed on unchanged.
void BTSessionEvents::forwardNotification(uint8_t reference, const uint8_t* data, uint16_t wordCount)
{
    switch (reference) {
    case 22:
        itsSession.getSupervisorStatus(data, wordCount);
        break;
    case 158:
        itsSession.getResultCount(data, wordCount);
        break;
    case 161:
        itsSession.getSelectAP(data, wordCount);
        break;
    case 162:
        itsSession.getSelectPSet(data, wordCount);
        break;
    case 166:
        itsSession.getLiveResult(data, wordCount);
        break;
    default:
        // Returns without a log entry, unlike the default in subscriptionCallback, so a number
        // missing from this switch would disappear unnoticed.
        break;
    }
}

int BTSessionEvents::announceToolEvents(const OMList<Enum_BTToolEvent>& first, const OMList<Enum_BTToolEvent>& second)
{
    // Goes through the session's setToolEvent and returns its status, with both lists in the order
    // received.
    return itsSession.setToolEvent(first, second);
}

// ---- LED requests ---------------------------------------------------------------------------------------------

void BTSessionEvents::processLedActivation(uint32_t kind, uint32_t led, uint64_t value, uint32_t first, uint32_t second,
                                           uint32_t third)
{
    // The meaning of value depends on kind. For a set request it packs two numbers, mode in the
    // low 32 bits and percentage in the high 32: 0x0000003200000002 gives mode 2 and percentage
    // 50. The argument first is then the phase, while second and third are not used.
    if (kind == evActivateLed::kindSetLed) {
        itsSession.process_setLed(led, static_cast<uint32_t>(value & 0xFFFFFFFFu), static_cast<uint32_t>(value >> 32),
                                  first);
    } else if (kind == evActivateLed::kindFlashTool) {
        // For a flash request the same 64 bits are the bit pattern of a double. memcpy restores it
        // without a numeric conversion, which a cast would make, and without breaking the aliasing
        // rules. The sender must have packed it the same way.
        double frequency = 0;
        std::memcpy(&frequency, &value, sizeof frequency);
        // Here first is the duty cycle, second the repeat count and third the intensity. The last
        // two are cut to 16 bits, so 65537 would arrive as 1.
        itsSession.process_flashTool(led, frequency, first, static_cast<uint16_t>(second),
                                     static_cast<uint16_t>(third));
    } else {
        itsSession.logError("processLedActivation", "Unknown type of Led activation : " + BTSessionBytes::number(kind));
    }
}

void BTSessionEvents::process_setLed(uint32_t led, uint32_t mode, uint32_t percentage, uint32_t phase)
{
    // The measure is optional, so both its start and its end are guarded by the same test. The
    // paths between them have no return, which keeps the pair complete for unknown leds and failed
    // writes too.
    TimeMeasure* measure = itsSession.getLedTimeMeasure();
    if (measure != nullptr)
        measure->TopStart();
    std::size_t slot = 0;
    if (!BTSessionLedWords::slotOfLed(led, slot)) {
        // Refused: no slot of its own, and the table stays as it was.
        itsSession.logError("process_setLed", " Unknown led " + BTSessionBytes::number(led));
    } else {
        // The table is updated before the write, and the reference is then written from the whole
        // table, not from this one byte, so the other leds keep their patterns. If the write
        // fails, the new byte stays in the table and goes out with the next successful one. Mode
        // and percentage are cut to their low byte: 256 becomes 0.
        itsSession.setLedPatternByte(slot,
                                     itsSession.computeLedPattern(static_cast<uint8_t>(mode & 0xFF),
                                                                  static_cast<uint8_t>(percentage & 0xFF), phase));
        AlpRefHandlerSpecificationPkg::IAlpRefHandlerTool* handler = itsSession.getItsIAlpRefHandlerTool();
        int words = 0;
        // The length of the pattern is asked from the handler for each request, not fixed here.
        // Without a handler or a known size nothing is written, though the table already holds the
        // new byte.
        if (handler == nullptr || !handler->getNumberOfWord("LEDpattern", words)) {
            itsSession.logError("process_setLed", " Could not get size of the reference!");
        } else {
            OctetData data = eventsHostWordData(BTSessionLedWords::patternWords(itsSession.getLedPattern(), words));
            const uint8_t status = handler->writeReference("LEDpattern", data, false);
            if (status != 0)
                itsSession.logError("process_setLed", "error " + BTSessionBytes::number(status)
                                                          + " when writing LEDpattern for led "
                                                          + BTSessionBytes::number(led));
        }
    }
    if (measure != nullptr)
        measure->TopEnd();
}

void BTSessionEvents::process_flashTool(uint32_t led, double frequency, uint32_t dutyCycle, uint16_t repeat,
                                        uint16_t intensity)
{
    AlpRefHandlerSpecificationPkg::IAlpRefHandlerTool* handler = itsSession.getItsIAlpRefHandlerTool();
    if (handler == nullptr) {
        itsSession.logError("process_flashTool", " Cannot send request FlashTool: itsIAlpRefHandlerTool is NULL !");
        return;
    }
    // Written as a negated comparison so that NaN is refused along with zero and negative values;
    // a test for frequency <= 0 would let NaN through to flashWords.
    if (!(frequency > 0)) {
        itsSession.logError("process_flashTool",
                            " Cannot send request FlashTool: requested frequency is nagative or null ");
        return;
    }
    bool maskKnown = true;
    OctetData data = eventsHostWordData(
        BTSessionLedWords::flashWords(led, frequency, dutyCycle, repeat, intensity, maskKnown));
    // maskKnown is set by flashWords, so it can be tested only after that call. An unknown led is
    // logged but does not end the request: the words that were built are still written.
    if (!maskKnown)
        itsSession.logError("process_flashTool", " Unknown led " + BTSessionBytes::number(led));
    const uint8_t status = handler->writeReference("FlashTool", data, false);
    if (status != 0)
        itsSession.logError("process_flashTool",
                            "error " + BTSessionBytes::number(status) + " when writing FlashTool ");
}

// ---- The statechart -------------------------------------------------------------------------------------------

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
