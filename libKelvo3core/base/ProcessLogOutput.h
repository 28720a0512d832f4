// The output of the process-wide logger: standard output until a program names another one (the analyzer sends
// the records into its log file). Thread-safe; the output named must live until the process ends or until it is
// replaced: setProcessLogOutput returns once no thread writes to the output it replaced any more (so it must not be
// called from inside an output's write).
#pragma once

class APIAdapterToOSForLoggable;

// Null puts the records back on standard output.
void setProcessLogOutput(APIAdapterToOSForLoggable* output);
