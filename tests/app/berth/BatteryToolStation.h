// A battery tool of one interface version behind the simulated docking station, reached over a pty pair by the
// real device stack and serial thread: the test gets the stack session of the tool once it has connected, and
// the station and the tool to set up or to look at; the tests' base initialises and ends the framework (OXF).
// Every wait is on a condition.
#pragma once

#include "AppTestSupport.h"
#include "BTRecordBytes.h"
#include "BTRecordWriter.h"
#include "BTSeedModel.h"
#include "SerialPtyPair.h"
#include "SimulatedBatteryTool.h"
#include "SimulatedStation.h"
#include "../../libKelvo3core/tarn/RecordingEventLog.h"

#include "berth/CBerthSerialPortThread.h"
#include "berth/IBerthConnectionRegistry.h"
#include "berth/SerialPort.h"
#include "framework/OMList.h"
#include "framework/OXF.h"
#include "results/Result.h"
#include "tarn/GenericDomainAdministrator.h"
#include "tarn/ITarnSession.h"
#include "tarn/ITarnSessionCallback.h"
#include "tarn/ITarnStackCallback.h"
#include "tarn/TarnStack.h"
#include "toolparams/ToolParameters.h"
#include "tumgr/Enum_BTMaintenanceService.h"
#include "utilities/EventLogStub.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace berthtest {

// How long a test waits for what a station, a tool or the stack tells before it gives up: a guard against a hang
// only, long enough for a loaded machine or a sanitizer's build; nothing is judged against it.
const int kBatteryToolWaitMs = 60000;

// A log for a station's stack that lasts as long as the test program: a connection's layers end on their own
// threads once the stack has let them go, and may still log while their station is being destroyed.
inline RecordingEventLog& keptStackLog()
{
    static std::mutex guard;
    static auto* logs = new std::deque<RecordingEventLog>();
    std::lock_guard<std::mutex> lock(guard);
    logs->emplace_back();
    return logs->back();
}

// The folder of the item tables, as the session is given it (ends in a separator).
inline std::string batteryToolTables()
{
    return std::string(KELVO_TEST_SOURCE_DIR) + "/../../../app/resources/tarn/";
}

// A device call as a manager makes it, on a thread of its own, while the test's event loop runs (the serial
// thread hands its reads over on the thread that made the port).
template <typename Call>
auto batteryToolCall(Call call) -> decltype(call())
{
    std::future<decltype(call())> result = std::async(std::launch::async, call);
    EXPECT_TRUE(QTest::qWaitFor([&]() { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
                                kBatteryToolWaitMs));
    return result.get();
}

// The maintenance services under which the manager lets a tool take remote control: idle screen, no start or
// front trigger, no reverse button, exit at disconnection, no sleep mode.
inline OMList<Enum_BTMaintenanceService> remoteControlServices()
{
    OMList<Enum_BTMaintenanceService> services;
    for (Enum_BTMaintenanceService service :
         {Enum_BT_MAINTENANCE_IDLE_SCREEN, Enum_BT_MAINTENANCE_NO_START_TRIGGER, Enum_BT_MAINTENANCE_NO_FRONT_TRIGGER,
          Enum_BT_MAINTENANCE_NO_REVERSE_BUTTON, Enum_BT_MAINTENANCE_EXIT_AT_DISCONNECTION,
          Enum_BT_MAINTENANCE_NO_SLEEP_MODE})
        services.add(service);
    return services;
}

// Sets the tool up for remote control: ready to run, and tightening (a seeded one of two steps) the result
// stored at a press.
inline void prepareRemotePress(SimulatedBatteryTool& tool, int apiVersion, Result& tightening)
{
    const ToolParameters parameters = BTSeedModel::batteryTool();
    BTSeedModel seed(5, apiVersion);
    const BTToolSide side = seed.toolSide();
    seed.makeTightening(tightening, parameters, side, 1, 1, 2);
    tool.setPressResult(
        BTRecordBytes::bytesOf(BTRecordWriter(apiVersion).writeResult(tightening, parameters, side, 1)));
    tool.setStatus(SimulatedBatteryTool::statusReadyToRun);
}

// The station's serial thread on the pty end at path, registering its link through registry, started.
inline std::unique_ptr<CBerthSerialPortThread> startSerialThread(const QString& path,
                                                                 IBerthConnectionRegistry* registry)
{
    SerialPort* port = new SerialPort(path);
    std::unique_ptr<CBerthSerialPortThread> serial(
        new CBerthSerialPortThread(nullptr, path, port, registry, false, static_cast<Enum_DeviceType>(4)));
    port->moveToThread(serial.get());
    serial->start();
    return serial;
}

class BatteryToolStation : public TarnStackSpecificationPkg::ITarnStackCallback,
                           public TarnStackSpecificationPkg::ITarnSessionCallback {
public:
    // The tool answers at address 2 with packets of maxGicLength bytes.
    explicit BatteryToolStation(int apiVersion, uint16_t maxGicLength = 254)
        : itsTool(apiVersion, batteryToolTables()), itsStation(itsPty.peerPath().toStdString())
    {
        SimulatedStationDevice device = itsTool.device();
        device.maxGicLength = maxGicLength;
        device.gicLength = maxGicLength;
        itsStation.addDevice(2, device);
    }
    ~BatteryToolStation() override { close(); }
    BatteryToolStation(const BatteryToolStation&) = delete;
    BatteryToolStation& operator=(const BatteryToolStation&) = delete;

    // Starts the stack and the serial thread and waits until the tool's stack session has connected.
    bool connect()
    {
        if (!itsPty.ready() || !itsStation.ready() || !itsTool.ready())
            return false;
        itsStack.setEventLog(&itsLog);
        itsStack.setTimeouts(700, 300);
        itsStack.setStackCallback(this);
        if (!itsStack.start())
            return false;
        itsSerial = startSerialThread(itsPty.stationPath(), &itsRegistry);
        return QTest::qWaitFor([&]() { return session() != nullptr; }, kBatteryToolWaitMs);
    }
    // The station is pulled out: the serial thread is asked to end, and the test goes on while the link
    // unregisters (which takes the stack's disconnect delay); close then waits for it.
    void pull()
    {
        if (itsSerial)
            itsSerial->quit();
    }
    // Ends the serial thread and waits until the stack has deleted the connection and the layers it let go
    // have begun their end (each session layer and transaction layer has logged its terminate state).
    void close()
    {
        if (!itsSerial)
            return;
        itsSerial->quit();
        itsSerial->wait();
        itsSerial.reset();
        EXPECT_TRUE(QTest::qWaitFor(
            [&]() {
                if (!itsStack.areAllConnectionsDeleted())
                    return false;
                const std::vector<std::string> texts = itsLog.texts();
                const auto count = [&](const char* prefix) {
                    return std::count_if(texts.begin(), texts.end(),
                                         [&](const std::string& text) { return text.rfind(prefix, 0) == 0; });
                };
                const auto reported = count("Disconnected session layer.");
                return count("SessionLayerEth (mChannel") >= reported
                       && count("TransactionLayerEth is in Terminate state.") >= reported;
            },
            kBatteryToolWaitMs));
        // The session layers call their sessions' receiver, this station, on their own threads until they have
        // ended: the station is not destroyed before.
        EXPECT_TRUE(
            QTest::qWaitFor([&]() { return itsStack.getItsGenericDomainAdministrator()->getLiveLayerCount() == 0; },
                            kBatteryToolWaitMs));
    }

    TarnStackSpecificationPkg::ITarnSession* session()
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        return itsSession;
    }
    uint16_t deviceType()
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        return itsDeviceType;
    }
    bool disconnected()
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        return itsDisconnected;
    }
    // Every stack session connected so far, in order, and those the stack has dropped since.
    std::vector<TarnStackSpecificationPkg::ITarnSession*> sessions()
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        return itsSessions;
    }
    std::vector<TarnStackSpecificationPkg::ITarnSession*> droppedSessions()
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        return itsDroppedSessions;
    }
    // The status words of the stack's status notifications, in order.
    std::vector<uint32_t> statuses()
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        return itsStatuses;
    }
    // The texts the stack has logged so far.
    std::vector<std::string> logTexts() const { return itsLog.texts(); }
    SimulatedStation& station() { return itsStation; }
    SimulatedBatteryTool& tool() { return itsTool; }
    // The manager's lock, re-entrant: held for a whole operation on the tool, taken by the stack's disconnection
    // before the stack session is ended (so that an operation never outlives its stack session).
    std::recursive_mutex& managerLock() { return itsManagerLock; }
    // Called with the stack's disconnecting notice, without the lock (the manager sets the session's flag).
    void onDisconnecting(std::function<void(bool)> hook)
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        itsDisconnecting = std::move(hook);
    }
    // Called under the manager's lock when the stack has dropped the tool, before its stack session is ended.
    void onDisconnected(std::function<void()> hook)
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        itsDropped = std::move(hook);
    }
    // A device call under the manager's lock, on a thread of its own.
    template <typename Call>
    auto managerCall(Call call) -> decltype(call())
    {
        return batteryToolCall([&]() {
            std::lock_guard<std::recursive_mutex> lock(itsManagerLock);
            return call();
        });
    }

    // The stack's callbacks: a closed session is terminated, as a manager does.
    int deviceConnect(TarnStackSpecificationPkg::ITarnSession* session) override
    {
        session->setCallback(this);
        std::lock_guard<std::mutex> lock(itsMutex);
        itsSessions.push_back(session);
        // A further tool on the same port leaves the first one the test's session.
        if (itsSession != nullptr)
            return 0;
        itsSession = session;
        itsDeviceType = session->getDeviceType();
        return 0;
    }
    void deviceDisconnect(int) override {}
    int arqCallback(TarnStackSpecificationPkg::ITarnSession*, uint16_t) override { return 0; }
    void commErrorCallback(int) override {}
    void disconnectCallback(TarnStackSpecificationPkg::ITarnSession* session) override
    {
        std::lock_guard<std::recursive_mutex> manager(itsManagerLock);
        std::function<void()> dropped;
        {
            std::lock_guard<std::mutex> lock(itsMutex);
            itsDroppedSessions.push_back(session);
            if (session == itsSession) {
                itsDisconnected = true;
                itsSession = nullptr;
                dropped = itsDropped;
            }
        }
        if (dropped)
            dropped();
        session->terminate();
    }
    void packageProcessingCallback() override {}
    void setBDisconnectingCallback(bool disconnecting) override
    {
        std::function<void(bool)> hook;
        {
            std::lock_guard<std::mutex> lock(itsMutex);
            hook = itsDisconnecting;
        }
        if (hook)
            hook(disconnecting);
    }
    void statusCallback(TarnStackSpecificationPkg::ITarnSession*, uint32_t status) override
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        itsStatuses.push_back(status);
    }
    void backFromBootCallback(TarnStackSpecificationPkg::ITarnSession*) override {}

private:
    class Registry : public IBerthConnectionRegistry {
    public:
        explicit Registry(TarnStackImplementationPkg::TarnStack& stack) : itsStack(stack) {}
        TarnStackSpecificationPkg::ITarnEthOverRs232ConnectionCallback* registerEthOverRs232Connection(
            TarnStackSpecificationPkg::ITarnEthOverRs232Connection* connection, uint8_t mode,
            uint16_t deviceType) override
        {
            return itsStack.registerEthOverRs232Connection(connection, mode, deviceType);
        }
        void unregisterEthOverRs232Connection(
            TarnStackSpecificationPkg::ITarnEthOverRs232Connection* connection) override
        {
            itsStack.deleteConnection(connection);
        }

    private:
        TarnStackImplementationPkg::TarnStack& itsStack;
    };

    SerialPtyPair itsPty;
    SimulatedBatteryTool itsTool;
    SimulatedStation itsStation;
    RecordingEventLog& itsLog = keptStackLog();
    TarnStackImplementationPkg::TarnStack itsStack;
    Registry itsRegistry{itsStack};
    std::unique_ptr<CBerthSerialPortThread> itsSerial;
    std::mutex itsMutex;
    std::recursive_mutex itsManagerLock;
    std::function<void(bool)> itsDisconnecting;
    std::function<void()> itsDropped;
    TarnStackSpecificationPkg::ITarnSession* itsSession = nullptr;
    std::vector<TarnStackSpecificationPkg::ITarnSession*> itsSessions;
    std::vector<TarnStackSpecificationPkg::ITarnSession*> itsDroppedSessions;
    std::vector<uint32_t> itsStatuses;
    uint16_t itsDeviceType = 0;
    bool itsDisconnected = false;
};

// The tests of a station: the application object, and the framework for each test.
class BatteryToolStationTestBase : public testing::Test {
protected:
    void SetUp() override
    {
        apptest::application();
        ASSERT_TRUE(OXF::initialize(10, 100, true));
    }
    void TearDown() override { OXF::end(); }
};

} // namespace berthtest
