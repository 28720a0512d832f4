// The unreadable stored records: the dumps of results and curves in the dump folder (names, content, deletion of
// the unit's earlier dumps, the markers that keep them all), and the acknowledgements that follow.
#include "SessionFixture.h"

#include "DumpFolderScope.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace sessioncorruptedrecordtest {

namespace {

// The first two bytes are the size, high byte first and counting themselves: 0x0006 for six bytes.
// The bytes 0x0A and 0xFF show that the dump text uses two upper-case digits per byte.
const std::vector<uint8_t> kRecord = {0x00, 0x06, 0x0A, 0xFF, 0x12, 0x34};

} // namespace

// Each test puts unreadable records into the fake device, lets the session dump them into a
// private folder and then compares file names, file text and the requests written to the device.
class SessionCorruptedRecordTest : public SessionFixture {
protected:
    SessionCorruptedRecordTest() : dumps(folder.file("dumps")), scope(dumps)
    {
        std::filesystem::create_directories(dumps);
    }

    // Gives a session whose dump names can be predicted: the stamp 0 and unit 3 become the 0 and
    // TU3 in corrupted_result_0_TU3_n1.log.
    Session& makeDumpSession()
    {
        Session& s = makeSession(56);
        s.setIDumpTimeStamp(0);
        preloadBytes("Result", kRecord);
        preloadBytes("Curve", kRecord);
        // The third and fourth words are the ones the curve acknowledgements return, 4 for the set
        // flag and 2 for the clear one. The other values differ from them, so a wrong index is
        // noticed.
        preloadWords("ResultCount", {9, 0, 4, 2, 0, 9});
        return s;
    }
    // The prefix filter leaves out the marker files, which lie in the same folder.
    std::vector<std::string> dumpNames() const
    {
        std::vector<std::string> names;
        for (const std::string& name : DumpFolderScope::namesIn(dumps))
            if (name.rfind("corrupted_", 0) == 0)
                names.push_back(name);
        return names;
    }
    std::string dumpText(const std::string& name) const { return TempDirectory::readBytes(dumps + "/" + name); }
    // An empty result stands for no request at all, because calling back() on an empty list would
    // be undefined.
    std::vector<uint8_t> lastAccessRequest()
    {
        const std::vector<FakeTarnSession::Call> writes = writesTo("AccessStoredData");
        return writes.empty() ? std::vector<uint8_t>() : bytesOf(writes.back().words);
    }

    // Must stay declared before scope: members are initialised in declaration order, and scope is
    // constructed from this string.
    std::string dumps;
    DumpFolderScope scope;
};

TEST_F(SessionCorruptedRecordTest, ResultDumpKeepsOnlyTheLastAndAcknowledges)
{
    Session& s = makeDumpSession();
    EXPECT_EQ(s.getIKeepOnlyLastCorruptedResult(), 1);
    EXPECT_EQ(s.readResultCorrupted(5), 0);
    EXPECT_EQ(dumpText("corrupted_result_0_TU3_n1.log"), "00060AFF1234");
    // The acknowledgement carries the count passed by the caller, 5, as two bytes with the high
    // byte first.
    EXPECT_EQ(lastWrittenBytes("Result"), (std::vector<uint8_t>{0x00, 0x05}));
    EXPECT_EQ(managerLog.count("Send Result ACK, nbResults=5"), 1);
    // The last request is all zeros, which ends the access opened by the first one.
    EXPECT_EQ(lastAccessRequest(), (std::vector<uint8_t>{0, 0, 0, 0}));
    EXPECT_EQ(bytesOf(writesTo("AccessStoredData").front().words), (std::vector<uint8_t>{0, 82, 0, 0}));

    // The acknowledgement went to the same reference as the record, so the record is put back
    // before the next read.
    preloadBytes("Result", kRecord);
    EXPECT_EQ(s.readResultCorrupted(1), 0);
    // The number goes on to n2 while the n1 file is gone, as the flag of 1 demands.
    EXPECT_EQ(dumpNames(), std::vector<std::string>{"corrupted_result_0_TU3_n2.log"});
}

TEST_F(SessionCorruptedRecordTest, MarkersKeepEveryDumpAndANewSessionCountsFromOne)
{
    // The markers are written before the session is made, because its flags are checked as soon as
    // it exists. Empty files are enough.
    TempDirectory::writeBytes(dumps + "/store_all_corrupted_results", "");
    TempDirectory::writeBytes(dumps + "/store_all_corrupted_curves", "");
    {
        Session& s = makeDumpSession();
        EXPECT_EQ(s.getIKeepOnlyLastCorruptedResult(), 0);
        EXPECT_EQ(s.getIKeepOnlyLastCorruptedCurve(), 0);
        EXPECT_EQ(s.readResultCorrupted(1), 0);
        preloadBytes("Result", kRecord);
        EXPECT_EQ(s.readResultCorrupted(1), 0);
        // The status is 1 when no acknowledgement is asked for, although the dump is written.
        EXPECT_EQ(s.readCurveCorrupted(true, false), 1);
    }
    Session& later = makeDumpSession();
    // The new session starts again at n1 with the same stamp and unit, so it writes over the older
    // file. The shorter record proves this: the file must hold just 0002, while n2 remains from
    // the first session.
    preloadBytes("Result", {0x00, 0x02});
    EXPECT_EQ(later.readResultCorrupted(1), 0);
    EXPECT_EQ(dumpNames(), (std::vector<std::string>{"corrupted_curve_0_TU3_n1.log", "corrupted_result_0_TU3_n1.log",
                                                     "corrupted_result_0_TU3_n2.log"}));
    EXPECT_EQ(dumpText("corrupted_result_0_TU3_n1.log"), "0002");
}

TEST_F(SessionCorruptedRecordTest, CurveDumpAndItsAcknowledgement)
{
    struct Case {
        const char* name;
        bool kindFlag;
        bool acknowledge;
        int status;
        std::vector<uint8_t> ack; // empty: none written
    };
    const Case cases[] = {
        {"OK curves", true, true, 0, {0x00, 0x04}},
        {"NOK curves", false, true, 0, {0x00, 0x02}},
        {"no acknowledgement", true, false, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session& s = makeDumpSession();
        EXPECT_EQ(s.readCurveCorrupted(c.kindFlag, c.acknowledge), c.status);
        EXPECT_EQ(bytesOf(writesTo("AccessStoredData").front().words),
                  (std::vector<uint8_t>{0, static_cast<uint8_t>(c.kindFlag ? 67 : 66), 0, 0}));
        EXPECT_EQ(lastAccessRequest(), (std::vector<uint8_t>{0, 0, 0, 0}));
        EXPECT_EQ(dumpNames(), std::vector<std::string>{"corrupted_curve_0_TU3_n1.log"});
        EXPECT_EQ(dumpText("corrupted_curve_0_TU3_n1.log"), "00060AFF1234");
        // The third case expects no write after two cases that made one, so the recorded calls
        // have to start afresh with each makeDumpSession.
        EXPECT_EQ(writesTo("Curve").empty(), c.ack.empty());
        if (!c.ack.empty()) {
            EXPECT_EQ(lastWrittenBytes("Curve"), c.ack);
        }
    }
}

TEST_F(SessionCorruptedRecordTest, CurveAcknowledgementGivesUpAfterThreeCountFailures)
{
    Session& s = makeDumpSession();
    // One read makes up to four attempts, so twelve failures use up exactly three reads of the
    // counters.
    device.scriptReads(numberOf("ResultCount"), std::vector<uint8_t>(12, 1));
    EXPECT_EQ(s.readCurveCorrupted(true, true), 1);
    EXPECT_EQ(logs.count("readResultCount error"), 3);
    EXPECT_TRUE(writesTo("Curve").empty());
    // The dump is written before the counters are read, so it survives the failed acknowledgement.
    EXPECT_EQ(dumpNames().size(), 1u);
}

TEST_F(SessionCorruptedRecordTest, NothingIsDumpedWhenTheRecordCannotBeRead)
{
    Session& s = makeDumpSession();
    preloadBytes("Result", {0x00, 0x00});
    EXPECT_EQ(s.readResultCorrupted(1), 1);
    EXPECT_EQ(logs.count("size error : 0"), 1);
    // Four failures use up the attempts of the opening request. The all-zero request that follows
    // succeeds, which is why the status message appears once.
    device.scriptWrites(numberOf("AccessStoredData"), {1, 1, 1, 1});
    EXPECT_EQ(s.readCurveCorrupted(true, true), 1);
    EXPECT_EQ(logs.count("sendAccessStoredData returned status=1"), 1);
    EXPECT_TRUE(dumpNames().empty());
    EXPECT_TRUE(writesTo("Result").empty());
    EXPECT_EQ(lastAccessRequest(), (std::vector<uint8_t>{0, 0, 0, 0}));
}

} // namespace sessioncorruptedrecordtest
