// Reading named references: the request checks and their texts, the pieces, the attempts and their records, the
// stop while disconnecting, the word order of the data and the stored-data read.
#include "SessionFixture.h"

#include <cstring>

// Runs a session against a fake device whose memory the tests preload, and judges a read from
// three sides: the bytes handed back, the calls the device recorded and the log lines. Requests
// are made in bytes while the device counts in words, so expected offsets and counts are halved.
// Failures are scripted as a list of statuses that the device gives out one per call; once the
// list is used up, calls succeed again. Recorded calls and log lines pile up, which is why they
// are cleared between steps that count them.
class SessionReferenceReadTest : public SessionFixture {
protected:
    // 20 words make the 40 bytes that the refusal texts below quote as size=40.
    SessionReferenceReadTest() { references.push_back({"Twenty", 60, 20, ""}); }
};

// A count of 0 asks for the whole reference, not for what is left after the offset. To be
// accepted, a request needs an even offset, an even count, and both together within the size.
TEST_F(SessionReferenceReadTest, ChecksTheRequestBeforeReading)
{
    struct Case {
        uint16_t offset;
        uint32_t count;
        bool read;
        const char* message;
    };
    // 8 + 32 = 40 just fits. With offset 2 and count 0 the count becomes 40, and 40 + 2 = 42 runs
    // past the end, so the text quotes 40 and not 0.
    const Case cases[] = {
        {0, 40, true, nullptr},
        {8, 32, true, nullptr},
        {0, 0, true, nullptr},
        {3, 4, false, "ERROR ! offset value must be even : 3"},
        {0, 7, false, "ERROR ! forced size value must be even : 7"},
        {8, 40, false, "ERROR ! size/offset to read (40/8) > size=40 for ref=Twenty"},
        {2, 0, false, "ERROR ! size/offset to read (40/2) > size=40 for ref=Twenty"},
    };
    Session& s = makeSession();
    std::vector<uint16_t> words;
    // The value gives away the position: word 4 is 0x0404, so a read that starts at the wrong word
    // shows in its bytes.
    for (uint16_t i = 0; i < 20; ++i)
        words.push_back(static_cast<uint16_t>(0x0100 * i + i));
    preloadWords("Twenty", words);
    for (const Case& c : cases) {
        logs.clear();
        device.clearCalls();
        OctetData data;
        EXPECT_EQ(s.readAlpReference("Twenty", data, c.offset, c.count), c.read) << c.offset << "/" << c.count;
        // 40 bytes fit into one piece, so an accepted request makes exactly one call, and a
        // refused one must not reach the device.
        EXPECT_EQ(readsOf("Twenty").size(), c.read ? 1u : 0u) << c.offset << "/" << c.count;
        if (c.read) {
            const uint32_t wanted = c.count != 0 ? c.count : 40;
            ASSERT_EQ(data.getLength(), wanted);
            // Record reference: every word big-endian.
            EXPECT_EQ(bytesOf(data), bytesOf(std::vector<uint16_t>(words.begin() + c.offset / 2,
                                                                   words.begin() + (c.offset + wanted) / 2)));
        } else {
            EXPECT_EQ(logs.messages(), std::vector<std::string>{c.message});
        }
    }
}

// A session from createSession alone has no reference handler. With makeSession there is one, and
// the unknown name fails later, when its size is looked up.
TEST_F(SessionReferenceReadTest, WithoutHandlerOrForAnUnknownNameNothingIsRead)
{
    Session& bare = createSession(&managerLog, &callback, &device);
    OctetData data;
    EXPECT_FALSE(bare.readAlpReference("Twenty", data, 0, 0));
    EXPECT_TRUE(logs.contains("ERROR ! getItsIAlpRefHandlerTool() returned NULL"));

    Session& s = makeSession();
    EXPECT_FALSE(s.readAlpReference("Nothing", data, 0, 0));
    EXPECT_TRUE(logs.contains("ERROR ! failed to getNumberOfWord for ref=Nothing"));
    EXPECT_TRUE(device.allCalls().empty());
}

TEST_F(SessionReferenceReadTest, CutsLongReadsIntoPieces)
{
    struct Case {
        uint32_t maxReadSize;
        uint16_t maxGicWords;
        std::vector<std::pair<uint16_t, uint16_t>> pieces; // word offset, word count
    };
    // The limit is in bytes: 30000 bytes are 15000 words, which leaves 24321 - 15000 = 9321 for
    // the second call. A limit of 0 falls back on the device's packet length, and the empty list
    // sends that row to the separate check below.
    const Case cases[] = {
        {30000, 127, {{0, 15000}, {15000, 9321}}},
        {0, 128, {}},
        // An odd size is read as the even size below it: no byte is lost.
        {30001, 127, {{0, 15000}, {15000, 9321}}},
        {20001, 127, {{0, 10000}, {10000, 10000}, {20000, 4321}}},
    };
    Session& s = makeSession();
    std::vector<uint16_t> curve(24321);
    // The product wraps at 65536, but as 7 is odd no two of the 24321 words are equal, so a piece
    // put in the wrong place changes the result.
    for (std::size_t i = 0; i < curve.size(); ++i)
        curve[i] = static_cast<uint16_t>(i * 7);
    preloadWords("Curve", curve);
    for (const Case& c : cases) {
        device.clearCalls();
        device.maxGicWords = c.maxGicWords;
        s.setUiMaxReadSize(c.maxReadSize);
        OctetData data;
        ASSERT_TRUE(s.readAlpReference("Curve", data, 0, 0)) << c.maxReadSize;
        EXPECT_EQ(bytesOf(data), bytesOf(curve)) << c.maxReadSize;
        const std::vector<FakeTarnSession::Call> reads = readsOf("Curve");
        if (c.pieces.empty()) {
            // Twice the packet length minus 8 bytes: 248 bytes, 124 words.
            ASSERT_EQ(reads.size(), (24321u + 123) / 124);
            EXPECT_EQ(reads[1].offset, 124);
            EXPECT_EQ(reads[1].count, 124);
            // 196 full pieces cover 24304 words, so the 197th call takes the last 17.
            EXPECT_EQ(reads.back().count, 24321 % 124);
            continue;
        }
        ASSERT_EQ(reads.size(), c.pieces.size()) << c.maxReadSize;
        for (std::size_t i = 0; i < reads.size(); ++i) {
            EXPECT_EQ(reads[i].offset, c.pieces[i].first) << c.maxReadSize << " piece " << i;
            EXPECT_EQ(reads[i].count, c.pieces[i].second) << c.maxReadSize << " piece " << i;
        }
    }
}

// Four is the number of attempts in all, numbered 0 to 3 in the texts, not the number of retries
// after the first.
TEST_F(SessionReferenceReadTest, RetriesAFailedReadUpToFourTimes)
{
    Session& s = makeSession();
    preloadWords("Twenty", std::vector<uint16_t>(20, 0x1234));

    device.scriptReads(numberOf("Twenty"), {126});
    OctetData data;
    EXPECT_TRUE(s.readAlpReference("Twenty", data, 0, 0));
    EXPECT_EQ(data.getLength(), 40u);
    EXPECT_EQ(logs.messages(), std::vector<std::string>{"ERROR ! failed to read ref=Twenty status=126 nbRetries=0"});
    // A failure mended by a later attempt stays out of the manager's log, which gets a line only
    // when the read is given up.
    EXPECT_TRUE(managerLog.count("failed to read") == 0);

    logs.clear();
    device.clearCalls();
    device.scriptReads(numberOf("Twenty"), {5, 5, 5, 5});
    EXPECT_FALSE(s.readAlpReference("Twenty", data, 0, 0));
    // The buffer still held the 40 bytes of the first read. A read that is given up empties it, so
    // old data cannot pass for new.
    EXPECT_EQ(data.getLength(), 0u);
    EXPECT_EQ(readsOf("Twenty").size(), 4u);
    EXPECT_EQ(logs.messages(), (std::vector<std::string>{"ERROR ! failed to read ref=Twenty status=5 nbRetries=0",
                                                         "ERROR ! failed to read ref=Twenty status=5 nbRetries=1",
                                                         "ERROR ! failed to read ref=Twenty status=5 nbRetries=2",
                                                         "ERROR ! failed to read ref=Twenty status=5 nbRetries=3",
                                                         "ERROR ! failed to read ref=Twenty"}));
    EXPECT_EQ(managerLog.count("ERROR ! failed to read ref=Twenty"), 1);
}

// The flag stops the read before its first attempt: no line with a status appears, only the
// closing line that also follows four failed attempts.
TEST_F(SessionReferenceReadTest, ReadsNothingWhileDisconnecting)
{
    Session& s = makeSession();
    s.setBDisconnecting(true);
    OctetData data;
    EXPECT_FALSE(s.readAlpReference("Twenty", data, 0, 0));
    EXPECT_TRUE(readsOf("Twenty").empty());
    EXPECT_EQ(logs.messages(), std::vector<std::string>{"ERROR ! failed to read ref=Twenty"});
}

TEST_F(SessionReferenceReadTest, NumericReferencesKeepHostOrder)
{
    Session& s = makeSession();
    preloadWords("DeviceStatus", {0x0102});
    preloadWords("AccessStoredData", std::vector<uint16_t>(16, 0x0A0B));
    OctetData status;
    OctetData access;
    ASSERT_TRUE(s.readAlpReference("DeviceStatus", status, 0, 0));
    ASSERT_TRUE(s.readAlpReference("AccessStoredData", access, 0, 4));
    EXPECT_EQ(status.toUInt16(), 0x0102);
    // The two bytes of the word differ, so a swap would show. The count of 4 takes 2 of the 16
    // words.
    EXPECT_EQ(bytesOf(access), (std::vector<uint8_t>{0x0A, 0x0B, 0x0A, 0x0B}));
}

TEST_F(SessionReferenceReadTest, StoredDataReadResetsOnlyAfterAFailure)
{
    Session& s = makeSession();
    preloadBytes("Result", std::vector<uint8_t>(2048, 0x5A));
    OctetData data;
    EXPECT_EQ(s.readStoredData("readNANDResult", 82, 6, "Result", data, 8), 0);
    EXPECT_EQ(bytesOf(data), std::vector<uint8_t>(8, 0x5A));
    // One write is the access request alone; a good read sends no reset after it.
    ASSERT_EQ(writesTo("AccessStoredData").size(), 1u);
    EXPECT_EQ(lastWrittenBytes("AccessStoredData"), (std::vector<uint8_t>{0, 82, 0, 6}));

    device.clearCalls();
    device.scriptReads(numberOf("Result"), {5, 5, 5, 5});
    EXPECT_EQ(s.readStoredData("readNANDResult", 82, 7, "Result", data, 8), 1);
    EXPECT_TRUE(logs.contains("Error when reading ref AccessStoredData error=0"));
    // The request, then a reset made of zeros once the four attempts at the record have failed.
    ASSERT_EQ(writesTo("AccessStoredData").size(), 2u);
    EXPECT_EQ(lastWrittenBytes("AccessStoredData"), (std::vector<uint8_t>{0, 0, 0, 0}));

    device.clearCalls();
    logs.clear();
    device.scriptWrites(numberOf("AccessStoredData"), {0x85, 0x85, 0x85, 0x85});
    EXPECT_EQ(s.readStoredData("getPSetInfos", 80, 1, "PSet", data), 1);
    EXPECT_TRUE(readsOf("PSet").empty());
    EXPECT_EQ(logs.count("sendAccessStoredData returned status=133"), 1);
    // Four refused attempts at the access request, then the reset, which succeeds because the
    // script is used up. Here 0x85 is tried again, unlike for the Command reference.
    EXPECT_EQ(writesTo("AccessStoredData").size(), 5u);
}
