// Battery tools on simulated docking stations for the end-to-end docking transfer: one station per tool, each on
// a pseudo-terminal of its own whose far side this process answers, the near side held open here so that the line
// stays up between the openings of the analyzer (a discovery or a killed child). Each tool is of an interface
// version, holds the records of its seed and misbehaves as its set-up says. The ports are handed to the serial
// port enumeration through the extra-ports variable; the item tables are the program's read-only folder, the
// launcher's key store a temporary folder. The stations' fixed waits are shortened for the scope
// (FastStationWaits).
// Thread rule: the stations answer on threads of their own; the rest from the test's thread.
#pragma once

#include "../berth/BerthConnectionFixture.h"

#include "SimulatedBatteryTool.h"
#include "SimulatedStation.h"
#include "SimulatedToolFaults.h"
#include "SimulatedToolPopulation.h"

#include "berth/SerialPortInfo.h"

#include <QStringList>

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

namespace dockedtest {

// The folder that holds the item tables' "tarn" folder.
inline QString tablesParentFolder()
{
    const QString sTables = QDir::cleanPath(QString::fromStdString(berthtest::batteryToolTables()));
    return sTables.left(sTables.lastIndexOf(QLatin1Char('/')));
}

struct DockedTool {
    SimulatedToolPopulation::Tool setup;
    QString port;
    QString serial;
    std::unique_ptr<SimulatedBatteryTool> tool;
    std::unique_ptr<SimulatedStation> station;
    int held = -1;

    ~DockedTool()
    {
        station.reset();
        if (held >= 0)
            ::close(held);
    }
    // The tool's battery in percent, as its extended supervisor status gives it.
    void setBatteryLevel(uint16_t percent)
    {
        const int reference = tool->number("SupervisorExtendedStatus");
        station->withDevice(2, [&](SimulatedStationDevice& device) {
            std::vector<uint16_t>& words = device.item(static_cast<uint8_t>(reference));
            if (words.size() < 23)
                words.resize(23);
            words[22] = percent;
        });
    }
    // The GIC requests the station has taken so far.
    int requests() { return static_cast<int>(station->requests().size()); }
};

class DockedTools {
public:
    DockedTools()
        : itsHadPorts(qEnvironmentVariableIsSet(SerialPortInfo::kExtraPortsVariable)),
          itsSavedPorts(qgetenv(SerialPortInfo::kExtraPortsVariable))
    {
    }
    ~DockedTools()
    {
        itsTools.clear();
        if (itsHadPorts)
            qputenv(SerialPortInfo::kExtraPortsVariable, itsSavedPorts);
        else
            qunsetenv(SerialPortInfo::kExtraPortsVariable);
    }
    DockedTools(const DockedTools&) = delete;
    DockedTools& operator=(const DockedTools&) = delete;

    // A station on a new port with the tool of setup (its serial number "T" and the version and seed when the
    // set-up names none), at an application version that the transfer accepts unless told otherwise; null when
    // the pseudo-terminal or the tool could not be made.
    DockedTool* add(SimulatedToolPopulation::Tool setup, bool acceptedVersion = true)
    {
        if (setup.serial.empty())
            setup.serial = "T" + std::to_string(setup.version) + "-" + std::to_string(setup.seed);
        std::unique_ptr<DockedTool> docked(new DockedTool);
        docked->setup = setup;
        docked->serial = QString::fromStdString(setup.serial);
        const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0 || !::ptsname(master)) {
            if (master >= 0)
                ::close(master);
            return nullptr;
        }
        docked->port = QString::fromLocal8Bit(::ptsname(master));
        docked->held = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
        if (docked->held >= 0) {
            termios settings{};
            ::tcgetattr(docked->held, &settings);
            ::cfmakeraw(&settings);
            ::tcsetattr(docked->held, TCSANOW, &settings);
        }
        docked->station.reset(new SimulatedStation(master));
        docked->tool.reset(new SimulatedBatteryTool(setup.version, berthtest::batteryToolTables()));
        if (!docked->station->ready() || !docked->tool->ready())
            return nullptr;
        // The records' making logs on the standard output.
        testing::internal::CaptureStdout();
        SimulatedToolPopulation::stock(*docked->tool, setup, setup.serial);
        testing::internal::GetCapturedStdout();
        SimulatedStationDevice device = docked->tool->device();
        // The tool's own version passes the transfer's version gate; 4.3.9 does not.
        std::vector<uint16_t>& version = device.item(SimulatedBatteryTool::applicationVersionReference);
        if (!acceptedVersion && version.size() >= 3) {
            version[0] = 0x0004;
            version[1] = 0x0003;
            version[2] = 0x0009;
        }
        SimulatedToolFaults(setup.faults, *docked->tool).install(device);
        docked->station->addDevice(2, device);
        if (setup.faults.chatterBytes > 0)
            docked->station->chatter(static_cast<std::size_t>(setup.faults.chatterBytes));
        itsTools.push_back(std::move(docked));
        qputenv(SerialPortInfo::kExtraPortsVariable, ports().join(QLatin1Char(':')).toLocal8Bit());
        return itsTools.back().get();
    }
    DockedTool* add(int version, uint32_t seed, int results)
    {
        SimulatedToolPopulation::Tool setup;
        setup.version = version;
        setup.seed = seed;
        setup.results = results;
        return add(setup);
    }

    QStringList ports() const
    {
        QStringList out;
        for (const auto& docked : itsTools)
            out << docked->port;
        return out;
    }
    const std::vector<std::unique_ptr<DockedTool>>& tools() const { return itsTools; }

private:
    berthtest::LauncherKeyStoreScope itsKeyStore;
    berthtest::ResourceFolderScope itsResources{tablesParentFolder()};
    berthtest::RecordingWarningPresenter itsPresenter;
    berthtest::FastStationWaits itsFastWaits{50};
    bool itsHadPorts;
    QByteArray itsSavedPorts;
    std::vector<std::unique_ptr<DockedTool>> itsTools;
};

} // namespace dockedtest
