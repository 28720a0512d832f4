// RemovableDrive: a mounted USB disk as the drive layer sees it: where it is mounted, its block device
// number ("major:minor") and the serial number of the USB stick it belongs to.
// Not thread-safe: a plain value.
#pragma once

#include <string>

class RemovableDrive {
public:
    std::string mountPoint;
    std::string deviceNumber;
    std::string serial;

    bool operator==(const RemovableDrive& other) const
    {
        return mountPoint == other.mountPoint && deviceNumber == other.deviceNumber && serial == other.serial;
    }
};
