/*
 * Reads and writes a tool's named references through a handler that can be replaced, and keeps
 * counters, LED patterns and parameters in memory between the exchanges. init creates the handler;
 * without one, reads fail and writes come back as not sent. writeAlpReference and
 * rawWriteAlpReference mark the held parameters as changed, and readAllParameters uses that mark
 * to decide whether the tool must be read again. Tightenings and pulses are gathered in memory and
 * go to the tool in batches from incrementToolCounter. setMultipleLeds writes through the handler
 * directly and leaves the mark alone.
 */
#include "tarn/ToolManagerTarnSession.h"
#include "tarn/TarnLogLine.h"

#include "tarn/AlpRefHandler.h"
#include "tarn/AlpRefHandlerTool.h"
#include "tarn/IAlpRefHandlerTool.h"
#include "tarn/OctetData.h"
#include "toolparams/ITimeMeasurementMgr.h"
#include "toolparams/TimeMeasure.h"
#include "toolstatus/AllLedsStatus.h"
#include "utilities/IEventLog.h"
#include "utilities/TimeValue.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <tuple>
#include <vector>

namespace TarnDeviceManagerImplementationPkg {

namespace {

constexpr uint32_t categoryDefault = IEventLog::CATEGORY_DEFAULT;
constexpr uint32_t categoryDevel = IEventLog::CATEGORY_DEVEL;
constexpr uint32_t severityError = IEventLog::SEVERITY_ERROR;
constexpr uint32_t severityNotice = IEventLog::SEVERITY_NOTICE;
// TimeValue's "dd/mm/yyyy" text form.
constexpr uint32_t dateForm = 1;

// The pattern byte position of each LED number.
constexpr int ledPositions[] = {1, 2, 0, 4, 3, 8, 9, 10, 11, 6, 7};
// The patterns of positions 1 and 2 (LEDs 0 and 1) are also stored at positions 6 and 7.
struct CopiedPosition {
    int from;
    int to;
};
// LEDs 9 and 10 have positions 6 and 7 as their own in ledPositions, so when LED 0 and LED 9 come
// in one call, the entry handled last decides position 6.
constexpr CopiedPosition copiedPositions[] = {{1, 6}, {2, 7}};

// One frequency's patterns: the first bound the duty cycle does not exceed gives its pattern; above the last
// bound, 0xFF.
struct PatternStep {
    uint8_t upTo;
    uint8_t pattern;
};
// Each step lights one more of the eight bits, in one unbroken run. A duty cycle of 30 gives 0x03,
// 31 gives 0x07, and 93 or more gives 0xFF.
constexpr PatternStep onceASecond[] = {{5, 0x00},  {17, 0x01}, {30, 0x03}, {42, 0x07},
                                       {55, 0x0F}, {67, 0x1F}, {80, 0x3F}, {92, 0x7F}};
// Both halves of the byte are equal, so the LED blinks twice per pattern and each step adds a
// quarter of the duty cycle: 50 gives 0x33.
constexpr PatternStep twiceASecond[] = {{11, 0x00}, {36, 0x11}, {61, 0x33}, {88, 0x77}};
// Used for frequencies 3 and 4. Alternate bits leave a single blinking level: 25 to 74 give 0x55,
// less gives dark and more gives 0xFF.
constexpr PatternStep fastest[] = {{24, 0x00}, {74, 0x55}};

// The first matching step wins, so a table must list its bounds in rising order. The length comes
// from the array type, so steps can be added without touching this code.
template <std::size_t N>
uint8_t patternOf(const PatternStep (&steps)[N], uint8_t dutyCycle)
{
    for (const PatternStep& step : steps)
        if (dutyCycle <= step.upTo)
            return step.pattern;
    return 0xFF;
}

// Joins two bytes, low byte first, and takes the result as signed: 0xFE followed by 0xFF is
// 0xFFFE, which is -2. The index counts words, and the caller checks that the data is long enough.
int16_t signedWord(const uint8_t* bytes, int index)
{
    return static_cast<int16_t>(static_cast<uint16_t>(bytes[2 * index] | (bytes[2 * index + 1] << 8)));
}

int32_t systemSeconds()
{
    return static_cast<int32_t>(std::time(nullptr));
}

} // namespace

// Makes no handler and exchanges nothing with the tool; that is left to init. The alarms are
// emptied here so that the alarm queries have defined values before the first read.
ToolManagerTarnSession::ToolManagerTarnSession(IEventLog* eventLog, TarnStackSpecificationPkg::ITarnSession* session,
                                               int period)
{
    resetMaintenanceAlarms();
    pollPeriod = period;
    itsIEventLog = eventLog;
    itsITarnSession = session;
}

ToolManagerTarnSession::~ToolManagerTarnSession()
{
    // The pointer is taken out before the shutdown, so that a later look at the member finds null
    // and not a handler that is shutting down.
    if (AlpRefHandlerSpecificationPkg::IAlpRefHandlerTool* handler = itsIAlpRefHandlerTool.exchange(nullptr))
        handler->shutdown(true);
    for (AlpRefHandlerSpecificationPkg::IAlpRefHandlerTool* replaced : itsReplacedHandlers)
        replaced->shutdown(true);
    itsReplacedHandlers.clear();
    if (ITimeMeasurementMgr::GetInstance() != nullptr) {
        // The manager keeps the measures: they are only let go here.
        itsCounterTimeMeasure = nullptr;
        itsDateTimeMeasure = nullptr;
        itsLedTimeMeasure = nullptr;
        report(categoryDevel, severityNotice, "ToolManagerTarnSession::~ToolManagerTarnSession() ok");
    } else {
        report(categoryDefault, severityError,
               "ToolManagerTarnSession::~ToolManagerTarnSession() pITimeMeasurementMgr is NULL !");
    }
    // The log is let go only after the last report above. The end notice comes last, when the
    // handlers have been told to shut down and nothing more is done here.
    itsIEventLog = nullptr;
    if (itsEndNotice)
        itsEndNotice();
}

void ToolManagerTarnSession::report(uint32_t category, uint32_t severity, const char* format, ...) const
{
    va_list args;
    va_start(args, format);
    TarnLogLine::write(itsIEventLog, category, severity, "ToolManagerTarnSession", format, args);
    va_end(args);
}

// Takes the time from itsClock when one is set, so the dates written to the tool follow that
// clock; otherwise the system time in seconds is used.
int32_t ToolManagerTarnSession::now() const
{
    return itsClock != nullptr ? itsClock() : systemSeconds();
}

// Null is allowed for each measure: the counter, date and LED writes test the pointer and run
// untimed without it. The measures are not owned by the session.
void ToolManagerTarnSession::setTimeMeasures(TimeMeasure* counter, TimeMeasure* date, TimeMeasure* leds)
{
    itsCounterTimeMeasure = counter;
    itsDateTimeMeasure = date;
    itsLedTimeMeasure = leds;
}

// Does nothing: no argument is looked at, and neither the held LED pattern nor the tool changes.
void ToolManagerTarnSession::flashTool(int, double, int, int, int) {}

// ---- Reference access --------------------------------------------------------------------------------------------

bool ToolManagerTarnSession::readAlpReference(const OMString& name, OctetData& value)
{
    AlpRefHandlerSpecificationPkg::IAlpRefHandlerTool* handler = getItsIAlpRefHandlerTool();
    if (handler == nullptr) {
        report(categoryDevel, severityNotice,
               "ToolManagerTarnSession::readAlpReference(),itsIAlpRefHandlerTool set to NULL ! ");
        return false;
    }
    const uint8_t status = handler->readReference(name, value);
    if (status != 0) {
        report(categoryDevel, severityError, "AlpRefHandlerTool::readAlpReference ref %s , read status %d ",
               name.c_str(), status);
        return false;
    }
    return true;
}

uint8_t ToolManagerTarnSession::writeAlpReference(const OMString& name, OctetData& value, bool updateChecksum)
{
    // Set before anything can fail, so even a write that is refused or not sent makes the next
    // readAllParameters go to the tool. The held values are then never taken as current after a
    // doubtful write.
    parametersChanged = true;
    AlpRefHandlerSpecificationPkg::IAlpRefHandlerTool* handler = getItsIAlpRefHandlerTool();
    if (handler == nullptr) {
        report(categoryDefault, severityError,
               "ToolManagerTarnSession::writeAlpReference itsIAlpRefHandlerTool is NULL !");
        // Nothing reached the tool: a write not sent, never a success.
        return AlpRefHandlerImplementationPkg::AlpRefHandler::statusWriteNotSent;
    }
    const uint8_t status = handler->writeReference(name, value, updateChecksum);
    if (status != 0)
        report(categoryDefault, severityError,
               "ToolManagerTarnSession::writeAlpReference Error when writing ref error = %d", status);
    return status;
}

// Works like writeAlpReference, including the changed mark and the status for a missing handler,
// but writes part of a reference. The offset and byte count go to the handler unchecked, so the
// caller must choose them to fit the item.
uint8_t ToolManagerTarnSession::rawWriteAlpReference(const OMString& name, OctetData& value, bool updateChecksum,
                                                     uint16_t offset, int byteCount)
{
    parametersChanged = true;
    AlpRefHandlerSpecificationPkg::IAlpRefHandlerTool* handler = getItsIAlpRefHandlerTool();
    if (handler == nullptr) {
        report(categoryDefault, severityError,
               "ToolManagerTarnSession::rawWriteAlpReference itsIAlpRefHandlerTool is NULL !");
        return AlpRefHandlerImplementationPkg::AlpRefHandler::statusWriteNotSent;
    }
    const uint8_t status = handler->rawWriteReference(name, value, updateChecksum, offset, byteCount);
    if (status != 0)
        report(categoryDefault, severityError,
               "BatteryToolManagerTarnSession::rawWriteAlpReference Error when writing ref error = %d", status);
    return status;
}

uint8_t ToolManagerTarnSession::writeStringAlpReference(const OMString& name, const OMString& text, int words,
                                                        bool updateChecksum)
{
    std::vector<uint8_t> bytes(text.c_str(), text.c_str() + text.length());
    bytes.push_back(0);
    if (bytes.size() % 2 != 0)
        bytes.push_back(0);
    // Brings the data to exactly the item's size, two bytes a word, by adding zeros or cutting.
    // The text "AB" for 3 words becomes 41 42 00 00 00 00 in hex; a negative word count is taken
    // as 0.
    bytes.resize(static_cast<std::size_t>(std::max(words, 0)) * 2, 0);
    OctetData value(bytes.data(), static_cast<uint32_t>(bytes.size()));
    return writeAlpReference(name, value, updateChecksum);
}

// The array reference fixes the block's size at compile time, so a shorter buffer cannot be
// passed. The checksum is updated with this write.
uint8_t ToolManagerTarnSession::writeMotorControl(const uint8_t (&block)[motorControlSize])
{
    OctetData value(block, static_cast<uint32_t>(motorControlSize));
    return writeAlpReference("MotorControl", value, true);
}

int ToolManagerTarnSession::readAllParameters(OMString& parameters, bool useHeldValues)
{
    // The tool is read only when the caller does not settle for held values and something was
    // written since. The order of the tests matters: the read must come last, or it would run on
    // every call. When it fails, the result is 1 and the caller's text is left as it was.
    if (!useHeldValues && parametersChanged && readAllParameters() != 0)
        return 1;
    itsToolParameters.readToolParameters(parameters);
    return 0;
}

// ---- Start-up ----------------------------------------------------------------------------------------------------

void ToolManagerTarnSession::init()
{
    if (getItsIAlpRefHandlerTool() != nullptr)
        report(categoryDefault, severityError,
               "[ToolManagerTarnSession::init()] ItsIAlpRefHandlerTool already exists ! calling shutdown()");
    // The new handler is published once its table is read; the one it replaces may still serve a read of the
    // session's own thread, so it is shut down with the session.
    AlpRefHandlerSpecificationPkg::IAlpRefHandlerTool* handler = new AlpRefHandlerImplementationPkg::AlpRefHandlerTool(
        itsIEventLog, pollPeriod, 0);
    handler->initHandler(itsITarnSession, alpRefFile);
    if (AlpRefHandlerSpecificationPkg::IAlpRefHandlerTool* replaced = itsIAlpRefHandlerTool.exchange(handler))
        itsReplacedHandlers.push_back(replaced);
}

// The four results are set to 0 first, so they are defined on every failure. The third and fourth
// also stay 0 on success when the tool has no second embedded torque.
int ToolManagerTarnSession::getShuntCalibrationReport(int& first, int& second, int& third, int& fourth)
{
    first = second = third = fourth = 0;
    OctetData value;
    if (!readAlpReference("LastShuntCalibration", value)) {
        report(categoryDefault, severityError,
               "ToolManagerTarnSession::getShuntCalibrationReport Impossible to read reference");
        return 1;
    }
    // Four words of two bytes are required, even when only the first two will be used. This check
    // covers every signedWord call below.
    if (value.getLength() < 8) {
        report(categoryDefault, severityError,
               "ToolManagerTarnSession::getShuntCalibrationReport not enough data in reference");
        return 1;
    }
    const uint8_t* bytes = value.getData();
    first = signedWord(bytes, 0);
    second = signedWord(bytes, 1);
    if (itsToolParameters.getItsTorqueConfiguration().getIsSecondEmbeddedTorquePresent()) {
        third = signedWord(bytes, 2);
        fourth = signedWord(bytes, 3);
    }
    return 0;
}

// ---- Counters ----------------------------------------------------------------------------------------------------

int ToolManagerTarnSession::incrementToolCounter()
{
    // Counts in memory until a batch is full; until then the call returns 0 and the tool is not
    // touched. The pending number is therefore missing from the tool's counter, and
    // readSerialNumber hands it out separately.
    if (++pendingTightenings < tighteningsPerWrite)
        return 0;
    // Cleared before the write, so a failed write is not tried again at the next tightening but
    // only after another full batch. That later write carries the whole total, so the batch that
    // failed is not lost from the count.
    pendingTightenings = 0;
    tighteningCounter += tighteningsPerWrite;
    report(categoryDefault, severityNotice, "ToolManagerTarnSession::incrementToolCounter() mTighteningCounter = %d",
           static_cast<int>(tighteningCounter));

    if (itsCounterTimeMeasure != nullptr)
        itsCounterTimeMeasure->TopStart();
    int result = writeParameter(parameterTighteningCounter,
                                OMString::format("%i", static_cast<int>(tighteningCounter)));
    if (itsCounterTimeMeasure != nullptr)
        itsCounterTimeMeasure->TopEnd();
    if (result != 0)
        report(categoryDefault, severityError,
               "ToolManagerTarnSession::incrementToolCounter() unable to write TighteningCounter error = %d", result);

    // The pulses gathered by incrementPulseCounterIdx go out with the tightening batch, and only
    // for a tool that supports pulses.
    if (itsToolParameters.getItsToolCharacteristics().getIsPulseSupported()) {
        result = incrementPulseCounter(pulsesToAdd);
        if (result != 0)
            report(categoryDefault, severityError,
                   "ToolManagerTarnSession::incrementToolCounter() unable to write PulseCounter error = %d", result);
        else
            resetPulseCounterIdx();
    }

    // The tool's dates are those of the tightening that reached the count: the current time.
    const TimeValue date(now());
    const OMString dateText = date.toString(dateForm);

    // At a count of 1000 both this block and the next run; at 2000 only the next one does, so the
    // warranty date is written once on the way up.
    if (tighteningCounter == 1000) {
        result = writeParameter(parameterWarrantyDate, dateText);
        if (result != 0) {
            report(categoryDefault, severityError,
                   "ToolManagerTarnSession::incrementToolCounter() unable to write Warranty Date Threshold error = %d",
                   result);
        } else {
            // The held date follows only a successful write, so it does not show a warranty date
            // that the tool did not accept.
            itsToolParameters.getItsToolMaintenance().getWarrantyDate().setFromDateString(dateText);
            report(categoryDevel, severityNotice,
                   "ToolManagerTarnSession::incrementToolCounter() set WARRANTY_DATE_THRESHOLD : %s ",
                   dateText.c_str());
        }
    }

    if (tighteningCounter % 1000 == 0) {
        // The time goes out as four bytes in the byte order of the host. A failure of this write
        // is logged but does not change the returned result.
        const uint32_t seconds = static_cast<uint32_t>(date.getTime());
        OctetData value(reinterpret_cast<const uint8_t*>(&seconds), static_cast<uint32_t>(sizeof seconds));
        if (itsDateTimeMeasure != nullptr)
            itsDateTimeMeasure->TopStart();
        const uint8_t status = writeAlpReference("DateAndTime", value, true);
        if (itsDateTimeMeasure != nullptr)
            itsDateTimeMeasure->TopEnd();
        if (status != 0)
            report(categoryDefault, severityError,
                   "ToolManagerTarnSession::incrementToolCounter() unable to write Time and Date error = %d ", status);
    }
    return result;
}

void ToolManagerTarnSession::incrementPulseCounterIdx(uint32_t pulses)
{
    report(categoryDefault, severityNotice, "ToolManagerTarnSession::incrementPulseCounterIdx() NbOfPulseToAdd = %d",
           static_cast<int>(pulses));
    // Only adds up in memory; the sum waits for the next full tightening batch in
    // incrementToolCounter.
    pulsesToAdd += pulses;
}

int ToolManagerTarnSession::incrementPulseCounter(uint32_t pulses)
{
    report(categoryDefault, severityNotice, "ToolManagerTarnSession::incrementPulseCounter() uiNbOfPulseToAdd = %d",
           static_cast<int>(pulses));
    // The total is raised in memory first and written as an absolute number, not as a difference,
    // so the tool need not add anything.
    pulseCounter += pulses;
    const int status = writeParameter(parameterPulseCounter, OMString::format("%i", static_cast<int>(pulseCounter)));
    if (status != 0)
        report(categoryDefault, severityError,
               "ToolManagerTarnSession::incrementPulseCounter() unable to write TighteningCounter error = %d", status);
    return status;
}

void ToolManagerTarnSession::resetPulseCounterIdx()
{
    pulsesToAdd = 0;
}

int ToolManagerTarnSession::incrementTorqueMaxCounter(uint32_t overflows)
{
    // With nothing to add, the call ends before any write and returns its own status, so a caller
    // can tell this from a write that succeeded.
    if (overflows == 0)
        return statusNothingToCount;
    report(categoryDefault, severityNotice, "ToolManagerTarnSession::incrementTorqueMaxCounter() uiNbOfOverflow = %d",
           static_cast<int>(overflows));
    // The new total builds on the held maintenance value, so that value must be up to date before
    // this is called.
    const uint32_t total = overflows + itsToolParameters.getItsToolMaintenance().getUiTorqueMaxCounter();
    const int result = writeParameter(parameterTorqueMaxCounter, OMString::format("%i", static_cast<int>(total)));
    if (result != 0)
        report(categoryDefault, severityError,
               "ToolManagerTarnSession::incrementTorqueMaxCounter() unable to write TighteningCounter error = %d",
               result);
    return result;
}

void ToolManagerTarnSession::readToolCounters(int& tightenings, int& alarmCounter)
{
    tightenings = static_cast<int>(readTighteningCounter());
    // The alarm counter handed out is the partial counter of the alarm at index 2, as held in
    // memory; the tool is not asked.
    alarmCounter = static_cast<int>(readMaintenanceAlarmCounter(2));
}

// ---- LEDs --------------------------------------------------------------------------------------------------------

uint8_t ToolManagerTarnSession::computeLedPattern(uint8_t frequency, uint8_t dutyCycle, uint32_t delay)
{
    dutyCycle = std::min<uint8_t>(dutyCycle, 100);
    frequency = std::min<uint8_t>(frequency, 4);
    uint8_t pattern = 0x00;
    // Tested before the frequency, so a duty cycle of 100 gives a steady light even at frequency
    // 0.
    if (dutyCycle == 100)
        pattern = 0xFF;
    else if (dutyCycle == 0 || frequency == 0)
        pattern = 0x00;
    else if (frequency == 1)
        pattern = patternOf(onceASecond, dutyCycle);
    else if (frequency == 2)
        pattern = patternOf(twiceASecond, dutyCycle);
    else
        pattern = patternOf(fastest, dutyCycle);
    // Each 125 of delay turns the pattern right by one bit, and 1000 brings it back to the start.
    // Frequency 1 with duty cycle 50 gives 0x0F; a delay of 250 makes k 2 and the result 0xC3.
    const unsigned k = (delay / 125) % 8;
    if (k != 0)
        pattern = static_cast<uint8_t>((pattern >> k) | (pattern << (8 - k)));
    return pattern;
}

// Turns an LED number into its byte in the pattern, for instance LED 3 into position 4. An unknown
// number returns false and leaves the position alone, so the caller must test the result before
// using it.
bool ToolManagerTarnSession::getLedByteOffset(int led, int& position)
{
    if (led < 0 || led >= static_cast<int>(sizeof ledPositions / sizeof ledPositions[0])) {
        report(categoryDefault, severityError, "ToolManagerTarnSession::getLedByteOffset Unknown led = %d ", led);
        return false;
    }
    position = ledPositions[led];
    return true;
}

// Updates the held pattern and then writes all of it, so LEDs not named in this call keep their
// last state. With null the held pattern is simply sent again.
void ToolManagerTarnSession::setMultipleLeds(AllLedsStatus* leds)
{
    if (itsLedTimeMeasure != nullptr)
        itsLedTimeMeasure->TopStart();
    if (leds != nullptr) {
        for (const auto& entry : leds->getItsLedStatus()) {
            const LedStatus* status = entry.second;
            int position = 0;
            // An entry without a status or with an unknown LED is skipped, and the others still
            // take effect.
            if (status == nullptr || !getLedByteOffset(static_cast<int>(status->getTLed()), position))
                continue;
            const LedConfig* config = status->getItsLedConfig();
            const uint8_t pattern = status->getBState()
                                        ? computeLedPattern(static_cast<uint8_t>(config->getUcFrequency()),
                                                            static_cast<uint8_t>(config->getUiDutyCycle() & 0xFF),
                                                            config->getUiDelay())
                                        : computeLedPattern(0, 0, 0);
            ledPattern[position] = pattern;
            for (const CopiedPosition& copy : copiedPositions)
                if (position == copy.from)
                    ledPattern[copy.to] = pattern;
        }
    }
    int words = 0;
    // The failures below do not return early, so the time measure started above is always stopped
    // at the end.
    AlpRefHandlerSpecificationPkg::IAlpRefHandlerTool* handler = getItsIAlpRefHandlerTool();
    if (handler == nullptr) {
        report(categoryDefault, severityError,
               "ToolManagerTarnSession::setMultipleLeds itsIAlpRefHandlerTool is NULL !");
    } else if (!handler->getNumberOfWord("LEDpattern", words)) {
        report(categoryDefault, severityError,
               "ToolManagerTarnSession::setMultipleLeds Could not get size of the reference!");
    } else {
        // An item longer than the pattern gets zeros after it.
        std::vector<uint8_t> bytes(static_cast<std::size_t>(std::max(words, 0)) * 2, 0);
        // The smaller of both sizes keeps the copy inside the item and inside the pattern; a
        // shorter item gets only the first bytes.
        std::copy_n(ledPattern, std::min(bytes.size(), ledPatternSize), bytes.begin());
        OctetData value(bytes.data(), static_cast<uint32_t>(bytes.size()));
        // Goes past writeAlpReference on purpose of effect: the changed mark stays as it is, so
        // switching LEDs does not cause a full parameter read.
        const uint8_t status = handler->writeReference("LEDpattern", value, false);
        if (status != 0)
            report(categoryDefault, severityError,
                   "ToolManagerTarnSession::setMultipleLeds error %d when writing LEDpattern for led", status);
    }
    if (itsLedTimeMeasure != nullptr)
        itsLedTimeMeasure->TopEnd();
}

// ---- Held parameters ---------------------------------------------------------------------------------------------

bool ToolManagerTarnSession::isApplicationVersionAtLeast(uint16_t version, uint16_t revision, uint16_t build) const
{
    const ToolIdentification& id = itsToolParameters.getItsToolIdentification();
    const auto held = std::make_tuple(id.getUsApplicationVersion(), id.getUsApplicationRevision(),
                                      id.getUsApplicationBuild());
    // Tuples compare from left to right, so a later number counts only when the earlier ones are
    // equal: a held 2.1.0 is at least 1.9.9, since 2 against 1 already decides.
    return held >= std::make_tuple(version, revision, build);
}

void ToolManagerTarnSession::readSerialNumber(OMString& serialNumber, int& pending) const
{
    serialNumber = itsToolParameters.getItsToolIdentification().getSSerialNumber();
    pending = static_cast<int>(pendingTightenings);
}

// Like the other alarm queries, this answers from held values, and an index without an alarm gives
// 0 or an empty text. A caller cannot tell that from an alarm that was reset.
uint32_t ToolManagerTarnSession::readMaintenanceAlarmCounter(uint32_t index) const
{
    const MaintenanceAlarm* alarm = itsToolParameters.getItsMaintenanceAlarm(index);
    return alarm != nullptr ? alarm->getUiPartialCounter() : 0;
}

int32_t ToolManagerTarnSession::getMaintenanceAlarmDate(uint32_t index) const
{
    const MaintenanceAlarm* alarm = itsToolParameters.getItsMaintenanceAlarm(index);
    return alarm != nullptr ? alarm->getDate().getTime() : 0;
}

OMString ToolManagerTarnSession::getMaintenanceAlarmText(uint32_t index) const
{
    const MaintenanceAlarm* alarm = itsToolParameters.getItsMaintenanceAlarm(index);
    return alarm != nullptr ? alarm->getSText() : OMString();
}

uint32_t ToolManagerTarnSession::getMaintenanceAlarmThreshold(uint32_t index) const
{
    const MaintenanceAlarm* alarm = itsToolParameters.getItsMaintenanceAlarm(index);
    return alarm != nullptr ? alarm->getUiThreshold() : 0;
}

void ToolManagerTarnSession::setMaintenanceAlarmTexts(const uint8_t (&texts)[alarmTextsSize])
{
    itsToolParameters.getItsToolMaintenance().setMaintenanceAlarmTexts(texts);
}

void ToolManagerTarnSession::resetMaintenanceAlarms()
{
    // The pointer is used untested here, unlike in the queries, so every index below kAlarmCount
    // must have its alarm. Only the held values are cleared; nothing is written to the tool.
    for (uint32_t i = 0; i < ToolMaintenance::kAlarmCount; ++i) {
        MaintenanceAlarm* alarm = itsToolParameters.getItsMaintenanceAlarm(i);
        alarm->getDate().setTime(0);
        alarm->setSText(OMString());
        alarm->setUiThreshold(0);
        alarm->setUiPartialCounter(0);
    }
}

} // namespace TarnDeviceManagerImplementationPkg
