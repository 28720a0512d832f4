// LinuxRemovableDrives: the mounted USB disks of a Linux system: the mounts of /proc/self/mountinfo whose block
// device sits under a USB device in sysfs (/sys/dev/block/<major:minor>); the stick's serial comes from udev's
// record (/run/udev/data/b<major:minor>, ID_SERIAL_SHORT) or else from the "serial" file of the USB device in
// sysfs. Every path is taken under a root folder ("/" by default; a fake tree in tests).
// Thread-safe: reads the files anew on each call.
#pragma once

#include "access/IRemovableDrives.h"

#include <string>
#include <vector>

class LinuxRemovableDrives : public IRemovableDrives {
public:
    explicit LinuxRemovableDrives(std::string root = "/");
    ~LinuxRemovableDrives() override = default;

    std::vector<RemovableDrive> listDrives() const override;
    std::string mountTableText() const override;

    // The mount point of one mountinfo line with its octal escapes (\040 for a space) decoded, and its device
    // number; false for a line that is not a mount line.
    static bool parseMountLine(const std::string& line, std::string& mountPoint, std::string& deviceNumber);

private:
    // The stick's serial of the block device; empty when it is not on a USB stick.
    std::string serialOf(const std::string& deviceNumber) const;
    std::string underRoot(const std::string& path) const;

    std::string itsRoot;
};
