// LogTool: log prefix "[TU:n][Tool:m]" of a tightening unit and tool; -1 (or any negative) means none.
// Not thread-safe.
#pragma once

#include "base/ILogInfos.h"

#include <cstdint>

class LogTool : public ILogInfos {
public:
    LogTool();
    LogTool(int32_t unit, int32_t tool);
    ~LogTool() override = default;

    OMString getLogPrefix() const override;
    void set(int32_t unit, int32_t tool);
    void setTU(int32_t unit);
    void setTool(int32_t tool);

    int32_t getTU() const { return iTU; }
    int32_t getTool() const { return iTool; }

protected:
    virtual void updateLogPrefix();
    // Appends "[<label>:<number>]" to the prefix.
    void appendPart(const char* label, int32_t number);

    int32_t iTU;
    int32_t iTool;
    OMString sPrefix;
};
