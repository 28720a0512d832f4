// FakeSystem: a fake root with the files the drive layer reads: a mount table, sysfs block devices under USB
// devices (or not), udev records, and the sticks' mount folders, all in a temporary folder.
// Not thread-safe: one per test.
#pragma once

#include "TempDirectory.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class FakeSystem {
public:
    FakeSystem()
    {
        std::filesystem::create_directories(root() + "/proc/self");
        std::filesystem::create_directories(root() + "/sys/dev/block");
        std::filesystem::create_directories(root() + "/run/udev/data");
        writeMounts({});
    }

    std::string root() const { return m_dir.path() + "/root"; }
    std::string media(const std::string& name) const { return m_dir.path() + "/media/" + name; }
    std::string file(const std::string& name) const { return m_dir.file(name); }

    // A partition sdXn (device number major:minor) of a disk under the device folder; the serial in the USB
    // device's sysfs file and/or in udev's record (empty: none).
    void addDisk(const std::string& number, const std::string& deviceFolder, const std::string& sysfsSerial,
                 const std::string& udevSerial)
    {
        const std::filesystem::path partition = std::filesystem::path(root()) / "sys/devices" / deviceFolder
                                                / "host6/target6:0:0/block/sdb/sdb1";
        std::filesystem::create_directories(partition);
        if (!sysfsSerial.empty())
            TempDirectory::writeBytes(
                (std::filesystem::path(root()) / "sys/devices" / deviceFolder / "serial").string(), sysfsSerial + "\n");
        std::filesystem::create_directory_symlink(
            std::filesystem::relative(partition, std::filesystem::path(root()) / "sys/dev/block"),
            std::filesystem::path(root()) / "sys/dev/block" / number);
        if (!udevSerial.empty())
            TempDirectory::writeBytes(root() + "/run/udev/data/b" + number,
                                      "S:disk/by-id/usb-stick\nE:ID_BUS=usb\nE:ID_SERIAL_SHORT=" + udevSerial + "\n");
    }

    // One mountinfo line per (device number, mount folder); the folders are made.
    void writeMounts(const std::vector<std::pair<std::string, std::string>>& mounts)
    {
        std::string table = "22 1 0:21 / /proc rw,nosuid - proc proc rw\n"
                            "25 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n";
        int id = 40;
        for (const auto& mount : mounts) {
            std::filesystem::create_directories(mount.second);
            std::string escaped;
            for (char c : mount.second)
                escaped += c == ' ' ? std::string("\\040") : std::string(1, c);
            table += std::to_string(id++) + " 25 " + mount.first + " / " + escaped
                     + " rw,nosuid,nodev shared:200 - vfat /dev/sdx1 rw,uid=1000\n";
        }
        TempDirectory::writeBytes(root() + "/proc/self/mountinfo", table);
    }

private:
    TempDirectory m_dir;
};
