// The command mailboxes: the bytes of the command, access and delete requests, the one-command operations and
// their statuses, the EEPROM erase, the reboot and the link settings handed to the stack session.
#include "SessionFixture.h"

#include <functional>

namespace sessioncommandtest {

// Sends requests through the command, access, delete and debug references and checks the bytes
// written, the status returned and the log. Link settings take another path: the session passes
// them to its stack session, which is the fake device or, in one test, absent.
class SessionCommandTest : public SessionFixture {};

TEST_F(SessionCommandTest, RequestBytes)
{
    struct Case {
        const char* what;
        std::function<uint8_t(Session&)> send;
        const char* reference;
        std::vector<uint8_t> bytes;
    };
    // Words go out high byte first: access to 82 and 300 gives 00 52 01 2C. A delete request packs
    // its first two values into one byte each, so 80, 1 and 0x0203 give 50 01 02 03. A command
    // without argument is two bytes long; the protection command sends a zero argument and is
    // four, while torque calibration is two. The casts bring the int results to the common return
    // type.
    const Case cases[] = {
        {"command", [](Session& s) { return s.sendCommand(0x0002); }, "Command", {0x00, 0x02}},
        {"command and argument",
         [](Session& s) { return s.sendCommand(0x0100, 0x1234); },
         "Command",
         {0x01, 0x00, 0x12, 0x34}},
        {"access",
         [](Session& s) { return s.sendAccessStoredData(82, 300); },
         "AccessStoredData",
         {0x00, 0x52, 0x01, 0x2C}},
        {"reset", [](Session& s) { return s.sendAccessStoredData(0, 0); }, "AccessStoredData", {0, 0, 0, 0}},
        {"delete",
         [](Session& s) { return s.sendDeleteStoredData(80, 1, 0x0203); },
         "DeleteStoredData",
         {0x50, 0x01, 0x02, 0x03}},
        {"play message",
         [](Session& s) { return static_cast<uint8_t>(s.setPlayMsg(9)); },
         "Command",
         {0x00, 0x04, 0x00, 0x09}},
        {"play sound",
         [](Session& s) { return static_cast<uint8_t>(s.setPlaySound(0xFFFF)); },
         "Command",
         {0x00, 0x08, 0xFF, 0xFF}},
        {"reset factory",
         [](Session& s) { return static_cast<uint8_t>(s.setResetFactory(1)); },
         "Command",
         {0x00, 0x10, 0x00, 0x01}},
        {"clear counter",
         [](Session& s) { return static_cast<uint8_t>(s.setClearTighteningCounter(2)); },
         "Command",
         {0x01, 0x00, 0x00, 0x02}},
        {"protection",
         [](Session& s) { return static_cast<uint8_t>(s.setToolProtection()); },
         "Command",
         {0x10, 0x00, 0x00, 0x00}},
        {"torque calibration",
         [](Session& s) { return static_cast<uint8_t>(s.setTorqueCalibration()); },
         "Command",
         {0x00, 0x02}},
    };
    Session& s = makeSession();
    for (const Case& c : cases) {
        // Many rows write to Command, so the calls are cleared to let the check for exactly one
        // write hold per row.
        device.clearCalls();
        EXPECT_EQ(c.send(s), 0) << c.what;
        ASSERT_EQ(writesTo(c.reference).size(), 1u) << c.what;
        EXPECT_EQ(writesTo(c.reference)[0].offset, 0) << c.what;
        EXPECT_EQ(lastWrittenBytes(c.reference), c.bytes) << c.what;
    }
}

TEST_F(SessionCommandTest, AFailedCommandGivesOne)
{
    Session& s = makeSession();
    // One scripted status is enough here, unlike the four needed for status 5: a second attempt
    // would have been accepted and the result would be 0. The log shows 0x81 as 129.
    device.scriptWrites(numberOf("Command"), {0x81});
    EXPECT_EQ(s.setPlaySound(3), 1);
    EXPECT_EQ(logs.messages(), std::vector<std::string>{"sendCommand returned status=129"});
    // The record is written under the name of the calling operation, which tells the users of
    // sendCommand apart.
    EXPECT_NE(logs.find("sendCommand returned").find("|setPlaySound|"), std::string::npos);
}

TEST_F(SessionCommandTest, EepromEraseStopsAtTheFirstFailure)
{
    Session& s = makeSession();
    EXPECT_EQ(s.setToolEepromErase(0x0102), 0);
    std::vector<FakeTarnSession::Call> writes = writesTo("DeleteStoredData");
    // One delete request for each index from 1 to 64; the first and the last are checked in full.
    ASSERT_EQ(writes.size(), 64u);
    EXPECT_EQ(bytesOf(writes[0].words), (std::vector<uint8_t>{0xE1, 1, 0x01, 0x02}));
    EXPECT_EQ(bytesOf(writes[63].words), (std::vector<uint8_t>{0xE1, 64, 0x01, 0x02}));

    device.clearCalls();
    // Four accepted writes let indexes 1 to 4 pass, then index 5 is refused on each of its four
    // attempts, and index 6 is never sent.
    device.scriptWrites(numberOf("DeleteStoredData"), {0, 0, 0, 0, 5, 5, 5, 5});
    EXPECT_EQ(s.setToolEepromErase(7), 1);
    writes = writesTo("DeleteStoredData");
    ASSERT_EQ(writes.size(), 8u); // indexes 1 to 4, then four attempts of index 5
    // The index is the second byte of the request and so the low half of the first word.
    EXPECT_EQ(writes.back().words[0] & 0xFF, 5);
    EXPECT_TRUE(logs.contains("Error when erasing ToolEeprom index = 5"));
}

TEST_F(SessionCommandTest, RebootAndPacketLengthReportAFailure)
{
    Session& s = makeSession();
    EXPECT_EQ(s.setToolReboot(), 0);
    EXPECT_EQ(writesTo("Debug")[0].words, std::vector<uint16_t>{0xBEAF});
    // The four refusals apply to the second reboot; the first has already been written.
    device.scriptWrites(numberOf("Debug"), {5, 5, 5, 5});
    EXPECT_EQ(s.setToolReboot(), 1);

    EXPECT_EQ(s.setMaxGicLength(128), 0);
    EXPECT_EQ(device.lastSetMaxGicLength, 128);
    // Any answer of the stack session other than success is meant to reach the caller as 1; here
    // that answer is 1 itself.
    device.setMaxGicLengthStatus = 1;
    EXPECT_EQ(s.setMaxGicLength(254), 1);
}

TEST_F(SessionCommandTest, LinkQueriesWithoutAndWithAStackSession)
{
    // Without a stack session each query has to fail and leave its output arguments alone, which
    // is why they start with recognisable values such as 77.
    Session& bare = createSession(&managerLog, &callback, nullptr);
    uint32_t length = 77;
    uint32_t a = 1, b = 2, c = 3;
    uint8_t bytes[8] = {};
    EXPECT_EQ(bare.getCurrentGicLength(length), 1);
    EXPECT_EQ(bare.getMaxGicLength(length), 1);
    EXPECT_EQ(bare.setMaxGicLength(64), 1);
    EXPECT_EQ(bare.setCommSpeed(0, 2), 1);
    EXPECT_EQ(bare.writeBank(1, 8, bytes), 1);
    EXPECT_EQ(bare.readBank(0, 1, 0x100, 8, bytes), 1);
    EXPECT_EQ(bare.readCommInfo(0, 1, bytes), 1);
    bare.getTimeoutValues(a, b, c);
    EXPECT_EQ(length, 77u);
    EXPECT_EQ(a, 1u);
    // Seven calls that return 1, plus getTimeoutValues, which has no status and can report the
    // missing session through the log alone.
    EXPECT_EQ(logs.count("getItsITarnSession() returned NULL"), 8);

    Session& s = createSession(&managerLog, &callback, &device);
    // Sets the current length to 64, so that it differs from the maximum of 254 and the two
    // queries cannot be confused.
    device.maxGicWords = 64;
    EXPECT_EQ(s.getCurrentGicLength(length), 0);
    EXPECT_EQ(length, 64u);
    EXPECT_EQ(s.getMaxGicLength(length), 0);
    EXPECT_EQ(length, 254u);
    // The status 126 reaches the caller as 1, and the length keeps the 254 of the earlier query.
    device.maxGicLengthStatus = 126;
    EXPECT_EQ(s.getMaxGicLength(length), 1);
    EXPECT_EQ(length, 254u);
    s.getTimeoutValues(a, b, c);
    EXPECT_EQ(a, 2500u);
    EXPECT_EQ(b, 0u);
    EXPECT_EQ(s.setCommSpeed(0, 2), 0);
    EXPECT_EQ(s.writeBank(1, 8, bytes), 0);
    EXPECT_EQ(s.readBank(0, 1, 0x100, 8, bytes), 0);
}

} // namespace sessioncommandtest
