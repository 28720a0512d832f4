// Remote control and the queries through "Mode": the request words written, their write retries and failures,
// the release's wait for the result of a running tightening (ended by the result or by a disconnection), the
// display-button and wireless-mode answers, and the two stored records (customized protocol, removable
// accessory parameters); every operation without frame adapter.
#include "SessionDiagnosticsFixture.h"

#include "serialization/UniqueIdentifier.h"
#include "toolframes/ADCDriver3BT.h"
#include "toolparams/RemovableAccessory.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace sessiondiagnosticsremotetest {
namespace {

using Session = SessionFixture::Session;

class SessionDiagnosticsRemoteTest : public SessionDiagnosticsFixture {};

TEST_F(SessionDiagnosticsRemoteTest, RemoteControlFrames)
{
    // One remote-control call together with the request it must leave in "Mode". The bytes are the
    // written words with the high byte first, so {0x02, 0x10, 0x03, 0xB6} stands for the words
    // 0x0210 and 0x03B6.
    struct Case {
        const char* what;
        std::function<int(Session&)> call;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"press", [](Session& s) { return s.remoteControlPressTrigger(); }, {0x02, 0x10, 0x03, 0xB6}},
        {"release", [](Session& s) { return s.remoteControlUnpressTrigger(); }, {0x02, 0x10, 0x00, 0x00}},
        {"fixture press", [](Session& s) { return s.remoteControlPressTriggerFixture(); }, {0x06, 0x10, 0x00, 0x01}},
        {"fixture release",
         [](Session& s) { return s.remoteControlUnpressTriggerFixture(); },
         {0x06, 0x10, 0x00, 0x00}},
    };
    Session& s = makeSession(57);
    preloadWords("DeviceStatus", {0x8000}); // a tightening runs: only the normal release waits
    // Lets the waiting release come to its end: while DeviceStatus reports a running tightening,
    // it reads ResultCount for a result.
    preloadWords("ResultCount", {1, 0, 0, 0, 0, 1});
    for (const Case& c : cases) {
        // Without this the write count below would include the attempts of the previous case.
        device.clearCalls();
        // one refused exchange, then the retry goes through
        device.scriptWrites(numberOf("Mode"), {0x81});
        // The refusal stays invisible to the caller: two writes, the second accepted, and status
        // 0. Since the last bytes written are compared, the retry must repeat the whole request.
        EXPECT_EQ(c.call(s), 0) << c.what;
        const auto writes = writesTo("Mode");
        ASSERT_EQ(writes.size(), 2u) << c.what;
        EXPECT_EQ(writes[1].offset, 0) << c.what;
        EXPECT_EQ(lastWrittenBytes("Mode"), c.bytes) << c.what;
        // every attempt refused
        device.scriptWrites(numberOf("Mode"), allAttemptsFail());
        // The count below is for the failing call alone. It shows that exhausted attempts give one
        // message, not one per attempt; 129 is the decimal form of the 0x81 used above.
        logs.clear();
        EXPECT_EQ(c.call(s), 1) << c.what;
        EXPECT_EQ(logs.count("Error when writing ref Mode error = 129"), 1) << c.what;
        device.scriptWrites(numberOf("Mode"), {});
    }
    // Works on the messages left by the last case, because the logs are cleared just before its
    // failing call. The fixture release must therefore stay the last entry of the table.
    EXPECT_NE(logs.find("Error when writing ref Mode").find("|remoteControlUnpressTriggerFixture|"), std::string::npos);
}

TEST_F(SessionDiagnosticsRemoteTest, FixtureFramesNeedTheirVersion)
{
    // At version 49 the fixture requests cannot be built, so both calls end with 1 before any
    // exchange. The release reports its failure under the name RemoteControlStart too, hence two
    // equal messages.
    Session& s = makeSession(49);
    EXPECT_EQ(s.remoteControlPressTriggerFixture(), 1);
    EXPECT_EQ(s.remoteControlUnpressTriggerFixture(), 1);
    EXPECT_EQ(logs.count("Error while building RemoteControlStart frame"), 2);
    EXPECT_TRUE(writesTo("Mode").empty());
}

TEST_F(SessionDiagnosticsRemoteTest, ReleaseWaitsOnlyForARunningTightening)
{
    Session& s = makeSession(57);
    preloadWords("ResultCount", {3, 0, 0, 0, 0, 3});
    // The session knows 2 results while the tool already offers number 3, so a release that looked
    // at ResultCount would notice a new result.
    s.setILastResultCount(2);
    preloadWords("DeviceStatus", {0x0000});
    EXPECT_EQ(s.remoteControlUnpressTrigger(), 0);
    // With the 0x8000 bit clear the release does not even read the count, and the session's own
    // count stays at 2 although a newer result exists.
    EXPECT_TRUE(readsOf("ResultCount").empty());
    EXPECT_EQ(s.getILastResultCount(), 2);

    preloadWords("DeviceStatus", {0x8000});
    EXPECT_EQ(s.remoteControlUnpressTrigger(), 0);
    // One read is enough, since 3 already differs from the stored 2. The session takes over the
    // new count and reports the tightening once; the first release added no report.
    EXPECT_EQ(readsOf("ResultCount").size(), 1u);
    EXPECT_EQ(s.getILastResultCount(), 3);
    EXPECT_EQ(callback.count("reportTighteningStatus"), 1);
}

TEST_F(SessionDiagnosticsRemoteTest, ReleaseWaitEndsOnDisconnection)
{
    Session& s = makeSession(57);
    preloadWords("DeviceStatus", {0x8000});
    preloadWords("ResultCount", {0, 0, 0, 0, 0, 0});
    // The stored count equals the tool's, so no result can end the wait and only the disconnection
    // is left to do it.
    s.setILastResultCount(0);
    // Starts at -1, a value that neither success (0) nor failure (1) would leave.
    std::atomic<int> result{-1};
    // The release blocks while it waits, so it runs in its own thread and this one can watch the
    // reads and raise the flag.
    std::thread release([&] { result = s.remoteControlUnpressTrigger(); });
    // The limit keeps the test from looping forever if the release never polls; the read count is
    // then checked after the join.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // A second read proves that the release is polling and not just making its first check, so the
    // flag is raised in the middle of the wait.
    while (readsOf("ResultCount").size() < 2 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    s.setBDisconnecting(true);
    // The result may be read only after the join. A release that ignored the flag would block
    // here.
    release.join();
    // A wait cut short by the disconnection still returns 0, but no tightening is reported.
    EXPECT_EQ(result.load(), 0);
    EXPECT_GE(readsOf("ResultCount").size(), 2u);
    EXPECT_EQ(callback.count("reportTighteningStatus"), 0);
}

TEST_F(SessionDiagnosticsRemoteTest, DisplayButtonsAndWirelessMode)
{
    Session& s = makeSession(57);
    // The answer is in the second word. 0x0055 is binary 101 0101, so bits 0, 2, 4 and 6 are set
    // and the flags alternate, beginning with true.
    preloadWords("Mode", {0, 0x0055});
    // Each flag starts as the opposite of its expected value, so one that is not filled in shows
    // up.
    bool b[7] = {false, true, false, true, false, true, false};
    EXPECT_EQ(s.readDisplayButtonsStatus(b[0], b[1], b[2], b[3], b[4], b[5], b[6]), 0);
    EXPECT_EQ(std::vector<bool>(b, b + 7), (std::vector<bool>{true, false, true, false, true, false, true}));
    EXPECT_EQ(lastWrittenBytes("Mode"), (std::vector<uint8_t>{0x04, 0x00}));
    ASSERT_FALSE(readsOf("Mode").empty());
    EXPECT_EQ(readsOf("Mode").back().count, 2);

    // Any nonzero word means true, not only 1: 0x8000 has its lowest bit clear and still counts.
    const std::pair<uint16_t, bool> answers[] = {{0, false}, {1, true}, {0x8000, true}};
    for (const auto& answer : answers) {
        preloadWords("Mode", {0, answer.first});
        bool standalone = !answer.second;
        EXPECT_EQ(s.getWirelessMode(standalone), 0) << answer.first;
        EXPECT_EQ(standalone, answer.second) << answer.first;
        EXPECT_EQ(lastWrittenBytes("Mode"), (std::vector<uint8_t>{0x00, 0x10}));
    }

    logs.clear();
    // The two queries differ when the read fails: the button query returns 1 without a message of
    // its own, while the wireless query also logs one.
    device.scriptReads(numberOf("Mode"), allAttemptsFail());
    EXPECT_EQ(s.readDisplayButtonsStatus(b[0], b[1], b[2], b[3], b[4], b[5], b[6]), 1);
    EXPECT_TRUE(ownMessages().empty());
    device.scriptReads(numberOf("Mode"), allAttemptsFail());
    bool standalone = false;
    EXPECT_EQ(s.getWirelessMode(standalone), 1);
    EXPECT_EQ(ownMessages(), std::vector<std::string>{"readAlpReference Mode returned false"});
}

TEST_F(SessionDiagnosticsRemoteTest, CustomizedProtocol)
{
    UniqueIdentifier kept;
    kept.setFromUUIDString("12345678-1234-1234-1234-123456789abc");
    const OMString before = kept.getUUIDString();
    {
        Session& s = makeSession(57);
        // A zero first word leaves the caller's identifier as it was and still counts as success.
        preloadWords("CustomProtocol", {0});
        EXPECT_EQ(s.readCustomizedProtocol(kept), 0);
        EXPECT_EQ(kept.getUUIDString(), before);
        device.scriptReads(numberOf("CustomProtocol"), allAttemptsFail());
        EXPECT_EQ(s.readCustomizedProtocol(kept), 1);
        EXPECT_EQ(logs.count("readAlpReference returned false"), 1);
    }
    Session& old = makeSession(33);
    // Version 33 answers 12, distinct from the 1 of a failed read, and decides this without
    // touching the reference.
    EXPECT_EQ(old.readCustomizedProtocol(kept), 12);
    EXPECT_TRUE(readsOf("CustomProtocol").empty());
}

TEST_F(SessionDiagnosticsRemoteTest, RemovableAccessoryParameters)
{
    Session& s = makeSession(57);
    RemovableAccessory accessory;
    // The identifier 0x0102 has two different bytes, so a swap would be seen: it must arrive as
    // 0x01, 0x02 behind the 0x00, 0x46 of the selection.
    EXPECT_EQ(s.readRemovableAcccessoryParameters(0x0102, accessory), 0);
    // one access request before the read, none after it
    EXPECT_EQ(writesTo("AccessStoredData").size(), 1u);
    EXPECT_EQ(lastWrittenBytes("AccessStoredData"), (std::vector<uint8_t>{0x00, 0x46, 0x01, 0x02}));
    EXPECT_EQ(readsOf("RAParameters").size(), 1u);

    device.clearCalls();
    logs.clear();
    device.scriptReads(numberOf("RAParameters"), allAttemptsFail());
    EXPECT_EQ(s.readRemovableAcccessoryParameters(3, accessory), 1);
    EXPECT_EQ(ownMessages(), std::vector<std::string>{"readAlpReference RAParameters returned false"});
    // Also after a failed read there is only the opening request; no closing one follows.
    EXPECT_EQ(writesTo("AccessStoredData").size(), 1u);

    device.scriptWrites(numberOf("AccessStoredData"), allAttemptsFail());
    EXPECT_EQ(s.readRemovableAcccessoryParameters(3, accessory), 1);
    EXPECT_EQ(logs.count("sendAccessStoredData returned status="), 1);

    setReferenceWords("RAParameters", 46); // 92 bytes: not the record's size
    // The session is made after the reference has been resized. The read itself succeeds, and the
    // 8 found when the record is extracted is passed on to the caller.
    Session& shorter = makeSession(57);
    EXPECT_EQ(shorter.readRemovableAcccessoryParameters(3, accessory), 8);
    EXPECT_EQ(logs.count("extractFrameRemovableAccessoryParameter returned tReturn=8"), 1);
}

TEST_F(SessionDiagnosticsRemoteTest, WithoutFrameAdapter)
{
    // The name is more than a label: it is also looked for between bars in the logged message, so
    // it must match the method's name exactly.
    const std::pair<const char*, std::function<int(Session&)>> cases[] = {
        {"remoteControlUnpressTrigger", [](Session& s) { return s.remoteControlUnpressTrigger(); }},
        {"remoteControlPressTriggerFixture", [](Session& s) { return s.remoteControlPressTriggerFixture(); }},
        {"remoteControlUnpressTriggerFixture", [](Session& s) { return s.remoteControlUnpressTriggerFixture(); }},
        {"readDisplayButtonsStatus",
         [](Session& s) {
             // One variable can serve all seven outputs here, because the call fails before there
             // is an answer to store.
             bool b = false;
             return s.readDisplayButtonsStatus(b, b, b, b, b, b, b);
         }},
        {"getWirelessMode",
         [](Session& s) {
             bool b = false;
             return s.getWirelessMode(b);
         }},
        {"readCustomizedProtocol",
         [](Session& s) {
             UniqueIdentifier id;
             return s.readCustomizedProtocol(id);
         }},
        {"readRemovableAcccessoryParameters",
         [](Session& s) {
             RemovableAccessory a;
             return s.readRemovableAcccessoryParameters(1, a);
         }},
        {"getTuningStatus",
         [](Session& s) {
             RhpPositive a = 0, b = 0;
             return s.getTuningStatus(a, b);
         }},
        {"getGyroCalibrationStatus",
         [](Session& s) {
             RhpPositive a = 0, b = 0;
             return s.getGyroCalibrationStatus(a, b);
         }},
        {"readBatteryInfos",
         [](Session& s) {
             RhpPositive a = 0, b = 0, c = 0, d = 0;
             return s.readBatteryInfos(a, b, c, d);
         }},
        {"readBatterySerialNumber",
         [](Session& s) {
             OMString serial;
             return s.readBatterySerialNumber(serial);
         }},
        {"readADCDriver3",
         [](Session& s) {
             ADCDriver3BT readings;
             return s.readADCDriver3(readings);
         }},
    };
    // Version 0 gives a session without frame adapter.
    Session& s = makeSession(0);
    for (const auto& c : cases) {
        // Cleared for each case, so that exactly one message, carrying this operation's name, is
        // accepted.
        logs.clear();
        EXPECT_EQ(c.second(s), 1) << c.first;
        EXPECT_EQ(ownMessages(), std::vector<std::string>{"itsBatteryToolAPIAdapter is NULL"}) << c.first;
        EXPECT_NE(logs.find("itsBatteryToolAPIAdapter is NULL").find(std::string("|") + c.first + "|"),
                  std::string::npos)
            << c.first;
    }
    EXPECT_TRUE(device.allCalls().empty());
}

} // namespace
} // namespace sessiondiagnosticsremotetest
