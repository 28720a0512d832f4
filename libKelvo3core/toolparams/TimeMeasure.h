// TimeMeasure: measures the duration of an operation between TopStart and TopEnd on a microsecond clock and
// keeps statistics (count, last, minimum, mean, maximum and the local date and time it happened); it can
// record every measurement into a text file and ask the trace request service for a trace when a
// measurement exceeds a threshold.
// Not thread-safe: used by the one session thread that owns it.
#pragma once

#include "base/Loggable.h"
#include "framework/OMString.h"
#include "toolparams/ITraceRequestManager.h"

#include <cstdint>
#include <fstream>

class TimeMeasure : public Loggable {
public:
    // Where a measure reads time: a clock of microsecond ticks and the wall-clock seconds since 1970.
    class Clock {
    public:
        virtual ~Clock() = default;
        virtual uint64_t nowMicroseconds() const = 0;
        virtual int32_t wallSeconds() const = 0;
    };

    // With no clock given, the process's steady clock and the system time; a given clock must outlive the
    // measure.
    TimeMeasure(const OMString& name, int32_t tag, bool enabled, const Clock* clock = nullptr);
    ~TimeMeasure() override;
    TimeMeasure(const TimeMeasure&) = delete;
    TimeMeasure& operator=(const TimeMeasure&) = delete;

    // Starts a measurement when enabled.
    void TopStart();
    // Ends the running measurement: records it, requests a trace above the threshold and updates the
    // statistics. Nothing when disabled or not running.
    void TopEnd();

    // Zero statistics; the record file, its start and the enabled, recording and monitoring flags are kept.
    void resetStatistics();
    // Opens the record file (replacing its content) and writes its two header lines; false (logged) when
    // already recording or when the file cannot be opened.
    bool startRecord(const OMString& fileName);
    // Closes the record file; false when not recording.
    bool stopRecord();
    // Sets the threshold (milliseconds) and parameter of the trace requests and turns monitoring on or off;
    // monitoring stays off (logged) when the trace service is missing or cannot start monitoring.
    void setTraceMonitoring(bool enable, uint32_t threshold, uint32_t parameter);

    // "<name>: [NB=<count>] <mean> (Min <min>; Max <max> at <date and time of the max>)", each duration as
    // "<seconds>s " (left out when 0) and "<microseconds>us".
    OMString toString() const;
    // The last measurement in microseconds, cut to 32 bits, and that in whole seconds.
    uint32_t getLastMicro() const;
    uint32_t getLastUnits() const { return getLastMicro() / 1000000u; }

    const ITraceRequestManager::TraceParameters& getTraceParameters() const { return traceParameters; }
    void setTraceParameters(const ITraceRequestManager::TraceParameters& parameters) { traceParameters = parameters; }

    void enable() { bEnabled = true; }
    void disable() { bEnabled = false; }
    void setEnabled(bool value) { bEnabled = value; }
    bool getBEnabled() const { return bEnabled; }
    bool getBRunning() const { return bRunning; }
    bool getBMinSet() const { return bMinSet; }
    bool getBRecording() const { return bRecording; }
    void setBRecording(bool value) { bRecording = value; }
    bool getBTraceMonitoring() const { return bTraceMonitoring; }
    void setBTraceMonitoring(bool value) { bTraceMonitoring = value; }
    OMString getSName() const { return sName; }
    OMString getSMaxTime() const { return sMaxTime; }
    void setSMaxTime(const OMString& value) { sMaxTime = value; }
    uint64_t getRecordStart() const { return recordStart; }
    void setRecordStart(uint64_t value) { recordStart = value; }
    int32_t getITag() const { return iTag; }
    void setITag(int32_t value) { iTag = value; }

    // The statistics, in microseconds (count in measurements).
    uint64_t getLast() const { return last; }
    uint64_t getMax() const { return max; }
    uint64_t getMean() const { return mean; }
    uint64_t getMin() const { return min; }
    uint64_t getCount() const { return count; }
    uint64_t getTotal() const { return total; }

private:
    static OMString durationText(uint64_t microseconds);

    const Clock* clock;
    OMString sName;
    int32_t iTag;
    bool bEnabled;
    bool bRunning = false;
    bool bMinSet = false;
    bool bRecording = false;
    bool bTraceMonitoring = false;
    ITraceRequestManager::TraceParameters traceParameters;
    std::ofstream recordFile;
    OMString sMaxTime;
    uint64_t last = 0;
    uint64_t max = 0;
    uint64_t mean = 0;
    uint64_t min = 0;
    uint64_t count = 0;
    uint64_t total = 0;
    uint64_t recordStart = 0;
    uint64_t startStamp = 0;
    uint64_t endStamp = 0;
};
