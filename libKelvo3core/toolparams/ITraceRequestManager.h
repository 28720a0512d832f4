// ITraceRequestManager: the process-wide trace request service that a time measurement asks for a trace when
// a measurement exceeds its threshold. Reached through GetInstance (null while none exists; the program makes
// none). Thread rule: GetInstance may be read from any thread; the service's own operations say theirs.
#pragma once

#include "framework/OMString.h"
#include "serialization/GenericSingleton.h"

#include <cstdint>

class ITraceRequestManager : public GenericSingleton<ITraceRequestManager> {
public:
    // What a trace request carries: the threshold in milliseconds, a parameter of the requester's, a label.
    struct TraceParameters {
        uint32_t uiThreshold = 0;
        uint32_t uiParameter = 0;
        OMString sLabel;
    };

    ITraceRequestManager() = default;
    ~ITraceRequestManager() override = default;

    virtual bool isMonitoringInitialised() = 0;
    // True when monitoring could be started.
    virtual bool initMonitoring() = 0;
    virtual void requestTrace(const TraceParameters& parameters) = 0;
};
