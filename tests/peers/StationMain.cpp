// The simulated docking station as a program: opens a pseudo-terminal per station port, prints the path of the
// side the analyzer opens as its serial port (one line per port, the first port first), and answers there as a
// docking station until interrupted or asked to terminate. Without a battery tool the one port holds a device at
// address 2 (a tool's items 5 and 9, its status word and communication mode); with --dynamic a second device
// waits behind it, which takes its address at 255. Each --tool puts a battery tool of that interface version,
// holding the records made from its seed, in a station of its own, misbehaving as its options say;
// --battery-tool <version> is the first such tool, and --second-tool docks a second tool of its version behind
// it.
#include "SimulatedBatteryTool.h"
#include "SimulatedStation.h"
#include "SimulatedStationDevice.h"
#include "SimulatedToolFaults.h"
#include "SimulatedToolPopulation.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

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

// One station port: the station on the master side of a pseudo-terminal, whose other side is held open here,
// raw (no echo of the station's own bytes), so that the line stays up between the analyzer's openings of it.
struct StationPort {
    std::string path;
    int held = -1;
    std::unique_ptr<SimulatedStation> station;

    ~StationPort()
    {
        station.reset();
        if (held >= 0)
            ::close(held);
    }
    bool open()
    {
        const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0 || !::ptsname(master)) {
            std::perror("pseudo-terminal");
            if (master >= 0)
                ::close(master);
            return false;
        }
        path = ::ptsname(master);
        held = ::open(path.c_str(), O_RDWR | O_NOCTTY);
        if (held >= 0) {
            termios settings{};
            ::tcgetattr(held, &settings);
            ::cfmakeraw(&settings);
            ::tcsetattr(held, TCSANOW, &settings);
        }
        station.reset(new SimulatedStation(master));
        if (!station->ready()) {
            std::fprintf(stderr, "the station could not use %s\n", path.c_str());
            return false;
        }
        return true;
    }
};

// The library writes its log lines on the standard output: while the tools' records are made they go to the
// standard error, so that the paths are the first lines of the output.
class LogToStandardError {
public:
    LogToStandardError() : itsSaved((std::fflush(stdout), ::dup(STDOUT_FILENO)))
    {
        ::dup2(STDERR_FILENO, STDOUT_FILENO);
    }
    ~LogToStandardError()
    {
        std::fflush(stdout);
        if (itsSaved >= 0) {
            ::dup2(itsSaved, STDOUT_FILENO);
            ::close(itsSaved);
        }
    }
    LogToStandardError(const LogToStandardError&) = delete;
    LogToStandardError& operator=(const LogToStandardError&) = delete;

private:
    int itsSaved;
};

int help(const char* program)
{
    std::printf("usage: %s [--dynamic] [--battery-tool <interface version> [--second-tool]] [--tool V [options]]...\n"
                "  --dynamic         without a battery tool: a second device (type 0x8006) waits behind the first\n"
                "  --battery-tool N  the first station holds a battery tool of interface version N (as --tool N)\n"
                "  --second-tool     with --battery-tool: a second battery tool of that version (seed one higher,\n"
                "                    the next serial number) waits behind the first\n"
                "%s",
                program, SimulatedToolPopulation::help());
    return 0;
}

// The tool of toolSetup in its station, its records stocked and its misbehaviours in place.
SimulatedStationDevice toolDevice(const SimulatedToolPopulation::Tool& toolSetup, const std::string& serial,
                                  uint16_t id)
{
    SimulatedBatteryTool tool(toolSetup.version, KELVO_ITEM_TABLES);
    SimulatedToolPopulation::stock(tool, toolSetup, serial);
    SimulatedStationDevice device = tool.device(id);
    SimulatedToolFaults(toolSetup.faults, tool).install(device);
    return device;
}

} // namespace

int main(int argc, char** argv)
{
    bool dynamic = false;
    bool secondTool = false;
    bool batteryTool = false;
    std::vector<std::string> options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0)
            return help(argv[0]);
        if (std::strcmp(argv[i], "--dynamic") == 0) {
            dynamic = true;
        } else if (std::strcmp(argv[i], "--second-tool") == 0) {
            secondTool = true;
        } else if (std::strcmp(argv[i], "--battery-tool") == 0) {
            batteryTool = true;
            options.push_back("--tool");
        } else {
            options.push_back(argv[i]);
        }
    }
    SimulatedToolPopulation population;
    std::string error;
    if (!population.parse(options, error)) {
        std::fprintf(stderr, "%s (%s --help lists the options)\n", error.c_str(), argv[0]);
        return 2;
    }
    if (secondTool && !batteryTool) {
        std::fprintf(stderr, "--second-tool needs --battery-tool\n");
        return 2;
    }
    for (const SimulatedToolPopulation::Tool& tool : population.tools()) {
        if (!SimulatedBatteryTool(tool.version, KELVO_ITEM_TABLES).ready()) {
            std::fprintf(stderr, "no item table for a battery tool of version %d\n", tool.version);
            return 2;
        }
    }
    const std::size_t count = population.tools().empty() ? 1 : population.tools().size();
    std::vector<std::unique_ptr<StationPort>> ports;
    for (std::size_t i = 0; i < count; ++i) {
        ports.emplace_back(new StationPort);
        if (!ports.back()->open())
            return 1;
    }
    if (population.tools().empty()) {
        ports[0]->station->addDevice(2, stationTool());
        if (dynamic)
            ports[0]->station->announceDynamicDevice(2, SimulatedStationDevice(0x8006, 77), false);
    }
    {
        LogToStandardError quiet;
        for (std::size_t i = 0; i < population.tools().size(); ++i) {
            ports[i]->station->addDevice(2, toolDevice(population.tools()[i], population.serialOf(i), 0x0102));
            if (population.tools()[i].faults.chatterBytes > 0)
                ports[i]->station->chatter(static_cast<std::size_t>(population.tools()[i].faults.chatterBytes));
        }
        if (secondTool) {
            SimulatedToolPopulation::Tool second = population.tools().front();
            second.seed += 1;
            second.faults = SimulatedToolFaults::Settings();
            ports[0]->station->announceDynamicDevice(
                2, toolDevice(second, population.serialOf(population.tools().size()), 0x0203), false);
        }
    }
    std::signal(SIGINT, stationQuitHandler);
    std::signal(SIGTERM, stationQuitHandler);
    for (const auto& port : ports)
        std::printf("%s\n", port->path.c_str());
    std::fflush(stdout);
    while (!g_stationQuit)
        ::usleep(50000);
    return 0;
}
