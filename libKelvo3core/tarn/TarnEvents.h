// The events that the device stack's layers and sessions send each other and themselves, ids 23601 to 23644.
// Pointers in a payload (session, session layer, transaction, subscription data) name objects that the event
// does not own. The pooled events take their memory from a pool of their own class (TarnPooledEvent), the
// others from the framework's block pool; the framework frees every one of them after its delivery.
// evStartSession, evChangeScheduling, evToolToBoot, evToolFromBoot, evStartEmaPoll, evTerminateUDPServer and
// evStartRescueSession are never sent; they keep their ids so that no other event takes them.
#pragma once

#include "tarn/OctetData.h"
#include "tarn/TarnEvent.h"
#include "tarn/TarnPairEvent.h"
#include "tarn/TarnPooledEvent.h"
#include "tarn/TarnTransactionEvent.h"
#include "tarn/TarnValueEvent.h"

#include <cstdint>

namespace TarnStackImplementationPkg {

class SessionLayer;
class TarnSession;
class TarnSubscriptionData;
class TarnTransaction;

typedef TarnEvent<23601> evDisconnectedLink;
// The transaction handed to the transaction layer's thread; freed untaken, it ends the transaction with 127.
typedef TarnPooledEvent<TarnTransactionEvent, 255> evTransaction;
// The session layer that reported its end.
typedef TarnPooledEvent<TarnValueEvent<23603, SessionLayer*>, 254> evDisconnectedSessionLayer;
typedef TarnEvent<23604> evStartSession;
// The session and its device status word.
typedef TarnPooledEvent<TarnPairEvent<23605, TarnSession*, uint16_t>, 254> evStatus;
// The session of the notification's source address and the collected notification.
typedef TarnPairEvent<23606, TarnSession*, TarnSubscriptionData*> evSubscription;
typedef TarnEvent<23607> evDeviceDetected;
typedef TarnEvent<23608> evTerminate;
// The session that announced an attention request.
typedef TarnPooledEvent<TarnValueEvent<23609, TarnSession*>, 2> evARQ;
// The session behind which a new device waits.
typedef TarnPooledEvent<TarnValueEvent<23610, TarnSession*>, 2> evCIP;
typedef TarnEvent<23611> evDeviceDisconnected;
typedef TarnEvent<23612> evSlaveTransmitionEnd;
typedef TarnEvent<23613> evReplyComplete;
// The status byte of a task-status reply.
typedef TarnPooledEvent<TarnValueEvent<23614, uint8_t>, 254> evReplyTaskStatus;
// The status of a boot reply.
typedef TarnPooledEvent<TarnValueEvent<23615, uint8_t>, 2> evReplyBootStatus;
typedef TarnEvent<23616> evChangeScheduling;
// The communication error code.
typedef TarnValueEvent<23617, int32_t> evCommError;
typedef TarnEvent<23618> evFromBoot;
typedef TarnEvent<23619> evToolToBoot;
typedef TarnEvent<23620> evToolFromBoot;
typedef TarnEvent<23621> evStartDevicePoll;
typedef TarnValueEvent<23622, uint16_t> evNotifyARQSet;
// The session whose attention request was cleared.
typedef TarnValueEvent<23623, TarnSession*> evARQCleared;
typedef TarnValueEvent<23624, int32_t> evSetPriority;
typedef TarnEvent<23625> evDeviceAccess;
typedef TarnPairEvent<23626, uint8_t, uint8_t> evDisconnectSessions;
typedef TarnEvent<23627> evAllDisconnectedSessionsDeleted;
typedef TarnValueEvent<23628, TarnSession*> evSessionDeleted;
typedef TarnPairEvent<23629, uint8_t, uint8_t> evDisconnectParentSessions;
typedef TarnEvent<23630> evPollDevice;
typedef TarnEvent<23631> evStartEmaPoll;
typedef TarnEvent<23632> evTerminateUDPServer;
typedef TarnEvent<23633> evCloseSession;
typedef TarnEvent<23634> evDeviceConnectFailed;
// The session layer whose connection is being deleted.
typedef TarnPooledEvent<TarnValueEvent<23635, SessionLayer*>, 254> evDisconnectedLinkLayer;
typedef TarnValueEvent<23636, TarnSubscriptionData*> evSubscriptionOther;
// A copy of received bytes, owned by the event and released with it.
typedef TarnValueEvent<23637, OctetData> evReadableCallback;
typedef TarnEvent<23638> evLcpFullDuplex;
typedef TarnEvent<23639> evKeepAlive;
typedef TarnEvent<23640> evAllLowerLayersTerminated;
typedef TarnEvent<23641> evLowerLayersTerminated;
typedef TarnValueEvent<23642, int32_t> evStartRescueSession;
// The ticket of a reply time-out whose arrived bytes the connection has handed over.
typedef TarnValueEvent<23643, uint32_t> evArrivedTaken;
// The disconnect delay of a connection that ends for good is not waited out.
typedef TarnEvent<23644> evEndDisconnectDelay;

} // namespace TarnStackImplementationPkg
