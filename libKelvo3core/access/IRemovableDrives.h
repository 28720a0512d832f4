// IRemovableDrives: the platform's list of mounted USB disks with their sticks' serial numbers, and the text
// of the mount table whose changes call for a new scan.
// Thread rule: an implementation answers from any thread (no state between calls).
#pragma once

#include "access/RemovableDrive.h"

#include <string>
#include <vector>

class IRemovableDrives {
public:
    virtual ~IRemovableDrives() = default;

    // Mounted disks on a USB stick with a serial number, in mount-table order.
    virtual std::vector<RemovableDrive> listDrives() const = 0;
    // The mount table as it is now (any change of it may change the list).
    virtual std::string mountTableText() const = 0;
};
