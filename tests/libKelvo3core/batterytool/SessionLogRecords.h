// SessionLogRecords: for one scope, keeps every record of the process-wide logger (level and text) instead of
// printing it; the records are "<file field>|L<line>|<function>|<message>".
// Thread-safe: records come from any thread (the session's own, the reference handler's).
#pragma once

#include "base/APIAdapterToOSForLoggable.h"
#include "base/ProcessLogOutput.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

class SessionLogRecords : public APIAdapterToOSForLoggable {
public:
    struct Record {
        int32_t level;
        std::string text;
    };

    SessionLogRecords() { setProcessLogOutput(this); }
    ~SessionLogRecords() override { setProcessLogOutput(nullptr); }
    SessionLogRecords(const SessionLogRecords&) = delete;
    SessionLogRecords& operator=(const SessionLogRecords&) = delete;

    bool write(const OMString& record, const int32_t& level) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_records.push_back({level, record.str()});
        return true;
    }

    std::vector<Record> records() const
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_records;
    }
    // The messages (the text after the third '|') in their order.
    std::vector<std::string> messages() const
    {
        std::vector<std::string> out;
        for (const Record& record : records())
            out.push_back(messageOf(record.text));
        return out;
    }
    // Records whose message holds part.
    int count(const std::string& part) const
    {
        int n = 0;
        for (const Record& record : records())
            if (messageOf(record.text).find(part) != std::string::npos)
                ++n;
        return n;
    }
    bool contains(const std::string& part) const { return count(part) > 0; }
    // The first record whose message holds part; empty when none.
    std::string find(const std::string& part) const
    {
        for (const Record& record : records())
            if (messageOf(record.text).find(part) != std::string::npos)
                return record.text;
        return std::string();
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_records.clear();
    }

    static std::string messageOf(const std::string& record)
    {
        std::size_t at = 0;
        for (int i = 0; i < 3 && at != std::string::npos; ++i) {
            at = record.find('|', at);
            if (at != std::string::npos)
                ++at;
        }
        return at == std::string::npos ? record : record.substr(at);
    }

private:
    mutable std::mutex m_lock;
    std::vector<Record> m_records;
};
