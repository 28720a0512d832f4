/*
 * Times an operation as the difference of two clock readings and hands the result to an open
 * record file, the trace request service and the running statistics, in that order. TopStart
 * stores the first reading and TopEnd does all the rest on the calling thread. The recording and
 * monitoring flags decide whether the file and the service take part; the statistics are updated
 * for each completed measurement. Time is read through the Clock interface, so a caller can supply
 * its own source.
 */
#include "toolparams/TimeMeasure.h"

#include "utilities/TimeValue.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>

namespace {

const char* const kTimeMeasureUnit = "TimeMeasure.cpp";

class SystemClock : public TimeMeasure::Clock {
public:
    uint64_t nowMicroseconds() const override
    {
        // The steady clock does not jump when the system time is changed, so differences stay
        // right; its starting point is arbitrary, which is why dates come from wallSeconds
        // instead.
        return static_cast<uint64_t>(
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count());
    }
    int32_t wallSeconds() const override { return static_cast<int32_t>(std::time(nullptr)); }
};

const SystemClock kSystemClock;

uint64_t toMilliseconds(uint64_t microseconds)
{
    // Rounds down: 1999 microseconds give 1.
    return microseconds / 1000u;
}

} // namespace

TimeMeasure::TimeMeasure(const OMString& name, int32_t tag, bool enabled, const Clock* measureClock)
    : clock(measureClock != nullptr ? measureClock : &kSystemClock), sName(name), iTag(tag), bEnabled(enabled)
{
    traceParameters.sLabel = "TimeMeas. - " + sName;
}

TimeMeasure::~TimeMeasure()
{
    stopRecord();
}

void TimeMeasure::TopStart()
{
    if (!bEnabled)
        return;
    bRunning = true;
    startStamp = clock->nowMicroseconds();
}

void TimeMeasure::TopEnd()
{
    // The running flag pairs the calls: a second TopEnd without a new TopStart is ignored.
    if (!bEnabled || !bRunning)
        return;
    endStamp = clock->nowMicroseconds();
    bRunning = false;
    // The stamps are unsigned, so an end before the start would wrap to a huge duration; such a
    // pair counts as 0.
    const uint64_t measurement = endStamp > startStamp ? endStamp - startStamp : 0;

    // setBRecording can raise the flag with no file behind it, so the stream is checked as well.
    if (bRecording && recordFile.is_open()) {
        const uint64_t sinceStart = clock->nowMicroseconds() - recordStart;
        recordFile << toMilliseconds(sinceStart) << '\t' << toMilliseconds(measurement) << '\n';
        recordFile.flush();
    }
    if (bTraceMonitoring) {
        if (ITraceRequestManager* service = ITraceRequestManager::GetInstance()) {
            // Whole milliseconds are compared strictly: with a threshold of 5, a measurement of
            // 5999 microseconds requests nothing and one of 6000 does.
            if (toMilliseconds(measurement) > traceParameters.uiThreshold)
                service->requestTrace(traceParameters);
        } else {
            KLOG(Loggable::ERROR, kTimeMeasureUnit, "TopEnd", "pITraceRequestManager is NULL");
            // Switching monitoring off keeps the same error from being logged at every later
            // measurement.
            bTraceMonitoring = false;
        }
    }

    total += measurement;
    ++count;
    // Taken from the exact total, so rounding does not build up: 3 and 4 give 7 / 2 = 3.
    mean = total / count;
    if (measurement > max) {
        max = measurement;
        const TimeValue now(clock->wallSeconds());
        sMaxTime = now.toString(1) + " " + now.toString(2);
    }
    // min starts at 0 and no unsigned value is below that, so the first measurement is taken
    // through bMinSet.
    if (measurement < min || !bMinSet) {
        min = measurement;
        bMinSet = true;
    }
    last = measurement;
}

void TimeMeasure::resetStatistics()
{
    // A measurement under way is dropped too: its TopEnd then does nothing.
    bRunning = false;
    bMinSet = false;
    sMaxTime = OMString();
    last = max = mean = min = count = total = 0;
    startStamp = endStamp = 0;
}

bool TimeMeasure::startRecord(const OMString& fileName)
{
    if (bRecording) {
        KLOG(Loggable::ERROR, kTimeMeasureUnit, "startRecord", "Time measurement already recording");
        return false;
    }
    // Cleared first so that an old error is not reported for this open; if the library sets none,
    // EIO stands in.
    errno = 0;
    recordFile.open(fileName.str(), std::ios::out | std::ios::binary | std::ios::trunc);
    if (!recordFile.is_open()) {
        const int error = errno;
        recordFile.clear();
        KLOG(Loggable::ERROR, kTimeMeasureUnit, "startRecord",
             "Error when opening file for write :" + OMString(std::strerror(error != 0 ? error : EIO)));
        return false;
    }
    recordStart = clock->nowMicroseconds();
    recordFile << TimeValue(clock->wallSeconds()).toString(0).str() << '\t' << sName.str() << '\n'
               << "TIME STAMP (ms) \t MEASUREMENT (ms)\n";
    recordFile.flush();
    bRecording = true;
    return true;
}

bool TimeMeasure::stopRecord()
{
    if (!bRecording)
        return false;
    bRecording = false;
    recordFile.close();
    return true;
}

void TimeMeasure::setTraceMonitoring(bool enableMonitoring, uint32_t threshold, uint32_t parameter)
{
    // Threshold and parameter are stored even when monitoring is being turned off or fails to
    // start.
    traceParameters.uiThreshold = threshold;
    traceParameters.uiParameter = parameter;
    bTraceMonitoring = enableMonitoring;
    if (!enableMonitoring)
        return;
    ITraceRequestManager* service = ITraceRequestManager::GetInstance();
    if (service == nullptr) {
        KLOG(Loggable::ERROR, kTimeMeasureUnit, "setTraceMonitoring", "pITraceRequestManager is NULL");
        bTraceMonitoring = false;
        return;
    }
    if (!service->isMonitoringInitialised() && !service->initMonitoring()) {
        KLOG(Loggable::ERROR, kTimeMeasureUnit, "setTraceMonitoring",
             "Error when initMonitoring() (USB Stick present ?)");
        bTraceMonitoring = false;
    }
}

OMString TimeMeasure::durationText(uint64_t microseconds)
{
    const unsigned long long seconds = microseconds / 1000000u;
    const unsigned long long rest = microseconds % 1000000u;
    if (seconds == 0)
        return OMString::format("%lluus", rest);
    return OMString::format("%llus %lluus", seconds, rest);
}

OMString TimeMeasure::toString() const
{
    return sName + ": [NB=" + OMString::format("%llu", static_cast<unsigned long long>(count)) + "] "
           + durationText(mean) + " (Min " + durationText(min) + "; Max " + durationText(max) + " at " + sMaxTime + ")";
}

uint32_t TimeMeasure::getLastMicro() const
{
    // Wraps at 4294967296 microseconds, a little over 71 minutes; getLast gives the full value.
    return static_cast<uint32_t>(last);
}
