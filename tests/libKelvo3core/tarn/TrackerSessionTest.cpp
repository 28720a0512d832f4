#include "tarn/AlpRefHandlerUWBTracker.h"
#include "tarn/OctetData.h"
#include "tarn/UWBTrackerManagerTarnSession.h"

#include "FakeDeviceTarnSession.h"
#include "RecordingEventLog.h"
#include "SerializationForms.h"
#include "TimeZone.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using TarnDeviceManagerImplementationPkg::UWBTrackerManagerTarnSession;

namespace {

// Item numbers of the shipped tracker table.
constexpr uint8_t refSerialNumber = 40;
constexpr uint8_t refModel = 41;
constexpr uint8_t refProductionDate = 42;
constexpr uint8_t refMAC = 43;
constexpr uint8_t refChannel = 44;
constexpr uint8_t refComment = 45;
constexpr uint8_t refHWVersion = 46;
constexpr uint8_t refBootSW = 47;
constexpr uint8_t refApplicationSW = 48;
constexpr uint8_t trackerAddress = 129;

const std::string kTrackerTables = std::string(KELVO_TEST_SOURCE_DIR) + "/../../../app/resources/tarn/";
const std::string kTrackerPrefix = "UWBTrackerManagerTarnSession: ";

// The device's words that make a raw read deliver these bytes (byte 2i the low byte of word i).
std::vector<uint16_t> delivering(const std::vector<uint8_t>& bytes)
{
    std::vector<uint16_t> words;
    for (std::size_t i = 0; i < bytes.size(); i += 2)
        words.push_back(static_cast<uint16_t>(bytes[i] | ((i + 1 < bytes.size() ? bytes[i + 1] : 0) << 8)));
    return words;
}

// A text as the tracker holds it: every two characters swapped.
std::vector<uint16_t> heldText(const std::string& text)
{
    std::vector<uint8_t> bytes(text.begin(), text.end());
    bytes.resize((bytes.size() + 2) / 2 * 2, 0);
    for (std::size_t i = 0; i < bytes.size(); i += 2)
        std::swap(bytes[i], bytes[i + 1]);
    return delivering(bytes);
}

// A tracker session over the shipped table and a tool's stack session answering for a well-formed tracker.
class TrackerSession : public testing::Test {
protected:
    void SetUp() override
    {
        device.device[refSerialNumber] = heldText("UWB00417");
        device.device[refModel] = heldText("TRK-2");
        // 946728000 s: 1 January 2000, noon; the seconds' bytes 40 EC 6D 38 as the tracker swaps them.
        device.device[refProductionDate] = delivering({0xEC, 0x40, 0x38, 0x6D});
        device.device[refMAC] = delivering({0x11, 0x00, 0x33, 0x22, 0x55, 0x44});
        device.device[refChannel] = delivering({0x00, 0x05});
        device.device[refComment] = heldText("bay 3");
        device.device[refHWVersion] = heldText("HW1.4");
        device.device[refBootSW] = delivering({0x00, 0x01, 0x00, 0x02, 0x00, 0x03});
        device.device[refApplicationSW] = delivering({0x00, 0x04, 0x00, 0x00, 0x01, 0x02});
        tracker.reset(new UWBTrackerManagerTarnSession(&log, &device, kTrackerTables.c_str()));
    }
    void TearDown() override
    {
        testing::internal::CaptureStdout();
        tracker.reset();
        testing::internal::GetCapturedStdout();
    }
    std::string startOut()
    {
        testing::internal::CaptureStdout();
        tracker->init();
        return testing::internal::GetCapturedStdout();
    }
    void start() { startOut(); }
    int readAll()
    {
        testing::internal::CaptureStdout();
        const int result = tracker->readAllParameters();
        testing::internal::GetCapturedStdout();
        return result;
    }
    std::vector<std::string> messages() const
    {
        std::vector<std::string> out;
        for (const RecordingEventLog::Event& e : log.events()) {
            if (e.category == IEventLog::CATEGORY_DEVEL)
                continue; // a destructor's notice
            EXPECT_EQ(e.category, IEventLog::CATEGORY_DEFAULT) << e.text;
            EXPECT_EQ(e.severity, IEventLog::SEVERITY_ERROR) << e.text;
            out.push_back(e.text);
        }
        return out;
    }
    std::string parameter(int id)
    {
        OMString text("before");
        EXPECT_EQ(tracker->readParameter(id, text), 0) << id;
        return text.str();
    }

    // Dates are read in local standard time: UTC here. The configuration's text needs a serializer factory.
    TimeZone zone{"UTC"};
    SerializerFactoryScope factory;
    FakeDeviceTarnSession device;
    RecordingEventLog log;
    std::unique_ptr<UWBTrackerManagerTarnSession> tracker;
};

} // namespace

// The identification items decoded from the raw reads, each word's two bytes swapped first.
TEST_F(TrackerSession, DecodesTheIdentificationItems)
{
    start();
    EXPECT_EQ(tracker->getAlpRefFile().str(), kTrackerTables + "UWBTrackerAlpRef.xml");
    struct Case {
        int id;
        const char* text;
    } cases[] = {
        {10051, "UWB00417"}, {10052, "TRK-2"}, {10053, "01/01/2000"}, {10054, "00:11:22:33:44:55"}, {10055, "5"},
        {10056, "bay 3"},    {10057, "HW1.4"}, {10058, "1.2.3"},      {10059, "4.0.258"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parameter(c.id), c.text) << c.id;
    const UWBTrackerConfiguration& held = tracker->getConfiguration();
    EXPECT_EQ(held.getSSerialNumber().str(), "UWB00417");
    EXPECT_EQ(held.getProductionDate().getTime(), 946728000);
    EXPECT_EQ(held.getSMACAddress().str(), "00:11:22:33:44:55");
    EXPECT_EQ(held.getUsUWBChannel(), 5);
    EXPECT_EQ(held.getUsBootLoaderVersion(), 1);
    EXPECT_EQ(held.getUsBootLoaderRevision(), 2);
    EXPECT_EQ(held.getUsBootLoaderBuild(), 3);
    EXPECT_EQ(held.getUsApplicationBuild(), 258);

    // The serial number of the worked example: 42 41 44 43 00 00.
    device.device[refSerialNumber] = delivering({0x42, 0x41, 0x44, 0x43, 0x00, 0x00});
    EXPECT_EQ(parameter(10051), "ABCD");
    // Every read is a raw read of the whole item at the tracker's address.
    for (const FakeTarnSession::Call& call : device.calls) {
        EXPECT_EQ(call.operation, "read");
        EXPECT_EQ(call.address, trackerAddress);
        EXPECT_EQ(call.offset, 0);
    }

    // An id outside the table reads nothing.
    device.calls.clear();
    OMString text("before");
    EXPECT_EQ(tracker->readParameter(10060, text), 1);
    EXPECT_EQ(text.str(), "");
    EXPECT_TRUE(device.calls.empty());
    EXPECT_TRUE(messages().empty());
}

// Start-up reads the nine items and prints them; one failed item leaves its field at its default, reads the
// others all the same and marks the data bad.
TEST_F(TrackerSession, StartsWithAFullReadThatMarksBadDataOnAFailure)
{
    const std::string head = "UWBTrackerManagerTarnSession::UWBTrackerManagerTarnSession() ";
    EXPECT_TRUE(tracker->areParametersOutdated());
    const std::string started = startOut();
    const std::size_t begin = started.find("[TarnDeviceManager::readAllParameters()]");
    ASSERT_NE(begin, std::string::npos) << started;
    EXPECT_EQ(started.substr(begin), "[TarnDeviceManager::readAllParameters()] readAllParameters BEGIN \n"
                                     "[TarnDeviceManager::readAllParameters()] readAllParameters END \n"
                                         + head + "Serial Number : UWB00417\n" + head + "Model : TRK-2\n" + head
                                         + "Production Date : 01/01/2000\n" + head + "Application version  : 4.0.258\n"
                                         + head + "Bootloader version : 1.2.3\n" + head
                                         + "MAC Address : 00:11:22:33:44:55\n" + head + "UWB Channel : 5\n" + head
                                         + "HW version : HW1.4\n");
    EXPECT_FALSE(tracker->hasBadData());
    EXPECT_FALSE(tracker->areParametersOutdated());
    EXPECT_EQ(device.calls.size(), 9u);

    // Production date read fails: the rest is read, the date goes back to 1970.
    testing::internal::CaptureStdout();
    tracker.reset();
    testing::internal::GetCapturedStdout();
    device.calls.clear();
    device.failingReads = {refProductionDate};
    tracker.reset(new UWBTrackerManagerTarnSession(&log, &device, kTrackerTables.c_str()));
    const std::string out = startOut();
    EXPECT_NE(out.find("[TarnDeviceManager::init()] readAllParameters failed ! \n"), std::string::npos) << out;
    EXPECT_EQ(out.find("Serial Number"), std::string::npos);
    EXPECT_EQ(device.calls.size(), 9u);
    EXPECT_TRUE(tracker->hasBadData());
    EXPECT_FALSE(tracker->areParametersOutdated());
    EXPECT_EQ(tracker->getConfiguration().getProductionDate().getTime(), 0);
    EXPECT_EQ(tracker->getConfiguration().getSModel().str(), "TRK-2");
    const std::vector<std::string> said = messages();
    ASSERT_GE(said.size(), 2u);
    EXPECT_EQ(said[said.size() - 2],
              kTrackerPrefix
                  + "TarnDeviceManager::UWBTrackerManagerTarnSession unable to read ref ProductionDate , "
                    "read status 9 ");
    EXPECT_EQ(said.back(),
              kTrackerPrefix + "UWBTrackerManagerTarnSession::init Bad data in UWB tracker during first read");
}

// The channel is written as the one word its item holds and the comment as the text a read gives back: what is
// written reads back the same. (The channel used to go out as its text, "5" and a zero byte, which read back as
// the word 0x3500.)
TEST_F(TrackerSession, WrittenChannelAndCommentReadBackTheSame)
{
    start();
    struct Case {
        int id;
        const char* value;
        std::vector<uint8_t> sent; // the bytes of the words written, low byte first
    } cases[] = {
        {10055, "5", {0x00, 0x05}},
        {10055, "258", {0x01, 0x02}},
        {10055, "65535", {0xFF, 0xFF}},
        {10055, "0", {0x00, 0x00}},
        {10056, "Line 4", {'i', 'L', 'e', 'n', '4', ' ', 0, 0}},
        {10056, "bay", {'a', 'b', 0, 'y'}},
        {10056, "", {0, 0}},
    };
    for (const Case& c : cases) {
        device.calls.clear();
        EXPECT_EQ(tracker->writeParameter(c.id, c.value), 0) << c.value;
        EXPECT_TRUE(tracker->areParametersOutdated());
        const uint8_t reference = c.id == 10055 ? refChannel : refComment;
        const std::vector<FakeTarnSession::Call> writes = device.callsTo("write", reference);
        ASSERT_EQ(writes.size(), 1u) << c.value;
        EXPECT_EQ(writes[0].address, trackerAddress);
        EXPECT_EQ(writes[0].words, delivering(c.sent)) << c.value;
        EXPECT_EQ(parameter(c.id), c.value) << c.value;
        if (c.id == 10055) {
            EXPECT_EQ(std::to_string(tracker->getConfiguration().getUsUWBChannel()), c.value);
        } else {
            EXPECT_EQ(tracker->getConfiguration().getSUserComment().str(), c.value);
        }
    }
    // A shorter comment ends the longer one it replaces.
    EXPECT_EQ(tracker->writeParameter(10056, "a long comment"), 0);
    EXPECT_EQ(tracker->writeParameter(10056, "ok"), 0);
    EXPECT_EQ(parameter(10056), "ok");
}

// Writes refused or failed leave the configuration as it was, and still mark the held values outdated.
TEST_F(TrackerSession, RefusedOrFailedWritesKeepTheConfiguration)
{
    start();
    const std::map<uint8_t, std::vector<uint16_t>> original = device.device;
    struct Case {
        int id;
        const char* value;
        uint8_t checksumStatus;
        bool sent;
    } cases[] = {
        {10054, "00:11:22:33:44:55", 0, false}, // not writable
        {10055, "", 0, false},
        {10055, "five", 0, false},
        {10055, "65536", 0, false},
        {10055, "-1", 0, false},
        {10055, " 5", 0, false},
        {10055, "7", 1, true}, // checksum update failed: 50
        {10056, "new", 1, true}, // the same
        {10056, "far too long a comment for the item's sixteen words", 0, false},
    };
    for (const Case& c : cases) {
        device.device = original; // a write whose checksum update failed has changed the item
        EXPECT_EQ(readAll(), 0);
        ASSERT_FALSE(tracker->areParametersOutdated());
        device.calls.clear();
        device.checksumStatus = c.checksumStatus;
        EXPECT_EQ(tracker->writeParameter(c.id, c.value), 1) << c.value;
        EXPECT_TRUE(tracker->areParametersOutdated()) << c.value;
        bool written = false;
        for (const FakeTarnSession::Call& call : device.calls)
            written = written || call.operation == "write";
        EXPECT_EQ(written, c.sent) << c.value;
        EXPECT_EQ(tracker->getConfiguration().getUsUWBChannel(), 5) << c.value;
        EXPECT_EQ(tracker->getConfiguration().getSUserComment().str(), "bay 3") << c.value;
    }
    device.checksumStatus = 0;
    OctetData raw;
    EXPECT_EQ(tracker->writeAlpReference("UserComment", raw, false), 0);
    testing::internal::CaptureStdout();
    EXPECT_EQ(tracker->writeAllParameters("<ConfigFile/>"), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "[TarnDeviceManager::writeAllParameters()] writeAllParameters not implemented for the moment\n");
}

// The configuration as text: the held values, read again first only when asked and outdated.
TEST_F(TrackerSession, GivesTheConfigurationAsTextReadingAgainWhenOutdated)
{
    start();
    UWBTrackerConfiguration expected = tracker->getConfiguration();
    OMString wanted;
    ASSERT_EQ(expected.readUWBTrackerConfig(wanted), 0);

    struct Case {
        bool writeFirst;
        bool useHeld;
        std::size_t reads;
    } cases[] = {{false, false, 0}, {false, true, 0}, {true, true, 0}, {true, false, 9}};
    for (const Case& c : cases) {
        if (c.writeFirst) {
            ASSERT_EQ(tracker->writeParameter(10055, "5"), 0);
        }
        device.calls.clear();
        OMString text;
        testing::internal::CaptureStdout();
        EXPECT_EQ(tracker->readAllParameters(text, c.useHeld), 0);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(text.str(), wanted.str());
        EXPECT_EQ(device.callsTo("read", refSerialNumber).size() * 9, c.reads) << c.writeFirst << c.useHeld;
    }
    // Outdated and the read fails: 1, the text untouched.
    ASSERT_EQ(tracker->writeParameter(10055, "5"), 0);
    device.failingReads = {refMAC};
    OMString text("untouched");
    testing::internal::CaptureStdout();
    EXPECT_EQ(tracker->readAllParameters(text, false), 1);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(text.str(), "untouched");
}

// The table path is the folder and the file name run together (no table without a folder); the destructor leaves
// the tool's session open.
TEST_F(TrackerSession, TablePathIsTheFolderAndTheNameRunTogetherAndTheEndLeavesTheToolsSession)
{
    UWBTrackerManagerTarnSession joined(nullptr, &device, "/opt/kelvo/tarn");
    EXPECT_EQ(joined.getAlpRefFile().str(), "/opt/kelvo/tarnUWBTrackerAlpRef.xml");
    EXPECT_EQ(joined.getItsITarnSession(), &device);
    EXPECT_EQ(joined.getItsIEventLog(), nullptr);

    // Without a table folder no table is loaded: nothing is read and the data is bad.
    UWBTrackerManagerTarnSession unplaced(nullptr, &device, "");
    testing::internal::CaptureStdout();
    unplaced.init();
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(unplaced.hasBadData());
    EXPECT_TRUE(device.calls.empty());

    start();
    testing::internal::CaptureStdout();
    tracker.reset();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(device.closeCount, 0);
    const std::vector<RecordingEventLog::Event> events = log.events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].category, IEventLog::CATEGORY_DEVEL);
    EXPECT_EQ(events[0].severity, IEventLog::SEVERITY_NOTICE);
    EXPECT_EQ(events[0].text,
              kTrackerPrefix + "TarnDeviceManager::UWBTrackerManagerTarnSession() ~UWBTrackerManagerTarnSession ok");
}
