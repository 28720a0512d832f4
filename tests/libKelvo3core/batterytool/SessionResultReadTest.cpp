// The result reads: the stored-result sequence (access request, length word, record, check, decoding, completion
// from the tool's parameters, reset request) with records written as the tool stores them, its failures, the
// simulated CRC errors, the live result, the result counters and their notifications, the result watch's check
// and the result flush.
#include "SessionFixture.h"

#include "BTRecordWriter.h"
#include "BTSeedModel.h"
#include "BTSeedModelV45.h"

#include "framework/IOxfEvent.h"
#include "framework/OMEventQueue.h"
#include "results/Result.h"
#include "toolparams/ToolParameters.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sessionresultreadtest {

namespace {

// Builds results from a seed, stores their records in a fake device and lets a session read them
// back. A stored result takes an access request, a read of the length word, a read of the record,
// the decoding and a reset request; a live result has its own reference, which is overwritten with
// zeros once read. The result count, or the live record, decides whether a result has been
// produced, and the watch's check uses that answer to stop the watch or press the trigger again. A
// failure before or during decoding leaves the caller's result as it was.
constexpr int kVersion = 56;
constexpr int32_t kUnit = 3; // the fake callback's unit
constexpr int32_t kToolId = 7; // and tool id

const uint8_t kLiveDate[8] = {0x30, 0x45, 0x13, 0x01, 0x17, 0x05, 0x26, 0x00};

// 26 bytes, zero where nothing is set. The type at byte 12 decides what the decoding makes of the
// record: the tests use 2 for one that yields an action result and 9 for one that yields none.
std::vector<uint8_t> liveResultRecord(uint8_t type)
{
    std::vector<uint8_t> b(26, 0);
    for (int i = 0; i < 8; ++i)
        b[4 + i] = kLiveDate[i];
    b[12] = type;
    b[13] = 1;
    b[19] = 0x10;
    return b;
}

// One status for each attempt. With fewer, a later attempt would succeed and the failure would not
// reach the caller.
const std::vector<uint8_t> kFourFailures = {1, 1, 1, 1};

} // namespace

// Keeps one set of tool parameters for both sides: records are written with it and sessions decode
// with it. Were the two to differ, the comparison of a decoded result with its model would mean
// nothing.
class SessionResultReadTest : public SessionFixture {
protected:
    SessionResultReadTest() : tool(BTSeedModel::batteryTool())
    {
        // 13 words match the 26 bytes of liveResultRecord. The size has to be set before a session
        // is made from these rows.
        for (ReferenceRow& row : references)
            if (row.name == "LiveResult")
                row.words = 13;
    }

    // Version 0 gives a session without a frame adapter, which one test needs.
    Session& makeToolSession(int version = kVersion)
    {
        Session& s = makeSession(version);
        s.getToolParameters() = tool;
        return s;
    }
    // A stored tightening record of the seed, preloaded in "Result"; model receives what it holds.
    std::vector<uint8_t> preloadTightening(uint32_t seed, Result& model)
    {
        // The same seed gives the same record, and the version must be the one the session decodes
        // with.
        BTSeedModelV45 maker(seed, kVersion);
        const BTToolSide side = maker.toolSide();
        maker.makeTightening(model, tool, side, kUnit, kToolId, 3);
        // The writer gets the same model, tool and side as the maker, so the bytes in the device
        // and the values in model describe one result.
        const RhpBinary record = BTRecordWriter(kVersion).writeResult(model, tool, side, kToolId);
        const std::vector<uint8_t> bytes(record.getData(), record.getData() + record.getLength());
        preloadBytes("Result", bytes);
        return bytes;
    }
    // The access requests written, as [kind, index] pairs.
    std::vector<std::vector<uint16_t>> accessRequests()
    {
        std::vector<std::vector<uint16_t>> requests;
        for (const FakeTarnSession::Call& call : writesTo("AccessStoredData")) {
            // The recorded words are turned back into bytes, high byte first: 0, 82, 0, 4 becomes
            // the pair {82, 4}.
            const std::vector<uint8_t> bytes = bytesOf(call.words);
            requests.push_back(
                {static_cast<uint16_t>(bytes[0] << 8 | bytes[1]), static_cast<uint16_t>(bytes[2] << 8 | bytes[3])});
        }
        return requests;
    }
    // The ids of the events queued to the session's own thread (its behaviour is not started here).
    static std::vector<uint32_t> queuedEvents(Session& s)
    {
        std::vector<uint32_t> ids;
        // The callback has no captures, so the list travels through the context pointer. The
        // events are only looked at and stay in the queue, which is why later checks still find
        // earlier ones.
        s.getEventQueue().forEachQueued(
            [](IOxfEvent* event, void* context) {
                static_cast<std::vector<uint32_t>*>(context)->push_back(static_cast<uint32_t>(event->getId()));
            },
            &ids);
        return ids;
    }
    // Result counters of the version-46 layout (host-order words).
    void preloadCounts(uint16_t results, uint16_t okCurves, uint16_t nokCurves)
    {
        // The number of results stands in the first word and again in the last: (5, 3, 2) is
        // stored as 5, 0, 3, 2, 0, 5.
        preloadWords("ResultCount", {results, 0, okCurves, nokCurves, 0, results});
    }

    ToolParameters tool;
};

TEST_F(SessionResultReadTest, StoredResultSequenceDecodesTheToolsRecord)
{
    Session& s = makeToolSession();
    Result model;
    const std::vector<uint8_t> record = preloadTightening(11, model);
    Result result;
    // Starts at 5 so that the 0 expected below can come only from the read.
    uint32_t corrupted = 5;
    ASSERT_EQ(s.readResult(result, corrupted, 0x10004), 0) << logs.find("");
    EXPECT_EQ(corrupted, 0u);
    // The index goes out as 16 bits, so 0x10004 is requested as 4. The pair of zeros is the reset,
    // sent here after a good read too.
    EXPECT_EQ(accessRequests(), (std::vector<std::vector<uint16_t>>{{82, 4}, {0, 0}}));
    const std::vector<FakeTarnSession::Call> reads = readsOf("Result");
    // First the single length word, then the whole record from its start, length word included.
    ASSERT_EQ(reads.size(), 2u);
    EXPECT_EQ(reads[0].count, 1);
    EXPECT_EQ(reads[1].count, record.size() / 2);
    // The read logs nothing; the comparison after it may (west of Greenwich the dates 0 log their readings).
    EXPECT_EQ(logs.count(""), 0) << logs.find("");
    // The session completes a decoded result from the tool's parameters, so the model must go
    // through the same completion before the two can be equal.
    Result expected = model;
    expected.updateResultFromToolParam(kToolId, s.getToolParameters());
    EXPECT_TRUE(result == expected);
}

TEST_F(SessionResultReadTest, FailuresBeforeDecodingLeaveTheResultAndStillReset)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> sizeWord; // empty: the seed's record
        bool failAccess;
        bool failRecordRead;
        std::vector<std::string> messages;
    };
    // The first two bytes of a record are its length, high byte first: 0xFF, 0xF0 is 65520.
    // Overwriting them spoils the length while the rest of the record stays good.
    const Case cases[] = {
        {"access refused",
         {},
         true,
         false,
         {"sendAccessStoredData returned status=", "sendAccessStoredData returned false"}},
        {"size 0", {0x00, 0x00}, false, false, {"size error : 0"}},
        {"size above the codec's", {0xFF, 0xF0}, false, false, {"size error : 65520"}},
        {"record read fails", {}, false, true, {"readAlpReference returned false"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session& s = makeToolSession();
        Result model;
        std::vector<uint8_t> record = preloadTightening(12, model);
        if (!c.sizeWord.empty()) {
            record[0] = c.sizeWord[0];
            record[1] = c.sizeWord[1];
            preloadBytes("Result", record);
        }
        if (c.failAccess)
            device.scriptWrites(numberOf("AccessStoredData"), {1, 1, 1, 1});
        // The leading 0 lets the length word through; the four failures then use up the attempts
        // at the record itself.
        if (c.failRecordRead)
            device.scriptReads(numberOf("Result"), {0, 1, 1, 1, 1});
        Result result;
        // 99 here and 5 below are marks that a failed read must leave standing.
        result.setUiIdTightStation(99);
        uint32_t corrupted = 5;
        EXPECT_EQ(s.readNANDResult(result, corrupted, 1), 1);
        EXPECT_EQ(result.getUiIdTightStation(), 99u);
        EXPECT_EQ(corrupted, 5u);
        for (const std::string& message : c.messages)
            EXPECT_EQ(logs.count(message), 1) << message;
        const std::vector<std::vector<uint16_t>> requests = accessRequests();
        ASSERT_FALSE(requests.empty());
        // The reset is the last request even when the access request itself was refused.
        EXPECT_EQ(requests.back(), (std::vector<uint16_t>{0, 0}));
    }
}

// The adapter is checked before the callback, so the first read names only the adapter. Both
// checks come before the access request, and so no reset is sent either.
TEST_F(SessionResultReadTest, WithoutCallbackOrAdapterNothingIsSent)
{
    Session& s = makeToolSession(0);
    Result result;
    uint32_t corrupted = 0;
    EXPECT_EQ(s.readNANDResult(result, corrupted, 0), 1);
    EXPECT_EQ(logs.count("itsBatteryToolAPIAdapter is NULL"), 1);
    s.instanciateBatteryToolAPIAdapter(kVersion);
    s.setItsIBatteryToolManagerCallBack(nullptr);
    EXPECT_EQ(s.readNANDResult(result, corrupted, 0), 1);
    EXPECT_EQ(s.readResultCorrupted(1), 1);
    // One line from readNANDResult and one from readResultCorrupted.
    EXPECT_EQ(logs.count("getItsIBatteryToolManagerCallBack() is NULL"), 2);
    EXPECT_TRUE(device.allCalls().empty());
}

// The count goes 2, 2, 1, 0: the refused access leaves it alone, two decodings fail with 9 and use
// it up, and the fourth read succeeds.
TEST_F(SessionResultReadTest, SimulatedCrcErrorsAreUsedOnlyByDecodings)
{
    Session& s = makeToolSession();
    Result model;
    std::vector<uint8_t> record = preloadTightening(13, model);
    s.setUiSimulatedResultCrcErrors(2);
    Result result;
    result.setUiIdTightStation(99);
    uint32_t corrupted = 0;
    // a read that fails before decoding does not use up the count
    device.scriptWrites(numberOf("AccessStoredData"), kFourFailures);
    EXPECT_EQ(s.readNANDResult(result, corrupted, 0), 1);
    EXPECT_EQ(s.getUiSimulatedResultCrcErrors(), 2u);
    EXPECT_EQ(s.readNANDResult(result, corrupted, 0), 9);
    EXPECT_EQ(s.readNANDResult(result, corrupted, 0), 9);
    EXPECT_EQ(result.getUiIdTightStation(), 99u);
    EXPECT_EQ(logs.count("extractFrameResult returned tReturn=9"), 2);
    EXPECT_EQ(s.readNANDResult(result, corrupted, 0), 0);
    // The mark 99 is replaced only now, by the unit the record was made with.
    EXPECT_EQ(result.getUiIdTightStation(), static_cast<uint32_t>(kUnit));
}

// In live mode readResult takes the live record and ignores the index: no access request is
// written for the 9, and the corrupted count keeps its 4.
TEST_F(SessionResultReadTest, LiveResultIsReadErasedAndAnnouncedOnce)
{
    Session& s = makeToolSession();
    s.setBLiveResultMode(true);
    preloadBytes("LiveResult", liveResultRecord(2));
    EXPECT_TRUE(s.hasAResultBeenProduced());
    // The same record is still there, but it has been announced, so the second look reports
    // nothing.
    EXPECT_FALSE(s.hasAResultBeenProduced());
    EXPECT_EQ(callback.count("reportTighteningStatus 12 1"), 1);

    Result result;
    uint32_t corrupted = 4;
    EXPECT_EQ(s.readResult(result, corrupted, 9), 0);
    EXPECT_EQ(corrupted, 4u);
    ASSERT_NE(result.getItsActionResult(), nullptr);
    EXPECT_EQ(lastWrittenBytes("LiveResult"), std::vector<uint8_t>(26, 0));
    EXPECT_EQ(logs.count("readLiveResult..."), 1);
    EXPECT_EQ(logs.count("Live Result Deleted !"), 1);
    // Reading clears the mark of the announcement, so that the next live result can be announced
    // again.
    EXPECT_FALSE(s.getBLiveResultNotified());
    EXPECT_TRUE(writesTo("AccessStoredData").empty());

    // the erased record holds no live result: nothing to read, nothing announced
    Result untouched;
    untouched.setUiIdTightStation(99);
    EXPECT_EQ(s.readResult(untouched, corrupted, 0), 1);
    EXPECT_EQ(untouched.getUiIdTightStation(), 99u);
    EXPECT_FALSE(s.hasAResultBeenProduced());
    // Two lines: one from the read and one from the look for a new result, both of which decode
    // the erased record.
    EXPECT_EQ(logs.count("extractFrameLiveResult returned tReturn=7"), 2);
}

TEST_F(SessionResultReadTest, LiveResultRefusals)
{
    Session& s = makeToolSession(41);
    Result result;
    EXPECT_FALSE(s.isThereALiveResult(result));
    EXPECT_EQ(logs.count("LiveResult not supported by API"), 1);

    Session& t = makeToolSession();
    preloadBytes("LiveResult", liveResultRecord(2));
    device.scriptWrites(numberOf("LiveResult"), {1, 1, 1, 1});
    // The record is decoded before it is erased, so a failed erase returns 1 although the result
    // is already filled in.
    EXPECT_EQ(t.readLiveResult(result), 1);
    EXPECT_NE(result.getItsActionResult(), nullptr);
    EXPECT_EQ(logs.count("Error when erasing liveResult error = 1"), 1);
    // a record with a head only: no action result, no line
    preloadBytes("LiveResult", liveResultRecord(9));
    logs.clear();
    EXPECT_FALSE(t.isThereALiveResult(result));
    EXPECT_EQ(logs.count(""), 0);
}

TEST_F(SessionResultReadTest, ResultCountersAndTheirNotifications)
{
    Session& s = makeToolSession();
    preloadCounts(5, 3, 2);
    uint32_t results = 0, ok = 0, nok = 0, total = 0;
    bool byType = false;
    // The stored words 5, 0, 3, 2, 0, 5 come back as 5 results, 3 OK, 2 not OK and a total of 5.
    EXPECT_EQ(s.readResultCount(results, ok, nok, byType, total), 0);
    EXPECT_EQ(std::vector<uint32_t>({results, ok, nok, total}), std::vector<uint32_t>({5, 3, 2, 5}));
    EXPECT_TRUE(byType);

    // the notification carries the record as the tool's words
    const uint8_t notification[] = {6, 0, 0, 0, 4, 0, 1, 0, 0, 0, 6, 0};
    // The size is given in words: the 12 bytes are 6 words with the low byte first. With 5 the
    // record is too short, which is logged as 8, and nothing is reported.
    s.getResultCount(notification, 6);
    EXPECT_EQ(callback.count("reportToolEventCounters 6 4 1 1"), 1);
    s.getResultCount(notification, 5);
    EXPECT_EQ(logs.count("extractFrameResultCount returned tReturn=8"), 1);
    // The live notification reports fixed counters without needing any content, as the size of 0
    // shows.
    s.getLiveResult(notification, 0);
    EXPECT_EQ(callback.count("reportToolEventCounters 1 0 0 0"), 1);

    device.scriptReads(numberOf("ResultCount"), kFourFailures);
    EXPECT_EQ(s.readResultCount(results, ok, nok, byType, total), 1);
    EXPECT_EQ(logs.count("readAlpReference returned false"), 1);

    s.setItsIBatteryToolManagerCallBack(nullptr);
    s.getResultCount(notification, 6);
    s.getLiveResult(notification, 6);
    EXPECT_EQ(logs.count("itsIBatteryToolManagerCallBack is NULL"), 1);
    EXPECT_EQ(logs.count("getItsIBatteryToolManagerCallBack() returned NULL"), 1);
    // Still the two reports from before: without a callback both notifications log a line and end
    // there.
    EXPECT_EQ(callback.count("reportToolEventCounters"), 2);
}

TEST_F(SessionResultReadTest, StoredResultProductionFollowsTheCount)
{
    struct Step {
        uint16_t count;
        bool produced;
        int32_t lastCount;
    };
    // A result counts as produced only when the count rises above the last one kept. The fall to 2
    // leaves 5 in place, so 7 is measured against 5.
    const Step steps[] = {{4, false, 4}, {5, true, 5}, {5, false, 5}, {2, false, 5}, {7, true, 7}};
    Session& s = makeToolSession();
    s.setILastResultCount(4);
    for (const Step& step : steps) {
        preloadCounts(step.count, 0, 0);
        EXPECT_EQ(s.hasAResultBeenProduced(), step.produced) << step.count;
        EXPECT_EQ(s.getILastResultCount(), step.lastCount) << step.count;
    }
    EXPECT_EQ(callback.count("reportTighteningStatus 12 1"), 2);
}

// The check has three outcomes: a new result queues the stop event, no result with the trigger
// pressed presses it again, and no result without it does nothing more. Its lines go to standard
// output, so each call is captured on its own.
TEST_F(SessionResultReadTest, ResultWatchCheckPrintsItsLinesAndPressesTheTriggerAgain)
{
    const std::string head
        = "void BatteryToolTarnDeviceManagerImplementationPkg::BatteryToolManagerTarnSession::checkResultProduction()";
    Session& s = makeToolSession();
    preloadCounts(0, 0, 0);

    testing::internal::CaptureStdout();
    s.checkResultProduction();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), head + "\n" + head + "check result production\n");
    EXPECT_TRUE(writesTo("Mode").empty());
    EXPECT_TRUE(queuedEvents(s).empty());

    s.setBRemoteTriggerPressed(true);
    testing::internal::CaptureStdout();
    s.checkResultProduction();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              head + "\n" + head + "hasAResultBeenProduced returns 0\n" + head + "remoteControlPressTrigger...\n");
    EXPECT_EQ(lastWrittenBytes("Mode"), (std::vector<uint8_t>{0x02, 0x10, 0x03, 0xB6}));
    EXPECT_EQ(logs.count(""), 0);

    device.scriptWrites(numberOf("Mode"), kFourFailures);
    testing::internal::CaptureStdout();
    s.checkResultProduction();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(logs.count("Error when writing ref Mode error = "), 1);
    EXPECT_EQ(logs.count("evReqError --> return in state idle "), 1);
    // 24803 is the error event: a press that fails all four attempts asks the watch to end.
    EXPECT_EQ(queuedEvents(s), std::vector<uint32_t>{24803});

    // A count of 1 is a new result. The trigger is still marked as pressed, yet Mode is not
    // written: the result comes first.
    preloadCounts(1, 0, 0);
    device.clearCalls();
    testing::internal::CaptureStdout();
    s.checkResultProduction();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), head + "\n");
    EXPECT_TRUE(writesTo("Mode").empty());
    // 24805, the stop event, is queued behind the earlier error, which nothing has taken out.
    EXPECT_EQ(queuedEvents(s), (std::vector<uint32_t>{24803, 24805}));
}

TEST_F(SessionResultReadTest, ResultFlush)
{
    Session& s = makeToolSession();
    EXPECT_EQ(s.flushAllResult(0x0102), 0);
    // The index is split high byte first, so 0x0102 goes out as 0x01, 0x02. The kind 82 stands in
    // the first byte here, not in the second as in an access request.
    EXPECT_EQ(lastWrittenBytes("DeleteStoredData"), (std::vector<uint8_t>{82, 0, 0x01, 0x02}));
    EXPECT_EQ(managerLog.count("Flush results OK"), 1);
    device.scriptWrites(numberOf("DeleteStoredData"), kFourFailures);
    EXPECT_EQ(s.flushAllResult(3), 1);
    // The manager's log is told the outcome either way, while the failing status goes to the
    // session's log.
    EXPECT_EQ(managerLog.count("Flush results NOK"), 1);
    EXPECT_EQ(logs.count("sendDeleteStoredData returned status="), 1);
}

} // namespace sessionresultreadtest
