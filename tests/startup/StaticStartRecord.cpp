// A record written while the static start-up has only begun, before any file of the program has made the
// standard streams (this file's start-up comes first whatever the order of the others), when the environment
// holds KELVO_START_RECORD: the logger must still write it, to standard output.
#include "base/Loggable.h"

#include <cstdlib>

namespace {

struct StartRecord {
    StartRecord()
    {
        if (std::getenv("KELVO_START_RECORD") != nullptr)
            KLOG_STATIC(Loggable::WARNING, "StaticStartProbe", "StartRecord", "record written at start-up");
    }
};

__attribute__((init_priority(101))) const StartRecord kStartRecord;

} // namespace
