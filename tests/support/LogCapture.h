// Captures what the code under test prints on standard output (where log lines go) for one scope.
#pragma once

#include <gtest/gtest.h>

#include <string>

class LogCapture {
public:
    LogCapture() { testing::internal::CaptureStdout(); }
    ~LogCapture()
    {
        if (!m_taken)
            testing::internal::GetCapturedStdout();
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Stops capturing and returns the text.
    const std::string& text()
    {
        if (!m_taken) {
            m_text = testing::internal::GetCapturedStdout();
            m_taken = true;
        }
        return m_text;
    }
    bool contains(const std::string& part) { return text().find(part) != std::string::npos; }

private:
    bool m_taken = false;
    std::string m_text;
};
