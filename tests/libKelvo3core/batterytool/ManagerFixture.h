// ManagerFixture: a battery tool device manager for the manager tests, with a recording client callback and event
// log. Its sessions are RecordingSessions: real battery tool sessions whose interface version, identity reads and
// a set of tool operations are scripted and recorded, so that the manager's own logic is seen without a tool
// (the frame adapter is made for real when the script asks for it).
// Stack sessions are ToolStackSessions (a fake device of a chosen type that records its closing). Every record of
// the process-wide logger is kept; the manager's fixed waits are cut to 1 ms.
// Not thread-safe beyond what the fakes are: one test thread (sessions end on their own threads).
#pragma once

#include "FakeBatteryToolCallBack.h"
#include "FakeToolDevice.h"
#include "SessionLogRecords.h"
#include "../tarn/RecordingEventLog.h"

#include "batterytool/BatteryToolManagerTarnSession.h"
#include "batterytool/BatteryToolManagerTimings.h"
#include "batterytool/BatteryToolSessionTimings.h"
#include "batterytool/BatteryToolTarnDeviceManager.h"
#include "framework/OXF.h"
#include "serialization/factory/SerializerFactory.h"
#include "toolparams/ToolIdentification.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ManagerFixtureDetail {

using Manager = BatteryToolTarnDeviceManagerImplementationPkg::BatteryToolTarnDeviceManager;
using Session = BatteryToolTarnDeviceManagerImplementationPkg::BatteryToolManagerTarnSession;

// A stack session of a device type; records that the manager closed it and cleared its receiver.
class ToolStackSession : public FakeToolDevice {
public:
    explicit ToolStackSession(uint16_t type) : deviceType(type) {}
    uint16_t deviceType;
    std::atomic<bool> closed{false};
    std::atomic<bool> receiverCleared{false};
    uint16_t getDeviceType() override { return deviceType; }
    // What the task check answers (1: the task answers), and the last task and address asked.
    uint8_t taskAnswer = 1;
    std::string taskAsked;
    uint8_t checkTask(uint8_t task, uint8_t address) override
    {
        taskAsked = std::to_string(task) + " " + std::to_string(address);
        return taskAnswer;
    }
    // The calls of every session made for this stack session (they outlive the sessions).
    std::vector<std::string> sessionCalls() const
    {
        std::lock_guard<std::mutex> lock(m_callsLock);
        return m_sessionCalls;
    }
    void addSessionCall(const std::string& call)
    {
        std::lock_guard<std::mutex> lock(m_callsLock);
        m_sessionCalls.push_back(call);
    }

private:
    mutable std::mutex m_callsLock;
    std::vector<std::string> m_sessionCalls;

public:
    void closeSession() override { closed = true; }
    void setCallback(TarnStackSpecificationPkg::ITarnSessionCallback* receiver) override
    {
        receiverCleared = receiver == nullptr;
    }
};

// What a RecordingSession answers for its tool.
struct ToolScript {
    std::string serialNumber = "S1";
    std::string model = "M1";
    int apiVersion = 40;
    int apiStatus = 0;
    uint32_t mutexWord = 0;
    // The version read gives the session the real frame adapter of the version (else only recorded).
    bool makesAdapter = false;
};

class RecordingSession : public Session {
public:
    RecordingSession(Manager* manager, TarnStackSpecificationPkg::ITarnSession* stack, const ToolScript& script)
        : Session(manager->getItsIEventLog(), manager, manager->getItsIBatteryToolManagerCallBack(), stack, 1000,
                  manager->getSXmlBTFolder(), nullptr),
          m_script(script),
          m_stack(dynamic_cast<ToolStackSession*>(stack))
    {
    }

    ~RecordingSession() override
    {
        if (atEnd)
            atEnd();
    }

    // The status the recorded operations answer, an action run inside selectAP, and one run on the session's
    // thread as its deletion begins (before the session's own destructor writes to the manager).
    int answer = 37;
    std::function<int()> insideSelectAP;
    std::function<void()> atEnd;

    std::vector<std::string> calls() const
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_calls;
    }

    // ---- The interface version and the identity reads ---------------------------------------------------------
    int readAPIVersion(int& apiVersion, OMString& subVersion) override
    {
        apiVersion = m_script.apiVersion;
        subVersion = "0A";
        return m_script.apiStatus;
    }
    void instanciateBatteryToolAPIAdapter(int version) override
    {
        add("instanciate " + std::to_string(version));
        if (m_script.makesAdapter)
            Session::instanciateBatteryToolAPIAdapter(version);
    }
    void updateAlpRefXMLFile(int version) override { add("updateAlpRefXMLFile " + std::to_string(version)); }
    void init() override { add("init"); }
    int readToolParameter(Enum_DeviceParameterId id, OMString& value) override
    {
        add("readToolParameter " + std::to_string(static_cast<int>(id)));
        value = static_cast<int>(id) == 7 ? m_script.serialNumber : m_script.model;
        return 0;
    }
    int getToolMutex(uint32_t& mutex) override
    {
        mutex = m_script.mutexWord;
        return 0;
    }
    int setToolMutex(uint16_t value) override { return add("setToolMutex " + std::to_string(value)); }
    int stopSubscription() override { return add("stopSubscription"); }

    // ---- Recorded tool operations ---------------------------------------------------------------------------
    int32_t deleteAP(RhpPositive number) override { return add("deleteAP " + std::to_string(number)); }
    int32_t deletePSet(RhpPositive number) override { return add("deletePSet " + std::to_string(number)); }
    int deleteCurves(uint8_t subKind, bool kindFlag, uint16_t count) override
    {
        return add("deleteCurves " + std::to_string(subKind) + " " + std::to_string(kindFlag) + " "
                   + std::to_string(count));
    }
    int readBank(uint8_t address, uint8_t bank, uint32_t bankAddress, uint8_t count, uint8_t* out) override
    {
        return add("readBank " + std::to_string(address) + " " + std::to_string(bank) + " "
                   + std::to_string(bankAddress) + " " + std::to_string(count) + " " + std::to_string(out != nullptr));
    }
    int readResult(Result&, uint32_t& corrupted, uint32_t index) override
    {
        corrupted = 4;
        return add("readResult " + std::to_string(index));
    }
    int selectAP(APSelectBT* selection) override
    {
        if (insideSelectAP)
            return insideSelectAP();
        return add(std::string("selectAP ") + (selection != nullptr ? "set" : "null"));
    }
    int setAP(AssemblyProcess*) override { return add("setAP"); }
    int setAPinRAM(AssemblyProcess*) override { return add("setAPinRAM"); }
    int setPlayMsg(uint16_t value) override { return add("setPlayMsg " + std::to_string(value)); }
    int setStartAcknowledge(uint16_t first, uint16_t second) override
    {
        return add("setStartAcknowledge " + std::to_string(first) + " " + std::to_string(second));
    }
    int writeBank(uint32_t bank, uint8_t length, const uint8_t*) override
    {
        return add("writeBank " + std::to_string(bank) + " " + std::to_string(length));
    }
    int setFormatNAND(uint16_t value) override { return add("setFormatNAND " + std::to_string(value)); }
    int getIdentifier(OMString& identifier) override
    {
        identifier = "ID-1";
        return add("getIdentifier");
    }
    int readDeviceStatus(uint16_t& status) override
    {
        status = deviceStatus;
        return add("readDeviceStatus");
    }
    uint16_t deviceStatus = 0;

    // The answers of the mode and program-load operations (each call recorded), the PSet the tool reports as
    // loaded and whether a calibration runs. Events sent to the session are kept by id, then sent.
    int legacyAnswer = 0;
    int maintenanceAnswer = 0;
    int liveSubscriptionAnswer = 0;
    int psetLoadAnswer = 0;
    int psetCheckAnswer = 0;
    RhpPositive loadedPSet = 0;
    bool calibrationRunning = false;
    int setLegacyMode(bool legacy) override
    {
        add("setLegacyMode " + std::to_string(legacy));
        return legacyAnswer;
    }
    int setMaintenanceMode(bool enter, const OMList<uint32_t>& services) override
    {
        std::string list;
        for (uint32_t service : services)
            list += (list.empty() ? "" : ",") + std::to_string(service);
        add("setMaintenanceMode " + std::to_string(enter) + " [" + list + "]");
        return maintenanceAnswer;
    }
    int startLiveResultSubscription(TarnStackSpecificationPkg::ITarnSubscriptionCallback* receiver) override
    {
        add(std::string("startLiveResultSubscription ") + (receiver != nullptr ? "set" : "null"));
        return liveSubscriptionAnswer;
    }
    int stopLiveResultSubscription() override
    {
        add("stopLiveResultSubscription");
        return liveSubscriptionAnswer;
    }
    int32_t loadPSet(RhpPositive number) override
    {
        add("loadPSet " + std::to_string(number));
        return psetLoadAnswer;
    }
    int32_t LoadPsetInCalibrationMode(RhpPositive number) override
    {
        add("LoadPsetInCalibrationMode " + std::to_string(number));
        return psetLoadAnswer;
    }
    int32_t getLoadedPSet(RhpPositive& number, bool keepCalibrationNumber) override
    {
        add("getLoadedPSet " + std::to_string(number) + " " + std::to_string(keepCalibrationNumber));
        number = loadedPSet;
        return psetCheckAnswer;
    }
    bool isCalibrationRunning() override
    {
        add("isCalibrationRunning");
        return calibrationRunning;
    }
    void flashTool(int led, double frequency, int count, int onTime, int offTime) override
    {
        add("flashTool " + std::to_string(led) + " " + std::to_string(frequency) + " " + std::to_string(count) + " "
            + std::to_string(onTime) + " " + std::to_string(offTime));
    }
    using Session::send;
    bool send(IOxfEvent* event) override
    {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_sentEventIds.push_back(event->getId());
        }
        return Session::send(event);
    }
    std::vector<IOxfEvent::ID> sentEvents() const
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_sentEventIds;
    }
    std::vector<IOxfEvent::ID> m_sentEventIds;
    // The tool's stored result count, and the receiver of the last subscription start.
    std::atomic<uint32_t> resultCount{0};
    std::atomic<TarnStackSpecificationPkg::ITarnSubscriptionCallback*> subscriptionReceiver{nullptr};
    int remoteControlUnpressTrigger() override { return add("remoteControlUnpressTrigger"); }
    int remoteControlPressTriggerFixture() override { return add("remoteControlPressTriggerFixture"); }
    int remoteControlUnpressTriggerFixture() override { return add("remoteControlUnpressTriggerFixture"); }
    int selectRemoteControlMode(uint32_t mode) override
    {
        return add("selectRemoteControlMode " + std::to_string(mode));
    }
    int selectRemoteControlModeFixture(uint32_t mode) override
    {
        return add("selectRemoteControlModeFixture " + std::to_string(mode));
    }
    int setToolOutputsControl(uint32_t outputs) override
    {
        return add("setToolOutputsControl " + std::to_string(outputs));
    }
    void setLed(int led, int state, int frequency, int dutyCycle) override
    {
        add("setLed " + std::to_string(led) + " " + std::to_string(state) + " " + std::to_string(frequency) + " "
            + std::to_string(dutyCycle));
    }
    // The last LED description handed over (only during the call: the caller keeps it).
    std::atomic<const void*> lastLeds{nullptr};
    void setMultipleLeds(AllLedsStatus* leds) override
    {
        lastLeds = leds;
        add(std::string("setMultipleLeds ") + (leds != nullptr ? "set" : "null"));
    }
    int readResultCount(uint32_t& uiNbResult, uint32_t& uiNbCurveOK, uint32_t& uiNbCurveKO, bool& bCurveByType,
                        uint32_t& uiNbTotalResult) override
    {
        uiNbResult = resultCount;
        uiNbCurveOK = uiNbCurveKO = uiNbTotalResult = 0;
        bCurveByType = false;
        return add("readResultCount");
    }
    int startSubscription(TarnStackSpecificationPkg::ITarnSubscriptionCallback* receiver) override
    {
        subscriptionReceiver = receiver;
        return add("startSubscription");
    }
    void subscriptionCallback(uint8_t reference, uint16_t* words, uint16_t count) override
    {
        std::string line = "subscriptionCallback " + std::to_string(reference) + " " + std::to_string(count);
        for (uint16_t i = 0; i < count; ++i)
            line += " " + std::to_string(words[i]);
        add(line);
    }
    // The torque check: the answer of the command write, and the shunt-calibration report with its status.
    uint8_t commandAnswer = 0;
    int shuntReport[4] = {0, 0, 0, 0};
    int shuntStatus = 0;
    using Session::sendCommand;
    uint8_t sendCommand(uint16_t command) override
    {
        add("sendCommand " + std::to_string(command));
        return commandAnswer;
    }
    int getShuntCalibrationReport(int& first, int& second, int& third, int& fourth) override
    {
        add("getShuntCalibrationReport");
        first = shuntReport[0];
        second = shuntReport[1];
        third = shuntReport[2];
        fourth = shuntReport[3];
        return shuntStatus;
    }
    int flushAllTraceAndLog() override { return add("flushAllTraceAndLog"); }
    int flushAllUsrInfo() override { return add("flushAllUsrInfo"); }
    int getBatteryVoltage(RhpPositive& voltage) override
    {
        voltage = 3700;
        return add("getBatteryVoltage");
    }
    int getGyroCalibrationStatus(RhpPositive& status, RhpPositive& progression) override
    {
        status = 1;
        progression = 2;
        return add("getGyroCalibrationStatus");
    }
    int getLogsAfterMotorTuning(RhpBoolean erase, OMString& text) override
    {
        text = "tuning logs";
        return add("getLogsAfterMotorTuning " + std::to_string(erase));
    }
    int getStatusAfterMotorTuning(OMString& text) override
    {
        text = "tuning status";
        return add("getStatusAfterMotorTuning");
    }
    int getTuningStatus(RhpPositive& status, RhpPositive& progression) override
    {
        status = 3;
        progression = 4;
        return add("getTuningStatus");
    }
    int getWirelessMode(bool& standalone) override
    {
        standalone = true;
        return add("getWirelessMode");
    }
    int readADCDriver3(ADCDriver3BT&) override { return add("readADCDriver3"); }
    int readBatteryInfos(RhpPositive& type, RhpPositive& version, RhpPositive& soc, RhpPositive& soh) override
    {
        return add("readBatteryInfos " + std::to_string(type) + " " + std::to_string(version) + " "
                   + std::to_string(soc) + " " + std::to_string(soh));
    }
    int readBatterySerialNumber(OMString& serial) override
    {
        serial = "B-77";
        return add("readBatterySerialNumber");
    }
    int readCustomizedProtocol(UniqueIdentifier&) override { return add("readCustomizedProtocol"); }
    int readDisplayButtonsStatus(bool& b1, bool&, bool&, bool&, bool&, bool&, bool& b7) override
    {
        b1 = true;
        b7 = true;
        return add("readDisplayButtonsStatus");
    }
    int readRemovableAcccessoryParameters(uint16_t number, RemovableAccessory&) override
    {
        return add("readRemovableAcccessoryParameters " + std::to_string(number));
    }
    int readTraces(OMString* text) override
    {
        return add(std::string("readTraces ") + (text != nullptr ? "set" : "null"));
    }
    int readTransducerTorque(RhpPositive& raw, RhpPositive& zeroPoint) override
    {
        raw = 5;
        zeroPoint = 6;
        return add("readTransducerTorque");
    }

private:
    int add(const std::string& call)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_calls.push_back(call);
        if (m_stack != nullptr)
            m_stack->addSessionCall(call);
        return answer;
    }

    ToolScript m_script;
    ToolStackSession* m_stack;
    mutable std::mutex m_lock;
    std::vector<std::string> m_calls;
};

// The manager with RecordingSessions; the script of each stack session is set before it connects.
class TestManager : public Manager {
public:
    explicit TestManager(unsigned tu) : Manager(tu) {}
    // The sessions let go still call the manager as they end: waited for before a test's manager is deleted, so
    // that none of them calls it while its derived parts end.
    void waitForSessionsLetGo() { waitForLetGoSessions(); }

    std::map<TarnStackSpecificationPkg::ITarnSession*, ToolScript> scripts;
    std::vector<RecordingSession*> created;

protected:
    Session* createSession(TarnStackSpecificationPkg::ITarnSession* stack) override
    {
        auto* session = new RecordingSession(this, stack, scripts[stack]);
        session->getItsToolIdentification().setSSerialNumber(scripts[stack].serialNumber.c_str());
        session->getItsToolIdentification().setSModel(scripts[stack].model.c_str());
        created.push_back(session);
        return session;
    }
};

} // namespace ManagerFixtureDetail

class ManagerFixture : public ::testing::Test {
public:
    using Manager = ManagerFixtureDetail::Manager;
    using Session = ManagerFixtureDetail::Session;
    using RecordingSession = ManagerFixtureDetail::RecordingSession;
    using ToolStackSession = ManagerFixtureDetail::ToolStackSession;

    static constexpr unsigned tuNumber = 3;

    // The live tool status is serialised for the client.
    SerializerFactory serializerFactory;
    SessionLogRecords logs;
    RecordingEventLog eventLog;
    FakeBatteryToolCallBack callback;
    std::unique_ptr<ManagerFixtureDetail::TestManager> manager;

    ManagerFixture()
    {
        EXPECT_TRUE(OXF::initialize(10));
        manager.reset(new ManagerFixtureDetail::TestManager(tuNumber));
        manager->setupRelations(&eventLog, nullptr, nullptr, nullptr);
        manager->setBatteryToolManagerCallBack(&callback);
        manager->setBToolHasBadData(false);
    }
    ~ManagerFixture() override
    {
        // A session still held ends on its own thread, which writes its last line to the manager.
        if (manager->getItsBatteryToolManagerTarnSession() != nullptr)
            manager->deleteBatteryToolTarnSession();
        waitForEndedSessions(static_cast<int>(manager->created.size()));
        manager->waitForSessionsLetGo();
        manager.reset();
        OXF::end();
    }

    // A new stack session of the type whose tool answers the script.
    ToolStackSession* stackSession(uint16_t type, const ManagerFixtureDetail::ToolScript& script = {})
    {
        m_stacks.emplace_back(new ToolStackSession(type));
        manager->scripts[m_stacks.back().get()] = script;
        return m_stacks.back().get();
    }
    static ManagerFixtureDetail::ToolScript tool(const std::string& serial, const std::string& model = "M1")
    {
        ManagerFixtureDetail::ToolScript script;
        script.serialNumber = serial;
        script.model = model;
        return script;
    }

    // Exactly one record was written: an ERROR of the manager ("[TU:3]BatteryToolTarnDeviceManager") under the
    // operation's name with the message.
    static void expectOneRecord(const SessionLogRecords& recorded, const std::string& operation,
                                const std::string& message)
    {
        const std::vector<SessionLogRecords::Record> records = recorded.records();
        ASSERT_EQ(1u, records.size()) << operation;
        EXPECT_EQ(Loggable::ERROR, records[0].level) << operation;
        EXPECT_EQ(0u, records[0].text.find("[TU:3]BatteryToolTarnDeviceManager|")) << records[0].text;
        EXPECT_NE(std::string::npos, records[0].text.find("|" + operation + "|")) << operation;
        EXPECT_EQ(message, recorded.messages()[0]) << operation;
    }

    RecordingSession* current() const
    {
        return static_cast<RecordingSession*>(manager->getItsBatteryToolManagerTarnSession());
    }
    int endedSessions() const
    {
        int n = 0;
        for (const OMString& line : manager->getLogEntries())
            if (line.str().find("destructor BatteryToolManagerTarnSession") != std::string::npos)
                ++n;
        return n;
    }
    // True once count sessions have ended.
    bool waitForEndedSessions(int count) const
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (endedSessions() < count && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return endedSessions() >= count;
    }

private:
    std::vector<std::unique_ptr<ToolStackSession>> m_stacks;
    BatteryToolTarnDeviceManagerImplementationPkg::BatteryToolSessionTimings::ScopedFast m_fast{1};
    BatteryToolTarnDeviceManagerImplementationPkg::BatteryToolManagerTimings::ScopedFast m_managerFast{1};
};
