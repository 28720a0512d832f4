// ITimeMeasurementMgr: the process-wide time-measurement manager that gives the device sessions their time
// measurements. Reached through GetInstance (null while none exists; the program makes none, so the sessions
// measure nothing). Thread rule: GetInstance may be read from any thread.
#pragma once

#include "framework/OMString.h"
#include "serialization/GenericSingleton.h"

#include <cstdint>

class TimeMeasure;

class ITimeMeasurementMgr : public GenericSingleton<ITimeMeasurementMgr> {
public:
    ITimeMeasurementMgr() = default;
    ~ITimeMeasurementMgr() override = default;

    // The manager's measure of that name and tag, made on first request and kept by the manager; null when
    // the manager measures nothing under that name.
    virtual TimeMeasure* getTimeMeasure(const OMString& name, int32_t tag) = 0;
};
