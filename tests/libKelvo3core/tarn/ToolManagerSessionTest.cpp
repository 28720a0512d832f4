/*
 * Runs the tool session against a fake stack and a recording log, so no real tool is needed. The
 * fixture writes an XML item table, start() makes a session whose handler is built from it, and
 * the tests compare the stack calls, the parameter writes and the log texts with expected values.
 * Stack and log are shared by the sessions of one test, so traces of an earlier session stay
 * visible until cleared. The table must be written before start(), and the session must be gone
 * before the fixture counts threads and ends the framework.
 */
#include "framework/OXF.h"
#include "serialization/factory/SerializerFactory.h"
#include "tarn/AlpRefHandler.h"
#include "tarn/AlpRefHandlerTool.h"
#include "tarn/OctetData.h"
#include "tarn/ToolManagerTarnSession.h"
#include "toolstatus/AllLedsStatus.h"
#include "utilities/TimeValue.h"

#include "FakeTarnSession.h"
#include "RecordingEventLog.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using TarnDeviceManagerImplementationPkg::ToolManagerTarnSession;

namespace {

using Bytes = std::vector<uint8_t>;

// Item numbers of the test's tool table.
constexpr uint8_t refLedPattern = 1;
// These numbers tie the table to the checks: toolTable writes them beside the item names, the
// session is given the names, and the fake stack records the numbers.
constexpr uint8_t refDateAndTime = 2;
constexpr uint8_t refMotorControl = 3;
constexpr uint8_t refShunt = 4;
constexpr uint8_t refText4 = 5;
constexpr uint8_t refText2 = 6;

// Noon of 1 January 2026 in the standard time of the run's zone, as the tool's dates read it: no one instant
// has that date everywhere (noon UTC is already 2 January east of +12:00).
int32_t newYear2026()
{
    // The lambda runs once, on first use, so the clock and the expected dates share one value. The
    // month is left at 0, which is January, and the result fits in a signed 32-bit value, whose
    // range ends in January 2038.
    static const int32_t seconds = [] {
        std::tm noon{};
        noon.tm_year = 2026 - 1900;
        noon.tm_mday = 1;
        noon.tm_hour = 12;
        noon.tm_isdst = 0;
        return static_cast<int32_t>(std::mktime(&noon));
    }();
    return seconds;
}
// Given to the session by setClock in place of the system time, so that a written date can be
// compared exactly.
int32_t fixedClock()
{
    return newYear2026();
}

// The bytes of a 32-bit value, low byte first.
Bytes lowByteFirst(int32_t value)
{
    // The unsigned copy keeps the bit pattern, so negative values are split without sign bits
    // being shifted in. For example 0x01020304 gives 04 03 02 01.
    const auto bits = static_cast<uint32_t>(value);
    return {static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8), static_cast<uint8_t>(bits >> 16),
            static_cast<uint8_t>(bits >> 24)};
}

// A tool table: the items the session names, with the calibration item and the LED pattern of the given sizes.
std::string toolTable(int shuntWords, int ledWords, bool withLedPattern = true)
{
    struct Item {
        int number;
        const char* name;
        int words;
    };
    // Sizes count 16-bit words: the 2 words of DateAndTime hold a 4-byte time, and an LED pattern
    // of 6 words holds 12 bytes.
    const Item items[] = {{refLedPattern, "LEDpattern", ledWords},
                          {refDateAndTime, "DateAndTime", 2},
                          {refMotorControl, "MotorControl", 64},
                          {refShunt, "LastShuntCalibration", shuntWords},
                          {refText4, "Text4", 4},
                          {refText2, "Text2", 2}};
    std::string text = "<Device>\n";
    for (const Item& item : items) {
        // Without this item the session cannot learn the size of the LED pattern. The other items
        // keep their numbers, since these are fixed and not taken from the position in the list.
        if (!withLedPattern && item.number == refLedPattern)
            continue;
        text += "<Item Number=\"" + std::to_string(item.number) + "\" Name=\"" + item.name + "\" Class=\"\" Size=\""
                + std::to_string(item.words) + "\" ChecksumGroup=\"\" Access=\"\" Comment=\"\" Options=\"\"/>\n";
    }
    return text + "</Device>\n";
}

// The tool's stack session: the fake one, with the bytes of the last write of each item.
class ToolStack : public FakeTarnSession {
public:
    // The bytes of the last write of the item (words low byte first); empty when it was never written.
    Bytes lastWrite(uint8_t reference) const
    {
        // Searches from the newest call back, so the first match is the last write. Both kinds of
        // write count, while reads of the same item are passed over.
        for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
            if (call->reference != reference || (call->operation != "write" && call->operation != "sWrite"))
                continue;
            Bytes bytes;
            for (uint16_t word : call->words) {
                // The word 0x4241 becomes 0x41, 0x42, so text and 32-bit values can be compared in
                // byte order.
                bytes.push_back(static_cast<uint8_t>(word & 0xFF));
                bytes.push_back(static_cast<uint8_t>(word >> 8));
            }
            return bytes;
        }
        return {};
    }
    int writesOf(uint8_t reference) const
    {
        // Counts over the whole list of calls, so the number grows through a test unless the list
        // is cleared.
        int count = 0;
        for (const Call& call : calls)
            count += call.reference == reference && (call.operation == "write" || call.operation == "sWrite");
        return count;
    }
};

// The concrete tool session of the tests: parameter writes recorded and answered with a settable status.
class TestToolSession : public ToolManagerTarnSession {
public:
    using ToolManagerTarnSession::readAllParameters;
    using ToolManagerTarnSession::ToolManagerTarnSession;

    // Holds the attempted writes in call order as number and text. Those answered with an error
    // are in it too, because the write is recorded before the status is returned.
    std::vector<std::pair<int, std::string>> parameterWrites;
    int parameterStatus = 0;
    int fullReadStatus = 0;
    int fullReads = 0;

    // Stands for the full read of the tool. The base class overload that takes a text reaches it
    // when it needs fresh values, which is how fullReads counts. Since this override hides that
    // overload, the using declaration above is needed to call it on this class.
    int readAllParameters() override
    {
        ++fullReads;
        return fullReadStatus;
    }
    int readParameter(int, OMString&) override { return 0; }
    int writeParameter(int id, const OMString& value) override
    {
        parameterWrites.emplace_back(id, value.c_str());
        return parameterStatus;
    }
    int writeAllParameters(const OMString&) override { return 0; }
    void setLed(int, int, int, int) override {}
    // Sets directly the mark that a write to an item leaves in the base class, so a test can begin
    // from either state.
    void markParametersChanged(bool changed) { parametersChanged = changed; }
};

// Live threads of the process (a handler's thread deletes the handler before it ends).
std::size_t liveThreads()
{
    // On Linux this folder has one entry per thread of the process, the calling thread included.
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task"))
        ++count;
    return count;
}

// Gives each test its own folder, stack, log and default table, and checks at the end that the
// handler threads are gone. The test framework makes a new fixture object for each test, so calls
// and texts do not pass from one test to the next.
class ToolManagerSession : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(OXF::initialize(10));
        // Taken after the framework has started and before a session exists, so that threads the
        // framework already runs belong to the baseline and are not taken for leftovers.
        threadsBefore = liveThreads();
        writeTable(4, 6);
    }
    void TearDown() override
    {
        // The session has to go first, since its end shuts down the handler whose thread is waited
        // for below.
        tool.reset();
        // Each handler the session made ends its own thread once shut down. A reading of the task folder taken
        // while a thread leaves can miss another one, so the count is taken as settled only when three readings a
        // millisecond apart agree.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        int settled = 0;
        std::size_t live = liveThreads();
        // The time limit keeps a thread that does not end from blocking the run. The last reading
        // then stays above the baseline and the check after the loop fails.
        while (settled < 3 && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const std::size_t now = liveThreads();
            // A reading above the baseline, or different from the one before, starts the count
            // again. With a baseline of 3 and a first reading of 4, four readings of 3 give 0, 1,
            // 2, 3.
            settled = now <= threadsBefore && now == live ? settled + 1 : 0;
            live = now;
        }
        EXPECT_LE(live, threadsBefore);
        // Comes after the wait, so that the framework is not taken down while handler threads are
        // still ending.
        OXF::end();
    }

    void writeTable(int shuntWords, int ledWords, bool withLedPattern = true, const std::string& name = "Tool.xml")
    {
        // The path is kept for the next start(). Writing again under the same name replaces the
        // file, so tests that go through several tables give each its own name.
        table = dir.file(name);
        TempDirectory::writeBytes(table, toolTable(shuntWords, ledWords, withLedPattern));
    }
    // A session with its handler made by init over the table.
    TestToolSession& start()
    {
        // The new session is built before reset deletes the old one, so both exist for a moment on
        // the same log and stack, and the old one's closing text is logged after the new one is
        // made.
        tool.reset(new TestToolSession(&log, &stack, 10));
        // The file must be named before init, which makes the handler from it.
        tool->setAlpRefFile(table.c_str());
        // What init prints is captured and dropped, so it does not mix with the test output.
        testing::internal::CaptureStdout();
        tool->init();
        testing::internal::GetCapturedStdout();
        tool->setClock(fixedClock);
        return *tool;
    }
    std::vector<std::string> sessionTexts() const
    {
        // Keeps the texts that begin with the session's prefix and cuts the prefix off. What is
        // left may still start with the class name, because that is part of the message itself.
        std::vector<std::string> out;
        for (const std::string& text : log.texts())
            if (text.rfind("ToolManagerTarnSession: ", 0) == 0)
                out.push_back(text.substr(std::string("ToolManagerTarnSession: ").size()));
        return out;
    }
    bool logged(const std::string& text) const
    {
        // The whole text must match, trailing blanks included. The search covers the log since the
        // start of the test, so a match may come from an earlier case.
        for (const std::string& t : sessionTexts())
            if (t == text)
                return true;
        return false;
    }

    TempDirectory dir;
    std::string table;
    std::size_t threadsBefore = 0;
    ToolStack stack;
    RecordingEventLog log;
    // Declared after the stack and the log whose addresses it is given: members are destroyed in
    // reverse order, so the session goes before them.
    std::unique_ptr<TestToolSession> tool;
};

OctetData octets(const Bytes& bytes)
{
    return OctetData(bytes.data(), static_cast<uint32_t>(bytes.size()));
}

} // namespace

// A write that never reached the tool is "not sent" (21), never the success status.
TEST_F(ToolManagerSession, WritesWithoutAHandlerAreNotSentAndReadsFail)
{
    // This session is not given a table and init is not called, so it has no handler.
    TestToolSession session(&log, &stack, 10);
    OctetData value = octets({1, 2, 3, 4});
    const uint8_t block[ToolManagerTarnSession::motorControlSize] = {};
    struct Case {
        const char* what;
        int status;
        const char* text;
    };
    // The calls run in order while this array is being built, so the four results and their log
    // texts exist before the loop starts. The text and motor control cases expect the message of
    // writeAlpReference, the same as a plain write.
    const Case cases[] = {
        {"write", session.writeAlpReference("DateAndTime", value, true),
         "ToolManagerTarnSession::writeAlpReference itsIAlpRefHandlerTool is NULL !"},
        {"raw write", session.rawWriteAlpReference("DateAndTime", value, false, 0, 4),
         "ToolManagerTarnSession::rawWriteAlpReference itsIAlpRefHandlerTool is NULL !"},
        {"text", session.writeStringAlpReference("Text4", "ABC", 4, false),
         "ToolManagerTarnSession::writeAlpReference itsIAlpRefHandlerTool is NULL !"},
        {"motor control", session.writeMotorControl(block),
         "ToolManagerTarnSession::writeAlpReference itsIAlpRefHandlerTool is NULL !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.status, AlpRefHandlerImplementationPkg::AlpRefHandler::statusWriteNotSent);
        EXPECT_TRUE(logged(c.text));
    }
    OctetData read;
    EXPECT_FALSE(session.readAlpReference("DateAndTime", read));
    EXPECT_TRUE(logged("ToolManagerTarnSession::readAlpReference(),itsIAlpRefHandlerTool set to NULL ! "));
    // Starting from 9 shows that a failed report sets its four results to 0 and does not leave
    // them as they were.
    int first = 9, second = 9, third = 9, fourth = 9;
    EXPECT_EQ(session.getShuntCalibrationReport(first, second, third, fourth), 1);
    EXPECT_EQ((std::vector<int>{first, second, third, fourth}), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_TRUE(stack.calls.empty());
}

// The counter's dates are those of the thousandth tightening: the time it happened, not 1970.
TEST_F(ToolManagerSession, TheThousandthTighteningIsDatedWithTheCurrentTime)
{
    TestToolSession& session = start();
    // A null clock undoes the fixed one set by start() and makes the session use the system time.
    session.setClock(nullptr);
    const auto before = static_cast<int32_t>(std::time(nullptr));
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(session.incrementToolCounter(), 0);
    const auto after = static_cast<int32_t>(std::time(nullptr));

    // The counter is written at each tenth call, which gives 100 writes in 1000 calls. The
    // warranty date follows the last of them as number 101, so it is the last entry.
    ASSERT_EQ(session.parameterWrites.size(), 101u);
    const std::pair<int, std::string> warranty = session.parameterWrites.back();
    EXPECT_EQ(warranty.first, ToolManagerTarnSession::parameterWarrantyDate);
    // The text has only the day, and midnight may pass during the loop, so the day before it and
    // the day after it are both accepted.
    const std::string dayBefore = TimeValue(before).toString(1).c_str();
    const std::string dayAfter = TimeValue(after).toString(1).c_str();
    EXPECT_TRUE(warranty.second == dayBefore || warranty.second == dayAfter) << warranty.second;
    EXPECT_NE(warranty.second, "01/01/1970");

    const Bytes written = stack.lastWrite(refDateAndTime);
    ASSERT_EQ(written.size(), 4u);
    uint32_t seconds = 0;
    // The bytes are held low byte first, which is the memory order of a little-endian host, so a
    // plain copy gives back the number.
    std::memcpy(&seconds, written.data(), sizeof seconds);
    EXPECT_GE(static_cast<int32_t>(seconds), before);
    EXPECT_LE(static_cast<int32_t>(seconds), after);
}

TEST_F(ToolManagerSession, TighteningsAreWrittenInTensWithTheWarrantyDateAtOneThousand)
{
    TestToolSession& session = start();
    struct Step {
        int calls; // calls of incrementToolCounter
        std::vector<std::pair<int, std::string>> set; // parameters written by the last call
        int dateWrites; // "DateAndTime" writes so far
    };
    // The totals after the rows are 9, 10, 990, 1000, 1010 and 2000. Parameter 29 takes the
    // counter at each ten. The tool's date is written at 1000 and again at 2000, but the warranty
    // date, parameter 27, at 1000 and not at 2000.
    const Step steps[] = {
        {9, {}, 0},
        {1, {{29, "10"}}, 0},
        {980, {{29, "990"}}, 0},
        {10, {{29, "1000"}, {27, "01/01/2026"}}, 1},
        {10, {{29, "1010"}}, 1},
        {990, {{29, "2000"}}, 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.calls);
        for (int i = 0; i < step.calls - 1; ++i)
            session.incrementToolCounter();
        // Cleared just before the last call of the step, so what is compared comes from that call
        // alone.
        session.parameterWrites.clear();
        EXPECT_EQ(session.incrementToolCounter(), 0);
        EXPECT_EQ(session.parameterWrites, step.set);
        EXPECT_EQ(stack.writesOf(refDateAndTime), step.dateWrites);
    }
    EXPECT_EQ(stack.lastWrite(refDateAndTime), lowByteFirst(newYear2026()));
    EXPECT_EQ(OMString(session.getToolParameters().getItsToolMaintenance().getWarrantyDate().toString(1)),
              OMString("01/01/2026"));
    EXPECT_TRUE(logged("ToolManagerTarnSession::incrementToolCounter() mTighteningCounter = 2000"));
    EXPECT_TRUE(logged("ToolManagerTarnSession::incrementToolCounter() set WARRANTY_DATE_THRESHOLD : 01/01/2026 "));
    int tightenings = 0, alarms = -1;
    // The held counter moves with each call, so it reads 2001 although the last value written is
    // 2000.
    session.incrementToolCounter();
    session.readToolCounters(tightenings, alarms);
    EXPECT_EQ(tightenings, 2001);
    EXPECT_EQ(alarms, 0);
}

TEST_F(ToolManagerSession, PulsesAndFailedCounterWrites)
{
    TestToolSession& session = start();
    // Set before pulses are counted. The pulses 5 and 2 are summed and go out as 7 in parameter
    // 90, right after the tenth tightening's counter.
    session.getItsToolCharacteristics().setIsPulseSupported(true);
    session.incrementPulseCounterIdx(5);
    session.incrementPulseCounterIdx(2);
    for (int i = 0; i < 10; ++i)
        session.incrementToolCounter();
    EXPECT_EQ(session.parameterWrites, (std::vector<std::pair<int, std::string>>{{29, "10"}, {90, "7"}}));
    EXPECT_EQ(session.readPulseCounter(), 7u);

    // A failed write: the status of the last write is the result, the counters stay incremented, and the pulses
    // to add are kept for the next write.
    session.incrementPulseCounterIdx(3);
    session.parameterStatus = 4;
    session.parameterWrites.clear();
    for (int i = 0; i < 9; ++i)
        session.incrementToolCounter();
    // Both writes are tried even though the first one fails, and the result 4 comes from the pulse
    // write.
    EXPECT_EQ(session.incrementToolCounter(), 4);
    session.parameterStatus = 0;
    for (int i = 0; i < 10; ++i)
        session.incrementToolCounter();
    // The 3 pulses are added twice: the failed write already raised the held counter from 7 to 10,
    // and as the pulses stay pending, the next write sends 10 + 3 = 13.
    EXPECT_EQ(session.parameterWrites,
              (std::vector<std::pair<int, std::string>>{{29, "20"}, {90, "10"}, {29, "30"}, {90, "13"}}));
    EXPECT_TRUE(logged("ToolManagerTarnSession::incrementToolCounter() unable to write TighteningCounter error = 4"));
    EXPECT_TRUE(logged("ToolManagerTarnSession::incrementToolCounter() unable to write PulseCounter error = 4"));
}

TEST_F(ToolManagerSession, TorqueOverflowsAreAddedToTheHeldCounterWhenWritten)
{
    TestToolSession& session = start();
    session.getToolParameters().getItsToolMaintenance().setUiTorqueMaxCounter(5);
    struct Case {
        uint32_t overflows;
        int status;
        int result;
        std::vector<std::pair<int, std::string>> written;
    };
    // No overflow gives result 3 and no write. Otherwise the sum with the held 5 is written, as in
    // 5 + 2 = 7 and 5 + 10 = 15, and the status of the write is the result.
    const Case cases[] = {
        {0, 0, 3, {}},
        {2, 0, 0, {{60, "7"}}},
        {2, 6, 6, {{60, "7"}}},
        {10, 0, 0, {{60, "15"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.overflows);
        session.parameterWrites.clear();
        session.parameterStatus = c.status;
        EXPECT_EQ(session.incrementTorqueMaxCounter(c.overflows), c.result);
        EXPECT_EQ(session.parameterWrites, c.written);
    }
    // The sum is not stored back, which is why the second row with 2 overflows writes 7 again and
    // not 9.
    EXPECT_EQ(session.getToolParameters().getItsToolMaintenance().getUiTorqueMaxCounter(), 5u);
}

TEST_F(ToolManagerSession, LedPatternOfOneLed)
{
    TestToolSession session(&log, &stack, 10);
    struct Case {
        int frequency, dutyCycle;
        uint32_t delay;
        uint8_t pattern;
    };
    // A pattern is 8 bits of 125 ms, low bit first. At frequency 1 a duty cycle of 50 sets four
    // bits, 0x0F; at 2 the pattern repeats in each half, 0x33; from 3 up it alternates, 0x55. The
    // delay turns the pattern right by whole steps: 17 percent gives 0x01, and 375 ms is three
    // steps, so 0x20. A delay of 124 ms moves nothing, and 1125 ms is nine steps, the same as one.
    // Neighbouring duty cycles such as 5 and 6 mark where the number of bits changes.
    const Case cases[] = {
        {1, 50, 0, 0x0F},   {2, 50, 0, 0x33},    {3, 50, 0, 0x55},    {1, 17, 375, 0x20},  {0, 50, 0, 0x00},
        {4, 0, 0, 0x00},    {1, 100, 500, 0xFF}, {9, 150, 0, 0xFF},   {1, 5, 0, 0x00},     {1, 6, 0, 0x01},
        {1, 92, 0, 0x7F},   {1, 93, 0, 0xFF},    {2, 11, 0, 0x00},    {2, 12, 0, 0x11},    {2, 88, 0, 0x77},
        {2, 89, 0, 0xFF},   {3, 24, 0, 0x00},    {4, 74, 0, 0x55},    {4, 75, 0, 0xFF},    {9, 30, 0, 0x55},
        {1, 30, 124, 0x03}, {1, 30, 125, 0x81},  {1, 55, 1000, 0x0F}, {1, 55, 1125, 0x87}, {2, 50, 250, 0xCC},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.frequency << ", " << c.dutyCycle << ", " << c.delay);
        EXPECT_EQ(int(session.computeLedPattern(static_cast<uint8_t>(c.frequency), static_cast<uint8_t>(c.dutyCycle),
                                                c.delay)),
                  int(c.pattern));
    }
    // Indexed by LED number: LED 0 has byte 1, LED 1 has byte 2, LED 2 has byte 0. No LED has byte
    // 5.
    const int positions[] = {1, 2, 0, 4, 3, 8, 9, 10, 11, 6, 7};
    for (int led = -1; led <= 11; ++led) {
        SCOPED_TRACE(led);
        // An odd start value shows that the position is left alone for an unknown LED.
        int position = -7;
        const bool known = led >= 0 && led <= 10;
        EXPECT_EQ(session.getLedByteOffset(led, position), known);
        EXPECT_EQ(position, known ? positions[led] : -7);
    }
    EXPECT_TRUE(logged("ToolManagerTarnSession::getLedByteOffset Unknown led = 11 "));
    EXPECT_TRUE(logged("ToolManagerTarnSession::getLedByteOffset Unknown led = -1 "));
}

TEST_F(ToolManagerSession, LedPatternIsWrittenWholeAndKeepsTheLedsNotGiven)
{
    TestToolSession& session = start();
    // Adds an LED that is switched on, with its settings, under its own number in the given set.
    const auto on = [](AllLedsStatus& leds, Enum_LED led, int frequency, int duty, int delay) {
        LedStatus* status = new LedStatus(led);
        status->setBState(true);
        status->getItsLedConfig()->setUcFrequency(static_cast<uint32_t>(frequency));
        status->getItsLedConfig()->setUiDutyCycle(static_cast<uint32_t>(duty));
        status->getItsLedConfig()->setUiDelay(static_cast<uint32_t>(delay));
        leds.addItsLedStatus(led, status);
    };
    {
        // Every LED fully on but LEDs 9 and 10: later in the map, they overwrite the copies at positions 6 and 7.
        AllLedsStatus leds;
        for (int led = 0; led <= 10; ++led)
            on(leds, static_cast<Enum_LED>(led), 1, led == 9 || led == 10 ? 0 : 100, 0);
        session.setMultipleLeds(&leds);
        // Byte 5 is 0 because no LED number leads to it. Bytes 6 and 7 are 0 because LEDs 9 and 10
        // have a duty cycle of 0.
        EXPECT_EQ(stack.lastWrite(refLedPattern),
                  (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}));
    }
    {
        // Only the red LED: its byte and its copy; the others keep the pattern of the last call.
        AllLedsStatus leds;
        on(leds, Enum_LED_RED, 1, 50, 0);
        session.setMultipleLeds(&leds);
        // Frequency 1 at 50 percent is 0x0F, seen at byte 2 and at its copy, byte 7.
        EXPECT_EQ(stack.lastWrite(refLedPattern),
                  (Bytes{0xFF, 0xFF, 0x0F, 0xFF, 0xFF, 0x00, 0x00, 0x0F, 0xFF, 0xFF, 0xFF, 0xFF}));
    }
    {
        // A LED switched off, another with a delay.
        AllLedsStatus leds;
        LedStatus* off = new LedStatus(Enum_LED_GREEN);
        off->setBState(false);
        // A full duty cycle on an LED that is off must still give 0x00, so the state wins over the
        // settings.
        off->getItsLedConfig()->setUiDutyCycle(100);
        leds.addItsLedStatus(Enum_LED_GREEN, off);
        // Frequency 2 at 50 percent is 0x33, and 250 ms turn it by two steps to 0xCC, at byte 4.
        on(leds, Enum_LED_BLUE, 2, 50, 250);
        session.setMultipleLeds(&leds);
        EXPECT_EQ(stack.lastWrite(refLedPattern),
                  (Bytes{0xFF, 0x00, 0x0F, 0xFF, 0xCC, 0x00, 0x00, 0x0F, 0xFF, 0xFF, 0xFF, 0xFF}));
    }
    // Each call sends the whole pattern in one write, however few LEDs it was given.
    EXPECT_EQ(stack.writesOf(refLedPattern), 3);
    EXPECT_TRUE(sessionTexts().empty());
}

TEST_F(ToolManagerSession, LedPatternFollowsTheItemsSizeOrIsNotWritten)
{
    struct Case {
        const char* what;
        int ledWords;
        bool withItem;
        bool withHandler;
        Bytes written;
        const char* text;
    };
    // The item's size sets the length of the write. Four words cut the 12 pattern bytes to 8, so
    // the red copy at byte 7 is the last one sent; eight words fill up to 16 bytes with zeros.
    const Case cases[] = {
        {"four words", 4, true, true, {0x00, 0x00, 0x0F, 0x00, 0x00, 0x00, 0x00, 0x0F}, nullptr},
        {"eight words", 8, true, true, {0, 0, 0x0F, 0, 0, 0, 0, 0x0F, 0, 0, 0, 0, 0, 0, 0, 0}, nullptr},
        {"no item", 6, false, true, {}, "ToolManagerTarnSession::setMultipleLeds Could not get size of the reference!"},
        {"no handler", 6, true, false, {}, "ToolManagerTarnSession::setMultipleLeds itsIAlpRefHandlerTool is NULL !"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeTable(4, c.ledWords, c.withItem, "Leds" + std::to_string(n++) + ".xml");
        // Without this, lastWrite could find the pattern of an earlier case where nothing is
        // expected to be written.
        stack.calls.clear();
        TestToolSession* session = &start();
        // Replaces the started session by one on which init was not called, so that it has no
        // handler.
        if (!c.withHandler) {
            tool.reset(new TestToolSession(&log, &stack, 10));
            session = tool.get();
        }
        AllLedsStatus leds;
        LedStatus* red = new LedStatus(Enum_LED_RED);
        red->setBState(true);
        red->getItsLedConfig()->setUcFrequency(1);
        red->getItsLedConfig()->setUiDutyCycle(50);
        leds.addItsLedStatus(Enum_LED_RED, red);
        session->setMultipleLeds(&leds);
        EXPECT_EQ(stack.lastWrite(refLedPattern), c.written);
        if (c.text != nullptr) {
            EXPECT_TRUE(logged(c.text));
        }
        // The held pattern is updated even when it could not be sent, so this holds for the last
        // two cases as well.
        EXPECT_EQ(int(session->getLedPattern()[7]), 0x0F);
    }
}

TEST_F(ToolManagerSession, ShuntCalibrationReport)
{
    struct Case {
        const char* what;
        int itemWords;
        std::vector<uint16_t> device;
        bool second;
        uint8_t readStatus;
        int result;
        std::vector<int> report;
        const char* text;
    };
    // The report takes four signed 16-bit values, so it needs 8 bytes: three words are too few and
    // a longer item has its rest ignored. 0xFFFF reads as -1 and 0x8000 as -32768. Without a
    // second transducer the last two results are 0, although the device holds 5 and 6 there.
    const Case cases[] = {
        {"six bytes",
         3,
         {1, 2, 3},
         false,
         0,
         1,
         {0, 0, 0, 0},
         "ToolManagerTarnSession::getShuntCalibrationReport not enough data in reference"},
        {"one transducer", 4, {0xFFFF, 0x0010, 5, 6}, false, 0, 0, {-1, 16, 0, 0}, nullptr},
        {"two transducers", 4, {0xFFFF, 0x0010, 0x8000, 0x7FFF}, true, 0, 0, {-1, 16, -32768, 32767}, nullptr},
        {"longer item", 6, {7, 8, 9, 10, 11, 12}, true, 0, 0, {7, 8, 9, 10}, nullptr},
        {"not read",
         4,
         {1, 2, 3, 4},
         false,
         126,
         1,
         {0, 0, 0, 0},
         "ToolManagerTarnSession::getShuntCalibrationReport Impossible to read reference"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeTable(c.itemWords, 6, true, "Shunt" + std::to_string(n++) + ".xml");
        TestToolSession& session = start();
        session.getItsTorqueConfiguration().setIsSecondEmbeddedTorquePresent(c.second);
        stack.device[refShunt] = c.device;
        stack.status = c.readStatus;
        // Filled with 99 so that a 0 in the report must have been set by the call, in the failing
        // cases too.
        std::vector<int> report(4, 99);
        EXPECT_EQ(session.getShuntCalibrationReport(report[0], report[1], report[2], report[3]), c.result);
        EXPECT_EQ(report, c.report);
        if (c.text != nullptr) {
            EXPECT_TRUE(logged(c.text));
        }
        // The status belongs to the shared stack, so it is put back before another session uses
        // it.
        stack.status = 0;
    }
    EXPECT_TRUE(logged("AlpRefHandlerTool::readAlpReference ref LastShuntCalibration , read status 126 "));
}

TEST_F(ToolManagerSession, TextItemsArePaddedOrCutToTheirLength)
{
    TestToolSession& session = start();
    struct Case {
        const char* name;
        uint8_t reference;
        const char* text;
        int words;
        Bytes written;
    };
    // Lengths are in words of two characters. ABC in 4 words is followed by five zero bytes, and
    // ABCDEFGHI in 2 words is cut to four letters. A text that fills the item exactly gets no
    // closing zero.
    const Case cases[] = {
        {"Text4", refText4, "ABC", 4, {0x41, 0x42, 0x43, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {"Text2", refText2, "ABCDEFGHI", 2, {0x41, 0x42, 0x43, 0x44}},
        {"Text2", refText2, "ABCD", 2, {0x41, 0x42, 0x43, 0x44}},
        {"Text2", refText2, "AB", 2, {0x41, 0x42, 0x00, 0x00}},
        {"Text4", refText4, "ABCDEF", 4, {0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x00, 0x00}},
        {"Text2", refText2, "", 2, {0x00, 0x00, 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(session.writeStringAlpReference(c.name, c.text, c.words, false), 0);
        EXPECT_EQ(stack.lastWrite(c.reference), c.written);
    }
    // A failed write is passed on with its status.
    stack.status = 9;
    EXPECT_EQ(session.writeStringAlpReference("Text2", "AB", 2, false), 9);
    EXPECT_TRUE(logged("ToolManagerTarnSession::writeAlpReference Error when writing ref error = 9"));
}

TEST_F(ToolManagerSession, MotorControlBlockIsWrittenUnchanged)
{
    TestToolSession& session = start();
    uint8_t block[ToolManagerTarnSession::motorControlSize];
    // The values fall from 255 by one per byte, so swapped or shifted bytes would show in the
    // comparison.
    for (std::size_t i = 0; i < sizeof block; ++i)
        block[i] = static_cast<uint8_t>(255 - i);
    EXPECT_EQ(session.writeMotorControl(block), 0);
    EXPECT_EQ(stack.lastWrite(refMotorControl), Bytes(block, block + sizeof block));
}

TEST_F(ToolManagerSession, HeldParametersAsTextReadTheToolFirstOnlyAfterAWrite)
{
    // One factory is made if none exists yet. Being static, it outlives this block and stays for
    // the rest of the run, so the pointer does not go stale.
    if (ISerializerFactory::GetInstance() == nullptr) {
        static SerializerFactory serializers;
    }
    TestToolSession& session = start();
    struct Case {
        bool useHeld;
        bool changed;
        int fullReadStatus;
        int result;
        int fullReads;
        bool filled;
    };
    // A full read happens when held values are not asked for and a write has changed them. If it
    // fails, its status is returned and the text is not touched. The last two rows set a failing
    // read status that must not show, because no read is made.
    const Case cases[] = {
        {false, true, 1, 1, 1, false},
        {false, true, 0, 0, 1, true},
        {false, false, 1, 0, 0, true},
        {true, true, 1, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.useHeld << c.changed << c.fullReadStatus);
        session.markParametersChanged(c.changed);
        session.fullReads = 0;
        session.fullReadStatus = c.fullReadStatus;
        OMString text("untouched");
        EXPECT_EQ(session.readAllParameters(text, c.useHeld), c.result);
        EXPECT_EQ(session.fullReads, c.fullReads);
        if (c.filled)
            EXPECT_NE(std::string(text.c_str()).find("ConfigFile"), std::string::npos) << text.c_str();
        else
            EXPECT_EQ(text, OMString("untouched"));
    }
    // Any write marks the held values as changed.
    session.markParametersChanged(false);
    // The write alone must set the mark cleared just before, so the next request for the text
    // makes one full read.
    OctetData value = octets({1, 2, 3, 4});
    session.writeAlpReference("DateAndTime", value, false);
    session.fullReads = 0;
    OMString text;
    session.readAllParameters(text, false);
    EXPECT_EQ(session.fullReads, 1);
}

TEST_F(ToolManagerSession, InitReplacesAHandlerAndTheDestructorReportsNoTimeMeasurements)
{
    writeTable(3, 6, true, "First.xml");
    TestToolSession& session = start();
    // The device holds four words, but the first table declares three, so the report fails by the
    // size in the table.
    stack.device[refShunt] = {1, 2, 3, 4};
    int a = 0, b = 0, c = 0, d = 0;
    EXPECT_EQ(session.getShuntCalibrationReport(a, b, c, d), 1); // three words in the first table

    writeTable(4, 6, true, "Second.xml");
    session.setAlpRefFile(table.c_str());
    testing::internal::CaptureStdout();
    session.init();
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(logged("[ToolManagerTarnSession::init()] ItsIAlpRefHandlerTool already exists ! calling shutdown()"));
    // The same device data now gives a report, which shows that the new handler uses the second
    // table.
    EXPECT_EQ(session.getShuntCalibrationReport(a, b, c, d), 0);
    EXPECT_EQ((std::vector<int>{a, b}), (std::vector<int>{1, 2}));

    // The log belongs to the fixture and can still be read once the session is gone, but the
    // reference to the session must not be used from here on. The reset in TearDown then finds an
    // empty pointer and does nothing.
    tool.reset();
    EXPECT_EQ(sessionTexts().back(),
              "ToolManagerTarnSession::~ToolManagerTarnSession() pITimeMeasurementMgr is NULL !");
}

TEST_F(ToolManagerSession, MaintenanceAlarmsAndVersions)
{
    TestToolSession session(&log, &stack, 10);
    uint8_t texts[ToolManagerTarnSession::alarmTextsSize] = {};
    std::memcpy(texts, "Gear box", 8);
    // Slots are 32 bytes long, so offset 64 is the start of slot 2. Its text must end at the
    // slot's length, as there is no zero byte inside it to stop at.
    std::memset(texts + 64, 'x', 32); // a full slot has no zero byte
    session.setMaintenanceAlarmTexts(texts);
    EXPECT_EQ(session.getMaintenanceAlarmText(0), OMString("Gear box"));
    EXPECT_EQ(session.getMaintenanceAlarmText(1), OMString(""));
    EXPECT_EQ(session.getMaintenanceAlarmText(2), OMString(std::string(32, 'x').c_str()));

    MaintenanceAlarm* alarm = session.getToolParameters().getItsMaintenanceAlarm(2);
    alarm->setUiPartialCounter(41);
    alarm->setUiThreshold(500);
    alarm->getDate().setTime(newYear2026());
    EXPECT_EQ(session.getMaintenanceAlarmThreshold(2), 500u);
    EXPECT_EQ(session.getMaintenanceAlarmDate(2), newYear2026());
    int tightenings = -1, alarms = -1;
    session.readToolCounters(tightenings, alarms);
    EXPECT_EQ(tightenings, 0);
    // The alarm count comes from the partial counter of alarm 2, the one alarm that was given a
    // value here.
    EXPECT_EQ(alarms, 41);
    // The reset clears texts, threshold, date and counter together, as the checks on alarm 2 and
    // the text of slot 0 show.
    session.resetMaintenanceAlarms();
    EXPECT_EQ(session.getMaintenanceAlarmText(0), OMString(""));
    EXPECT_EQ(session.getMaintenanceAlarmThreshold(2), 0u);
    EXPECT_EQ(session.getMaintenanceAlarmDate(2), 0);
    EXPECT_EQ(session.readMaintenanceAlarmCounter(2), 0u);

    ToolIdentification& id = session.getItsToolIdentification();
    id.setUsApplicationVersion(2);
    id.setUsApplicationRevision(10);
    id.setUsApplicationBuild(300);
    struct Case {
        uint16_t version, revision, build;
        bool atLeast;
    };
    // Held is 2.10.300, and the parts are compared in order, a later one counting only when those
    // before are equal. So 2.9.999 is met despite its higher build, and 2.11.0 is not met despite
    // its lower one.
    const Case cases[] = {{2, 10, 300, true}, {2, 10, 301, false},     {2, 9, 999, true},
                          {2, 11, 0, false},  {1, 65535, 65535, true}, {3, 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.version << "." << c.revision << "." << c.build);
        EXPECT_EQ(session.isApplicationVersionAtLeast(c.version, c.revision, c.build), c.atLeast);
    }
}
