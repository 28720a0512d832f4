// A docking station's whole battery-tool road for the tests: the library object (stack, image loader, manager,
// facade) brought up as the station's connection does it, the real serial thread registering its link with it,
// and over a pty pair the simulated station with a battery tool of one interface version. The test reaches the
// tool only through the facade and sees what the facade reports through its report receiver. Every wait is on a
// condition.
#pragma once

#include "BatteryToolStation.h"
#include "BerthReportRecorder.h"
#include "RecordingBerthLib.h"

#include "batterytool/BatteryToolManagerTimings.h"
#include "batterytool/BerthLibTimings.h"
#include "tarn/TarnStack.h"

namespace berthtest {

class BerthLibStation {
public:
    static constexpr int unitIndex = 50;

    explicit BerthLibStation(int apiVersion, uint16_t maxGicLength = 254)
        : itsTool(apiVersion, batteryToolTables()), itsStation(itsPty.peerPath().toStdString())
    {
        itsTool.setSerialNumber("A0001");
        SimulatedStationDevice device = itsTool.device();
        device.maxGicLength = maxGicLength;
        device.gicLength = maxGicLength;
        itsStation.addDevice(2, device);
    }
    ~BerthLibStation() { close(); }
    BerthLibStation(const BerthLibStation&) = delete;
    BerthLibStation& operator=(const BerthLibStation&) = delete;

    // Brings the library object up (INIT_Subscription, init(50, 50, 50), the item tables' folder), starts the
    // serial thread, waits until the tool's connection is reported and then reads the tool's interface version,
    // as the station's connection does before it passes the connection on.
    bool connect()
    {
        if (!start())
            return false;
        if (!waitForStatus(TarnDeviceManagerSpecificationPkg::Enum_DEVICE_STATE_TOOL_CONNECT, 1))
            return false;
        OMString apiVersion;
        OMString versionByte;
        return call([&](RecordingBerthLib& lib) { return lib.sendReadAPIVersion(apiVersion, versionByte); }) == 0;
    }
    // Brings the library object up and starts the serial thread, without waiting for the tool.
    bool start()
    {
        if (!itsPty.ready() || !itsStation.ready() || !itsTool.ready())
            return false;
        itsLib.reset(new RecordingBerthLib());
        itsLib->setItsIBTMachineForBatteryToolVELU(&itsRecorder);
        if (!itsLib->INIT_Subscription() || !itsLib->init(unitIndex, unitIndex, unitIndex)
            || itsLib->setXmlBTFolder(OMString(batteryToolTables())) != 0)
            return false;
        itsSerial = startSerialThread(itsPty.stationPath(), &itsRegistry);
        return true;
    }
    // The station's port goes away: the serial thread ends and its link unregisters, as when the station is
    // unplugged and its connection ends the thread.
    void unplug()
    {
        if (itsSerial && itsSerial->isRunning()) {
            itsSerial->quit();
            itsSerial->wait();
        }
    }
    // The station is pulled out: its serial thread is asked to end, and the test goes on while the link
    // unregisters (which takes the stack's disconnect delay); unplug or close then wait for the thread.
    void pull()
    {
        if (itsSerial)
            itsSerial->quit();
    }
    // Unplugs, waits until the stack has ended the connection, then ends the library object.
    void close()
    {
        if (itsSerial) {
            unplug();
            EXPECT_TRUE(QTest::qWaitFor([&]() { return itsLib->getItsTarnStack()->areAllConnectionsDeleted(); },
                                        kBatteryToolWaitMs));
            itsSerial.reset();
        }
        itsLib.reset();
    }
    // Waits until the status has been reported count times.
    bool waitForStatus(TarnDeviceManagerSpecificationPkg::Enum_DeviceStatusType status, int count)
    {
        return QTest::qWaitFor([&]() { return itsRecorder.count(status) >= count; }, kBatteryToolWaitMs);
    }
    // A facade operation on a thread of its own while the test's event loop runs.
    template <typename Call>
    auto call(Call operation) -> decltype(operation(std::declval<RecordingBerthLib&>()))
    {
        RecordingBerthLib& lib = *itsLib;
        return batteryToolCall([&]() { return operation(lib); });
    }

    // The tool's stored result count read through the facade into results; the read's status.
    int resultCount(uint32_t& results)
    {
        uint32_t ok = 0;
        uint32_t ko = 0;
        uint32_t total = 0;
        bool byType = false;
        return call([&](RecordingBerthLib& lib) { return lib.sendGetResultCount(results, ok, ko, byType, total); });
    }

    RecordingBerthLib& lib() { return *itsLib; }
    BerthReportRecorder& recorder() { return itsRecorder; }
    SimulatedStation& station() { return itsStation; }
    SimulatedBatteryTool& tool() { return itsTool; }

private:
    // The serial thread's registry is the library object.
    class Registry : public IBerthConnectionRegistry {
    public:
        explicit Registry(BerthLibStation& owner) : itsOwner(owner) {}
        TarnStackSpecificationPkg::ITarnEthOverRs232ConnectionCallback* registerEthOverRs232Connection(
            TarnStackSpecificationPkg::ITarnEthOverRs232Connection* connection, uint8_t mode,
            uint16_t deviceType) override
        {
            return itsOwner.itsLib->registerEthOverRs232Connection(connection, mode, deviceType);
        }
        void unregisterEthOverRs232Connection(
            TarnStackSpecificationPkg::ITarnEthOverRs232Connection* connection) override
        {
            itsOwner.itsLib->unregisterEthOverRs232Connection(connection);
        }

    private:
        BerthLibStation& itsOwner;
    };

    // The manager's tool poll period, the stack's disconnect delay and an unanswered frame's resends, shortened.
    BatteryToolTarnDeviceManagerImplementationPkg::BatteryToolManagerTimings::ScopedFast itsFastManager{100};
    berthLib_ImplementationPkg::BerthLibTimings::ScopedFast itsFastStack{100, 8};
    SerialPtyPair itsPty;
    SimulatedBatteryTool itsTool;
    SimulatedStation itsStation;
    // Outlives the library object, which reports the tool gone as it ends.
    BerthReportRecorder itsRecorder;
    std::unique_ptr<RecordingBerthLib> itsLib;
    Registry itsRegistry{*this};
    std::unique_ptr<CBerthSerialPortThread> itsSerial;
};

} // namespace berthtest
