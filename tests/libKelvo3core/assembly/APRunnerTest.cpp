// The assembly-process runner on its own thread, with a recording sequencer, IO command interface and
// subscribers: post conditions applied on completion, abort and failure, the status published with
// acknowledgement, the init flag, and what each publisher hands a new subscriber.
#include "AssemblyTestSupport.h"
#include "LogCapture.h"

#include "assembly/AOTightening.h"
#include "assembly/APRunner.h"
#include "assembly/PostConditionCplxSequential.h"
#include "assembly/PostConditionLockTool.h"
#include "assembly/PostConditionRepeat.h"
#include "assembly/PostConditionResetOutput.h"
#include "assembly/PostConditionSetOutput.h"
#include "assembly/StartByNumber.h"
#include "assembly/msgAPInit.h"
#include "io/IIOCommandAPI.h"
#include "pubsub/ISubscriptionForWaitingAPEventCompletion.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace assemblytest;

namespace {

// Expected texts in the tests spell this number out, as in "io 7 2 0 0", "event 6 2" and "APRunner
// [TU2]", while line() takes it from here. A change of the unit has to be made in both places.
const int32_t kAPRunnerTestUnit = 2;

// Turns each output request into one text line in the order event, unit, spindle, state: event 7
// on unit 2, spindle 0, state 1 becomes "io 7 2 0 1". It shares the recorder with the fake
// sequencer, so output requests and sequencer calls stand in one common order. The recorder is
// held by reference and has to outlive this object.
class RecordingIO : public IIOCommandAPI {
public:
    explicit RecordingIO(Recorder& recorder) : m_recorder(recorder) {}
    int32_t setOutputEvent(int32_t& outputEvent, uint32_t tightUnitId, uint32_t spindleId, int32_t state) override
    {
        m_recorder.record("io " + std::to_string(outputEvent) + " " + std::to_string(tightUnitId) + " "
                          + std::to_string(spindleId) + " " + std::to_string(state));
        return 0;
    }

private:
    Recorder& m_recorder;
};

// A subscriber of the four publications of the runner; each notification is recorded as one line.
class Observer : public ListenerForAPStatusWithAck,
                 public ListenerForAPStatus,
                 public ListenerForPsetBatchCount,
                 public ListenerForAPEvents {
public:
    // With false the observer leaves a status unacknowledged until the test calls acknowledge()
    // itself, which lets a test hold the runner's next status back.
    explicit Observer(bool acknowledges = true) : m_acknowledges(acknowledges) {}
    OMString getName() const override { return "Observer"; }
    bool INIT_Subscription() override { return true; }
    void RESET_Subscription() override {}

    void onAPStatus(AssemblyProcess& process, int32_t unit, int32_t& code) override
    {
        record("ack", process.getUiId(), unit, std::to_string(code));
        if (m_acknowledges)
            acknowledge();
    }
    void onAPStatusChange(const AssemblyProcess& process, int32_t unit, int32_t code) override
    {
        record("status", process.getUiId(), unit, std::to_string(code));
    }
    void onPsetBatchCount(const AssemblyProcess& process, int32_t unit) override
    {
        record("batch", process.getUiId(), unit, "");
    }
    void onAPEvent(uint32_t apNumber, int32_t unit) override { record("event", apNumber, unit, ""); }

    // Separate from the fixture's recorder, so notifications do not mix with the sequencer and IO
    // lines that the post condition test compares exactly.
    Recorder calls;

private:
    // An empty code drops the last field together with its space: process 6 gives "event 6 2" or
    // "batch 6 2", but "status 6 2 403" where a code comes along. Tests compare whole lines, so
    // the spacing matters.
    void record(const char* kind, uint32_t ap, int32_t unit, const std::string& code)
    {
        calls.record(std::string(kind) + " " + std::to_string(ap) + " " + std::to_string(unit)
                     + (code.empty() ? "" : " " + code));
    }
    bool m_acknowledges;
};

// The process-wide publisher of completed waiting events, with a notification for the test to send.
class WaitingEvents : public ISubscriptionForWaitingAPEventCompletion {
public:
    OMString getName() const override { return "WaitingEvents"; }
    // Calls the listeners directly on the calling thread, so their reaction within the callback is
    // finished when notify() returns. The publisher lock is held for the whole walk, callbacks
    // included.
    void notify(int32_t unit)
    {
        OMResourceGuard<OMProtected> guard(getPublisherLock());
        for (ListenerForWaitingAPEventCompletion* listener : getItsSubscribers())
            listener->onWaitingAPEventCompletion(unit);
    }
};

// The check is EXPECT_TRUE because ASSERT_TRUE can't be used in a function that returns a value. A
// failed serialization is therefore reported and whatever bytes exist are still returned.
RhpBinary bytesOf(const AssemblyProcess& process)
{
    RhpBinary bytes;
    EXPECT_TRUE(process.serialize(bytes, SERIALIZATION_BINARY));
    return bytes;
}

// Process number id: one tightening, then the post condition (owned by the process).
RhpBinary tighteningProcess(uint32_t id, PostCondition* post = nullptr, StartCondition* start = nullptr)
{
    AssemblyProcess process;
    process.setUiId(id);
    process.setItsAssemblyOperation(new AOTightening());
    process.setItsPostCondition(post);
    if (start != nullptr)
        process.setItsStartCondition(start);
    // Just the bytes leave this function; the local process ends here with its tree. The operation
    // a test later works with is the one the runner hands to the sequencer, not the AOTightening
    // created above.
    return bytesOf(process);
}

// Must produce the same text as Observer::record(): line("status", 6, 403) gives "status 6 2 403".
// A change to one format has to be made in the other too.
std::string line(const char* kind, uint32_t ap, int32_t code)
{
    return std::string(kind) + " " + std::to_string(ap) + " " + std::to_string(kAPRunnerTestUnit) + " "
           + std::to_string(code);
}

// Each test gets a runner that is created but not yet started, so that it can put further services
// or subscribers in place before it calls start(). After that, run() hands over a process and
// returns its tightening, on which the test plays the sequencer's answers with sendDone() or
// sendAborted().
class Runner : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(OXF::initialize());
        IIOCommandAPI::setInstance(&io);
        runner = new APRunner(kAPRunnerTestUnit);
        runner->setItsSequencer(&sequencer);
    }
    void TearDown() override
    {
        // The runner's thread has to end first: it works with the IO instance cleared on the next
        // line and with the sequencer and recorder, which are members of the fixture and are
        // destroyed after TearDown().
        runner->destroyThread();
        IIOCommandAPI::setInstance(nullptr);
        OXF::end();
    }
    void start()
    {
        // The capture covers the start alone and its text is kept in startLog, where tests look
        // for the services the runner reported as missing.
        LogCapture log;
        ASSERT_TRUE(runner->startBehavior());
        startLog = log.text();
    }
    // Hands the runner a process and waits until the sequencer has been asked to run its tightening.
    AOTightening* run(const RhpBinary& process, bool initFlag = false)
    {
        // The count of starts tells this process's start from earlier ones: the third call waits
        // until three "start" lines exist and takes started(2). A message sent past run() must
        // therefore not lead to a start, or the next call would return the wrong operation.
        ++m_starts;
        EXPECT_TRUE(runner->send(new msgAPInit(process, 0, initFlag, false)));
        EXPECT_TRUE(recorder.waitFor("start", m_starts));
        // The cast is unchecked. It holds because tighteningProcess() makes an AOTightening the
        // root; a process with another root needs its own helper.
        return static_cast<AOTightening*>(sequencer.started(m_starts - 1));
    }

public:
    // These four are public because the table of the new-subscriber test calls them through a
    // Runner&, and a derived test class can't reach protected members through a reference to its
    // base. Each return type also picks one publisher, whose subscribe() would otherwise have to
    // be told apart from the others.
    SubscriptionForAPStatusWithAck& withAck() { return *runner; }
    IDelegableSubscriptionForAPStatus& status() { return *runner; }
    IDelegableSubscriptionForPsetBatchCount& batch() { return *runner; }
    IDelegableSubscriptionForAPEvents& events() { return *runner; }

protected:
    // An observer of the status without acknowledgement, to wait on.
    Observer& watch()
    {
        // A subscriber that joins while a process is current is told its status at once, with code
        // 0. Calling watch() before the first run() keeps that extra line out of the lists the
        // tests compare.
        status().subscribe(&watcher);
        return watcher;
    }

    // Declared ahead of the sequencer and the IO interface, which are constructed with it. Members
    // are destroyed in reverse order, so the recorder outlives both.
    Recorder recorder;
    FakeSequencer sequencer{recorder};
    RecordingIO io{recorder};
    APRunner* runner = nullptr;
    Observer watcher;
    std::string startLog;

private:
    std::size_t m_starts = 0;
};

TEST_F(Runner, LooksItsServicesUpAtStartAndNamesItsUnit)
{
    start();
    // A missing manager is logged but does not stop the start: start() has already asserted that
    // startBehavior() succeeded.
    EXPECT_NE(startLog.find("itsITUMgr is NULL"), std::string::npos) << startLog;
    EXPECT_NE(startLog.find("itsITUMgr_TUCharacteristics is NULL"), std::string::npos);
    EXPECT_EQ(runner->getName(), OMString("APRunner [TU2]"));
    EXPECT_EQ(runner->getTightUnit(), kAPRunnerTestUnit);
}

TEST_F(Runner, AppliesThePostConditionsOfACompletedProcess)
{
    auto setOutput = [](int32_t event) {
        auto* set = new PostConditionSetOutput();
        set->setEOutputEvent(event);
        set->setUiTightUnitId(8); // stored only: the runner addresses its own unit, spindle 0
        set->setUiSpindleId(3);
        return set;
    };
    auto resetOutput = [](int32_t event) {
        auto* reset = new PostConditionResetOutput();
        reset->setEOutputEvent(event);
        return reset;
    };
    auto sequence = [](std::vector<PostCondition*> children) {
        auto* group = new PostConditionCplxSequential();
        for (PostCondition* child : children)
            group->addItsPostCondition(child);
        return group;
    };
    const struct {
        const char* name;
        // A function rather than a ready object, so that a post condition comes into being when
        // its row runs and passes straight to the process of that row.
        std::function<PostCondition*()> post;
        int32_t runningMode;
        bool withIO;
        // Setting an output first records state 0. In running mode 0 the second call repeats state
        // 0, while in modes 1 and 3 it carries state 1. Resetting makes a single call with state
        // 0, whatever the mode in these rows.
        std::vector<std::string> calls;
        bool repeat;
    } cases[] = {
        {"set output", [&] { return setOutput(7); }, 0, true, {"io 7 2 0 0", "io 7 2 0 0"}, false},
        {"set output, running mode", [&] { return setOutput(7); }, 3, true, {"io 7 2 0 0", "io 7 2 0 1"}, false},
        {"reset output", [&] { return resetOutput(9); }, 1, true, {"io 9 2 0 0"}, false},
        {"repeat", [] { return new PostConditionRepeat(); }, 0, true, {}, true}, // bRepeat false: not read
        {"lock tool", [] { return new PostConditionLockTool(); }, 0, true, {}, false}, // repeat cleared
        {"groups in order",
         [&] {
             // Nested groups are worked through depth first, so the calls come in the order 5, 6,
             // 4. The lock tool after the repeat leaves the repeat flag set. The following row,
             // with no post condition, then shows that the flag does not carry over to the next
             // process.
             return sequence({resetOutput(5), sequence({setOutput(6), new PostConditionRepeat()}),
                              new PostConditionLockTool(), resetOutput(4)});
         },
         1,
         true,
         {"io 5 2 0 0", "io 6 2 0 0", "io 6 2 0 1", "io 4 2 0 0"},
         true},
        {"none", [] { return nullptr; }, 0, true, {}, false},
        {"no IO interface",
         [&] {
             // Without an IO interface both output conditions are passed over and the process
             // still completes with 402.
             return sequence({setOutput(7), resetOutput(9)});
         },
         1,
         false,
         {},
         false},
    };
    start();
    watch();
    // A new number for each row keeps the wait for "status N 2 402" from being satisfied by the
    // line of an earlier row.
    uint32_t number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ++number;
        runner->setITURunningMode(c.runningMode);
        IIOCommandAPI::setInstance(c.withIO ? &io : nullptr);
        AOTightening* tightening = run(tighteningProcess(number, c.post()));
        ASSERT_NE(tightening, nullptr);
        // Taken after run() has seen the start, so the lines from here on belong to the completion
        // alone. Comparing them once 402 has arrived relies on the runner applying the post
        // conditions before it publishes that status.
        const std::size_t before = recorder.calls().size();
        tightening->sendDone();
        ASSERT_TRUE(watcher.calls.waitFor(line("status", number, 402)));
        const std::vector<std::string> all = recorder.calls();
        EXPECT_EQ(std::vector<std::string>(all.begin() + before, all.end()), c.calls);
        EXPECT_EQ(runner->getBRepeat(), c.repeat);
    }
}

TEST_F(Runner, AbortAndFailureOfTheProcessArePublished)
{
    start();
    Observer& observer = watch();
    // An abort request goes to the running tightening, which hands it to the sequencer; the sequencer's answer
    // ends the process aborted.
    AOTightening* tightening = run(tighteningProcess(3));
    ASSERT_TRUE(observer.calls.waitFor(line("status", 3, 403)));
    runner->abortAP(true, false);
    ASSERT_TRUE(recorder.waitFor("abort 10"));
    // Plays the sequencer's part: the fake one records the abort request, and the answer has to
    // come from the test.
    tightening->sendAborted();
    ASSERT_TRUE(observer.calls.waitFor(line("status", 3, 405)));
    EXPECT_EQ(tightening->getState(), AssemblyOperation::StateAborted);

    // Without a sequencer the tightening cannot start: the process fails.
    runner->setItsSequencer(nullptr);
    LogCapture log;
    // Sent directly because run() would wait for a "start" line that can't come without a
    // sequencer. The log capture is opened first so that the message written on the runner's
    // thread falls into it.
    ASSERT_TRUE(runner->send(new msgAPInit(tighteningProcess(4), 0, false, false)));
    ASSERT_TRUE(observer.calls.waitFor(line("status", 4, 408)));
    EXPECT_TRUE(log.contains("sequencer not found"));
    EXPECT_EQ(observer.calls.calls(), std::vector<std::string>({line("status", 3, 403), line("status", 3, 405),
                                                                line("status", 4, 403), line("status", 4, 408)}));
}

TEST_F(Runner, StatusWithAcknowledgementWaitsForTheAcknowledgementAndTheUnitsCompletedEvent)
{
    WaitingEvents waiting; // found by the runner at start
    start();
    EXPECT_EQ(startLog.find("ISubscriptionForWaitingAPEventCompletion"), std::string::npos);
    Observer slow(false);
    withAck().subscribe(&slow, 10);
    Observer& observer = watch();

    AOTightening* tightening = run(tighteningProcess(5));
    ASSERT_TRUE(slow.calls.waitFor(line("ack", 5, 403)));
    tightening->sendDone();
    // The second observer shows that 402 has been published. The slow one, which has not yet
    // acknowledged 403, must not have received it by then.
    ASSERT_TRUE(observer.calls.waitFor(line("status", 5, 402)));
    EXPECT_EQ(slow.calls.calls(), std::vector<std::string>({line("ack", 5, 403)})); // passed over
    slow.acknowledge();
    waiting.notify(kAPRunnerTestUnit + 1); // another unit's event
    // Neither the acknowledgement nor the completed event of unit 3 releases the held status; it
    // takes both the acknowledgement and the event of unit 2.
    EXPECT_EQ(slow.calls.calls().size(), 1u);
    waiting.notify(kAPRunnerTestUnit);
    EXPECT_EQ(slow.calls.calls(), std::vector<std::string>({line("ack", 5, 403), line("ack", 5, 402)}));
}

TEST_F(Runner, InitFlagAndStartNumberSourceComeWithTheProcess)
{
    start();
    Observer& observer = watch();
    // The rows are ordered so that each value follows a different one. The -1 after source 4 shows
    // that a process without a start condition resets the source instead of keeping the previous
    // one.
    const struct {
        bool initFlag;
        int32_t source; // -1: no start condition
    } cases[] = {{true, 4}, {false, -1}, {true, -1}, {false, 7}};
    uint32_t number = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(number);
        StartByNumber* start = nullptr;
        if (c.source >= 0) {
            start = new StartByNumber();
            start->setESource(c.source);
        }
        AOTightening* tightening = run(tighteningProcess(number, nullptr, start), c.initFlag);
        ASSERT_NE(tightening, nullptr);
        EXPECT_EQ(tightening->getBInitFlag(), c.initFlag);
        EXPECT_EQ(runner->getIStartNumberSource(), c.source);
        tightening->sendDone();
        ASSERT_TRUE(observer.calls.waitFor(line("status", number, 402)));
        ++number;
    }
    // A process handed over while one runs is refused; the running one goes on.
    AOTightening* tightening = run(tighteningProcess(20));
    LogCapture log;
    // Sent before sendDone(), so that process 21 arrives while 20 is still running. run() would
    // not fit here, as a refused process never reaches the sequencer.
    ASSERT_TRUE(runner->send(new msgAPInit(tighteningProcess(21), 0, false, false)));
    tightening->sendDone();
    ASSERT_TRUE(observer.calls.waitFor(line("status", 20, 402)));
    EXPECT_TRUE(log.contains("msgAPInit refused"));
    for (const std::string& call : observer.calls.calls())
        EXPECT_EQ(call.find("status 21"), std::string::npos);
}

TEST_F(Runner, ANewSubscriberHearsTheCurrentProcessAtOnce)
{
    // Each kind of subscriber, subscribed before any process and again while process 6 is current.
    const struct {
        const char* name;
        std::function<void(Runner&, Observer&)> subscribe;
        // Just the event publisher speaks up without a process, and it then gives process number
        // 0. The other three stay silent until there is a process to report.
        std::vector<std::string> withoutProcess;
        std::vector<std::string> withProcess;
    } cases[] = {
        {"events", [](Runner& t, Observer& o) { t.events().subscribe(&o); }, {"event 0 2"}, {"event 6 2"}},
        {"status", [](Runner& t, Observer& o) { t.status().subscribe(&o); }, {}, {line("status", 6, 0)}},
        {"batch counts", [](Runner& t, Observer& o) { t.batch().subscribe(&o); }, {}, {"batch 6 2"}},
        {"status with acknowledgement",
         [](Runner& t, Observer& o) { t.withAck().subscribe(&o, 3); },
         {},
         {line("ack", 6, 0)}},
    };
    start();
    // Held through pointers because subscribe() is given the observer's address, which has to stay
    // the same while the vector grows.
    std::vector<std::unique_ptr<Observer>> early;
    for (const auto& c : cases) {
        early.push_back(std::make_unique<Observer>(false));
        c.subscribe(*this, *early.back());
        EXPECT_EQ(early.back()->calls.calls(), c.withoutProcess) << c.name;
    }
    Observer& observer = watch();
    run(tighteningProcess(6));
    ASSERT_TRUE(observer.calls.waitFor(line("status", 6, 403)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Observer late(false);
        c.subscribe(*this, late);
        // Compared without waiting, so the notification has to be delivered within subscribe()
        // itself. The status lines carry code 0 here, although the last published status of
        // process 6 was 403.
        EXPECT_EQ(late.calls.calls(), c.withProcess);
    }
    // The early subscribers heard the process start: its number, its status and its batch counts.
    EXPECT_EQ(early[0]->calls.calls(), std::vector<std::string>({"event 0 2", "event 6 2"}));
    EXPECT_EQ(early[1]->calls.calls(), std::vector<std::string>({line("status", 6, 403)}));
    EXPECT_EQ(early[2]->calls.calls(), std::vector<std::string>({"batch 6 2"}));
    EXPECT_EQ(early[3]->calls.calls(), std::vector<std::string>({line("ack", 6, 403)}));
}

TEST_F(Runner, KeepsTheLastIdentifierUntilItsSourceIsCleared)
{
    // The steps run on one runner and build on each other. Source 5 delivers "B7" last, so
    // clearing source 3 leaves it in place and clearing source 5 empties it. The text of a
    // clearing step is not passed on.
    const struct {
        bool clear;
        int32_t source;
        const char* text;
        const char* kept;
    } steps[] = {
        {false, 3, "VIN123", "VIN123"},
        {false, 5, "B7", "B7"},
        {true, 3, "", "B7"}, // another source's clearing
        {true, 5, "", ""},
        {false, 4, "X", "X"},
    };
    // The runner is not started in this test: the callbacks act directly on the calling thread,
    // and the result can be read right after each one.
    IIdentifierCallback& callback = *runner;
    for (const auto& s : steps) {
        if (s.clear)
            callback.identifiersCleared(s.source);
        else
            callback.identifierReceived(s.source, 1, s.text);
        EXPECT_EQ(runner->getLastIdentifier(), OMString(s.kept)) << s.source << " " << s.text;
    }
}

} // namespace
