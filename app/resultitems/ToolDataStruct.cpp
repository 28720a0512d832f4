#include "resultitems/ToolDataStruct.h"

#include "results/SpindleParams.h"

namespace {

const char* const kToolDataStructUnknown = "N/A";

QString toolDataStructText(const OMString& text)
{
    return QString::fromUtf8(text.c_str());
}

} // namespace

ToolDataStruct ToolDataStruct::fromToolParams(const SpindleParams& params)
{
    ToolDataStruct tool;
    tool.toolSerialNumber = toolDataStructText(params.getSSerialNumber());
    tool.toolUserComment = toolDataStructText(params.getSUserComment());
    tool.toolUserComment2 = tool.toolUserComment;
    tool.cableSerialNumber = toolDataStructText(params.getSCableSerialNumber());
    tool.toolModel = toolDataStructText(params.getSModel());
    tool.cableUserComment = toolDataStructText(params.getSCableUserComment());
    return tool;
}

ToolDataStruct ToolDataStruct::withoutToolParams(const QString& controllerSerial, int controllerType)
{
    ToolDataStruct tool;
    const bool batteryTool = controllerType == 50 || controllerType == 51;
    tool.toolSerialNumber = batteryTool ? controllerSerial : QString::fromLatin1(kToolDataStructUnknown);
    tool.cableSerialNumber = QString::fromLatin1(kToolDataStructUnknown);
    return tool;
}
