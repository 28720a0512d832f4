// Small debug-output functions of the library and the trace-recorder commands. Thread rule: reentrant,
// except the trace-recorder flag, which is a plain process-wide value.
#pragma once

#include "framework/OMString.h"

#include <cstdint>

namespace BaseClassesPkg {

// Kind 0 "Error: ", 1 "Warning: ", 2 "Info: " + text + " : " + pointer; kind 3 nothing; other kinds the
// "Unknown debug message type" line. Standard output, flushed.
void PrintDebugMessage(const int32_t& kind, const OMString& text, const void* pointer);

// label + " : " + the value's text.
OMString labelledValue(const OMString& label, const OMString& value);
OMString labelledValue(const OMString& label, const char* value);
OMString labelledValue(const OMString& label, int32_t value);
OMString labelledValue(const OMString& label, uint32_t value);
OMString labelledValue(const OMString& label, double value);
OMString labelledValue(const OMString& label, bool value);

// A current-time tag for debug file names, at most 27 characters.
OMString getTimeTag();

// Trace recorder: started once until stopped.
void startTraceLogger();
void stopTraceLogger();
bool isTraceLoggerRunning();

} // namespace BaseClassesPkg
