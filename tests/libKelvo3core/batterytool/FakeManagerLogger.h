// FakeManagerLogger: the device manager's log history as a session sees it: keeps every text, and lets a test
// wait for one (the session's destructor writes its line on the session's own thread).
// Thread-safe.
#pragma once

#include "batterytool/IBatteryToolTarnDeviceManagerLogger.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

class FakeManagerLogger : public BatteryToolTarnDeviceManagerSpecificationPkg::IBatteryToolTarnDeviceManagerLogger {
public:
    void logToDeviceManager(OMString& text) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_lines.push_back(text.str());
        m_changed.notify_all();
    }

    // The session's last use of the logger (after its destructor's line), kept as a line of its own: a test that
    // waits for it knows the session no longer touches the logger, which it may then free.
    void sessionGone(const void*) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_lines.push_back(kGone);
        m_changed.notify_all();
    }
    static constexpr const char* kGone = "session gone";

    std::vector<std::string> lines() const
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_lines;
    }
    int count(const std::string& part) const
    {
        int n = 0;
        for (const std::string& line : lines())
            if (line.find(part) != std::string::npos)
                ++n;
        return n;
    }
    bool contains(const std::string& part) const { return count(part) > 0; }
    // True once a line holding part has come; false after timeoutMs.
    bool waitFor(const std::string& part, int timeoutMs = 20000) const
    {
        std::unique_lock<std::mutex> lock(m_lock);
        return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
            for (const std::string& line : m_lines)
                if (line.find(part) != std::string::npos)
                    return true;
            return false;
        });
    }

private:
    mutable std::mutex m_lock;
    mutable std::condition_variable m_changed;
    std::vector<std::string> m_lines;
};
