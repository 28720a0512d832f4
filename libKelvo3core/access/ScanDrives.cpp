/*
 * Chooses the user in force from the key files on the attached sticks and answers whether that
 * user may use a function. scan rebuilds the whole state, and scanIfMountsChanged calls it on
 * first use or when the mount table text differs. Expiry is checked again at each question, so a
 * key that runs out between scans stops granting.
 */
#include "access/ScanDrives.h"

#include "access/AccessManager.h"
#include "access/KeyFileReader.h"

#include <filesystem>

ScanDrives::ScanDrives(const IRemovableDrives& drives) : itsDrives(drives) {}

void ScanDrives::scan(int64_t now)
{
    // Read before the drives are listed: a stick plugged in between then differs from the kept
    // text and causes another scan.
    itsMountTable = itsDrives.mountTableText();
    bScanned = true;
    itsScannedKeys.clear();
    itsUser.reset();
    eStatus = ACCESS_KEY_NONE;
    for (const RemovableDrive& drive : itsDrives.listDrives()) {
        ScannedKey key;
        key.drive = drive;
        key.keyFilePath = drive.mountPoint + "/" + KeyFileReader::kKeyFileName;
        std::error_code error;
        if (!std::filesystem::is_regular_file(key.keyFilePath, error))
            continue;
        std::unique_ptr<User> user;
        {
            // A new manager for each key, so nothing carries over from the stick before; the user
            // is copied out before it goes.
            AccessManager manager;
            manager.setKeyCheck(itsPublicKeyPath, &itsDrives);
            manager.setCurrentTime(now);
            key.eStatus = manager.readAccessKey(key.keyFilePath, drive.serial);
            user = manager.getUserCopy();
        }
        KLOG(NOTICE, "ScanDrives", "scan",
             OMString("key on stick ") + drive.serial + " at " + drive.mountPoint + ": "
                 + accessKeyStatusText(key.eStatus));
        // The first accepted key wins. Until one turns up, the first key found sets the status:
        // expired, accepted, accepted ends with the second key's user.
        const bool inForce = eStatus == ACCESS_KEY_ACCEPTED;
        if (!inForce && key.eStatus == ACCESS_KEY_ACCEPTED) {
            itsUser = std::move(user);
            eStatus = ACCESS_KEY_ACCEPTED;
        } else if (!inForce && itsScannedKeys.empty()) {
            itsUser = std::move(user);
            eStatus = key.eStatus;
        }
        itsScannedKeys.push_back(key);
    }
}

bool ScanDrives::scanIfMountsChanged(int64_t now)
{
    if (bScanned && itsDrives.mountTableText() == itsMountTable)
        return false;
    scan(now);
    return true;
}

bool ScanDrives::isFunctionGranted(int32_t function, int64_t now)
{
    if (!itsUser || eStatus != ACCESS_KEY_ACCEPTED)
        return false;
    itsUser->setCurrentTime(now);
    if (itsUser->withdrawRightsWhenExpired()) {
        // Lasts until the next scan, even if a later call passes an earlier time.
        eStatus = ACCESS_KEY_EXPIRED;
        return false;
    }
    return itsUser->getItsCurrentLevel().isFunctionGranted(function);
}
