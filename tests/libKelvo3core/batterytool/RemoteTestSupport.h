// RemoteTestSupport: helpers of the remote-control, reconnection, statechart and subscription tests of the battery
// tool manager: a stack session that records the boot-option and task requests, a client callback whose running
// state read can fail, and a search for one log record by function and message.
#pragma once

#include "ManagerFixture.h"

#include <atomic>
#include <string>

namespace remotetestsupport {

// A battery tool stack session that records its setBootOptions and startTask arguments.
class BootStackSession : public ManagerFixtureDetail::ToolStackSession {
public:
    BootStackSession() : ToolStackSession(0x8001) {}
    std::string lastRequest() const
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_request;
    }
    void setBootOptions(uint8_t flag, uint32_t mode) override
    {
        note("setBootOptions " + std::to_string(flag) + " " + std::to_string(mode));
    }
    // What the task start answers.
    uint8_t taskAnswer = 0;
    uint8_t startTask(uint8_t task, uint8_t address) override
    {
        note("startTask " + std::to_string(task) + " " + std::to_string(address));
        return taskAnswer;
    }

private:
    void note(const std::string& request)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_request = request;
    }
    mutable std::mutex m_lock;
    std::string m_request;
};

// The client callback whose running-state read answers runningStatus.
class RunningStateCallBack : public FakeBatteryToolCallBack {
public:
    std::atomic<int> runningStatus{0};
    int isToolRunning(bool& running) override
    {
        FakeBatteryToolCallBack::isToolRunning(running);
        return runningStatus;
    }
};

// The number of records written under the function with exactly that message.
inline int recordsOf(const SessionLogRecords& logs, const std::string& function, const std::string& message)
{
    int n = 0;
    for (const SessionLogRecords::Record& record : logs.records())
        if (SessionLogRecords::messageOf(record.text) == message
            && record.text.find("|" + function + "|") != std::string::npos)
            ++n;
    return n;
}

// True once the condition holds (waits up to 20 s).
template <typename Condition>
bool eventually(Condition condition)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return condition();
}

} // namespace remotetestsupport
