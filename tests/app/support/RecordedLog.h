// RecordedLog: the records of the process-wide logger while it is the process's log output, each with its level;
// onRecord, when set, is called with each record as it comes (on the thread that logged it).
// Not thread-safe: records are kept from one thread at a time.
#pragma once

#include "base/APIAdapterToOSForLoggable.h"
#include "base/Loggable.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

class RecordedLog : public APIAdapterToOSForLoggable {
public:
    bool write(const OMString& record, const int32_t& level) override
    {
        m_records.emplace_back(level, QString::fromUtf8(record.data(), static_cast<int>(record.length())));
        if (onRecord)
            onRecord(m_records.back().second);
        return true;
    }
    // The records of the levels up to level (more severe or as severe) that contain the text.
    int count(int32_t level, const QString& text) const
    {
        int n = 0;
        for (const auto& r : m_records)
            n += r.first <= level && r.second.contains(text) ? 1 : 0;
        return n;
    }
    std::vector<std::pair<int32_t, QString>> m_records;
    std::function<void(const QString& record)> onRecord;
};
