// ScanDrives: looks for an access key file (KeyFileReader::kKeyFileName) at the top of every mounted USB stick
// the drive layer lists and reads each through a temporary AccessManager (the process-wide IAccessManager
// while it reads). The first accepted key gives the user; without one, the first key that loaded gives a user
// with no rights. Scans at start and whenever the mount table changed.
// Not thread-safe: one thread scans and asks.
#pragma once

#include "access/Enum_AccessKeyStatus.h"
#include "access/IRemovableDrives.h"
#include "access/ScannedKey.h"
#include "access/User.h"
#include "base/Loggable.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ScanDrives : public virtual Loggable {
public:
    // The drive layer must outlive the scanner.
    explicit ScanDrives(const IRemovableDrives& drives);
    ~ScanDrives() override = default;
    ScanDrives(const ScanDrives&) = delete;
    ScanDrives& operator=(const ScanDrives&) = delete;

    // The public key (PEM) that key files are verified with; empty (the start): no key grants rights.
    void setPublicKeyPath(const std::string& path) { itsPublicKeyPath = path; }
    const std::string& getPublicKeyPath() const { return itsPublicKeyPath; }

    // Reads every stick's key file at the time now (seconds since 1970, UTC, 64 bits wide, as every "now" of
    // the access keys).
    void scan(int64_t now);
    // Scans when the mount table differs from the one of the last scan (or nothing was scanned yet); true
    // when it scanned.
    bool scanIfMountsChanged(int64_t now);

    const std::vector<ScannedKey>& getScannedKeys() const { return itsScannedKeys; }
    // The user of the key in force; null when no key loaded.
    const User* getUser() const { return itsUser.get(); }
    // ACCESS_KEY_ACCEPTED when a key is in force, else the reason of the first key found, or ACCESS_KEY_NONE.
    Enum_AccessKeyStatus getStatus() const { return eStatus; }
    // True when a key is in force, its user is not expired at the time now and its level grants the function;
    // a user found expired loses every right.
    bool isFunctionGranted(int32_t function, int64_t now);

private:
    const IRemovableDrives& itsDrives;
    std::string itsPublicKeyPath;
    std::string itsMountTable;
    bool bScanned = false;
    std::vector<ScannedKey> itsScannedKeys;
    std::unique_ptr<User> itsUser;
    Enum_AccessKeyStatus eStatus = ACCESS_KEY_NONE;
};
