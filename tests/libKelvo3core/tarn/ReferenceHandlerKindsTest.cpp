#include "framework/OXF.h"
#include "tarn/AlpRefHandlerScanner.h"
#include "tarn/AlpRefHandlerTool.h"
#include "tarn/AlpRefHandlerUWBTracker.h"
#include "tarn/ITarnDeviceManager.h"
#include "tarn/ITarnDeviceManagerCallBack.h"
#include "tarn/OctetData.h"

#include "FakeTarnSession.h"
#include "RecordingEventLog.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace AlpRefHandlerImplementationPkg;
using AlpRefHandlerSpecificationPkg::IAlpRefService;

namespace {

// The fake session with the checksum requests recorded, a settable device type, and writes and reads that fail
// a given number of times before they succeed.
class KindsSession : public FakeTarnSession {
public:
    std::vector<std::pair<int, int>> checksumRequests; // (group index, address)
    uint8_t checksumStatus = 0;
    uint16_t deviceType = 0x8003;
    int failingWrites = 0;
    int failingReads = 0;
    int reads = 0;

    void reset(uint16_t type = 0x8003, uint8_t checksumAnswer = 0)
    {
        calls.clear();
        checksumRequests.clear();
        checksumStatus = checksumAnswer;
        deviceType = type;
        failingWrites = 0;
        failingReads = 0;
        reads = 0;
    }
    uint16_t getDeviceType() override { return deviceType; }
    uint8_t updateChecksum(uint8_t group, uint8_t address) override
    {
        checksumRequests.emplace_back(group, address);
        return checksumStatus;
    }
    uint8_t write(uint8_t reference, uint16_t offset, uint16_t count, const uint16_t* words, uint8_t address) override
    {
        FakeTarnSession::write(reference, offset, count, words, address);
        if (failingWrites > 0) {
            --failingWrites;
            return 7;
        }
        return 0;
    }
    uint8_t read(uint8_t reference, uint16_t offset, uint16_t size, uint16_t* words, uint8_t address) override
    {
        ++reads;
        FakeTarnSession::read(reference, offset, size, words, address);
        if (failingReads > 0) {
            --failingReads;
            return 126;
        }
        return 0;
    }
    std::vector<int> writeAddresses() const
    {
        std::vector<int> out;
        for (const Call& call : calls)
            if (call.operation == "write" || call.operation == "sWrite")
                out.push_back(call.address);
        return out;
    }
};

// A tool handler that tells the test when the framework deletes it, and what its log held then.
class ObservedToolHandler : public AlpRefHandlerTool {
public:
    ObservedToolHandler(RecordingEventLog* log, int period, std::atomic<bool>* deletedFlag,
                        std::vector<std::string>* textsAtDeletion = nullptr)
        : AlpRefHandlerTool(log, period), recording(log), deleted(deletedFlag), textsLeft(textsAtDeletion)
    {
    }
    ~ObservedToolHandler() override
    {
        if (textsLeft != nullptr)
            *textsLeft = recording->texts();
        deleted->store(true);
    }

private:
    RecordingEventLog* recording;
    std::atomic<bool>* deleted;
    std::vector<std::string>* textsLeft;
};

// Counts the event-loop passes of one framework thread that handled model events (the framework's hook runs
// on that thread after each of them), so that a test can wait until the thread has taken an event it sent.
class LoopPasses {
public:
    explicit LoopPasses(OMThread* thread)
    {
        std::lock_guard<std::mutex> hold(mutex);
        watched = thread;
        passes = 0;
        OXF::setAfterProcessingHook(&LoopPasses::afterPass);
    }
    ~LoopPasses()
    {
        OXF::setAfterProcessingHook(nullptr);
        std::lock_guard<std::mutex> hold(mutex);
        watched = nullptr;
    }
    bool waitFor(int count)
    {
        std::unique_lock<std::mutex> hold(mutex);
        return changed.wait_for(hold, std::chrono::seconds(10), [count] { return passes >= count; });
    }

private:
    static void afterPass(OMThread* thread)
    {
        std::lock_guard<std::mutex> hold(mutex);
        if (thread == watched) {
            ++passes;
            changed.notify_all();
        }
    }
    static inline std::mutex mutex;
    static inline std::condition_variable changed;
    static inline OMThread* watched = nullptr;
    static inline int passes = 0;
};

OctetData kindsValue(const std::string& text)
{
    return OctetData(reinterpret_cast<const uint8_t*>(text.data()), static_cast<uint32_t>(text.size()));
}

enum class Kind { Tool, Scanner, Tracker };

class ReferenceHandlerKinds : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(OXF::initialize(10));
        const char* items[][3] = {{"1", "Plain", ""},    {"2", "Boot", "BPG"},  {"3", "InCs1", "CS1"},
                                  {"4", "InCs3", "CS3"}, {"5", "InCs6", "CS6"}, {"6", "MotorTune", ""}};
        std::string text = "<Device>\n";
        for (const auto& i : items) {
            text += std::string("<Item Number=\"") + i[0] + "\" Name=\"" + i[1]
                    + "\" Class=\"\" Size=\"2\" ChecksumGroup=\"" + i[2]
                    + "\" Access=\"\" Comment=\"\" Options=\"\"/>\n";
        }
        text += "</Device>\n";
        table = dir.file("Kinds.xml");
        TempDirectory::writeBytes(table, text);
    }
    void TearDown() override
    {
        if (tool != nullptr) {
            tool->shutdown(true);
            waitDeleted();
        }
        OXF::end();
    }

    IAlpRefService* make(Kind kind, int pollPeriodMs = 10)
    {
        testing::internal::CaptureStdout();
        IAlpRefService* service = nullptr;
        switch (kind) {
        case Kind::Tool:
            tool = new ObservedToolHandler(&log, pollPeriodMs, &toolDeleted);
            service = tool;
            break;
        case Kind::Scanner:
            scanner.reset(new AlpRefHandlerScanner());
            service = scanner.get();
            break;
        case Kind::Tracker:
            tracker.reset(new AlpRefHandlerUWBTracker());
            service = tracker.get();
            break;
        }
        service->initHandler(&session, table.c_str());
        testing::internal::GetCapturedStdout();
        return service;
    }
    void waitDeleted()
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!toolDeleted.load() && std::chrono::steady_clock::now() < until)
            std::this_thread::yield();
        ASSERT_TRUE(toolDeleted.load());
        tool = nullptr;
    }
    // The tool handler's own messages (the base handler's go to the same log).
    std::vector<RecordingEventLog::Event> toolEvents() const
    {
        std::vector<RecordingEventLog::Event> out;
        for (const RecordingEventLog::Event& event : log.events())
            if (event.text.rfind("AlpRefHandlerTool: ", 0) == 0)
                out.push_back(event);
        return out;
    }

    TempDirectory dir;
    std::string table;
    KindsSession session;
    RecordingEventLog log;
    std::atomic<bool> toolDeleted{false};
    AlpRefHandlerTool* tool = nullptr;
    std::unique_ptr<AlpRefHandlerScanner> scanner;
    std::unique_ptr<AlpRefHandlerUWBTracker> tracker;
};

TEST_F(ReferenceHandlerKinds, ToolRetriesAFailedWriteUpToThreeTimes)
{
    struct Case {
        int failures;
        uint8_t status;
        int attempts;
    };
    const Case cases[] = {{0, 0, 1}, {1, 0, 2}, {3, 0, 4}, {4, 7, 4}};
    IAlpRefService* handler = make(Kind::Tool);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failures);
        session.calls.clear();
        session.failingWrites = c.failures;
        const std::size_t logged = toolEvents().size();
        OctetData value = kindsValue("ab");
        EXPECT_EQ(handler->writeReference("Plain", value, false), c.status);
        EXPECT_EQ(static_cast<int>(session.writeAddresses().size()), c.attempts);
        const std::vector<RecordingEventLog::Event> events = toolEvents();
        std::vector<std::string> expected;
        for (int retry = 1; retry < c.attempts; ++retry) {
            expected.push_back("AlpRefHandlerTool: retry nb " + std::to_string(retry)
                               + " for AlpRefHandlerTool::writeReference ref = Plain , write status = "
                               + (retry < c.failures ? "7 " : "0 "));
        }
        if (c.status != 0)
            expected.push_back("AlpRefHandlerTool: AlpRefHandlerTool::writeReference ref = Plain , write status = 7 ");
        std::vector<std::string> got;
        for (std::size_t i = logged; i < events.size(); ++i) {
            got.push_back(events[i].text);
            EXPECT_EQ(events[i].category, IEventLog::CATEGORY_DEVEL);
            EXPECT_EQ(events[i].severity, got.back().rfind("AlpRefHandlerTool: retry", 0) == 0 ? 4u : 0u);
        }
        EXPECT_EQ(got, expected);
    }
    // A failed write is not followed by a checksum request.
    EXPECT_TRUE(session.checksumRequests.empty());
}

// Which group index goes to which address, and whether the handler then polls the device with reads.
TEST_F(ReferenceHandlerKinds, ChecksumUpdateAfterWriteFollowsTheDeviceKind)
{
    struct Case {
        Kind kind;
        uint16_t deviceType;
        const char* item;
        std::vector<std::pair<int, int>> requests;
        int pollReads;
        int writeAddress;
    };
    const Case cases[] = {
        {Kind::Tool, 0x8003, "Boot", {}, 0, 0},        {Kind::Tool, 0x8003, "Plain", {}, 0, 0},
        {Kind::Tool, 0x8001, "InCs1", {{0, 0}}, 1, 0}, {Kind::Tool, 0x8001, "InCs6", {{5, 0}}, 0, 0},
        {Kind::Tool, 0x8003, "InCs6", {{6, 0}}, 1, 0}, {Kind::Scanner, 0x8003, "InCs3", {{3, 0}}, 0, 0},
        {Kind::Scanner, 0x8003, "Boot", {}, 0, 0},     {Kind::Tracker, 0x8003, "InCs3", {{2, 129}}, 0, 129},
        {Kind::Tracker, 0x8003, "Plain", {}, 0, 129},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " kind " + std::to_string(static_cast<int>(c.kind)) + " type "
                     + std::to_string(c.deviceType));
        session.reset(c.deviceType);
        IAlpRefService* handler = c.kind == Kind::Tool && tool != nullptr ? tool : make(c.kind);
        OctetData value = kindsValue("xy");
        EXPECT_EQ(handler->writeReference(c.item, value, true), 0);
        EXPECT_EQ(session.checksumRequests, c.requests);
        EXPECT_EQ(session.reads, c.pollReads);
        EXPECT_EQ(session.writeAddresses(), std::vector<int>{c.writeAddress});
    }
}

TEST_F(ReferenceHandlerKinds, ToolPollsUntilTheDeviceAnswersOrElevenPollsFailed)
{
    struct Case {
        int failingReads;
        uint8_t status;
        int reads;
    };
    // Back after two failed polls: the third poll succeeds. Never back: eleven polls, then 50.
    const Case cases[] = {{2, 0, 3}, {1000, 50, 11}};
    IAlpRefService* handler = make(Kind::Tool, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failingReads);
        session.reads = 0;
        session.failingReads = c.failingReads;
        const std::size_t logged = toolEvents().size();
        OctetData value = kindsValue("xy");
        EXPECT_EQ(handler->writeReference("InCs3", value, true), c.status);
        EXPECT_EQ(session.reads, c.reads);
        const std::vector<RecordingEventLog::Event> events = toolEvents();
        ASSERT_GT(events.size(), logged);
        if (c.status != 0)
            EXPECT_EQ(events.back().text, "AlpRefHandlerTool: AlpRefHandlerTool::writeReference error when "
                                          "updating checksum for ref = InCs3 ");
        else
            EXPECT_EQ(events.back().text,
                      "AlpRefHandlerTool: AlpRefHandlerTool::checkChecksum ref InCs3 , read status 126 ");
    }
}

// A failed checksum request after a successful write, raw write or clear gives 50; a failed clear gives its own
// status and no checksum request. The tracker's clear writes to address 0 and asks the checksum at 129.
TEST_F(ReferenceHandlerKinds, FailedChecksumRequestGivesFifty)
{
    for (Kind kind : {Kind::Tool, Kind::Scanner, Kind::Tracker}) {
        SCOPED_TRACE(static_cast<int>(kind));
        session.reset(0x8003, 126);
        IAlpRefService* handler = kind == Kind::Tool && tool != nullptr ? tool : make(kind);
        OctetData value = kindsValue("xy");
        testing::internal::CaptureStdout();
        EXPECT_EQ(handler->writeReference("InCs3", value, true), IAlpRefService::statusChecksumUpdateFailed);
        EXPECT_EQ(handler->clearReference("InCs3", true), IAlpRefService::statusChecksumUpdateFailed);
        EXPECT_EQ(handler->clearReference("Unknown", true), AlpRefHandler::statusWriteNotSent);
        const std::string printed = testing::internal::GetCapturedStdout();
        const int address = kind == Kind::Tracker ? 129 : 0;
        EXPECT_EQ(session.writeAddresses(), (std::vector<int>{address, 0}));
        ASSERT_EQ(session.checksumRequests.size(), 2u);
        EXPECT_EQ(session.checksumRequests[1].second, address);
        const std::string line = "AlpRefHandlerUWBTracker::writeReference updateChecksum ... error when updating "
                                 "checksum ";
        EXPECT_EQ(printed, kind == Kind::Tracker ? line + line : std::string());
        EXPECT_EQ(session.reads, 0);
    }
    session.reset(0x8003, 126);
    OctetData value = kindsValue("xy");
    EXPECT_EQ(tool->rawWriteReference("InCs3", value, true, 0, 0), IAlpRefService::statusChecksumUpdateFailed);
    EXPECT_EQ(tracker->rawWriteReference("InCs3", value, true, 0, 0), IAlpRefService::statusChecksumUpdateFailed);
    EXPECT_EQ(session.writeAddresses(), (std::vector<int>{0, 129}));
}

TEST_F(ReferenceHandlerKinds, MotorTuneIsOneWriteWithoutChecksumAndShutdownEndsTheToolThread)
{
    AlpRefHandlerTool* handler = static_cast<AlpRefHandlerTool*>(make(Kind::Tool));
    session.failingWrites = 5;
    OctetData value = kindsValue("mt");
    handler->writeMotorTune(value);
    EXPECT_EQ(session.writeAddresses(), std::vector<int>{0});
    EXPECT_TRUE(session.checksumRequests.empty());
    EXPECT_TRUE(toolEvents().empty());
    handler->shutdown(true);
    waitDeleted();

    make(Kind::Scanner);
    EXPECT_EQ(scanner->getItemCount(), 6);
    scanner->shutdown(true);
    EXPECT_EQ(scanner->getItemCount(), 0);
}

// A shutdown while a caller waits for the polls after a checksum update lets that caller go with the failure of
// an update, and the handler goes only after the caller has left it: its failure message is written before.
TEST_F(ReferenceHandlerKinds, ShutdownReleasesTheCallerWaitingForTheChecksumPolls)
{
    struct Case {
        const char* what;
        std::function<uint8_t(AlpRefHandlerTool&)> run;
        uint8_t status;
        const char* message; // the caller's message after the failure, none when null
    };
    const Case cases[] = {
        {"write",
         [](AlpRefHandlerTool& h) {
             OctetData v = kindsValue("xy");
             return h.writeReference("InCs3", v, true);
         },
         IAlpRefService::statusChecksumUpdateFailed,
         "AlpRefHandlerTool: AlpRefHandlerTool::writeReference error when updating checksum for ref = InCs3 "},
        {"raw write",
         [](AlpRefHandlerTool& h) {
             OctetData v = kindsValue("xy");
             return h.rawWriteReference("InCs3", v, true, 0, 0);
         },
         IAlpRefService::statusChecksumUpdateFailed,
         "AlpRefHandlerTool: AlpRefHandlerTool::rawWriteReference error when updating checksum for ref InCs3 "},
        {"clear", [](AlpRefHandlerTool& h) { return h.clearReference("InCs3", true); },
         IAlpRefService::statusChecksumUpdateFailed,
         "AlpRefHandlerTool: AlpRefHandlerTool::clearReference error when updating checksum for ref = InCs3 "},
        {"update", [](AlpRefHandlerTool& h) { return static_cast<uint8_t>(h.updateChecksum("InCs3") ? 1 : 0); }, 0,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        session.reset();
        toolDeleted = false;
        std::vector<std::string> textsAtDeletion;
        // No poll falls due during the case: the handler's thread stays in the update until the shutdown.
        testing::internal::CaptureStdout();
        tool = new ObservedToolHandler(&log, 600000, &toolDeleted, &textsAtDeletion);
        tool->initHandler(&session, table.c_str());
        testing::internal::GetCapturedStdout();
        LoopPasses passes(tool);

        std::promise<uint8_t> answered;
        std::future<uint8_t> answer = answered.get_future();
        std::thread caller([&] { answered.set_value(c.run(*tool)); });
        // The handler's thread has taken the start of the polls: the caller waits for them.
        ASSERT_TRUE(passes.waitFor(1));
        EXPECT_EQ(session.checksumRequests, (std::vector<std::pair<int, int>>{{3, 0}}));
        tool->shutdown(true);
        if (answer.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            caller.detach();
            tool = nullptr;
            FAIL() << "the caller still waits after the shutdown";
        }
        caller.join();
        EXPECT_EQ(answer.get(), c.status);
        waitDeleted();
        EXPECT_EQ(session.reads, 0);
        const bool logged = c.message != nullptr
                            && std::find(textsAtDeletion.begin(), textsAtDeletion.end(), c.message)
                                   != textsAtDeletion.end();
        EXPECT_EQ(logged, c.message != nullptr);
        EXPECT_EQ(textsAtDeletion, log.texts());
    }
}

} // namespace
