#include "protocol/ProtocolEventsPackage.h"

#include "protocol/CurveBinaryEventData.h"
#include "protocol/ResultBinaryEventData.h"
#include "protocol/SubscriptionEventData.h"
#include "protocol/TessenConfigChangedEventData.h"
#include "protocol/ToolServiceLockStatusEventDataV4.h"

void registerProtocolEventsPackage()
{
    static const bool registered
        = registerTableClasses<CurveBinaryEventData, ResultBinaryEventData, SubscriptionEventData,
                               TessenConfigChangedEventData, ToolServiceLockStatusEventDataV4>();
    (void)registered;
}
