/*
 * Extends the unit and tool prefix with a group; each change of a number rebuilds the stored text,
 * which getLogPrefix only copies.
 */
#include "base/LogGroup.h"

LogGroup::LogGroup() : iGroup(-1) {}

LogGroup::LogGroup(int32_t unit, int32_t group, int32_t tool) : iGroup(group)
{
    iTU = unit;
    iTool = tool;
    updateLogPrefix();
}

LogGroup::LogGroup(int32_t unit, bool isGroup, int32_t number) : iGroup(isGroup ? number : -1)
{
    iTU = unit;
    iTool = isGroup ? -1 : number;
    updateLogPrefix();
}

OMString LogGroup::getLogPrefix() const
{
    return sPrefix;
}

void LogGroup::set(int32_t unit, int32_t group, int32_t tool)
{
    iTU = unit;
    iGroup = group;
    iTool = tool;
    updateLogPrefix();
}

void LogGroup::setGroup(int32_t group)
{
    iGroup = group;
    updateLogPrefix();
}

void LogGroup::updateLogPrefix()
{
    // Built anew in a fixed order: unit 2, group 0, tool 5 gives "[TU:2][Tool:5]", since group 0
    // counts as none.
    sPrefix.Empty();
    if (iTU >= 0)
        appendPart("TU", iTU);
    if (iGroup > 0)
        appendPart("Group", iGroup);
    if (iTool >= 0)
        appendPart("Tool", iTool);
}
