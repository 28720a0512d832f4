// SessionDiagnosticsFixture: the session fixture with the references of the diagnostic operations in its table
// (their sizes as the records need them) and small helpers to preload a reply as delivered bytes.
#pragma once

#include "SessionFixture.h"

#include <cstring>
#include <string>
#include <vector>

class SessionDiagnosticsFixture : public SessionFixture {
public:
    SessionDiagnosticsFixture()
    {
        const ReferenceRow rows[] = {
            {"Torque", 100, 2, ""},        {"ADCDriver3", 101, 8, ""},           {"PowerSupply", 102, 1, ""},
            {"BatteryInfos", 103, 3, ""},  {"SAPProtocol", 104, 12, ""},         {"Traces_buff", 105, 256, ""},
            {"Traces_cmd", 106, 1, ""},    {"LastShuntCalibration", 107, 4, ""}, {"CustomProtocol", 108, 64, ""},
            {"RAParameters", 109, 47, ""}, {"EEPROMRevision", 110, 1, ""},       {"Releases", 111, 1, ""},
        };
        references.insert(references.end(), std::begin(rows), std::end(rows));
    }

    // The size of a reference in the table (before makeSession).
    void setReferenceWords(const std::string& name, uint32_t words)
    {
        for (ReferenceRow& row : references)
            if (row.name == name)
                row.words = words;
    }
    // A reference whose words stay in host order delivers these bytes.
    void preloadDelivered(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        std::vector<uint16_t> words((bytes.size() + 1) / 2, 0);
        std::memcpy(words.data(), bytes.data(), bytes.size());
        preloadWords(name, words);
    }
    // Every attempt of one read or write fails.
    std::vector<uint8_t> allAttemptsFail() const { return std::vector<uint8_t>(4, 0x81); }
    // The operation's own log messages (without the read and write channel's attempt records).
    std::vector<std::string> ownMessages() const
    {
        std::vector<std::string> own;
        for (const std::string& message : logs.messages())
            if (message.rfind("ERROR ! failed to", 0) != 0)
                own.push_back(message);
        return own;
    }
};
