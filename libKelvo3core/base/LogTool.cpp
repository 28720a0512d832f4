#include "base/LogTool.h"

LogTool::LogTool() : iTU(-1), iTool(-1) {}

LogTool::LogTool(int32_t unit, int32_t tool) : iTU(unit), iTool(tool)
{
    // Virtual dispatch is not yet active for derived classes here; LogGroup rebuilds in its own constructor.
    LogTool::updateLogPrefix();
}

OMString LogTool::getLogPrefix() const
{
    return sPrefix;
}

void LogTool::set(int32_t unit, int32_t tool)
{
    iTU = unit;
    iTool = tool;
    updateLogPrefix();
}

void LogTool::setTU(int32_t unit)
{
    iTU = unit;
    updateLogPrefix();
}

void LogTool::setTool(int32_t tool)
{
    iTool = tool;
    updateLogPrefix();
}

void LogTool::appendPart(const char* label, int32_t number)
{
    sPrefix += OMString::format("[%s:%i]", label, number);
}

void LogTool::updateLogPrefix()
{
    sPrefix.Empty();
    if (iTU >= 0)
        appendPart("TU", iTU);
    if (iTool >= 0)
        appendPart("Tool", iTool);
}
