/*
 * Finds the mounted disks that belong to a USB stick. listDrives goes through the mount table line
 * by line, parseMountLine takes out the mount point and device number, and serialOf follows that
 * number through sysfs and udev to the stick. An empty serial means "not a known stick" and drops
 * the mount.
 */
#include "access/LinuxRemovableDrives.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace {

// Larger files are not ours to read.
constexpr std::streamsize kMaxFile = 1 << 20;

std::string readSmallFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::string();
    // Files under /proc report a size of zero, so the size is not asked for: a full buffer is
    // offered and then cut to what arrived.
    std::string text(static_cast<std::size_t>(kMaxFile), '\0');
    in.read(&text[0], kMaxFile);
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

std::string trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::string decodeOctalEscapes(const std::string& field)
{
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // The first digit stops at 3 so that the value fits a byte: \377 is 255. Anything that is
        // not a complete escape is copied as it stands.
        if (field[i] == '\\' && i + 3 < field.size() && field[i + 1] >= '0' && field[i + 1] <= '3'
            && field[i + 2] >= '0' && field[i + 2] <= '7' && field[i + 3] >= '0' && field[i + 3] <= '7') {
            // For \040 this gives 0 * 64 + 4 * 8 + 0 = 32, a space.
            out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

// Accepts "8:17" and refuses "8:", ":17" and "8:1:7". serialOf builds paths from the number, so it
// must hold digits and one colon only.
bool isDeviceNumber(const std::string& text)
{
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == text.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i != colon && (text[i] < '0' || text[i] > '9'))
            return false;
    }
    return true;
}

} // namespace

LinuxRemovableDrives::LinuxRemovableDrives(std::string root) : itsRoot(std::move(root)) {}

std::string LinuxRemovableDrives::underRoot(const std::string& path) const
{
    // relative_path drops the leading slash; joining an absolute path would replace the root
    // instead of extending it.
    return (std::filesystem::path(itsRoot) / std::filesystem::path(path).relative_path()).string();
}

std::string LinuxRemovableDrives::mountTableText() const
{
    return readSmallFile(underRoot("/proc/self/mountinfo"));
}

bool LinuxRemovableDrives::parseMountLine(const std::string& line, std::string& mountPoint, std::string& deviceNumber)
{
    // id parent major:minor root mount-point options [optional fields] - type source super-options
    std::istringstream fields(line);
    // "36 25 8:17 / /media/MY\040KEY rw" gives "/media/MY KEY" and "8:17". Decoding waits until
    // the fields are split, as a decoded space would cut the path in two. On false the outputs are
    // untouched.
    std::string id, parent, number, root, point;
    if (!(fields >> id >> parent >> number >> root >> point) || !isDeviceNumber(number))
        return false;
    mountPoint = decodeOctalEscapes(point);
    deviceNumber = number;
    return true;
}

std::string LinuxRemovableDrives::serialOf(const std::string& deviceNumber) const
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path sysRoot = fs::weakly_canonical(fs::path(underRoot("/sys")), error);
    // The entry is a symbolic link; resolving it gives the device's real folder chain, where the
    // USB parents appear. The root of sysfs is resolved as well, so that the two can be compared
    // in the climb below.
    const fs::path device = fs::canonical(fs::path(underRoot("/sys/dev/block/" + deviceNumber)), error);
    if (error)
        return std::string();
    // The block device must sit under a USB device: some folder of its path is "usbN".
    bool onUsb = false;
    for (const fs::path& part : device) {
        if (part.string().compare(0, 3, "usb") == 0)
            onUsb = true;
    }
    if (!onUsb)
        return std::string();
    std::istringstream udev(readSmallFile(underRoot("/run/udev/data/b" + deviceNumber)));
    // udev's record comes first; a missing record or an empty property falls through to sysfs.
    for (std::string line; std::getline(udev, line);) {
        static const std::string kSerialProperty = "E:ID_SERIAL_SHORT=";
        if (line.compare(0, kSerialProperty.size(), kSerialProperty) == 0) {
            const std::string serial = trimmed(line.substr(kSerialProperty.size()));
            if (!serial.empty())
                return serial;
        }
    }
    // The nearest folder above the block device with a serial file is the USB device.
    for (fs::path folder = device; folder.has_relative_path() && folder != sysRoot; folder = folder.parent_path()) {
        if (fs::is_regular_file(folder / "serial", error)) {
            const std::string serial = trimmed(readSmallFile((folder / "serial").string()));
            if (!serial.empty())
                return serial;
        }
        if (folder == folder.parent_path())
            break;
    }
    return std::string();
}

std::vector<RemovableDrive> LinuxRemovableDrives::listDrives() const
{
    std::vector<RemovableDrive> drives;
    std::istringstream table(mountTableText());
    for (std::string line; std::getline(table, line);) {
        RemovableDrive drive;
        if (!parseMountLine(line, drive.mountPoint, drive.deviceNumber))
            continue;
        // Two mounted partitions of one stick give two entries with the same serial.
        drive.serial = serialOf(drive.deviceNumber);
        if (!drive.serial.empty())
            drives.push_back(drive);
    }
    return drives;
}
