// QtMessageLogOutput: sends the model library's log records (and the data layer's, which go through it) into Qt's
// message system, where the analyzer's message handler writes them into its log file. Critical and error records
// become critical messages, warnings warnings, notices and information info messages, the rest debug messages.
// Thread-safe.
#pragma once

#include "base/APIAdapterToOSForLoggable.h"

class QtMessageLogOutput : public APIAdapterToOSForLoggable {
public:
    bool write(const OMString& record, const int32_t& level) override;

    // Makes the process-wide logger write through one output of this kind (it lives until the process ends);
    // uninstall puts the records back on standard output.
    static void install();
    static void uninstall();
};
