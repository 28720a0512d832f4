/*
 * Drives a real scanner session against a fake device session and a recording event log, and
 * checks the words written to each item, the messages logged and the barcode decoded. The fixture
 * sets the process-wide table folder, then builds and initialises the scanner over the two fakes,
 * to which it holds plain pointers. A test puts values or failure statuses into the fake, calls
 * the scanner, and reads back the writes and the messages recorded since the last forget(). To
 * restart the scanner a test calls destroy(), forget() and start() in that order. The last test
 * works on the table folder alone, without the fixture.
 */
#include "tarn/AlpRefHandlerScanner.h"
#include "tarn/OctetData.h"
#include "tarn/ScannerManagerTarnSession.h"
#include "tarn/TarnItemTableFolder.h"
#include "toolconfig/ScannerConfig.h"

#include "FakeDeviceTarnSession.h"
#include "RecordingEventLog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using TarnDeviceManagerImplementationPkg::ScannerManagerTarnSession;
using TarnDeviceManagerImplementationPkg::TarnItemTableFolder;

namespace {

// Item numbers of the shipped scanner table.
constexpr uint8_t refMode = 30;
// Start-up writes this item twice, once for each of the two time-out steps of the default
// configuration.
constexpr uint8_t refResetTime = 31;
constexpr uint8_t refScanTimeout = 32;
// Three operations share this item: the reset (0x000C), the button allowance (0x0100 or 0x0000)
// and the scan command (0x0300). A test that reads its writes therefore sees them in one list, in
// the order sent.
constexpr uint8_t refCommand = 33;
constexpr uint8_t refStatus = 20;
constexpr uint8_t refEngine = 34;

// The closing separator is part of the value, because the tests append the file name directly to
// it.
const std::string kScannerTables = std::string(KELVO_TEST_SOURCE_DIR) + "/../../../app/resources/tarn/";
const std::string kScannerPrefix = "ScannerManagerTarnSession: ";

// The words of a value: word 0, then the bytes packed two a word, byte 2i lowest.
std::vector<uint16_t> engineWords(uint16_t first, const std::string& bytes)
{
    // The bytes "ABC" after the first word 0x010A give {0x010A, 0x4241, 0x0043}.
    std::vector<uint16_t> words{first};
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        // The cast to an unsigned byte keeps a character of 0x80 or more from being sign-extended,
        // which would set the whole upper half of the word.
        const auto low = static_cast<uint8_t>(bytes[i]);
        // With an odd number of bytes the last word gets a zero as its high byte, which the
        // decoder then sees as the end of the text.
        const auto high = i + 1 < bytes.size() ? static_cast<uint8_t>(bytes[i + 1]) : 0;
        words.push_back(static_cast<uint16_t>(low | (high << 8)));
    }
    return words;
}

// A scanner session over the shipped table, started (init) with the calls of the start-up forgotten.
class ScannerSession : public testing::Test {
protected:
    void SetUp() override
    {
        // The folder has to be set before start(), since the path of the table is made from it.
        // The start-up's calls and messages are still recorded when a test body begins, and the
        // first test reads them; a test that wants just its own calls forget() first.
        TarnItemTableFolder::set(kScannerTables.c_str());
        start();
    }
    void TearDown() override
    {
        // A test may already have destroyed the scanner. The pointer is then null and this second
        // call does nothing.
        destroy();
        // The folder is shared by the whole process, so it is cleared here to keep one test's
        // folder out of the next.
        TarnItemTableFolder::set("");
    }
    void start()
    {
        // reset() builds the new session before it deletes the one it held. A restart must
        // therefore call destroy() first, or the old destructor would close the shared device
        // session and clear its callback after the new session was built on it.
        scanner.reset(new ScannerManagerTarnSession(&log, &device));
        // The printed text is captured and dropped. Googletest allows one capture of stdout at a
        // time, so each capture has to be ended before the next begins, and no test may call
        // start() or destroy() inside a capture of its own.
        testing::internal::CaptureStdout();
        scanner->init();
        testing::internal::GetCapturedStdout();
    }
    void destroy()
    {
        testing::internal::CaptureStdout();
        scanner.reset();
        testing::internal::GetCapturedStdout();
    }
    // The session's error messages since the last forget().
    std::vector<std::string> messages() const
    {
        // Reading the messages is also a check: each event since the mark must be an error of the
        // default category. The destructor logs a notice of another category, so after destroy() a
        // test calls forget() before it uses this method.
        std::vector<std::string> out;
        const std::vector<RecordingEventLog::Event> events = log.events();
        for (std::size_t i = mark; i < events.size(); ++i) {
            EXPECT_EQ(events[i].category, IEventLog::CATEGORY_DEFAULT) << events[i].text;
            EXPECT_EQ(events[i].severity, IEventLog::SEVERITY_ERROR) << events[i].text;
            out.push_back(events[i].text);
        }
        return out;
    }
    // The words written to an item, one list per write, in order.
    std::vector<std::vector<uint16_t>> writesTo(uint8_t reference) const
    {
        // Both write operations of the fake are counted, so a test does not depend on which of
        // them the scanner uses for an item.
        std::vector<std::vector<uint16_t>> out;
        for (const FakeTarnSession::Call& call : device.calls)
            if ((call.operation == "write" || call.operation == "sWrite") && call.reference == reference)
                out.push_back(call.words);
        return out;
    }
    void forget()
    {
        // The device's calls are erased, while the log keeps its events and just the mark moves
        // on. Values, failing reads and write statuses set in the fake stay as they are, so a test
        // has to undo those itself.
        device.calls.clear();
        mark = log.events().size();
    }

    // Members are destroyed in reverse order, so the scanner, declared after the device, the log
    // and the configuration it points to, goes before them.
    FakeDeviceTarnSession device;
    RecordingEventLog log;
    ScannerConfig config;
    std::unique_ptr<ScannerManagerTarnSession> scanner;
    std::size_t mark = 0;
};

} // namespace

// Start-up: the table is loaded from the item table folder and the default configuration written in its three
// steps; configuring then writes the scan time-out, the mode (keeping the scanner's bit 15) and the button
// allowance.
TEST_F(ScannerSession, StartsWithTheDefaultsAndAppliesTheConfiguration)
{
    EXPECT_EQ(scanner->getAlpRefFile().str(), kScannerTables + "BarcodeReaderAlpRef.xml");
    // Six is also the number of item references named at the top.
    EXPECT_EQ(scanner->getItsAlpRefHandlerScanner()->getItemCount(), 6);
    EXPECT_FALSE(scanner->hasBadData());
    EXPECT_EQ(writesTo(refMode), (std::vector<std::vector<uint16_t>>{{0x5000, 0xFFFF}}));
    // Together with the single write of the mode these two make up the three steps. The order
    // between the two items is not checked here.
    EXPECT_EQ(writesTo(refResetTime), (std::vector<std::vector<uint16_t>>{{0x0000}, {0x0000}}));
    EXPECT_TRUE(messages().empty());

    struct Case {
        bool scanButton;
        uint32_t maxScanTime;
        std::vector<uint16_t> current; // the scanner's "ModeAndMainLEDs"
        uint16_t timeout, mode, command;
    } cases[] = {
        {true, 7000, {0x8123, 0x0000}, 4464, 0xD004, 0x0100}, // 70000 mod 65536; bit 15 kept
        {false, 7000, {0x8123, 0x0000}, 4464, 0xD000, 0x0000},
        {true, 300, {0x7FFF, 0xFFFF}, 3000, 0x5004, 0x0100}, // only bit 15 is taken over
        {false, 0, {}, 0, 0x5000, 0x0000}, // a scanner answering zeros
    };
    for (const Case& c : cases) {
        forget();
        // This is the value the session reads back before it writes the mode. It is set anew for
        // each case because the same session is configured four times.
        device.device[refMode] = c.current;
        config.setBStartWithScanButton(c.scanButton);
        config.setUiMaxScanTime(c.maxScanTime);
        EXPECT_TRUE(scanner->configureScanner(&config)) << c.mode;
        // The session keeps the address of the configuration, so the object has to live as long as
        // the session may use it.
        EXPECT_EQ(scanner->getItsScannerConfig(), &config);
        EXPECT_EQ(writesTo(refScanTimeout), (std::vector<std::vector<uint16_t>>{{c.timeout}})) << c.mode;
        EXPECT_EQ(writesTo(refMode), (std::vector<std::vector<uint16_t>>{{c.mode, 0xFFFF}})) << c.mode;
        EXPECT_EQ(writesTo(refCommand), (std::vector<std::vector<uint16_t>>{{c.command}})) << c.mode;
        EXPECT_TRUE(messages().empty()) << c.mode;
    }

    // A null configuration is refused before anything is read from or written to the scanner.
    forget();
    EXPECT_FALSE(scanner->configureScanner(nullptr));
    EXPECT_TRUE(device.calls.empty());
}

// A failed step makes every later step of the same sequence write its message too, with its own status.
TEST_F(ScannerSession, AFailedStepIsReportedAndEveryLaterStepWithIt)
{
    const std::string fail = kScannerPrefix + "ScannerManagerTarnSession::";
    // The order matters: the old scanner goes first, the statuses are then laid out for the new
    // one's writes, and forget() drops the destructor's notice, which messages() would not accept.
    destroy();
    // One status is used up per write, in order, so just the first of the three start-up writes
    // fails.
    device.writeStatuses = {5, 0, 0};
    forget();
    start();
    const std::string defaults = fail + "setDefaultConfig Failed on setting ";
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              defaults + "automatic LEDs (error code=5)",
                              defaults + "no econfiguration reset timeout (error code=0)",
                              defaults + "no reconfiguration timeout (error code=0)",
                              fail + "init Could not apply default configuration",
                          }));
    // A refused default configuration is not counted as bad data; start-up has reported it and the
    // session stays usable for the calls below.
    EXPECT_FALSE(scanner->hasBadData());

    // The mode read fails: both writes are made and reported, and the configuration is refused.
    forget();
    // No bit 15 can be taken over from a mode that was not read, so the mode written below is
    // 0x5000 + 0x0004 = 0x5004. The scan time-out comes before the failing read and has no message
    // in the list.
    device.failingReads = {refMode};
    device.readFailure = 7;
    config.setBStartWithScanButton(true);
    EXPECT_FALSE(scanner->configureScanner(&config));
    EXPECT_EQ(writesTo(refMode), (std::vector<std::vector<uint16_t>>{{0x5004, 0xFFFF}}));
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              kScannerPrefix
                                  + "TarnDeviceManager::ScannerManagerTarnSession unable to read ref "
                                    "ModeAndMainLEDs , read status 7 ",
                              fail + "setScanStartTriggers Failed on reading current mode",
                              fail + "setScanStartTriggers Failed on setting mode (error code=0)",
                              fail + "setScanStartTriggers Failed on setting button scan allowance (error code=0)",
                          }));

    // Re-arming: the reset fails, the triggers then succeed, and both failures are reported.
    forget();
    // forget() leaves the failing reads in place, so they are removed here to let the trigger step
    // succeed.
    device.failingReads.clear();
    device.device[refMode] = {0x0000, 0xFFFF};
    // The single status is used by the reset, the first write of the sequence; the writes after it
    // succeed.
    device.writeStatuses = {6};
    scanner->resetScannerForNewScan();
    EXPECT_EQ(writesTo(refCommand), (std::vector<std::vector<uint16_t>>{{0x000C}, {0x0100}}));
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              fail + "resetScannerForNewScan failed (reset)! (error code=6)",
                              fail + "resetScannerForNewScan failed (triggers) !",
                          }));
    // The same call with no status left to fail sends the same two commands and logs nothing, so
    // the earlier failure is not carried over into a new sequence.
    forget();
    scanner->resetScannerForNewScan();
    EXPECT_EQ(writesTo(refCommand), (std::vector<std::vector<uint16_t>>{{0x000C}, {0x0100}}));
    EXPECT_TRUE(messages().empty());

    forget();
    EXPECT_TRUE(scanner->sendScanCommand());
    EXPECT_EQ(writesTo(refCommand), (std::vector<std::vector<uint16_t>>{{0x0300}}));
}

// The decoding of a finished scan: the status word, then the scan engine's word and its characters.
TEST_F(ScannerSession, DecodesTheScannedBarcode)
{
    const std::string fail = kScannerPrefix + "ScannerManagerTarnSession::getScannedBarcode ";
    const std::string fragmented = fail
                                   + "Scan Engine: data fragmentation not supported, limiting length to 228 bytes!!!";
    const std::string long250(250, 'x');
    struct Case {
        // The low byte of the engine's word is the length, and its upper bits are flags. Thus
        // 0x010A is ten bytes with data present (bit 8), 0x8103 reports no data (bit 15) and
        // 0x4103 a wrong count (bit 14). In the status word 0x0100 announces data and 0x0080 an
        // error, and the error wins when both are set.
        const char* what;
        uint16_t status;
        uint16_t engine;
        std::string bytes;
        std::string barcode;
        std::vector<std::string> messages;
    } cases[] = {
        {"ABC", 0x0100, 0x010A, std::string("ABC\0DEFGHIJ", 11), "ABC", {}},
        {"cut to the length", 0x0100, 0x0103, "ABCDEFG", "ABC", {}},
        {"ends at the zero after it", 0x0100, 0x0110, "ABCDE", "ABCDE", {}},
        {"length 0", 0x0100, 0x0100, "ABC", "", {}},
        {"229 bytes", 0x0100, 0x01E5, long250, std::string(228, 'x'), {fragmented}},
        {"240 bytes", 0x0100, 0x01F0, long250, std::string(228, 'x'), {fragmented}},
        {"241 bytes", 0x0100, 0x01F1, long250, "", {fail + "Scan Engine: data paging not supported !"}},
        {"scanning error", 0x0180, 0x010A, "ABC", "", {fail + "scanning error !"}},
        {"no status bit", 0x0000, 0x010A, "ABC", "", {fail + "no data received !"}},
        {"engine: no data", 0x0100, 0x8103, "ABC", "", {fail + "Scan Engine: no data received !"}},
        {"engine: wrong count", 0x0100, 0x4103, "ABC", "", {fail + "Scan Engine: wrong number of bytes received !"}},
        {"engine: no data bit", 0x0100, 0x0003, "ABC", "", {fail + "Scan Engine: unexpected no data received !"}},
    };
    for (const Case& c : cases) {
        forget();
        // Both items are filled in every case, so a case that must not read the engine would find
        // a plausible value there if it did.
        device.device[refStatus] = {c.status};
        device.device[refEngine] = engineWords(c.engine, c.bytes);
        EXPECT_EQ(scanner->getScannedBarcode(&device).str(), c.barcode) << c.what;
        EXPECT_EQ(messages(), c.messages) << c.what;
        const bool engineRead = !device.callsTo("read", refEngine).empty();
        // The engine may be read just when the data bit is set and the error bit clear: 0x0100
        // passes, while 0x0180 and 0x0000 do not.
        EXPECT_EQ(engineRead, (c.status & 0x0180) == 0x0100) << c.what;
    }

    // Another stack session than the scanner's own: nothing is read.
    forget();
    // The session compares the pointer it is given with its own stack session and refuses before
    // it touches either of them.
    FakeTarnSession other;
    EXPECT_EQ(scanner->getScannedBarcode(&other).str(), "");
    EXPECT_TRUE(device.calls.empty());
    EXPECT_TRUE(other.calls.empty());
    EXPECT_EQ(messages(), (std::vector<std::string>{fail + "uncorrespondent ITarnSessions !"}));
}

// Without its table (a folder that does not hold it) every read fails and every write is not sent (21).
TEST_F(ScannerSession, WithoutItsTableNothingIsSentAndEveryScanIsEmpty)
{
    destroy();
    // The name is put under the temporary directory and ends with a separator, so the expected
    // path is a plain concatenation.
    const std::string empty = testing::TempDir() + "scanner-no-table/";
    TarnItemTableFolder::set(empty.c_str());
    forget();
    start();
    EXPECT_EQ(scanner->getAlpRefFile().str(), empty + "BarcodeReaderAlpRef.xml");
    // The writes are refused inside the session, before they reach the device; the messages are
    // the sole trace of them.
    EXPECT_TRUE(device.calls.empty());
    const std::vector<std::string> started = messages();
    // Three failed steps and the summary from init make four. The count is asserted because the
    // elements are indexed next.
    ASSERT_EQ(started.size(), 4u);
    const std::string fail = kScannerPrefix + "ScannerManagerTarnSession::";
    EXPECT_EQ(started[0], fail + "setDefaultConfig Failed on setting automatic LEDs (error code=21)");
    EXPECT_EQ(started[3], fail + "init Could not apply default configuration");

    forget();
    // The status announces a finished scan, so an empty barcode shows that the read was given up
    // before reaching the device.
    device.device[refStatus] = {0x0100};
    EXPECT_EQ(scanner->getScannedBarcode(&device).str(), "");
    EXPECT_TRUE(device.calls.empty());
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              kScannerPrefix
                                  + "TarnDeviceManager::ScannerManagerTarnSession unable to read ref "
                                    "StatusRegister , read status 23 ",
                              fail + "getScannedBarcode status read failed!",
                          }));
}

// The scanner has no parameters; its destructor closes its stack session, which the device manager gave it.
TEST_F(ScannerSession, HasNoParametersAndClosesItsStackSessionWhenDestroyed)
{
    forget();
    // The text starts with a known value to show that the two reads report success and yet leave
    // it alone.
    OMString text("kept");
    EXPECT_EQ(scanner->readParameter(10051, text), 0);
    EXPECT_EQ(scanner->readAllParameters(text, false), 0);
    EXPECT_EQ(text.str(), "kept");
    EXPECT_EQ(scanner->writeParameter(10055, "5"), 0);
    EXPECT_EQ(scanner->writeAllParameters("x"), 0);
    EXPECT_TRUE(device.calls.empty());
    EXPECT_EQ(scanner->getItsIEventLog(), &log);

    destroy();
    // The stack session is closed once, and the null callback is the single one set in the
    // scanner's whole life, since forget() does not clear that list.
    EXPECT_EQ(device.closeCount, 1);
    EXPECT_EQ(device.callbacksSet, (std::vector<TarnStackSpecificationPkg::ITarnSessionCallback*>{nullptr}));
    // The log is read directly, because messages() would fail on an event that is not an error of
    // the default category.
    const std::vector<RecordingEventLog::Event> events = log.events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().category, IEventLog::CATEGORY_DEVEL);
    EXPECT_EQ(events.back().severity, IEventLog::SEVERITY_NOTICE);
    EXPECT_EQ(events.back().text,
              kScannerPrefix + "TarnDeviceManager::ScannerManagerTarnSession() ~ScannerManagerTarnSession ok");
}

// The folder of the item tables: set by the program, with its closing separator; before that the tables built
// into the build tree, when there are any.
TEST(ItemTableFolder, IsSetWithItsSeparatorAndFallsBackToTheBuiltTables)
{
    // A missing separator is added, and one already there is not doubled, as the second call
    // shows.
    TarnItemTableFolder::set("/opt/kelvo/tarn");
    EXPECT_EQ(TarnItemTableFolder::get().str(), "/opt/kelvo/tarn/");
    TarnItemTableFolder::set("/opt/kelvo/tarn/");
    EXPECT_EQ(TarnItemTableFolder::pathOf("UWBTrackerAlpRef.xml").str(), "/opt/kelvo/tarn/UWBTrackerAlpRef.xml");
    // An empty name removes the folder that was set, which brings the fallback into play and
    // leaves nothing behind for later tests.
    TarnItemTableFolder::set("");
    const std::string fallback = TarnItemTableFolder::get().str();
    if (fallback.empty()) {
        // Without any folder the path is empty too, not the bare file name, which would be looked
        // up in the working directory.
        EXPECT_EQ(TarnItemTableFolder::pathOf("UWBTrackerAlpRef.xml").str(), "");
    } else {
        EXPECT_NE(fallback.find("/resources/tarn/"), std::string::npos) << fallback;
    }
}
