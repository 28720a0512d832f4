// AccessManager: the access rights: its settings (AccessManagerParam) live in the file "AccessManager" of the
// configuration directory that the process-wide file-system manager gives; it hears the USB key coming and
// going from the USB device manager, reads access key files (KeyFileReader) into its current user, and
// publishes the write token and the current user text.
// Thread-safe: the settings as GenericConfigurator, the publications under each publisher's lock, the user
// and the key settings under the manager's own lock.
#pragma once

#include "access/AccessManagerParam.h"
#include "access/Enum_AccessKeyStatus.h"
#include "access/IRemovableDrives.h"
#include "access/User.h"
#include "configurator/GenericConfigurator.h"
#include "framework/OMProtected.h"
#include "pubsub/IAccessManager.h"
#include "pubsub/ISubscriptionForUserAccessLevel.h"
#include "pubsub/ISubscriptionForWriteToken.h"
#include "pubsub/ListenerOnUSBDevice.h"

#include <cstdint>
#include <memory>
#include <string>

class AccessManager : public GenericConfigurator<AccessManagerParam>,
                      public ListenerOnUSBDevice,
                      public ISubscriptionForWriteToken,
                      public ISubscriptionForUserAccessLevel,
                      public IAccessManager {
public:
    // User information raised when the access key is removed.
    static constexpr int32_t kAccessKeyRemovedInfo = 1401;

    AccessManager() = default;
    ~AccessManager() override;

    OMString getName() const override { return OMString("AccessManager"); }
    // The file-system manager's configuration directory; null before INIT_Subscription found a manager.
    Directory* getCfgDirectory() override;
    void onConfigChanged(const AccessManagerParam& oldConfig, const AccessManagerParam& newConfig) override;

    // Subscribes to the USB device manager and looks up the user-information handler, the platform
    // configurator and the XML plant protocol manager (each one missing is logged), then reads the settings
    // and subscribes for the end of initialisation. True when the settings' services were found.
    bool INIT_Subscription() override;
    void RESET_Subscription() override;

    // Where keys are checked: the public key (PEM path; empty: no key grants rights), the drive layer that
    // names the stick holding a key file (null: no key file is on a known stick), and the time keys are read.
    void setKeyCheck(const std::string& publicKeyPath, const IRemovableDrives* drives);
    // now: seconds since 1970 (UTC), 64 bits wide so that dates after January 2038 compare right.
    void setCurrentTime(int64_t now);

    // Reads the key file found on the stick of that serial; the user it gives becomes the current user
    // (withdrawn unless accepted) and the user text is published.
    Enum_AccessKeyStatus readAccessKey(const std::string& keyFilePath, const std::string& stickSerial);
    Enum_AccessKeyStatus getKeyStatus() const;
    // A copy of the current user; null when no key was read or the key did not load.
    std::unique_ptr<User> getUserCopy() const;
    // True when the current key was accepted and its user's level grants the function.
    bool isFunctionGranted(int32_t function) const;
    // The user text: the accepted user's name, empty otherwise.
    OMString getUserText() const;

    // Notifies every write-token listener when the state changes.
    void setWriteToken(bool taken);
    bool isWriteTokenTaken() const;

    // USB device manager: the key file's path on an attached stick, and the key's removal.
    void sendUSBKeyAttached(const OMString& keyFile) override;
    void sendUSBKeyDetached() override;
    void sendRUVEXAttached() override {}
    void sendRUVEXDetached() override {}
    void sendRUVEXCharacteristicsRead() override {}
    void sendUSBDriveAttached(const OMString&) override {}
    void sendUSBDriveDetached(const OMString&) override {}
    void sendUSBDriveScanned(const OMString&) override {}
    void sendUSBBarcodeReaderAttached() override {}
    void sendUSBBarcodeReaderDetached() override {}
    void sendUSBDeviceListChanged() override {}

    // A new write-token listener hears the state at once; a new user listener hears the user text when it
    // is not empty.
    void onSubscribe(ListenerOnWriteToken* listener) override;
    void onSubscribe(ListenerOnUserAccessLevel* listener) override;

private:
    void publishUserText();

    mutable OMProtected itsLock;
    std::string itsPublicKeyPath;
    const IRemovableDrives* itsDrives = nullptr;
    int64_t itsNow = 0;
    std::unique_ptr<User> itsUser;
    Enum_AccessKeyStatus eKeyStatus = ACCESS_KEY_NONE;
    bool bWriteToken = false;
};
