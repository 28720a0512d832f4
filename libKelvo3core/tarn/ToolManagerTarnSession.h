// ToolManagerTarnSession: the manager session of a tool. It owns the tool's reference handler (made by init)
// and holds the tool's parameter set by value; it reads and writes the tool's named items with a log line for
// each failure, gives the held parameters as text, the shunt calibration report, the usage counters written
// back to the tool as parameters, the LED pattern, the motor control block and text items of a fixed length.
// Abstract: the parameter read and the tool-specific operations belong to the session built on it.
// Not thread-safe: no lock or thread of its own; its operations run on the caller's thread, under the tool
// manager's lock. A write with a checksum update blocks while the handler polls the tool.
#pragma once

#include "base/Loggable.h"
#include "tarn/TarnDeviceManagerTarnSession.h"
#include "toolparams/ToolParameters.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class IEventLog;
class TimeMeasure;

namespace AlpRefHandlerSpecificationPkg {
class IAlpRefHandlerTool;
}

namespace TarnDeviceManagerImplementationPkg {

class ToolManagerTarnSession : public virtual Loggable, public virtual TarnDeviceManagerTarnSession {
public:
    static constexpr std::size_t ledPatternSize = 12;
    static constexpr std::size_t motorControlSize = 128;
    static constexpr std::size_t alarmTextsSize = 96;
    // Tool parameters written by the counters.
    static constexpr int parameterWarrantyDate = 27;
    static constexpr int parameterTighteningCounter = 29;
    static constexpr int parameterTorqueMaxCounter = 60;
    static constexpr int parameterPulseCounter = 90;
    // The tightenings counted before the counter is written.
    static constexpr uint32_t tighteningsPerWrite = 10;
    // incrementTorqueMaxCounter's result when there is nothing to count.
    static constexpr int statusNothingToCount = 3;

    // A clock of seconds since 1970 for the counters' dates; the system time when none is set.
    using Clock = int32_t (*)();

    ToolManagerTarnSession(IEventLog* eventLog, TarnStackSpecificationPkg::ITarnSession* session, int pollPeriod);
    // Shuts the handler down (it ends its own thread and deletes itself).
    ~ToolManagerTarnSession() override;

    // ---- Base operations ---------------------------------------------------------------------------------------
    void flashTool(int led, double period, int count, int onTime, int offTime) override;
    // Reads the tool first (readAllParameters ()) when useHeldValues is false and a write has been made; a
    // failure of that read gives 1 and leaves the text as it was. Otherwise the held set as text, 0.
    int readAllParameters(OMString& parameters, bool useHeldValues) override;
    int readAllParameters() override = 0;
    bool readAlpReference(const OMString& name, OctetData& value) override;
    // The handler's status; without a handler 21 (not sent).
    uint8_t writeAlpReference(const OMString& name, OctetData& value, bool updateChecksum) override;
    void setLed(int led, int state, int frequency, int dutyCycle) override = 0;
    // Computes the pattern of each LED of the map and writes the "LEDpattern" item.
    void setMultipleLeds(AllLedsStatus* leds) override;

    // ---- Tool operations ---------------------------------------------------------------------------------------
    virtual void init();
    // The "LastShuntCalibration" words 0 and 1 (and 2 and 3 with a second torque transducer) as signed
    // numbers; 1 (all four 0) when the item cannot be read or holds under 8 bytes, else 0.
    virtual int getShuntCalibrationReport(int& first, int& second, int& third, int& fourth);
    // Counts one tightening; every tenth writes the counters (see the definition). 0, or the failing status.
    int incrementToolCounter();
    virtual int incrementPulseCounter(uint32_t pulses);
    virtual void incrementPulseCounterIdx(uint32_t pulses);
    virtual int incrementTorqueMaxCounter(uint32_t overflows);
    virtual void readToolCounters(int& tightenings, int& alarmCounter);
    virtual void resetPulseCounterIdx();
    // The raw write of part of an item; without a handler 21 (not sent).
    uint8_t rawWriteAlpReference(const OMString& name, OctetData& value, bool updateChecksum, uint16_t offset,
                                 int byteCount);
    // The text's bytes and a zero, padded with zeros (or cut) to words x 2 bytes.
    virtual uint8_t writeStringAlpReference(const OMString& name, const OMString& text, int words, bool updateChecksum);
    virtual uint8_t writeMotorControl(const uint8_t (&block)[motorControlSize]);
    // The pattern byte of one LED (duty cycle in percent, delay in ms).
    virtual uint8_t computeLedPattern(uint8_t frequency, uint8_t dutyCycle, uint32_t delay);
    // The pattern byte position of a LED number; false (logged) for an unknown LED.
    bool getLedByteOffset(int led, int& position);
    const uint8_t* getLedPattern() const { return ledPattern; }
    // One byte of the pattern table; a position beyond the table is ignored.
    void setLedPatternByte(std::size_t position, uint8_t pattern)
    {
        if (position < ledPatternSize)
            ledPattern[position] = pattern;
    }

    // ---- Accessors ---------------------------------------------------------------------------------------------
    ToolParameters& getToolParameters() { return itsToolParameters; }
    ToolCharacteristics& getItsToolCharacteristics() { return itsToolParameters.getItsToolCharacteristics(); }
    ToolIdentification& getItsToolIdentification() { return itsToolParameters.getItsToolIdentification(); }
    TorqueConfiguration& getItsTorqueConfiguration() { return itsToolParameters.getItsTorqueConfiguration(); }
    int32_t getToolFamily() const { return itsToolParameters.getItsToolCharacteristics().getTToolFamily(); }
    AlpRefHandlerSpecificationPkg::IAlpRefHandlerTool* getItsIAlpRefHandlerTool() const
    {
        return itsIAlpRefHandlerTool.load();
    }
    void setItsIAlpRefHandlerTool(AlpRefHandlerSpecificationPkg::IAlpRefHandlerTool* handler)
    {
        itsIAlpRefHandlerTool.store(handler);
    }
    virtual IEventLog* getItsIEventLog() const { return itsIEventLog; }
    // Run as the last act of this part's destructor, when nothing of the session reaches its event log any more.
    void setEndNotice(std::function<void()> notice) { itsEndNotice = std::move(notice); }
    bool isBadData() const { return badData; }

    bool isApplicationVersionAtLeast(uint16_t version, uint16_t revision, uint16_t build) const;
    void readSerialNumber(OMString& serialNumber, int& pendingTightenings) const;
    uint32_t readPulseCounter() const { return pulseCounter; }
    uint32_t readTighteningCounter() const { return tighteningCounter + pendingTightenings; }
    // Maintenance alarms 0 to 2 of the held set; other indexes give 0 or an empty text.
    uint32_t readMaintenanceAlarmCounter(uint32_t index) const;
    int32_t getMaintenanceAlarmDate(uint32_t index) const;
    OMString getMaintenanceAlarmText(uint32_t index) const;
    uint32_t getMaintenanceAlarmThreshold(uint32_t index) const;
    // Three 32-byte slots, for alarms 0, 1 and 2, each up to its first zero byte.
    void setMaintenanceAlarmTexts(const uint8_t (&texts)[alarmTextsSize]);
    void resetMaintenanceAlarms();

    // Optional timings of the counter write, the date write and the LED write; not owned (the process-wide
    // time-measurement manager keeps them).
    void setTimeMeasures(TimeMeasure* counter, TimeMeasure* date, TimeMeasure* leds);
    TimeMeasure* getLedTimeMeasure() const { return itsLedTimeMeasure; }
    // Test aid: the counters' clock.
    void setClock(Clock clock) { itsClock = clock; }

protected:
    // Set by every write; makes readAllParameters (text, false) read the tool first.
    bool parametersChanged = true;

private:
    __attribute__((format(printf, 4, 5))) void report(uint32_t category, uint32_t severity, const char* format,
                                                      ...) const;
    int32_t now() const;

    uint8_t ledPattern[ledPatternSize] = {};
    uint32_t pulseCounter = 0;
    uint32_t pulsesToAdd = 0;
    uint32_t tighteningCounter = 0;
    uint32_t pendingTightenings = 0;
    int pollPeriod = 0;
    // Read on the session's own thread (a battery tool's result watch) while init, on the manager's thread,
    // replaces it: a handler is published whole, and the one replaced is shut down only with the session.
    std::atomic<AlpRefHandlerSpecificationPkg::IAlpRefHandlerTool*> itsIAlpRefHandlerTool{nullptr};
    std::vector<AlpRefHandlerSpecificationPkg::IAlpRefHandlerTool*> itsReplacedHandlers;
    IEventLog* itsIEventLog = nullptr;
    std::function<void()> itsEndNotice;
    TimeMeasure* itsCounterTimeMeasure = nullptr;
    TimeMeasure* itsDateTimeMeasure = nullptr;
    TimeMeasure* itsLedTimeMeasure = nullptr;
    Clock itsClock = nullptr;
    ToolParameters itsToolParameters;
};

} // namespace TarnDeviceManagerImplementationPkg
