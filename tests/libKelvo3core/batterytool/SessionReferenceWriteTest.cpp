// Writing named references: the refusals and their texts, the padding of an odd length, the word order of the
// data, the pieces of a long write, the attempts (the tool's final refusal of a command ends them) and the
// checksum update of the reference's group.
#include "SessionFixture.h"

// Writes named references to a fake device and checks the returned status, the recorded calls and
// the log lines. Status 0 means written, 21 refused before anything was sent, 50 written without
// its checksum group updated; otherwise the device's own status comes back. Requests give offset
// and length in bytes, while the device records words. A write passes the checks on session and
// request first, then goes out in pieces, and the checksum update comes last.
class SessionReferenceWriteTest : public SessionFixture {
protected:
    // 8 words, with a group name that the checksum test expects to reach the device as the number
    // 3.
    SessionReferenceWriteTest() { references.push_back({"SerialNumber", 70, 8, "CS3"}); }

    static OctetData bytes(const std::vector<uint8_t>& values)
    {
        return OctetData(values.data(), static_cast<uint32_t>(values.size()));
    }
};

// Refusals return 21 and send nothing. A length of 0 means the length of the data, and a length
// given explicitly is the one checked against the size.
TEST_F(SessionReferenceWriteTest, RefusesWhatCannotBeWritten)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> data;
        uint16_t offset;
        uint32_t length;
        uint8_t status;
        const char* message;
    };
    // Command holds 4 bytes. Three bytes at offset 2 are refused because they are first rounded up
    // to 4, and 4 + 2 = 6; two bytes at offset 2 just fit. The three-byte row has to stay last, as
    // the padding check after the loop looks at the last write.
    const Case cases[] = {
        {"Command", {1, 2}, 3, 0, 21, "ERROR ! offset value must be even : 3"},
        {"Command", {1, 2, 3, 4}, 2, 0, 21, "ERROR ! size/offset to write (4/2) > size=4 for ref=Command"},
        {"Command", {1, 2, 3}, 2, 0, 21, "ERROR ! size/offset to write (4/2) > size=4 for ref=Command"},
        {"Command", {1, 2, 3, 4}, 0, 6, 21, "ERROR ! size/offset to write (6/0) > size=4 for ref=Command"},
        {"Nothing", {1, 2}, 0, 0, 21, "ERROR ! failed to getNumberOfWord for ref=Nothing"},
        {"Command", {1, 2}, 2, 0, 0, nullptr},
        {"Command", {1, 2, 3}, 0, 0, 0, nullptr},
    };
    Session& s = makeSession();
    for (const Case& c : cases) {
        logs.clear();
        device.clearCalls();
        s.setBParametersToRead(false);
        EXPECT_EQ(s.writeAlpReference(c.name, bytes(c.data), false, c.offset, c.length), c.status) << c.message;
        // The flag is raised by a refused write too, not only by one that reached the device.
        EXPECT_TRUE(s.getBParametersToRead());
        if (c.message != nullptr) {
            EXPECT_TRUE(device.allCalls().empty()) << c.message;
            EXPECT_EQ(logs.messages(), std::vector<std::string>{c.message});
        } else {
            ASSERT_EQ(writesTo(c.name).size(), 1u);
            // The byte offset 2 reaches the device as word offset 1.
            EXPECT_EQ(writesTo(c.name)[0].offset, c.offset / 2);
        }
    }
    // An odd length gets a zero byte: 3 bytes go out as two words.
    EXPECT_EQ(lastWrittenBytes("Command"), (std::vector<uint8_t>{1, 2, 3, 0}));
}

TEST_F(SessionReferenceWriteTest, RefusesWithoutHandlerOrStackSessionAndWhileDisconnecting)
{
    Session& bare = createSession(&managerLog, &callback, &device);
    EXPECT_EQ(bare.writeAlpReference("Command", bytes({1, 2}), false, 0, 0), 21);
    EXPECT_TRUE(logs.contains("ERROR ! getItsIAlpRefHandlerTool() returned NULL"));

    Session& s = makeSession();
    s.setBDisconnecting(true);
    EXPECT_EQ(s.writeAlpReference("Command", bytes({1, 2}), false, 0, 0), 21);
    EXPECT_EQ(s.sendCommand(2), 21);
    // This action reports failure as 1, while the two writes above it return 21.
    EXPECT_EQ(s.setTorqueCalibration(), 1);
    // One line for each of the three actions tried while disconnecting.
    EXPECT_EQ(logs.count("ERROR ! disconnecting in progress, abort action"), 3);
    EXPECT_TRUE(device.allCalls().empty());

    s.setItsITarnSession(nullptr);
    logs.clear();
    EXPECT_EQ(s.writeAlpReference("Command", bytes({1, 2}), false, 0, 0), 21);
    // The disconnecting flag is still set, yet only the missing stack session is logged: that
    // check comes first and ends the write.
    EXPECT_EQ(logs.messages(), std::vector<std::string>{"ERROR ! getItsITarnSession() returned NULL"});
    s.setItsITarnSession(&device);
}

TEST_F(SessionReferenceWriteTest, PutsRecordWordsIntoTheToolsOrderAndLeavesTheCallersData)
{
    Session& s = makeSession();
    const OctetData record = bytes({0x00, 0x52, 0x00, 0x06});
    ASSERT_EQ(s.writeAlpReference("AccessStoredData", record, false, 0, 4), 0);
    // In a record the first byte of a pair is the high one, so 0x00, 0x52 becomes the word 0x0052.
    EXPECT_EQ(writesTo("AccessStoredData")[0].words, (std::vector<uint16_t>{0x0052, 0x0006}));
    // The reordering must not happen in the caller's buffer: a caller that sent the same data
    // twice would otherwise send swapped words the second time.
    EXPECT_EQ(bytesOf(record), (std::vector<uint8_t>{0x00, 0x52, 0x00, 0x06}));

    // A numeric reference is handed over as the host keeps it in memory, so the word arrives
    // unchanged whatever the host's byte order.
    const uint16_t native = 0x1234;
    ASSERT_EQ(s.writeAlpReference("ToolMutex", OctetData(reinterpret_cast<const uint8_t*>(&native), 2), false, 0, 0),
              0);
    EXPECT_EQ(writesTo("ToolMutex")[0].words, std::vector<uint16_t>{0x1234});
}

TEST_F(SessionReferenceWriteTest, CutsLongWritesToThePacketLength)
{
    struct Case {
        uint16_t maxGicWords;
        std::vector<std::pair<uint16_t, uint16_t>> pieces; // word offset, word count
    };
    // A piece is the packet length less 3 words: 127 gives 124 and 64 gives 61, with the rest of
    // the 300 words in the last piece. A length of 3 leaves nothing for data, and the write then
    // goes out uncut.
    const Case cases[] = {
        {127, {{0, 124}, {124, 124}, {248, 52}}},
        {64, {{0, 61}, {61, 61}, {122, 61}, {183, 61}, {244, 56}}},
        {3, {{0, 300}}},
    };
    Session& s = makeSession();
    std::vector<uint8_t> data(600);
    // The pattern repeats after 256 bytes, and no two pieces of a row start at the same point of
    // it, so pieces that change places are noticed.
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<uint8_t>(i);
    for (const Case& c : cases) {
        device.clearCalls();
        device.maxGicWords = c.maxGicWords;
        ASSERT_EQ(s.writeAlpReference("PSet", bytes(data), false, 0, 0), 0) << c.maxGicWords;
        const std::vector<FakeTarnSession::Call> writes = writesTo("PSet");
        ASSERT_EQ(writes.size(), c.pieces.size()) << c.maxGicWords;
        for (std::size_t i = 0; i < writes.size(); ++i) {
            EXPECT_EQ(writes[i].offset, c.pieces[i].first) << c.maxGicWords << " piece " << i;
            EXPECT_EQ(writes[i].count, c.pieces[i].second) << c.maxGicWords << " piece " << i;
        }
        const std::vector<uint16_t> held = deviceWords("PSet");
        // Just the 300 words written are compared with the data.
        EXPECT_EQ(bytesOf(std::vector<uint16_t>(held.begin(), held.begin() + 300)), data);
    }
}

TEST_F(SessionReferenceWriteTest, RetriesAFailedWriteAndResumesWithTheFailedPiece)
{
    Session& s = makeSession();
    device.scriptWrites(numberOf("Command"), {0x85});
    // The device's status is returned as it came, not turned into 21.
    EXPECT_EQ(s.sendCommand(2), 0x85);
    // The tool's final refusal: no second attempt.
    EXPECT_EQ(writesTo("Command").size(), 1u);
    EXPECT_TRUE(logs.messages().empty());

    logs.clear();
    device.clearCalls();
    device.scriptWrites(numberOf("Command"), {5, 5, 5, 5});
    EXPECT_EQ(s.sendCommand(2), 5);
    EXPECT_EQ(writesTo("Command").size(), 4u);
    // Unlike a read, a write that is given up adds no closing line after its last attempt.
    EXPECT_EQ(logs.messages(), (std::vector<std::string>{"ERROR ! failed to write ref=Command status=5 nbRetries=0",
                                                         "ERROR ! failed to write ref=Command status=5 nbRetries=1",
                                                         "ERROR ! failed to write ref=Command status=5 nbRetries=2",
                                                         "ERROR ! failed to write ref=Command status=5 nbRetries=3"}));

    device.clearCalls();
    // 300 words go out as 124, 124 and 52. The second piece fails once, so offset 124 appears
    // twice, while the first piece, already written, is not sent again.
    device.scriptWrites(numberOf("PSet"), {0, 126, 0, 0});
    EXPECT_EQ(s.writeAlpReference("PSet", bytes(std::vector<uint8_t>(600, 7)), false, 0, 0), 0);
    std::vector<uint16_t> offsets;
    for (const FakeTarnSession::Call& write : writesTo("PSet"))
        offsets.push_back(write.offset);
    EXPECT_EQ(offsets, (std::vector<uint16_t>{0, 124, 124, 248}));
}

// The third argument asks for the checksum update. With false, the reference is written and its
// group left alone.
TEST_F(SessionReferenceWriteTest, UpdatesTheChecksumGroupAfterAGoodWrite)
{
    Session& s = makeSession();
    EXPECT_EQ(s.writeAlpReference("SerialNumber", bytes({'B', '1'}), true, 0, 0), 0);
    EXPECT_EQ(device.checksumGroups, std::vector<uint8_t>{3});
    device.checksumGroups.clear();
    EXPECT_EQ(s.writeAlpReference("SerialNumber", bytes({'B', '1'}), false, 0, 0), 0);
    EXPECT_TRUE(device.checksumGroups.empty());

    // Written but its group not updated: 50, made again up to four times.
    device.updateChecksumStatus = 1;
    EXPECT_EQ(s.writeAlpReference("SerialNumber", bytes({'B', '1'}), true, 0, 0), 50);
    // Calls are not cleared in this test: one write from each of the first two steps, plus four
    // here. A failed update repeats the write itself, not just the update.
    EXPECT_EQ(writesTo("SerialNumber").size(), 6u);
}
