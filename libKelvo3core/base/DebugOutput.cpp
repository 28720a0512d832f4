/*
 * Writes labelled debug lines to standard output, builds "label : value" texts, and starts and
 * stops an external trace recorder through shell commands. The recorder functions share one
 * process-wide flag, which makes a second start, or a stop without a start, do nothing. The time
 * tag becomes part of the recorder's output file name.
 */
#include "base/DebugOutput.h"

#include <cstdlib>
#include <ctime>
#include <iostream>

namespace BaseClassesPkg {

namespace {
bool traceLoggerRunning = false;

void runShellCommand(const OMString& command)
{
    // The commands are fixed texts of this library; their results are not examined.
    const int rc = std::system(command.c_str());
    (void)rc;
}
} // namespace

void PrintDebugMessage(const int32_t& kind, const OMString& text, const void* pointer)
{
    const char* label = nullptr;
    switch (kind) {
    case 0:
        label = "Error: ";
        break;
    case 1:
        label = "Warning: ";
        break;
    case 2:
        label = "Info: ";
        break;
    case 3:
        return;
    default:
        std::cout << "Error: PrintDebugMessage = Unknown debug message type" << std::endl;
        return;
    }
    std::cout << label << text.c_str() << " : " << pointer << std::endl;
}

OMString labelledValue(const OMString& label, const OMString& value)
{
    return label + " : " + value;
}

OMString labelledValue(const OMString& label, const char* value)
{
    return label + " : " + OMString(value);
}

OMString labelledValue(const OMString& label, int32_t value)
{
    return label + " : " + OMString::format("%i", value);
}

OMString labelledValue(const OMString& label, uint32_t value)
{
    return label + " : " + OMString::format("%u", value);
}

OMString labelledValue(const OMString& label, double value)
{
    // Ten significant digits at most, without trailing zeros: 0.5 gives "0.5" and 1234567.891234
    // gives "1234567.891".
    return label + " : " + OMString::format("%.10g", value);
}

OMString labelledValue(const OMString& label, bool value)
{
    return label + " : " + OMString(value ? "true" : "false");
}

OMString getTimeTag()
{
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    char buf[28];
    // The count returned leaves out the terminating zero, so the text is exactly the tag, such as
    // "20240305_140709" (15 characters for a four-digit year).
    const std::size_t n = std::strftime(buf, sizeof buf, "%Y%m%d_%H%M%S", &parts);
    return OMString(buf, n);
}

void startTraceLogger()
{
    if (traceLoggerRunning)
        return;
    traceLoggerRunning = true;
    runShellCommand("slay tracelogger");
    // The trailing "&" puts the recorder in the background; without it std::system would block the
    // caller until the recorder ends.
    runShellCommand(OMString("nice -n-60 tracelogger -r -f /var/logs/kernelTrace-") + getTimeTag() + ".kev -k 100&");
}

void stopTraceLogger()
{
    if (!traceLoggerRunning)
        return;
    runShellCommand("slay tracelogger");
    traceLoggerRunning = false;
}

bool isTraceLoggerRunning()
{
    return traceLoggerRunning;
}

} // namespace BaseClassesPkg
