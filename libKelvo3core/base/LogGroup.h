// LogGroup: log prefix "[TU:n][Group:g][Tool:m]"; the group shows only when above 0. Not thread-safe.
#pragma once

#include "base/LogTool.h"

class LogGroup : public LogTool {
public:
    LogGroup();
    LogGroup(int32_t unit, int32_t group, int32_t tool);
    // With isGroup the number is the group (no tool), otherwise the tool (no group).
    LogGroup(int32_t unit, bool isGroup, int32_t number);
    ~LogGroup() override = default;

    OMString getLogPrefix() const override;
    void set(int32_t unit, int32_t group, int32_t tool);
    void setGroup(int32_t group);
    int32_t getGroup() const { return iGroup; }

protected:
    void updateLogPrefix() override;

    int32_t iGroup;
};
