/*
 * Forwards four of the library's reports straight to the receiver, on the thread that delivers
 * them and with no queue between. Each override tests the pointer first.
 */
#include "berth/BerthLibObject.h"

#include "berth/CBerthLib.h"

void BerthLibObject::reportTarnDeviceStatus(TarnDeviceManagerSpecificationPkg::Enum_DeviceStatusType eStatus,
                                            const OMString& sInfo)
{
    if (itsReceiver)
        itsReceiver->reportTarnDeviceStatus(eStatus, sInfo);
}

// The two non-const references must stay as the library declares them, or this no longer overrides
// its virtual.
void BerthLibObject::reportTMAStatus(TarnDeviceManagerSpecificationPkg::Enum_TMAStatus& eStatus, RhpPositive uiProgress,
                                     TarnDeviceManagerSpecificationPkg::Enum_TMALoadError& eError)
{
    if (itsReceiver)
        itsReceiver->reportTMAStatus(eStatus, uiProgress, eError);
}

void BerthLibObject::reportTighteningStatus(Enum_TighteningStatus eStatus, RhpBoolean bState)
{
    if (itsReceiver)
        itsReceiver->reportTighteningStatus(eStatus, bState);
}

void BerthLibObject::reportToolTriggerStatus(uint16_t uiStatus)
{
    if (itsReceiver)
        itsReceiver->reportToolTriggerStatus(uiStatus);
}
