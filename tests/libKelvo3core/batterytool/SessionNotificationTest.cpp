/*
 * Feeds notifications to the session's subscription callback as words and checks what reaches the
 * client callback, the manager logger and the log. The session picks a handler by reference
 * number; the start words are read directly, while the other records are decoded by the frame
 * adapter, which makeSession creates. Everything runs synchronously on the test thread, so results
 * are compared right after each call. Bare sessions from createSession cover a missing callback or
 * adapter.
 */
#include "SessionFixture.h"

#include "base/RhpBinary.h"
#include "toolframes/BTFrameEnvelope.h"
#include "toolframes/BatteryToolAPIAdapter.h"
#include "toolframes/ToolLocksBT.h"
#include "toolframes/UsrInfoBT.h"

#include <string>
#include <vector>

namespace sessionnotificationtest {

namespace {

using Session = SessionFixture::Session;

// A notification as the stack hands it over: host-order words made from the tool's byte stream.
void notify(Session& s, uint8_t reference, const std::vector<uint8_t>& bytes)
{
    std::vector<uint16_t> words = SessionFixture::wordsOf(bytes);
    // The size counts words, not bytes, and the buffer lives only until this call returns.
    s.subscriptionCallback(reference, words.data(), static_cast<uint16_t>(words.size()));
}

// An identifier record: length, scan status 1, text length, the text (bytes of each pair exchanged), CRC-16.
std::vector<uint8_t> identifierRecord(const std::string& text, bool goodCrc = true)
{
    // The text is sent in byte pairs, so an odd one gets a zero byte; the text length in the
    // header still counts the original characters.
    std::string field = text;
    if (field.size() % 2 != 0)
        field.push_back('\0');
    // The length covers the whole record: for "AB12" it is 4 header bytes, 4 text bytes and 2 CRC
    // bytes, so 10.
    std::vector<uint8_t> record = {0, static_cast<uint8_t>(field.size() + 6), 1, static_cast<uint8_t>(text.size())};
    for (std::size_t i = 0; i < field.size(); i += 2) {
        // "AB12" goes out as B, A, 2, 1.
        record.push_back(static_cast<uint8_t>(field[i + 1]));
        record.push_back(static_cast<uint8_t>(field[i]));
    }
    // Computed before the CRC bytes are appended, because it covers only what precedes them.
    uint16_t crc = BTFrameEnvelope::crcOf(record.data(), static_cast<uint32_t>(record.size()));
    if (!goodCrc)
        crc = static_cast<uint16_t>(crc ^ 0xFFFF);
    // Inverting all bits above can never give the right value again, so the bad record fails for
    // any text.
    record.push_back(static_cast<uint8_t>(crc >> 8));
    record.push_back(static_cast<uint8_t>(crc & 0xFF));
    return record;
}

} // namespace

class SessionNotificationTest : public SessionFixture {};

TEST_F(SessionNotificationTest, EachHandlerDecodesAndReports)
{
    Session& s = makeSession(56);
    struct Case {
        uint8_t reference;
        std::vector<uint8_t> bytes;
        std::string report;
        std::string trace; // "" none
    };
    // The values are chosen so that exchanged bytes show: 0x01, 0x02 must read as source 1 and
    // data 2, and 0x01, 0x05 as 261. Only the beginning of a report is given, so it may go on with
    // further fields.
    const Case cases[] = {
        {82, {0x00, 0x05}, "reportStartAcknowledge 5 0", "Callback start acknowledge value=5"},
        {83, {0x01, 0x02}, "reportStartCondition 1 2", "Callback start condition eData=2, eSource=1"},
        {87, {0x01, 0x01, 0x00, 0x05, 0x00, 0x01}, "reportToolLock", "Callback tool locks, NbLocks=1"},
        {87, {0x00, 0x00}, "reportToolLock", "Callback tool locks, NbLocks=0"},
        {167,
         {0x03, 0x00, 0x00, 0x03, 0x00, 0x04, 0x01, 0x05},
         "reportToolEventCounters 3 4 261 ",
         "Callback ToolEvent="},
        {180, identifierRecord("AB12"), "reportIdentifier AB12 ", ""},
    };
    for (const Case& c : cases) {
        callback.clear();
        // Trace lines pile up over the cases; the count taken here lets each case compare only the
        // lines it added.
        const std::size_t traced = managerLog.lines().size();
        notify(s, c.reference, c.bytes);
        // Fatal on failure, since the next line reads the first call.
        ASSERT_EQ(1u, callback.calls().size()) << int(c.reference);
        // rfind with position 0 can match only at the start, so this tests for a prefix.
        EXPECT_EQ(0u, callback.calls()[0].rfind(c.report, 0)) << callback.calls()[0];
        const std::vector<std::string> lines = managerLog.lines();
        EXPECT_EQ(c.trace.empty() ? std::vector<std::string>() : std::vector<std::string>{c.trace},
                  std::vector<std::string>(lines.begin() + static_cast<long>(traced), lines.end()))
            << int(c.reference);
    }
    // Decoding failures are logged with "returned", so none may have occurred in any case.
    EXPECT_EQ(0, logs.count("returned"));
}

TEST_F(SessionNotificationTest, UserInformationRoundTrip)
{
    Session& s = makeSession(56);
    UsrInfoBT info;
    // 513 is 0x0201, two different bytes, so a swapped order would come back as 258.
    info.setTId(513);
    info.setTStatus(2);
    info.setTSource(3);
    RhpBinary record;
    // The session's own adapter builds the record, so encoding and decoding follow the same
    // interface version.
    ASSERT_TRUE(s.getItsBatteryToolAPIAdapter()->buildFrameUsrInfo(record, info));
    notify(s, 164, std::vector<uint8_t>(record.getData(), record.getData() + record.getLength()));
    ASSERT_EQ(1, callback.count("reportUsrInfo"));
    EXPECT_EQ(513, callback.lastUsrInfo().getTId());
    EXPECT_TRUE(managerLog.contains("Callback user info, id=513, status=2, source=3"));
}

TEST_F(SessionNotificationTest, FailedDecodingDropsTheNotificationButAnIdentifierIsReportedAsFailed)
{
    Session& s = makeSession(56);
    // The 8-byte tool-event record of this version given in 3 words.
    notify(s, 167, {0x03, 0x00, 0x00, 0x03, 0x00, 0x04});
    EXPECT_TRUE(logs.contains("extractFrameToolEventCounters returned tReturn=8"));
    // A lock record of odd size.
    notify(s, 87, {0x01, 0x01, 0x00, 0x05});
    EXPECT_TRUE(logs.contains("extractFrameToolLocks returned tReturn=8"));
    // Must be checked before the identifier case below, which does reach the callback even though
    // its decoding fails.
    EXPECT_TRUE(callback.calls().empty());

    notify(s, 180, identifierRecord("AB12", false));
    // The text between the two spaces is empty: the client learns of the failed scan through the
    // trailing 1, not through a text.
    EXPECT_EQ(std::vector<std::string>{"reportIdentifier  1"}, callback.calls());
    EXPECT_TRUE(logs.contains("extractBTFrameIdentifier returned tReturn=9"));
}

TEST_F(SessionNotificationTest, StartWordsOfAnotherSizeAreDropped)
{
    Session& s = makeSession(56);
    // A start record is exactly one word; the logged size 2 counts words.
    notify(s, 82, {0x00, 0x05, 0x00, 0x06});
    notify(s, 83, {});
    EXPECT_EQ(logs.messages(), (std::vector<std::string>{"Unexpected size=2", "Empty notification, reference=83"}));
    EXPECT_TRUE(callback.calls().empty());
}

TEST_F(SessionNotificationTest, WithoutCallbackOrAdapterNothingIsDecoded)
{
    // No callback: each handler logs once and decodes nothing, even without an adapter.
    Session& bare = createSession(&managerLog, nullptr, &device);
    // createSession, unlike makeSession, does not clear the log.
    logs.clear();
    const std::pair<uint8_t, std::string> noCallback[] = {
        {82, "getItsIBatteryToolManagerCallBack() returned NULL"},
        {83, "getItsIBatteryToolManagerCallBack() returned NULL"},
        {87, "getItsIBatteryToolManagerCallBack() returned NULL"},
        {164, "getItsIBatteryToolManagerCallBack() returned NULL"},
        {167, "itsIBatteryToolManagerCallBack is NULL"},
        {180, "getItsIBatteryToolManagerCallBack() returned NULL"},
    };
    for (const auto& c : noCallback) {
        logs.clear();
        notify(bare, c.first, {0x00, 0x01});
        EXPECT_EQ(std::vector<std::string>{c.second}, logs.messages()) << int(c.first);
    }
    // A callback but no adapter: the decoding handlers stop; the start words need none.
    Session& noAdapter = createSession(&managerLog, &callback, &device);
    for (uint8_t reference : {87, 164, 167, 180}) {
        logs.clear();
        notify(noAdapter, reference, {0x00, 0x01});
        EXPECT_EQ(std::vector<std::string>{"itsBatteryToolAPIAdapter is NULL"}, logs.messages()) << int(reference);
    }
    notify(noAdapter, 82, {0x00, 0x07});
    // The list holds just this report, which also shows that the four refused notifications called
    // nothing back.
    EXPECT_EQ(std::vector<std::string>{"reportStartAcknowledge 7 0"}, callback.calls());
}

TEST_F(SessionNotificationTest, ToolEventHandlerWithoutCallerDecodesTheFullRecord)
{
    Session& s = makeSession(56);
    // 0x05 has two bits set and 0x02 has one, matching the two first events and one second event
    // expected below. The three words after them are the counters 3, 4 and 5.
    const std::vector<uint8_t> record = {0x05, 0x02, 0x00, 0x03, 0x00, 0x04, 0x00, 0x05};
    // Called directly with the raw byte stream; the size is still in words, so 4 stands for all 8
    // bytes and the 3 further down cuts the record short.
    s.getToolEvent(record.data(), 4);
    ASSERT_EQ(std::vector<std::string>{"reportToolEvent 3 4 5 1"}, callback.calls());
    EXPECT_EQ(2u, callback.lastFirstEvents().getCount());
    EXPECT_EQ(1u, callback.lastSecondEvents().getCount());
    s.getToolEvent(record.data(), 3);
    EXPECT_TRUE(logs.contains("extractFrameToolEvent returned tReturn=8"));
}

TEST_F(SessionNotificationTest, UnknownReferencesGoNowhere)
{
    Session& s = makeSession(56);
    // 20 and 86 are in the reference table but have no notification handler; 200 is not in the
    // table at all. All three are treated alike.
    for (uint8_t reference : {20, 86, 200}) {
        logs.clear();
        notify(s, reference, {0x12, 0x34});
        EXPECT_EQ(std::vector<std::string>{"Unknown reference=" + std::to_string(reference)}, logs.messages());
    }
    EXPECT_TRUE(callback.calls().empty());
}

} // namespace sessionnotificationtest
