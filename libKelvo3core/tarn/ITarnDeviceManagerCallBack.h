// ITarnDeviceManagerCallBack: what a device manager calls on its owner: connection reports, the scanned
// barcode and the owner's view of whether a tool or a tightening runs.
// Not thread-safe: an interface; its implementations state their own rule.
#pragma once

#include "framework/OMString.h"
#include "tarn/Enum_DeviceStatusType.h"

namespace TarnDeviceManagerSpecificationPkg {

class ITarnDeviceManagerCallBack {
public:
    virtual ~ITarnDeviceManagerCallBack() = default;
    virtual void adviseToolParameterChanged(int first, int second) = 0;
    // 0 when the owner could answer, running then set.
    virtual int isTighteningRunning(bool& running) = 0;
    virtual int isToolRunning(bool& running) = 0;
    // Connection and disconnection of a device; the text is empty.
    virtual void reportTarnDeviceStatus(Enum_DeviceStatusType state, const OMString& text) = 0;
    virtual void reportScannedBarcode(const OMString& barcode, bool flag) = 0;
};

} // namespace TarnDeviceManagerSpecificationPkg
