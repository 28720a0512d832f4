// The diagnostic reads: tuning and gyro status, the shunt report, battery information, serial number and voltage,
// the version report, the transducer torque, the ADC readings, the traces read, the two flushes, the status text
// after a motor tuning and the trace buffer read with its erase.
#include "SessionDiagnosticsFixture.h"

#include "toolframes/ADCDriver3BT.h"
#include "toolframes/APSelectBT.h"
#include "toolframes/PSetSelectBT.h"

#include <functional>
#include <string>

namespace sessiondiagnosticsreadtest {
namespace {

using Session = SessionFixture::Session;

// The tests follow one pattern: set the reference sizes, make the session, preload the replies,
// call the operation, then check its result, its outputs and its own log messages. Sizes have to
// be set before makeSession, so a test that needs another size makes another session.
class SessionDiagnosticsReadTest : public SessionDiagnosticsFixture {};

// Gives gtest a std::string, which it can compare by content and print, and which offers the
// searches used below.
std::string text(const OMString& value)
{
    return value.c_str();
}

TEST_F(SessionDiagnosticsReadTest, TuningAndGyroStatus)
{
    using Read = std::function<int(Session&, RhpPositive&, RhpPositive&)>;
    // Both operations read the same reference and reply layout, so one table drives them. The text
    // is the start of the message each logs when decoding fails, to which the error number is
    // added.
    const std::pair<const char*, Read> reads[] = {
        {"extractFrameGetTuningStatus error: ",
         [](Session& s, RhpPositive& a, RhpPositive& b) { return s.getTuningStatus(a, b); }},
        {"extractFrameGetGyroCalibrationStatus error: ",
         [](Session& s, RhpPositive& a, RhpPositive& b) { return s.getGyroCalibrationStatus(a, b); }},
    };
    for (const auto& read : reads) {
        {
            Session& s = makeSession(57);
            // The third byte is the status and the fourth the progression, so 3 and 50 have to
            // come back unchanged.
            preloadBytes("Command", {0x40, 0x00, 3, 50});
            RhpPositive status = 0, progression = 0;
            EXPECT_EQ(read.second(s, status, progression), 0) << read.first;
            EXPECT_EQ(status, 3u);
            EXPECT_EQ(progression, 50u);
            EXPECT_TRUE(writesTo("Command").empty()) << "no request is written first";
            device.scriptReads(numberOf("Command"), allAttemptsFail());
            EXPECT_EQ(read.second(s, status, progression), 1);
            EXPECT_EQ(ownMessages(), std::vector<std::string>{"readAlpReference error"});
        }
        // The reply now has three words, 6 bytes instead of 4. The read itself succeeds, but
        // decoding refuses the size with 8.
        setReferenceWords("Command", 3);
        Session& s = makeSession(57);
        RhpPositive status = 0, progression = 0;
        EXPECT_EQ(read.second(s, status, progression), 8) << read.first;
        EXPECT_EQ(logs.count(std::string(read.first) + "8"), 1);
        // The table belongs to the test and outlives the session, so the size is restored for the
        // next operation.
        setReferenceWords("Command", 2);
    }
    Session& old = makeSession(56);
    RhpPositive status = 0, progression = 0;
    // Version 56 does not serve the gyro status, and the answer is 12 instead of the 1 of a failed
    // read.
    EXPECT_EQ(old.getGyroCalibrationStatus(status, progression), 12);
}

TEST_F(SessionDiagnosticsReadTest, ShuntCalibrationReport)
{
    Session& s = makeSession(57);
    // The words are signed 16-bit values: 0x8000 has to come back as -32768, and 300 does not fit
    // into a single byte.
    preloadWords("LastShuntCalibration", {static_cast<uint16_t>(-5), 300, 0x8000, 7});
    for (const bool second : {false, true}) {
        s.getItsTorqueConfiguration().setIsSecondEmbeddedTorquePresent(second);
        // The start value 9 tells an output that was set to 0 from one that was not touched.
        // Without a second transducer the last two outputs are set to 0 although the reply holds
        // values for them.
        int a = 9, b = 9, c = 9, d = 9;
        EXPECT_EQ(s.getShuntCalibrationReport(a, b, c, d), 0);
        EXPECT_EQ(std::vector<int>({a, b, c, d}),
                  second ? std::vector<int>({-5, 300, -32768, 7}) : std::vector<int>({-5, 300, 0, 0}));
    }
    device.scriptReads(numberOf("LastShuntCalibration"), allAttemptsFail());
    int a = 9, b = 9, c = 9, d = 9;
    EXPECT_EQ(s.getShuntCalibrationReport(a, b, c, d), 1);
    // A failed read clears all four outputs, so the caller finds no values from an earlier call.
    EXPECT_EQ(std::vector<int>({a, b, c, d}), std::vector<int>({0, 0, 0, 0}));
    EXPECT_EQ(ownMessages(), std::vector<std::string>{" Impossible to read reference"});

    // Three words are one short of the report. It is refused as a whole, even though the first two
    // values are present.
    setReferenceWords("LastShuntCalibration", 3);
    Session& shorter = makeSession(57);
    preloadWords("LastShuntCalibration", {1, 2, 3});
    a = b = c = d = 9;
    EXPECT_EQ(shorter.getShuntCalibrationReport(a, b, c, d), 1);
    EXPECT_EQ(std::vector<int>({a, b, c, d}), std::vector<int>({0, 0, 0, 0}));
}

TEST_F(SessionDiagnosticsReadTest, BatteryInfosAndVoltage)
{
    struct Case {
        int version;
        uint32_t words;
        int result;
        RhpPositive type, batteryVersion, soc, soh;
    };
    // The outputs start at 7, so a 7 in a row means untouched. Version 49 is served and 48 is not.
    // With the short record, type and version are set to 0 while the other two keep their 7.
    const Case cases[] = {
        {49, 3, 0, 2, 1, 80, 95},
        {48, 3, 12, 7, 7, 7, 7}, // not served: untouched, no read
        {57, 2, 8, 0, 0, 7, 7}, // a record of 4 bytes
    };
    for (const Case& c : cases) {
        setReferenceWords("BatteryInfos", c.words);
        Session& s = makeSession(c.version);
        preloadBytes("BatteryInfos", {2, 1, 80, 95, 0, 0});
        RhpPositive type = 7, version = 7, soc = 7, soh = 7;
        EXPECT_EQ(s.readBatteryInfos(type, version, soc, soh), c.result) << c.version;
        EXPECT_EQ(std::vector<RhpPositive>({type, version, soc, soh}),
                  std::vector<RhpPositive>({c.type, c.batteryVersion, c.soc, c.soh}))
            << c.version;
        // An unserved version must be turned down before the device is read, whereas the short
        // record is noticed only after reading.
        EXPECT_EQ(readsOf("BatteryInfos").empty(), c.result == 12) << c.version;
        EXPECT_EQ(logs.count("extractFrameBatteryInfos Error="), c.result == 8 ? 1 : 0) << c.version;
    }

    // The raw value has its high byte first: 0x0F00 is 3840 and gives 51, 0x1000 is 4096 and gives
    // 55. The output is a whole number.
    const std::pair<std::vector<uint8_t>, RhpPositive> voltages[] = {{{0x0F, 0x00}, 51}, {{0x10, 0x00}, 55}};
    setReferenceWords("PowerSupply", 1);
    Session& s = makeSession(57);
    for (const auto& v : voltages) {
        preloadBytes("PowerSupply", v.first);
        RhpPositive voltage = 0;
        EXPECT_EQ(s.getBatteryVoltage(voltage), 0);
        EXPECT_EQ(voltage, v.second);
    }
    device.scriptReads(numberOf("PowerSupply"), allAttemptsFail());
    RhpPositive voltage = 3;
    EXPECT_EQ(s.getBatteryVoltage(voltage), 1);
    // A failed read leaves the caller's value alone, unlike the shunt report, which clears its
    // outputs.
    EXPECT_EQ(voltage, 3u);
    EXPECT_EQ(ownMessages(), std::vector<std::string>{"Error when reading ref PowerSupply"});
}

TEST_F(SessionDiagnosticsReadTest, BatterySerialNumber)
{
    {
        Session& s = makeSession(56);
        OMString serial("kept");
        EXPECT_EQ(s.readBatterySerialNumber(serial), 12);
        // The version is checked before anything is written or read.
        EXPECT_TRUE(device.allCalls().empty());
    }
    Session& s = makeSession(57);
    device.keepWrites = false; // the tool answers in place of the request
    // The answer fills the 12 words of the reference, 24 bytes. Byte 0 holds the kind of answer,
    // the text starts at byte 6 and byte 22 gives its length: the 8 characters of BAT-0042 occupy
    // bytes 6 to 13.
    std::vector<uint8_t> answer(24, 0);
    answer[0] = 3;
    const std::string number = "BAT-0042";
    std::copy(number.begin(), number.end(), answer.begin() + 6);
    answer[22] = static_cast<uint8_t>(number.size());
    preloadBytes("SAPProtocol", answer);
    OMString serial;
    EXPECT_EQ(s.readBatterySerialNumber(serial), 0);
    EXPECT_EQ(text(serial), number);
    // An assertion that stops the test, because the next lines look into the written request and
    // need one to exist.
    ASSERT_EQ(writesTo("SAPProtocol").size(), 1u);
    EXPECT_EQ(lastWrittenBytes("SAPProtocol").size(), 24u);
    EXPECT_EQ(lastWrittenBytes("SAPProtocol")[0], 0x01);

    answer[0] = 2; // not a serial-number answer
    preloadBytes("SAPProtocol", answer);
    EXPECT_EQ(s.readBatterySerialNumber(serial), 1);
    EXPECT_EQ(logs.count("extractFrameSAPProtocol Error=1"), 1);

    logs.clear();
    device.scriptWrites(numberOf("SAPProtocol"), allAttemptsFail());
    EXPECT_EQ(s.readBatterySerialNumber(serial), 1);
    // The write error is the only message, so the operation stops before it tries to read an
    // answer.
    EXPECT_EQ(ownMessages(), std::vector<std::string>{"writeAlpReference ERROR"});
    logs.clear();
    // An empty script lets the request succeed again, so that this time the read is what fails.
    device.scriptWrites(numberOf("SAPProtocol"), {});
    device.scriptReads(numberOf("SAPProtocol"), allAttemptsFail());
    EXPECT_EQ(s.readBatterySerialNumber(serial), 1);
    EXPECT_EQ(ownMessages(), std::vector<std::string>{"readAlpReference ERROR"});
}

// The leading word shows that the report is appended to the caller's text. The two counters are
// printed without 0x, unlike the other numbers: 012C is the count 300.
const char* const kGoodReport = "before"
                                "\r\nTool Version :\r\n - Version  : 0x0102\r\n - Revision : 0x0304"
                                "\r\n - Build    : 0x0506\r\n - CRC of Appli : 0x0708"
                                "\r\n - CRC of NAND (in-build) : 0x090A\r\n - CRC of NAND (in-flash) : 0x0B0C\r\n"
                                "\r\nEEPROM Version :\r\n - External : 0xABCD\r\n"
                                "\r\nRelease : 0x1122\r\n"
                                "\r\nTool Error :\r\n - Word1 : 0x0001\r\n - Word2 : 0x8000\r\n"
                                "\r\nTool Mutex :\r\n - Mutex : 0x00FF\r\n"
                                "\r\nResult/Curve Counters :\r\n - Result Count : 012C\r\n - Curve Count : 0005\r\n"
                                "\r\nCan't read the current Selected AP !\r\n"
                                "\r\nCan't read the current Selected PSet !\r\n";

TEST_F(SessionDiagnosticsReadTest, VersionReport)
{
    Session& s = makeSession(57);
    // The report joins neighbouring bytes with the high byte first, so the bytes 1 and 2 become
    // 0x0102. Twelve of the 16 bytes delivered appear in it.
    preloadDelivered("ApplicationVersion", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 0, 0, 0});
    preloadDelivered("EEPROMRevision", {0xAB, 0xCD});
    preloadDelivered("Releases", {0x11, 0x22});
    preloadDelivered("SupervisorStatus", {0x00, 0x01, 0x80, 0x00, 0, 0, 0, 0});
    preloadDelivered("ToolMutex", {0x00, 0xFF});
    preloadDelivered("ResultCount", {0x01, 0x2C, 0x00, 0x05, 0, 0, 0, 0, 0, 0, 0, 0});
    // Both selections fail on purpose. Each leaves a line in the text, but the result stays 0, so
    // these two do not count as an error of the report.
    device.scriptReads(numberOf("APSelect"), allAttemptsFail());
    device.scriptReads(numberOf("PSetSelect"), allAttemptsFail());
    OMString report("before");
    EXPECT_EQ(s.appendToolVersionReport(&report), 0);
    EXPECT_EQ(text(report), kGoodReport);
    EXPECT_EQ(s.appendToolVersionReport(nullptr), 1);

    // All eight are scripted to fail, including the two selections, whose earlier failures were
    // used up by the first report.
    for (const char* name : {"ApplicationVersion", "EEPROMRevision", "Releases", "SupervisorStatus", "ToolMutex",
                             "ResultCount", "APSelect", "PSetSelect"})
        device.scriptReads(numberOf(name), allAttemptsFail());
    report = "";
    EXPECT_EQ(s.appendToolVersionReport(&report), 1);
    // One failing section does not stop the others: each leaves its own line, in the same order as
    // in the good report, and the result becomes 1.
    EXPECT_EQ(text(report), "\r\nCan't read Software Version !\r\n\r\nCan't read EEPROMRevision !\r\n"
                            "\r\nCan't read Releases version !\r\n\r\nCan't read Tool Error ! !\r\n"
                            "\r\nCan't read Tool Mutex !\r\n\r\nCan't read Counters !\r\n"
                            "\r\nCan't read the current Selected AP !\r\n"
                            "\r\nCan't read the current Selected PSet !\r\n");
}

TEST_F(SessionDiagnosticsReadTest, VersionReportSelections)
{
    setReferenceWords("APSelect", 9);
    setReferenceWords("PSetSelect", 14);
    Session& s = makeSession(57);
    APSelectBT ap;
    PSetSelectBT pset;
    // The expected text is built from what the session reads itself, so both reads must succeed
    // before a comparison means anything.
    ASSERT_EQ(s.readSelectedAP(ap), 0);
    ASSERT_EQ(s.readSelectedPset(pset), 0);
    OMString report;
    EXPECT_EQ(s.appendToolVersionReport(&report), 0);
    const std::string expected = "\r\nSelected AP :\r\n - ID : " + std::to_string(ap.getUiId())
                                 + "\r\n - GUID : " + text(ap.getItsUniqueIdentifier()->getUUIDString())
                                 + "\r\n\r\nSelected PSet :\r\n - ID : " + std::to_string(pset.getUiId())
                                 + "\r\n - Source : " + std::to_string(pset.getSelectionSource())
                                 + "\r\n - GUID : " + text(pset.getItsUniqueIdentifier()->getUUIDString()) + "\r\n";
    // Guards the subtraction below: the sizes are unsigned, so a report shorter than the expected
    // text would wrap around and make substr throw.
    ASSERT_GE(text(report).size(), expected.size());
    // Only the end is compared, since the selections come last and the sections before them are
    // not the subject here.
    EXPECT_EQ(text(report).substr(text(report).size() - expected.size()), expected);
}

TEST_F(SessionDiagnosticsReadTest, VersionReportSkipsShortReplies)
{
    setReferenceWords("ApplicationVersion", 5); // 10 bytes
    setReferenceWords("EEPROMRevision", 2); // 4 bytes: only exactly 2 count
    Session& s = makeSession(57);
    device.scriptReads(numberOf("APSelect"), allAttemptsFail());
    device.scriptReads(numberOf("PSetSelect"), allAttemptsFail());
    OMString report;
    // A reply of the wrong size leaves its section out without a line saying it can't be read, yet
    // the result is 1.
    EXPECT_EQ(s.appendToolVersionReport(&report), 1);
    EXPECT_EQ(text(report).find("Tool Version"), std::string::npos);
    EXPECT_EQ(text(report).find("EEPROM"), std::string::npos);
    // Both sections before it are missing, so the text has to begin with the release, which is 0
    // because nothing was preloaded.
    EXPECT_EQ(text(report).rfind("\r\nRelease : 0x0000\r\n", 0), 0u);
}

TEST_F(SessionDiagnosticsReadTest, TransducerTorqueAdcAndTraces)
{
    Session& s = makeSession(57);
    // Two values of two bytes each, high byte first: the raw torque 0x1234, then the zero value
    // 0x0010.
    preloadBytes("Torque", {0x12, 0x34, 0x00, 0x10});
    RhpPositive raw = 0, zero = 0;
    EXPECT_EQ(s.readTransducerTorque(raw, zero), 0);
    EXPECT_EQ(raw, 0x1234u);
    EXPECT_EQ(zero, 0x0010u);

    ADCDriver3BT readings;
    EXPECT_EQ(s.readADCDriver3(readings), 0);
    device.scriptReads(numberOf("ADCDriver3"), allAttemptsFail());
    EXPECT_EQ(s.readADCDriver3(readings), 1);
    EXPECT_EQ(ownMessages(), std::vector<std::string>{"readAlpReference ERROR"});

    logs.clear();
    device.clearCalls();
    OMString traces("something");
    // With a valid text the operation empties it and returns 1 without a message. A null pointer
    // also gives 1 but is logged.
    EXPECT_EQ(s.readTraces(&traces), 1);
    EXPECT_TRUE(traces.IsEmpty());
    EXPECT_EQ(s.readTraces(nullptr), 1);
    EXPECT_EQ(ownMessages(), std::vector<std::string>{"sTraces is NULL"});
    // The calls were cleared just before, so this covers both calls of readTraces: neither reaches
    // the device.
    EXPECT_TRUE(device.allCalls().empty());

    // Each reference is now one word too short. The torque read treats this like a failed read,
    // with the same message and its outputs kept, while the ADC read reports the size with 8.
    setReferenceWords("Torque", 1);
    setReferenceWords("ADCDriver3", 7);
    Session& shorter = makeSession(57);
    raw = zero = 5;
    EXPECT_EQ(shorter.readTransducerTorque(raw, zero), 1);
    EXPECT_EQ(raw, 5u);
    EXPECT_EQ(ownMessages(), std::vector<std::string>{"Error when reading ref Torque"});
    EXPECT_EQ(shorter.readADCDriver3(readings), 8);
}

TEST_F(SessionDiagnosticsReadTest, Flushes)
{
    // Each flush is paired with the first byte of its delete request; the other three bytes are 0.
    const std::pair<std::function<int(Session&)>, uint8_t> cases[] = {
        {[](Session& s) { return s.flushAllTraceAndLog(); }, 0x54},
        {[](Session& s) { return s.flushAllUsrInfo(); }, 0x55},
    };
    Session& s = makeSession(57);
    for (const auto& c : cases) {
        // One session serves both flushes, so the messages of the first must be gone before those
        // of the second are compared.
        logs.clear();
        EXPECT_EQ(c.first(s), 0);
        EXPECT_EQ(lastWrittenBytes("DeleteStoredData"), (std::vector<uint8_t>{c.second, 0, 0, 0}));
        device.scriptWrites(numberOf("DeleteStoredData"), allAttemptsFail());
        EXPECT_EQ(c.first(s), 1);
        // 129 is the failing status 0x81 in decimal.
        EXPECT_EQ(ownMessages(), std::vector<std::string>{"sendDeleteStoredData returned status=129"});
        // Clears the script, so that the next flush begins with a write that succeeds.
        device.scriptWrites(numberOf("DeleteStoredData"), {});
    }
}

TEST_F(SessionDiagnosticsReadTest, StatusAfterMotorTuning)
{
    Session& s = makeSession(57);
    // The operation writes to Mode and also reads its status from there. If the writes were kept,
    // they would replace the preloaded words.
    device.keepWrites = false;
    preloadWords("SupervisorStatus", {0x1234, 0, 0xABCD, 1});
    preloadWords("Mode", {0x0007, 0x0055, 0x8000});
    OMString status("old");
    EXPECT_EQ(s.getStatusAfterMotorTuning(status), 0);
    // The old text is replaced, not extended. The first button word is 0x0400, the value of the
    // request, although the first word preloaded in Mode is 0x0007; the second, 0x0055, equals the
    // second preloaded word.
    EXPECT_EQ(text(status), "\r\n\r\nSupervisor Status:\r\n0x1234 0x0000 0xABCD 0x0001 \r\n\r\n"
                            "Maintenance Mode Status:\r\n0x0007 0x0055 0x8000 \r\n\r\n"
                            "Buttons Status:\r\n0x0400 0x0055 \r\n");
    const auto writes = writesTo("Mode");
    // Stops the test when the count is wrong, because the lines below index into the list.
    ASSERT_EQ(writes.size(), 5u); // enter, clear, buttons request, clear, leave
    EXPECT_EQ(writes[1].words, std::vector<uint16_t>{0});
    EXPECT_EQ(writes[2].words, std::vector<uint16_t>{0x0400});
    EXPECT_EQ(writes[3].words, std::vector<uint16_t>{0});
    // Entering maintenance mode first reads and drops a pending live result: there is none here.
    const std::vector<std::string> noLiveResult = {"Error unableto extract, result type set to None",
                                                   "extractFrameLiveResult returned tReturn=7"};
    EXPECT_EQ(ownMessages(), noLiveResult);
    logs.clear();

    // a failed clearing write stops it: maintenance mode is not left, the text stays
    device.clearCalls();
    // The first status lets the write that enters maintenance mode succeed. The four failures then
    // use up every attempt of the clearing write.
    device.scriptWrites(numberOf("Mode"), {0, 0x81, 0x81, 0x81, 0x81});
    status = "old";
    EXPECT_EQ(s.getStatusAfterMotorTuning(status), 1);
    // The text is replaced only when the whole sequence succeeds, so a failure halfway leaves the
    // caller's value.
    EXPECT_EQ(text(status), "old");
    std::vector<std::string> expected = noLiveResult;
    // The messages come in this order: the two from entering, the failed write with 0x81 as 129,
    // then the one for the operation as a whole.
    expected.push_back("Error when writing ref Mode error = 129");
    expected.push_back("Error when reading the Status after motor tuning");
    EXPECT_EQ(ownMessages(), expected);
}

TEST_F(SessionDiagnosticsReadTest, StatusAfterMotorTuningNeedsTheSupervisorWords)
{
    // One word fewer than the four that are needed. The supervisor status comes first, so the
    // operation ends before maintenance mode is entered and the tool's mode is not changed.
    setReferenceWords("SupervisorStatus", 3);
    Session& s = makeSession(57);
    OMString status("old");
    EXPECT_EQ(s.getStatusAfterMotorTuning(status), 1);
    EXPECT_EQ(text(status), "old");
    EXPECT_TRUE(writesTo("Mode").empty());
    EXPECT_EQ(ownMessages(), (std::vector<std::string>{"Error when reading ref Supervisor Status",
                                                       "Error when reading the Status after motor tuning"}));
}

TEST_F(SessionDiagnosticsReadTest, MaintenanceModeNotHandledDoesNotStopTheStatus)
{
    Session& s = makeSession(32); // no maintenance frame (12) and no display-button frame
    preloadWords("SupervisorStatus", {1, 2, 3, 4});
    OMString status("old");
    EXPECT_EQ(s.getStatusAfterMotorTuning(status), 1);
    EXPECT_EQ(text(status), "old");
    EXPECT_EQ(ownMessages().back(), "Error when reading the Status after motor tuning");
    EXPECT_EQ(logs.count("Error when reading ref Mode 'Buttuns Status'"), 1);
    // The answer 12 on entering is not treated as a failure, so this message must be absent. The
    // operation goes on to read Mode and fails only at the button status.
    EXPECT_EQ(logs.count("Error when enter in 'maintenance mode'"), 0);
    EXPECT_FALSE(readsOf("Mode").empty());
}

TEST_F(SessionDiagnosticsReadTest, TraceBufferReadAndErase)
{
    // 512 bytes fill the 256 words of the reference.
    std::vector<uint8_t> buffer(512, 0);
    buffer[9] = 1; // an error entry
    struct Case {
        const char* what;
        bool errorEntry;
        bool erase;
        bool eraseFails;
        int result;
        const char* ending;
    };
    // An erase takes both the request and an error entry in the buffer. If either is missing,
    // nothing is written, the text ends with the dump and the result is 0. A refused erase gives
    // 1, but the dump is still delivered.
    const Case cases[] = {
        {"erased", true, true, false, 0, "0x00, \r\n\r\nTrace-Buffer erased\r\n"},
        {"erase refused", true, true, true, 1, "0x00, \r\n\r\nCan't erase Trace-Buffer\r\n"},
        {"not asked", true, false, false, 0, "0x00, \r\n"},
        {"no error entry", false, true, false, 0, "0x00, \r\n"},
    };
    Session& s = makeSession(57);
    for (const Case& c : cases) {
        // All cases share one session, so the calls are cleared to let the checks see only the
        // writes of the current case.
        device.clearCalls();
        buffer[9] = c.errorEntry ? 1 : 0;
        preloadBytes("Traces_buff", buffer);
        // The empty script is needed as well: it makes sure that no failure from an earlier case
        // reaches this one.
        device.scriptWrites(numberOf("Traces_cmd"), c.eraseFails ? allAttemptsFail() : std::vector<uint8_t>());
        OMString logText("old");
        EXPECT_EQ(s.getLogsAfterMotorTuning(c.erase, logText), c.result) << c.what;
        const std::string got = text(logText);
        // The text has to begin with the trace header, so the old content was replaced.
        EXPECT_EQ(got.rfind("Traces Last Time 0x00000000", 0), 0u) << c.what;
        EXPECT_NE(got.find("\r\nRaw Trace-Buffer (big endian):\r\n0x00, "), std::string::npos) << c.what;
        EXPECT_EQ(got.substr(got.size() - std::string(c.ending).size()), c.ending) << c.what;
        const bool written = c.errorEntry && c.erase;
        EXPECT_EQ(writesTo("Traces_cmd").empty(), !written) << c.what;
        if (written) {
            EXPECT_EQ(lastWrittenBytes("Traces_cmd"), (std::vector<uint8_t>{0x08, 0x00})) << c.what;
        }
    }
    // The log is not cleared inside the loop, so a count of 1 means that only the refused erase
    // reported a failed write.
    EXPECT_EQ(logs.count("Error when writing ref Traces_cmd, error = 129"), 1);

    // One word short, 510 bytes instead of 512. In this case the message is appended to the
    // caller's text, while a successful read replaces it.
    setReferenceWords("Traces_buff", 255);
    Session& shorter = makeSession(57);
    OMString logText("old");
    EXPECT_EQ(shorter.getLogsAfterMotorTuning(true, logText), 1);
    EXPECT_EQ(text(logText), "old\r\nCan't read the Tool Trace-Buffer!\r\n");
}

} // namespace
} // namespace sessiondiagnosticsreadtest
