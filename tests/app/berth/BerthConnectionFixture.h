// The docking-station connection for the tests, in two forms:
// - ConnectionUnderTest: a connection whose thread does not run, with a library object of the test's making
//   (adoptLibrary): the tool operations over a fake that records their arguments and answers scripted statuses.
// - BerthConnectionStation: a real connection over a pty pair with the simulated station and a battery tool of
//   one interface version; its thread brings up the library object and the serial link, and the test waits
//   until the tool is reported connected. The device description folder is the item tables' folder of the
//   sources, as the program's read-only folder. The station's fixed waits are shortened while it lives
//   (FastStationWaits).
// Every wait is on a condition.
#pragma once

#include "BatteryToolStation.h"

#include "batterytool/BatteryToolManagerTimings.h"
#include "batterytool/BatteryToolSessionTimings.h"
#include "batterytool/BerthLibTimings.h"
#include "berth/BerthTimings.h"
#include "berth/CBerthConnection.h"
#include "berth/CBerthLib.h"
#include "berth/IBerthWarningPresenter.h"
#include "berth/SerialPort.h"
#include "paths/AppFolders.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

namespace berthtest {

// The docking-station transfer's five operations of the connection, answered as failures while the connection
// does not implement them yet; once it does, the connection is used as it is.
template <bool bAbstract>
class ConcreteBerthConnection : public CBerthConnection {
public:
    using CBerthConnection::CBerthConnection;
};

template <>
class ConcreteBerthConnection<true> : public CBerthConnection {
public:
    using CBerthConnection::CBerthConnection;
    Enum_DeviceRwResult enterMaintenanceMode() override { return DEVICE_RW_FAILED; }
    Enum_DeviceRwResult exitMaintenanceMode(int) override { return DEVICE_RW_FAILED; }
    Enum_DeviceRwResult getResultCount(RhpPositive&) override { return DEVICE_RW_FAILED; }
    Enum_DeviceRwResult readResult(int, Result&) override { return DEVICE_RW_FAILED; }
    Enum_DeviceRwResult getBatteryLevel(RhpPositive&) override { return DEVICE_RW_FAILED; }
};

class ConnectionUnderTest : public ConcreteBerthConnection<std::is_abstract<CBerthConnection>::value> {
public:
    explicit ConnectionUnderTest(const QString& sPortName = QStringLiteral("/dev/null"), bool bProductionMode = false,
                                 SerialPort* pSerialPort = nullptr,
                                 Enum_DeviceType eDeviceType = static_cast<Enum_DeviceType>(0x8001))
        : ConcreteBerthConnection(nullptr, sPortName, bProductionMode, pSerialPort, eDeviceType)
    {
    }
    // The connection owns the library object from here on.
    void adoptBerthLib(CBerthLib* pBerthLib) { setBerthLib(pBerthLib); }
    // A library object of the test's making, under a CBerthLib that the connection owns from here on; the test
    // goes on looking at it through the pointer returned.
    template <typename Library>
    Library* adoptLibrary(Library* pLibrary)
    {
        setBerthLib(new CBerthLib(std::unique_ptr<BerthLibObject>(pLibrary)));
        return pLibrary;
    }
};

// A warning presenter that records what it was asked to show.
class RecordingWarningPresenter : public IBerthWarningPresenter {
public:
    RecordingWarningPresenter() { CBerthConnection::setWarningPresenter(this); }
    ~RecordingWarningPresenter() override { CBerthConnection::setWarningPresenter(nullptr); }
    void showWarning(const QString& sTitle, const QString& sText) override
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        itsWarnings.emplace_back(sTitle, sText);
    }
    std::vector<std::pair<QString, QString>> warnings() const
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        return itsWarnings;
    }

private:
    mutable std::mutex itsMutex;
    std::vector<std::pair<QString, QString>> itsWarnings;
};

// XDG_CONFIG_HOME on a temporary folder for one scope, with the launcher's key store in it.
class LauncherKeyStoreScope {
public:
    LauncherKeyStoreScope()
        : itsSaved(qgetenv("XDG_CONFIG_HOME")), itsHadValue(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", itsDir.path().toUtf8());
        QDir(itsDir.path()).mkpath(QStringLiteral("Kelvo"));
    }
    ~LauncherKeyStoreScope()
    {
        if (itsHadValue)
            qputenv("XDG_CONFIG_HOME", itsSaved);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    LauncherKeyStoreScope(const LauncherKeyStoreScope&) = delete;
    LauncherKeyStoreScope& operator=(const LauncherKeyStoreScope&) = delete;

    QString keyFile() const { return itsDir.path() + QStringLiteral("/Kelvo/KelvoLauncher.ini"); }
    void setMonitorPath(const QString& sPath)
    {
        QSettings store(keyFile(), QSettings::IniFormat);
        store.setValue(QStringLiteral("KelvoMonitor_path"), sPath);
        store.sync();
    }

private:
    QTemporaryDir itsDir;
    QByteArray itsSaved;
    bool itsHadValue;
};

// The program's read-only folder on a folder of the test's choice for one scope (by default an empty temporary
// one: no "tarn" folder there).
class ResourceFolderScope {
public:
    ResourceFolderScope() { AppFolders::setResourceFolder(itsDir.path()); }
    explicit ResourceFolderScope(const QString& sFolder) { AppFolders::setResourceFolder(sFolder); }
    ~ResourceFolderScope() { AppFolders::setResourceFolder(QString()); }
    ResourceFolderScope(const ResourceFolderScope&) = delete;
    ResourceFolderScope& operator=(const ResourceFolderScope&) = delete;

private:
    QTemporaryDir itsDir;
};

// The fixed waits of a station's connection shortened for one scope: the link's settle times and delayed
// signals, the tool session's pauses and poll periods, the manager's tool poll period (a checksum group of a
// parameter write), the stack's disconnect delay (each ended connection) and the resends of an unanswered frame.
// The link time-out stays as the program gives it, and so does the settle after leaving maintenance mode unless
// asked.
struct FastStationWaits {
    explicit FastStationWaits(int maintenanceSettleMs = BerthTimings::defaultMs(BerthTimings::MaintenanceExitSettle))
    {
        BerthTimings::set(BerthTimings::MaintenanceExitSettle, maintenanceSettleMs);
    }
    BerthTimings::ScopedFast link{50};
    BatteryToolTarnDeviceManagerImplementationPkg::BatteryToolSessionTimings::ScopedFast sessions{50};
    BatteryToolTarnDeviceManagerImplementationPkg::BatteryToolManagerTimings::ScopedFast manager{100};
    berthLib_ImplementationPkg::BerthLibTimings::ScopedFast stack{100, 8};
};

// A real connection to the simulated station over a pty pair.
class BerthConnectionStation {
public:
    explicit BerthConnectionStation(int apiVersion)
        : itsResources(tablesParentFolder()),
          itsTool(apiVersion, batteryToolTables()),
          itsStation(itsPty.peerPath().toStdString())
    {
        itsTool.setSerialNumber("A0001");
        itsStation.addDevice(2, itsTool.device());
    }
    ~BerthConnectionStation() { stop(); }
    BerthConnectionStation(const BerthConnectionStation&) = delete;
    BerthConnectionStation& operator=(const BerthConnectionStation&) = delete;

    bool ready() { return itsPty.ready() && itsStation.ready() && itsTool.ready(); }

    // Creates the connection with its port moved to the connection's thread, as the discovery does, and starts
    // the thread.
    ConnectionUnderTest& start()
    {
        auto* pPort = new SerialPort(itsPty.stationPath());
        itsConnection = std::make_unique<ConnectionUnderTest>(itsPty.stationPath(), false, pPort);
        pPort->moveToThread(itsConnection.get());
        itsConnection->startConnection();
        return *itsConnection;
    }
    bool waitForToolConnected()
    {
        return QTest::qWaitFor([&]() { return itsConnection && itsConnection->IsConnected(); }, kBatteryToolWaitMs);
    }
    // Connected, and the connection's reads of a new tool (interface version, releases) are over: the version's
    // codecs are chosen. A second version read meanwhile would replace them under the session's result watch.
    bool waitForToolIdentified()
    {
        return QTest::qWaitFor(
            [&]() { return itsConnection && itsConnection->IsConnected() && !itsConnection->isConnectionInProgress(); },
            kBatteryToolWaitMs);
    }
    void stop()
    {
        if (itsConnection && itsConnection->isRunning())
            itsConnection->stopConnection();
        itsConnection.reset();
    }
    // Asks the connection's thread to end and goes on; stop then waits for it. Stations asked together end side
    // by side (each connection needs the link's disconnect delay to close its tool's session).
    void quit()
    {
        if (itsConnection)
            itsConnection->quit();
    }

    ConnectionUnderTest& connection() { return *itsConnection; }
    SimulatedStation& station() { return itsStation; }
    SimulatedBatteryTool& tool() { return itsTool; }

private:
    static QString tablesParentFolder()
    {
        const QString sTables = QDir::cleanPath(QString::fromStdString(batteryToolTables()));
        return sTables.left(sTables.lastIndexOf(QLatin1Char('/')));
    }

    LauncherKeyStoreScope itsKeyStore;
    ResourceFolderScope itsResources;
    RecordingWarningPresenter itsPresenter;
    // One station's reads: the settle after leaving maintenance mode is shortened too.
    FastStationWaits itsFastWaits{50};
    SerialPtyPair itsPty;
    SimulatedBatteryTool itsTool;
    SimulatedStation itsStation;
    std::unique_ptr<ConnectionUnderTest> itsConnection;
};

} // namespace berthtest
