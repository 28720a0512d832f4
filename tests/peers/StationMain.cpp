// The simulated docking station as a program: opens a pseudo-terminal, prints the path of the side the
// analyzer opens as its serial port, and answers there as a docking station with one device at address 2 (a
// tool's items 5 and 9, its status word and communication mode) until interrupted or asked to terminate.
// With --dynamic it also announces a second device behind the first, which takes its address at 255. With
// --battery-tool <version> the device at address 2 is a battery tool of that interface version instead; with
// --second-tool as well, a second battery tool of that version with another serial number waits behind it.
#include "SimulatedBatteryTool.h"
#include "SimulatedStation.h"
#include "SimulatedStationDevice.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t g_stationQuit = 0;

extern "C" void stationQuitHandler(int)
{
    g_stationQuit = 1;
}

SimulatedStationDevice stationTool()
{
    SimulatedStationDevice device(0x8003, 0x0102);
    device.item(5) = {100, 101, 102, 103, 104, 105, 106, 107, 108, 109};
    device.item(9) = std::vector<uint16_t>(64, 9);
    device.item(SimulatedStationDevice::referenceStatus) = {0x0001};
    device.item(SimulatedStationDevice::referenceCommMode) = {0x0003};
    return device;
}

} // namespace

int main(int argc, char** argv)
{
    bool dynamic = false;
    bool secondTool = false;
    int batteryToolVersion = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--dynamic") == 0) {
            dynamic = true;
        } else if (std::strcmp(argv[i], "--battery-tool") == 0 && i + 1 < argc) {
            batteryToolVersion = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--second-tool") == 0) {
            secondTool = true;
        } else {
            const bool help = std::strcmp(argv[i], "--help") == 0;
            std::fprintf(help ? stdout : stderr,
                         "usage: %s [--dynamic] [--battery-tool <interface version> [--second-tool]]\n"
                         "  --dynamic         a second device (type 0x8006) waits behind the first\n"
                         "  --battery-tool N  the device at address 2 is a battery tool of interface version N\n"
                         "                    (serial number 0001)\n"
                         "  --second-tool     with --battery-tool: a second battery tool of that version, serial\n"
                         "                    number 0002, waits behind the first\n",
                         argv[0]);
            return help ? 0 : 2;
        }
    }
    if (secondTool && batteryToolVersion == 0) {
        std::fprintf(stderr, "--second-tool needs --battery-tool\n");
        return 2;
    }
    SimulatedBatteryTool batteryTool(batteryToolVersion, KELVO_ITEM_TABLES);
    SimulatedBatteryTool otherTool(batteryToolVersion, KELVO_ITEM_TABLES);
    batteryTool.setSerialNumber("0001");
    otherTool.setSerialNumber("0002");
    if (batteryToolVersion != 0 && !batteryTool.ready()) {
        std::fprintf(stderr, "no item table for a battery tool of version %d\n", batteryToolVersion);
        return 2;
    }
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0 || !::ptsname(master)) {
        std::perror("pseudo-terminal");
        return 1;
    }
    const std::string path = ::ptsname(master);
    // Held open here, raw (no echo of the station's own bytes), so that the line stays up between the
    // analyzer's openings of it.
    const int held = ::open(path.c_str(), O_RDWR | O_NOCTTY);
    if (held >= 0) {
        termios settings{};
        ::tcgetattr(held, &settings);
        ::cfmakeraw(&settings);
        ::tcsetattr(held, TCSANOW, &settings);
    }
    SimulatedStation station(master);
    if (!station.ready()) {
        std::fprintf(stderr, "the station could not use %s\n", path.c_str());
        return 1;
    }
    station.addDevice(2, batteryToolVersion != 0 ? batteryTool.device() : stationTool());
    if (dynamic)
        station.announceDynamicDevice(2, SimulatedStationDevice(0x8006, 77), false);
    if (secondTool)
        station.announceDynamicDevice(2, otherTool.device(0x0203), false);
    std::signal(SIGINT, stationQuitHandler);
    std::signal(SIGTERM, stationQuitHandler);
    std::printf("%s\n", path.c_str());
    std::fflush(stdout);
    while (!g_stationQuit)
        ::usleep(50000);
    if (held >= 0)
        ::close(held);
    return 0;
}
