// ListenerOnUSBDevice: listener of the USB device manager: the add-on device (Ruvex), USB drives,
// access keys and other USB devices coming and going. Notifications eleven to fifteen do nothing unless a
// listener overrides them.
// Thread rule: notifications come on the publisher's thread, with the publisher's lock held.
#pragma once

#include "framework/OMString.h"
#include "pubsub/ISubscriber.h"

#include <cstdint>

class ListenerOnUSBDevice : public ISubscriber {
public:
    ListenerOnUSBDevice() = default;
    ~ListenerOnUSBDevice() override = default;

    virtual void sendRUVEXAttached() = 0;
    virtual void sendRUVEXDetached() = 0;
    virtual void sendRUVEXCharacteristicsRead() = 0;
    virtual void sendUSBDriveAttached(const OMString& drive) = 0;
    virtual void sendUSBDriveDetached(const OMString& drive) = 0;
    virtual void sendUSBDriveScanned(const OMString& drive) = 0;
    virtual void sendUSBKeyAttached(const OMString& keyFile) = 0;
    virtual void sendUSBKeyDetached() = 0;
    virtual void sendUSBBarcodeReaderAttached() = 0;
    virtual void sendUSBBarcodeReaderDetached() = 0;
    virtual void sendUSBPrinterAttached() {}
    virtual void sendUSBPrinterDetached() {}
    virtual void sendUSBHubAttached() {}
    virtual void sendUSBHubDetached() {}
    virtual void sendUSBDeviceError(int32_t) {}
    virtual void sendUSBDeviceListChanged() = 0;
};
