// The trigger events of the device stack's triggered operations: each is dispatched synchronously by the
// operation of the same name (lcpFullDuplex dispatches trLcpFullDuplex_LinkLayer_Event, and so on) to an
// object of its own class. LinkLayerEth continues the numbering of LinkLayer; the session layer and the
// subscription processor count from 31000 again.
#pragma once

#include "tarn/TarnTriggerEvent.h"

namespace TarnStackImplementationPkg {

class LinkLayer;
class LinkLayerEth;
class SessionLayerEth;
class SubscriptionProcessor;

typedef TarnTriggerEvent<LinkLayer, 31000> trLcpFullDuplex_LinkLayer_Event;
typedef TarnTriggerEvent<LinkLayer, 31001> trLcpLinkAlive_LinkLayer_Event;
typedef TarnTriggerEvent<LinkLayer, 31002> trSetInitMode_LinkLayer_Event;
typedef TarnTriggerEvent<LinkLayer, 31003> trSetWorkingMode_LinkLayer_Event;
typedef TarnTriggerEvent<LinkLayerEth, 31004> trDisconnectedLinkLayer_LinkLayerEth_Event;
typedef TarnTriggerEvent<LinkLayerEth, 31005> trMasterTransmitionEnd_LinkLayerEth_Event;
typedef TarnTriggerEvent<LinkLayerEth, 31006> trReturnToApp_LinkLayerEth_Event;
typedef TarnTriggerEvent<LinkLayerEth, 31007> trToBoot_LinkLayerEth_Event;

typedef TarnTriggerEvent<SessionLayerEth, 31000> trSessionBackFromBoot_SessionLayerEth_Event;
typedef TarnTriggerEvent<SessionLayerEth, 31001> trSessionToBoot_SessionLayerEth_Event;

typedef TarnTriggerEvent<SubscriptionProcessor, 31000> trSegmentedSubscriptionStarted_SubscriptionProcessor_Event;
typedef TarnTriggerEvent<SubscriptionProcessor, 31001> trSubscriptionReceived_SubscriptionProcessor_Event;

} // namespace TarnStackImplementationPkg
