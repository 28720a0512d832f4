// ManagerReadsFixture: the manager fixture for the parameter reads and writes. Its sessions script the tool's
// signature, the parameter reads and writes, the tool lock, the reboot request, the tightening counter and named
// item reads (one script for every session of the manager, as one tool answers), and record each call in order.
// The client callback answers the running question with a settable status, or, as the library facade does, by
// asking the manager's own isToolRunning on the calling thread.
// Not thread-safe beyond the recording: one test thread.
#pragma once

#include "ManagerFixture.h"

#include "tarn/OctetData.h"
#include "toolframes/ToolLockBT.h"
#include "toolframes/ToolLocksBT.h"
#include "toolparams/ToolParameters.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace ManagerReadsDetail {

using ManagerFixtureDetail::Manager;

// What the tool answers; statuses 0 unless a test sets them.
struct ReadsAnswers {
    std::string signature = "SIG-A";
    int signatureStatus = 0;
    int fullReadStatus = 0;
    int loadStatus = 0;
    int dynamicReadStatus = 0;
    // Whether the parameters read say that a UWB tracker is fitted.
    bool trackerFitted = false;
    int lockStatus = 0;
    int parametersWriteStatus = 0;
    int parameterWriteStatus = 0;
    int rebootStatus = 0;
    int counterStatus = 0;
    uint32_t counter = 0;
    // The named item read: its answer and bytes.
    bool itemRead = true;
    std::string itemBytes = "ITEM";
    // An action run inside the reboot request.
    std::function<void()> insideReboot;
};

// The answers and the calls they met, in their order.
struct ReadsScript : ReadsAnswers {
    // The answers back to their first values, the calls forgotten.
    void reset()
    {
        static_cast<ReadsAnswers&>(*this) = ReadsAnswers();
        clear();
    }
    std::vector<std::string> calls() const
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_calls;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_calls.clear();
    }
    int add(const std::string& call, int status)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_calls.push_back(call);
        return status;
    }

private:
    mutable std::mutex m_lock;
    std::vector<std::string> m_calls;
};

class ReadsSession : public ManagerFixtureDetail::RecordingSession {
public:
    ReadsSession(Manager* manager, TarnStackSpecificationPkg::ITarnSession* stack,
                 const ManagerFixtureDetail::ToolScript& tool, ReadsScript& script)
        : RecordingSession(manager, stack, tool), m_script(script)
    {
    }

    int readToolSignature(OMString& signature) override
    {
        if (m_script.signatureStatus == 0)
            signature = m_script.signature.c_str();
        return m_script.add("readToolSignature", m_script.signatureStatus);
    }
    int readAllParameters(OMString& parameters, bool useHeldValues) override
    {
        parameters = ("all of " + m_script.signature).c_str();
        getToolParameters().getItsToolAccessoryConfiguration().setIsToolEquippedOfAUWBTracker(m_script.trackerFitted);
        return m_script.add("readAllParameters " + std::to_string(useHeldValues), m_script.fullReadStatus);
    }
    int loadToolParameters(const OMString& parameters) override
    {
        return m_script.add("loadToolParameters " + parameters.str(), m_script.loadStatus);
    }
    int readDynamicToolParameters(OMString& parameters) override
    {
        parameters = ("dynamic of " + m_script.signature).c_str();
        getToolParameters().getItsToolAccessoryConfiguration().setIsToolEquippedOfAUWBTracker(m_script.trackerFitted);
        return m_script.add("readDynamicToolParameters", m_script.dynamicReadStatus);
    }
    int setToolLock(ToolLocksBT* locks) override
    {
        std::string call = "setToolLock";
        if (locks != nullptr) {
            call += " mode " + std::to_string(locks->getLockMode());
            for (auto entry = locks->begin(); entry != locks->end(); ++entry)
                call += " lock " + std::to_string(static_cast<int>(entry->second->getToolLock())) + "="
                        + std::to_string(entry->second->getLockState());
        }
        return m_script.add(call, m_script.lockStatus);
    }
    int writeAllParameters(const OMString& parameters) override
    {
        return m_script.add("writeAllParameters " + parameters.str(), m_script.parametersWriteStatus);
    }
    int writeToolParameter(Enum_DeviceParameterId id, const OMString& value) override
    {
        return m_script.add("writeToolParameter " + std::to_string(static_cast<int>(id)) + " " + value.str(),
                            m_script.parameterWriteStatus);
    }
    int setToolReboot() override
    {
        if (m_script.insideReboot)
            m_script.insideReboot();
        return m_script.add("setToolReboot", m_script.rebootStatus);
    }
    int readToolTighteningCounter(uint32_t& counter) override
    {
        if (m_script.counterStatus == 0)
            counter = m_script.counter;
        return m_script.add("readToolTighteningCounter", m_script.counterStatus);
    }
    using RecordingSession::readAlpReference;
    bool readAlpReference(const OMString& name, OctetData& data, uint16_t byteOffset, uint32_t byteCount) override
    {
        if (m_script.itemRead)
            data = OctetData(reinterpret_cast<const uint8_t*>(m_script.itemBytes.data()),
                             static_cast<uint32_t>(m_script.itemBytes.size()));
        m_script.add(
            "readAlpReference " + name.str() + " " + std::to_string(byteOffset) + " " + std::to_string(byteCount), 0);
        return m_script.itemRead;
    }

private:
    ReadsScript& m_script;
};

class ReadsManager : public ManagerFixtureDetail::TestManager {
public:
    explicit ReadsManager(unsigned tu) : TestManager(tu) {}
    ReadsScript reads;

protected:
    Session* createSession(TarnStackSpecificationPkg::ITarnSession* stack) override
    {
        auto* session = new ReadsSession(this, stack, scripts[stack], reads);
        session->getItsToolIdentification().setSSerialNumber(scripts[stack].serialNumber.c_str());
        created.push_back(session);
        return session;
    }
};

// The client: the running answer as set, or the manager's own answer as the library facade gives it.
class RunningCallBack : public FakeBatteryToolCallBack {
public:
    int runningStatus = 0;
    Manager* askManager = nullptr;
    std::atomic<int> runningAsked{0};
    int isToolRunning(bool& running) override
    {
        ++runningAsked;
        if (askManager != nullptr)
            return askManager->isToolRunning(running);
        running = toolRunning;
        return runningStatus;
    }
};

} // namespace ManagerReadsDetail

class ManagerReadsFixture : public ManagerFixture {
public:
    ManagerReadsDetail::RunningCallBack client;
    ManagerReadsDetail::ReadsManager* reads = nullptr;

    ManagerReadsFixture()
    {
        // The base fixture's manager made no session yet: a scripted one takes its place.
        reads = new ManagerReadsDetail::ReadsManager(tuNumber);
        manager.reset(reads);
        manager->setupRelations(&eventLog, nullptr, nullptr, nullptr);
        manager->setBatteryToolManagerCallBack(&client);
        manager->setBToolHasBadData(false);
    }
    ~ManagerReadsFixture() override
    {
        // The session ends before the client it reports to.
        if (manager->getItsBatteryToolManagerTarnSession() != nullptr)
            manager->deleteBatteryToolTarnSession();
        waitForEndedSessions(static_cast<int>(manager->created.size()));
        manager->setBatteryToolManagerCallBack(&callback);
    }

    // Docks a battery tool (after the one docked before has gone) and forgets the records of its connection.
    RecordingSession* dock(const ManagerFixtureDetail::ToolScript& tool = {})
    {
        if (manager->getItsBatteryToolManagerTarnSession() != nullptr)
            manager->deleteBatteryToolTarnSession();
        manager->processConnect(stackSession(0x8001, tool));
        reads->reads.clear();
        logs.clear();
        client.runningAsked = 0;
        return current();
    }
    ManagerReadsDetail::ReadsScript& script() { return reads->reads; }

    // What the device-parameter operations find before they reach the tool, and the result they give.
    struct IdleCase {
        const char* name;
        bool withCallBack;
        int runningStatus;
        bool running;
        int result;
    };
    static std::vector<IdleCase> notIdleCases()
    {
        return {
            {"no client callback", false, 0, false, 1},
            {"running state unknown", true, 3, false, 1},
            {"tool running", true, 0, true, 4},
        };
    }
    void apply(const IdleCase& c)
    {
        manager->setBatteryToolManagerCallBack(c.withCallBack ? &client : nullptr);
        client.runningStatus = c.runningStatus;
        client.toolRunning = c.running;
        client.runningAsked = 0;
        script().clear();
        logs.clear();
    }
    // The tool idle, the client set.
    void idle() { apply({"idle", true, 0, false, 0}); }
    // The messages of the records written under the operation's name.
    std::vector<std::string> messagesOf(const std::string& operation) const
    {
        std::vector<std::string> out;
        for (const SessionLogRecords::Record& record : logs.records())
            if (record.text.find("|" + operation + "|") != std::string::npos)
                out.push_back(SessionLogRecords::messageOf(record.text));
        return out;
    }
};
