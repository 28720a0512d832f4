// BerthLibObject: the station's library object (berthLib) as a docking-station connection holds it: the battery
// tool manager calls the library object back with its reports, and this object hands the four that the program
// uses on to the CBerthLib that holds it (device status, firmware load, tightening status, trigger status).
// The library calls these back as virtuals of its own (the manager's callback is the library object itself, and
// the link's unregistering reports the tool gone through it), so they are overridden here.
// Thread rule: the reports arrive on the manager's and its sessions' threads; the receiver is set once, before
// the object is set up, and outlives it.
#pragma once

// First: it brings in Loggable, a base of the library object, shielded from Qt's emit keyword.
#include "utils/AppLog.h"
// Then the library object.
#include "batterytool/berthLib.h"

class CBerthLib;

class BerthLibObject : public berthLib_ImplementationPkg::berthLib {
public:
    using berthLib::reportTMAStatus;

    BerthLibObject() = default;
    BerthLibObject(const BerthLibObject&) = delete;
    BerthLibObject& operator=(const BerthLibObject&) = delete;

    // The reports go to pReceiver from now on (none before: they are dropped).
    void setReceiver(CBerthLib* pReceiver) { itsReceiver = pReceiver; }

    void reportTarnDeviceStatus(TarnDeviceManagerSpecificationPkg::Enum_DeviceStatusType eStatus,
                                const OMString& sInfo) override;
    void reportTMAStatus(TarnDeviceManagerSpecificationPkg::Enum_TMAStatus& eStatus, RhpPositive uiProgress,
                         TarnDeviceManagerSpecificationPkg::Enum_TMALoadError& eError) override;
    void reportTighteningStatus(Enum_TighteningStatus eStatus, RhpBoolean bState) override;
    void reportToolTriggerStatus(uint16_t uiStatus) override;

private:
    CBerthLib* itsReceiver = nullptr;
};
