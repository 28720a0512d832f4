/*
 * Holds the user and status read from an access key on a USB stick, and whether the write token is
 * taken, and tells listeners about both. sendUSBKeyAttached() finds the stick's serial and calls
 * readAccessKey(), which replaces user and status; sendUSBKeyDetached() clears them. Key path,
 * drives and time come from setKeyCheck() and setCurrentTime(), and a read uses the values last
 * given. itsLock guards this state. Listeners are called without it but under their publisher's
 * lock, and that lock is taken first.
 */
#include "access/AccessManager.h"

#include "access/KeyFileReader.h"
#include "framework/OMResourceGuard.h"
#include "pubsub/IPlatformConfigurator.h"
#include "pubsub/ISubscriptionForUSBManager.h"
#include "pubsub/IUsrInfoHandler.h"
#include "pubsub/IVWXMLProtocolKelvo3Mgr.h"

AccessManager::~AccessManager() = default;

Directory* AccessManager::getCfgDirectory()
{
    IFileSystemManagerForOSKA* manager = getItsIFileSystemManagerForOSKA();
    return manager != nullptr ? manager->getCfgDirectory() : nullptr;
}

void AccessManager::onConfigChanged(const AccessManagerParam&, const AccessManagerParam&)
{
    // Nothing of the access rights reacts to new settings.
}

// The services looked up here do not exist in every program: a missing one is a notice, not an error.
bool AccessManager::INIT_Subscription()
{
    ISubscriptionForUSBManager* usbManager = ISubscriptionForUSBManager::GetInstance();
    if (usbManager != nullptr)
        usbManager->subscribe(this);
    else
        KLOG(NOTICE, "AccessManager", "INIT_Subscription", "ISubscriptionForUSBManager::GetInstance() is NULL");
    if (IUsrInfoHandler::GetInstance() == nullptr)
        KLOG(NOTICE, "AccessManager", "INIT_Subscription", "IUsrInfoHandler::GetInstance() is NULL");
    if (IPlatformConfigurator::GetInstance() == nullptr)
        KLOG(NOTICE, "AccessManager", "INIT_Subscription", "IPlatformConfigurator::GetInstance() is NULL");
    if (IVWXMLProtocolKelvo3Mgr::GetInstance() == nullptr)
        KLOG(NOTICE, "AccessManager", "INIT_Subscription", "IVWXMLProtocolKelvo3Mgr::GetInstance() is NULL");
    // The result is the base class's alone; a missing service does not turn it false.
    return GenericConfigurator<AccessManagerParam>::INIT_Subscription();
}

void AccessManager::RESET_Subscription()
{
    ISubscriptionForUSBManager* usbManager = ISubscriptionForUSBManager::GetInstance();
    if (usbManager != nullptr)
        usbManager->unsubscribe(this);
    else
        KLOG(NOTICE, "AccessManager", "RESET_Subscription", "ISubscriptionForUSBManager::GetInstance() is NULL");
    GenericConfigurator<AccessManagerParam>::RESET_Subscription();
}

void AccessManager::setKeyCheck(const std::string& publicKeyPath, const IRemovableDrives* drives)
{
    OMResourceGuard<OMProtected> guard(&itsLock);
    itsPublicKeyPath = publicKeyPath;
    // Kept as a plain pointer and used at each attached key: the drives have to outlive this
    // object or be replaced by another call. Null means that no stick is known.
    itsDrives = drives;
}

void AccessManager::setCurrentTime(int64_t now)
{
    OMResourceGuard<OMProtected> guard(&itsLock);
    // Counts for the next readAccessKey(); the status of a key already read is not judged again.
    itsNow = now;
}

Enum_AccessKeyStatus AccessManager::readAccessKey(const std::string& keyFilePath, const std::string& stickSerial)
{
    Enum_AccessKeyStatus status;
    {
        OMResourceGuard<OMProtected> guard(&itsLock);
        // Filled apart from itsUser, so a refused file leaves no half-read user behind.
        std::unique_ptr<User> user(new User());
        status = KeyFileReader().readFile(keyFilePath, itsPublicKeyPath, stickSerial, itsNow, *user);
        // An expired key or one from another stick still names its user, who is kept for
        // getUserCopy() but loses all function rights. With any other refusal no user is kept.
        const bool loaded = status == ACCESS_KEY_ACCEPTED || status == ACCESS_KEY_EXPIRED
                            || status == ACCESS_KEY_OTHER_STICK;
        if (loaded && status != ACCESS_KEY_ACCEPTED)
            user->getItsCurrentLevel().setAllFunctionRights(false);
        // Replaces the former user in every case: a refused key also ends the access an earlier
        // one gave. User and status change under one lock, so no reader sees a mixed pair.
        itsUser = loaded ? std::move(user) : nullptr;
        eKeyStatus = status;
    }
    KLOG(NOTICE, "AccessManager", "readAccessKey",
         OMString("access key ") + keyFilePath + ": " + accessKeyStatusText(status));
    // Has to run after itsLock is released: it takes the publisher's lock and then itsLock, and
    // holding itsLock here would reverse that order and risk a deadlock.
    publishUserText();
    return status;
}

Enum_AccessKeyStatus AccessManager::getKeyStatus() const
{
    OMResourceGuard<OMProtected> guard(&itsLock);
    return eKeyStatus;
}

std::unique_ptr<User> AccessManager::getUserCopy() const
{
    OMResourceGuard<OMProtected> guard(&itsLock);
    // The copy is made under the lock and belongs to the caller, who can use it while another key
    // is read. It is also given for an expired key, so having a user does not prove access.
    return itsUser ? std::unique_ptr<User>(new User(*itsUser)) : nullptr;
}

bool AccessManager::isFunctionGranted(int32_t function) const
{
    OMResourceGuard<OMProtected> guard(&itsLock);
    // The status is asked as well, because itsUser stays set for a key that was read but not
    // accepted.
    return itsUser && eKeyStatus == ACCESS_KEY_ACCEPTED && itsUser->getItsCurrentLevel().isFunctionGranted(function);
}

OMString AccessManager::getUserText() const
{
    OMResourceGuard<OMProtected> guard(&itsLock);
    return itsUser && eKeyStatus == ACCESS_KEY_ACCEPTED ? itsUser->getSName() : OMString();
}

void AccessManager::sendUSBKeyAttached(const OMString& keyFile)
{
    const std::string path = keyFile.str();
    std::string serial;
    {
        OMResourceGuard<OMProtected> guard(&itsLock);
        if (itsDrives != nullptr) {
            for (const RemovableDrive& drive : itsDrives->listDrives()) {
                // The slash keeps "/media/stick10/key" from matching the mount point
                // "/media/stick1". The path also has to go on after the slash, so the folder alone
                // does not match.
                const std::string folder = drive.mountPoint + "/";
                if (path.compare(0, folder.size(), folder) == 0 && path.size() > folder.size())
                    serial = drive.serial;
            }
        }
    }
    // An unknown stick is logged but does not end the call: readAccessKey() still runs and sets
    // user and status anew.
    if (serial.empty())
        KLOG(ERROR, "AccessManager", "sendUSBKeyAttached", "the key file is on no known USB stick: " + keyFile);
    readAccessKey(path, serial);
}

void AccessManager::sendUSBKeyDetached()
{
    {
        OMResourceGuard<OMProtected> guard(&itsLock);
        itsUser.reset();
        eKeyStatus = ACCESS_KEY_NONE;
    }
    // The message goes out after itsLock is released, so the handler may call back into the
    // getters.
    IUsrInfoHandler* userInfo = IUsrInfoHandler::GetInstance();
    if (userInfo != nullptr) {
        int32_t code = kAccessKeyRemovedInfo;
        userInfo->sendUsrInfo(code, -1, -1, 0, OMString(), -1);
    } else {
        KLOG(NOTICE, "AccessManager", "sendUSBKeyDetached", "IUsrInfoHandler::GetInstance() is NULL");
    }
    // The text is empty by now, which tells the listeners that nobody has access any more.
    publishUserText();
}

void AccessManager::setWriteToken(bool taken)
{
    // The publisher's lock first, as onSubscribe holds it: a new listener hears either state, then any change.
    GenericPublisher<ListenerOnWriteToken>::lockPublisher();
    bool changed;
    {
        OMResourceGuard<OMProtected> guard(&itsLock);
        // Only a real change is passed on: setting true twice calls the listeners once.
        changed = bWriteToken != taken;
        bWriteToken = taken;
    }
    if (changed) {
        for (ListenerOnWriteToken* listener : GenericPublisher<ListenerOnWriteToken>::getItsSubscribers())
            listener->onWriteToken(taken);
    }
    // The publisher's lock is released by hand, so a return added above would have to release it
    // too.
    GenericPublisher<ListenerOnWriteToken>::unlockPublisher();
}

bool AccessManager::isWriteTokenTaken() const
{
    OMResourceGuard<OMProtected> guard(&itsLock);
    return bWriteToken;
}

void AccessManager::onSubscribe(ListenerOnWriteToken* listener)
{
    listener->onWriteToken(isWriteTokenTaken());
}

void AccessManager::onSubscribe(ListenerOnUserAccessLevel* listener)
{
    // Unlike the write token, a missing user is not reported on subscribing: a new listener that
    // hears nothing has to assume that there is none.
    const OMString text = getUserText();
    if (!text.empty())
        listener->onUserAccessLevel(text);
}

void AccessManager::publishUserText()
{
    GenericPublisher<ListenerOnUserAccessLevel>::lockPublisher();
    // Read only once the publisher's lock is held. If it were read before, two threads publishing
    // at once could deliver the older text last.
    const OMString text = getUserText();
    for (ListenerOnUserAccessLevel* listener : GenericPublisher<ListenerOnUserAccessLevel>::getItsSubscribers())
        listener->onUserAccessLevel(text);
    GenericPublisher<ListenerOnUserAccessLevel>::unlockPublisher();
}
