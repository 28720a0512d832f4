// The device session's GIC exchanges over a fake session layer that answers on its own thread: the request of
// every task, message ids, the identification's order, failed exchanges with their statuses, communication
// error codes and warnings, the GIC length, the communication mode and the subscription refusals.
#include "SessionTestSupport.h"

#include <functional>

using namespace sessiontest;

namespace {

// Checks the device session from its caller's side. A test queues replies in the fake layer with
// script(), or installs a responder that computes them, then calls one session method, which
// returns the exchange's status. The layer's record shows what was sent, the receiver's the
// communication error codes raised, and the log the warnings written. These records build up
// across calls, so table-driven tests clear them or note their size before a row. Word lists
// compared here are the data after task and key.
typedef std::vector<uint16_t> Words;

// One operation with the request it must produce. The operation takes the session as an argument
// and captures its buffers by reference, so a table of cases must not outlive the locals of the
// test that builds it.
struct TaskCase {
    const char* name;
    std::function<uint8_t(TarnSession&)> operation;
    uint8_t destination;
    uint8_t task;
    uint8_t key;
    Words words;
    // The number of words the request has room for in its reply: 3 for a read of size 3, 1 for a
    // single read, 0 where a bare status is the answer.
    uint16_t replyCapacity;
    uint32_t timeout;
};

// Subscriptions are handed its address, so it has static storage and outlives any session a test
// creates.
RecordingSubscriber anySubscriber;

} // namespace

TEST_F(SessionTest, EachOperationSendsItsTaskKeyAndWords)
{
    // Gives the session a type and id without an exchange. The updateChecksum row needs them: for
    // the session's own device it sends both as its words, {0x8001, 0x5678}.
    session->applyRescueDefaults(0x8001); // device id 0x5678
    uint16_t buffer[8] = {};
    uint16_t word = 0;
    const uint16_t data[] = {0xAAAA, 0xBBBB};
    // Address 0 stands for the session's own device, hence destination 2, while 0x81 goes out
    // unchanged. Two rows convert their arguments: setLinkTimeout(300) sends 3000, ten times the
    // value, and subscribe puts its second argument last, so (100, 7, 2, 5) becomes key 7 with
    // words {2, 5, 100}. Reads, writes and the GIC length query wait 333; the checksum, timer and
    // subscription tasks wait 2500.
    const std::vector<TaskCase> cases = {
        {"read", [&](TarnSession& s) { return s.read(5, 10, 3, buffer, 0); }, 2, 28, 5, {10, 3}, 3, 333},
        {"read elsewhere",
         [&](TarnSession& s) { return s.read(5, 10, 3, buffer, 0x81); },
         0x81,
         28,
         5,
         {10, 3},
         3,
         333},
        {"sRead", [&](TarnSession& s) { return s.sRead(7, word, 0); }, 2, 19, 7, {}, 1, 333},
        {"sWrite", [&](TarnSession& s) { return s.sWrite(7, 0x1234, 0); }, 2, 20, 7, {0x1234}, 0, 333},
        {"write", [&](TarnSession& s) { return s.write(9, 4, 2, data, 0); }, 2, 27, 9, {4, 2, 0xAAAA, 0xBBBB}, 0, 333},
        {"updateChecksum", [&](TarnSession& s) { return s.updateChecksum(3, 0); }, 2, 32, 3, {0x8001, 0x5678}, 0, 2500},
        {"setLinkTimeout", [&](TarnSession& s) { return s.setLinkTimeout(300); }, 2, 4, 2, {3000}, 0, 2500},
        {"setResetTimer", [&](TarnSession& s) { return s.setResetTimer(2500); }, 2, 5, 2, {2500}, 0, 2500},
        {"getMaxGicLength", [&](TarnSession& s) { return s.getMaxGicLength(word); }, 2, 25, 0, {}, 1, 333},
        {"subscribe",
         [&](TarnSession& s) { return s.subscribe(&anySubscriber, 100, 7, 2, 5); },
         2,
         34,
         7,
         {2, 5, 100},
         0,
         2500},
        {"stopSubscription", [&](TarnSession& s) { return s.stopSubscription(7); }, 2, 36, 7, {}, 0, 2500},
    };
    for (const TaskCase& c : cases) {
        layer.clearSent();
        // No reply is scripted, so the rows rely on the fake layer's default answer being a
        // success.
        EXPECT_EQ(c.operation(*session), 0) << c.name;
        const std::vector<SentRequest> sent = layer.sent();
        // Stops the test on a mismatch, since the lines below index sent[0]. A count of one also
        // shows that the checksum update for the own device needs no type and id query first.
        ASSERT_EQ(sent.size(), 1u) << c.name;
        EXPECT_EQ(sent[0].type, 0x33) << c.name;
        EXPECT_EQ(sent[0].destination, c.destination) << c.name;
        EXPECT_EQ(sent[0].source, 3) << c.name;
        EXPECT_EQ(sent[0].task, c.task) << c.name;
        EXPECT_EQ(sent[0].key, c.key) << c.name;
        EXPECT_EQ(sent[0].words, c.words) << c.name;
        EXPECT_EQ(sent[0].replyCapacity, c.replyCapacity) << c.name;
        EXPECT_EQ(sent[0].timeout, c.timeout) << c.name;
        EXPECT_FALSE(sent[0].acceptNoReply) << c.name;
    }
    EXPECT_TRUE(receiver.calls().empty()) << "no communication error on success";
}

TEST_F(SessionTest, ReadPacketGoldenBytesAndRepliedWords)
{
    // The reply must hold as many words as the read asks for: two words for a size of 3 would end
    // in status 125.
    layer.script({Reply::data({0x1111, 0x2222, 0x3333})});
    uint16_t words[3] = {};
    ASSERT_EQ(session->read(5, 10, 3, words, 0), 0);
    // [0x33, device 2, this system 3, message id 0 | counter 1, size class, 6 payload bytes, task 28, key 5,
    // offset 10 and size 3 little-endian, padding]
    const std::vector<uint8_t> golden{0x33, 0x02, 0x03, 0x01, 0x01, 0x06, 0x1C,
                                      0x05, 0x0A, 0x00, 0x03, 0x00, 0x00, 0x00};
    // The length byte 6 counts task, key, offset and size, 1 + 1 + 2 + 2, and leaves out the two
    // padding bytes at the end.
    EXPECT_EQ(layer.sent().at(0).bytes, golden);
    EXPECT_EQ(Words(words, words + 3), (Words{0x1111, 0x2222, 0x3333}));

    // Words beyond a packet are cut at the device's GIC length (8 words, the task taking one).
    layer.clearSent();
    const Words many{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    ASSERT_EQ(session->write(9, 0, 12, many.data(), 0), 0);
    // Offset, size and the 12 values make 14 words. One packet has room for 7 beside the task, so
    // a second is needed.
    EXPECT_EQ(layer.sent().at(0).packets, 2);
    Words expected{0, 12};
    expected.insert(expected.end(), many.begin(), many.end());
    EXPECT_EQ(layer.sent().at(0).words, expected);
}

// The id has four bits, sharing its byte with the packet counter. Seventeen requests are the
// fewest that show the wrap: the one at index 16 must carry id 0 again. The first must carry 0
// too, so nothing may be sent on this session beforehand.
TEST_F(SessionTest, MessageIdsRunZeroToFifteenThenAgain)
{
    uint16_t word = 0;
    for (int i = 0; i < 17; ++i)
        ASSERT_EQ(session->sRead(1, word, 0), 0);
    const std::vector<SentRequest> sent = layer.sent();
    ASSERT_EQ(sent.size(), 17u);
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(sent[i].messageId, i % 16) << i;
}

namespace {

// The answers of a simulated device, by default a standard one. A case changes just the fields it
// is about.
struct Device {
    uint16_t type = 0x8001;
    uint16_t id = 0x1234;
    // In bytes, whereas the session keeps words: 64 here becomes 32 in getMaxGicWords().
    uint16_t gicLength = 64;
    // When not zero, task 25 fails with this status and gicLength is not sent.
    uint8_t gicLengthStatus = 0;
    uint16_t info2 = 0x0202;
    uint16_t info1 = 0x0001;
    uint16_t info0 = 0x0F0F;
    // Sent for task 41, as extendedInfo2 is for task 40. A session that asks for them keeps them
    // in place of the type and info2 it got first, so the extended case ends with 0x8006 and
    // 0x0303.
    uint16_t extendedType = 0x8006;
    uint16_t extendedInfo2 = 0x0303;
    // A task that fails with 126.
    int failingTask = -1;
};

FakeTarnSessionLayer::Responder deviceAnswers(const Device& device)
{
    // Captures the device by value, because the layer calls the responder after this function has
    // returned.
    return [device](const SentRequest& request) {
        if (request.task == device.failingTask)
            return Reply::failed(126);
        switch (request.task) {
        case 3:
            return Reply::data({device.type, device.id});
        case 25:
            return device.gicLengthStatus ? Reply::failed(device.gicLengthStatus) : Reply::data({device.gicLength});
        case 2:
            return Reply::data({device.info2});
        case 1:
            return Reply::data({device.info1});
        case 0:
            return Reply::data({device.info0});
        case 41:
            return Reply::data({device.extendedType});
        case 40:
            return Reply::data({device.extendedInfo2});
        default:
            // Covers task 17, which gives a device its address and needs a status but no data.
            return Reply::ok();
        }
    };
}

// Turns requests into text such as "3/4@2", task 3 with key 4 to address 2, so a failed comparison
// shows the whole sequence. to_string takes the 8-bit fields as integers, where a stream would
// print them as characters.
std::vector<std::string> tasksOf(const std::vector<SentRequest>& sent)
{
    std::vector<std::string> out;
    for (const SentRequest& request : sent)
        out.push_back(std::to_string(request.task) + "/" + std::to_string(request.key) + "@"
                      + std::to_string(request.destination));
    return out;
}

} // namespace

// Address 0x80 takes the dynamic route: type and id are asked at 255 with key 5, task 17 assigns
// 128 through its key, and the usual sequence follows at 128. Other addresses start directly with
// 3/4.
TEST_F(SessionTest, IdentificationAsksInItsOrderAndKeepsTheAnswers)
{
    struct Case {
        const char* name;
        uint8_t address;
        Device device;
        uint8_t status;
        std::vector<std::string> tasks;
        uint16_t type;
        uint16_t maxGicWords;
        uint16_t info2;
    };
    Device standard;
    Device extended;
    // This value of info1 makes the session ask tasks 41 and 40 before task 0.
    extended.info1 = 0x0020;
    Device noGicLength;
    // A failed length query does not end the identification: the session stays at 8 words, asks on
    // and returns 0.
    noGicLength.gicLengthStatus = 126;
    Device hugeGicLength;
    // Limited to 254 bytes, so 127 words. The tiny length of 2 below is raised to 4 bytes, so 2
    // words.
    hugeGicLength.gicLength = 600;
    Device tinyGicLength;
    tinyGicLength.gicLength = 2;
    // Any other failure ends the sequence at that task. What came before is kept, here the type
    // and the 32 words, and info2 stays 0.
    Device failsAtInfo2;
    failsAtInfo2.failingTask = 2;
    const std::vector<Case> cases = {
        {"standard", 2, standard, 0, {"3/4@2", "25/0@2", "2/0@2", "1/0@2", "0/0@2"}, 0x8001, 32, 0x0202},
        {"extended",
         2,
         extended,
         0,
         {"3/4@2", "25/0@2", "2/0@2", "1/0@2", "41/0@2", "40/0@2", "0/0@2"},
         0x8006,
         32,
         0x0303},
        {"dynamic",
         0x80,
         standard,
         0,
         {"3/5@255", "17/128@255", "3/4@128", "25/0@128", "2/0@128", "1/0@128", "0/0@128"},
         0x8001,
         32,
         0x0202},
        {"no GIC length", 2, noGicLength, 0, {"3/4@2", "25/0@2", "2/0@2", "1/0@2", "0/0@2"}, 0x8001, 8, 0x0202},
        {"GIC length above 254",
         2,
         hugeGicLength,
         0,
         {"3/4@2", "25/0@2", "2/0@2", "1/0@2", "0/0@2"},
         0x8001,
         127,
         0x0202},
        {"GIC length below 4", 2, tinyGicLength, 0, {"3/4@2", "25/0@2", "2/0@2", "1/0@2", "0/0@2"}, 0x8001, 2, 0x0202},
        {"fails at task 2", 2, failsAtInfo2, 126, {"3/4@2", "25/0@2", "2/0@2"}, 0x8001, 32, 0},
    };
    for (const Case& c : cases) {
        TarnSession* device = makeSession(c.address);
        layer.clearSent();
        layer.setResponder(deviceAnswers(c.device));
        EXPECT_EQ(device->tryConnect(), c.status) << c.name;
        const std::vector<SentRequest> sent = layer.sent();
        EXPECT_EQ(tasksOf(sent), c.tasks) << c.name;
        EXPECT_EQ(device->getDeviceType(), c.type) << c.name;
        EXPECT_EQ(device->getMaxGicWords(), c.maxGicWords) << c.name;
        EXPECT_EQ(device->getDeviceInfo2(), c.info2) << c.name;
        // Task 0 is asked last, so info0 is known only after a complete identification.
        if (c.status == 0) {
            EXPECT_EQ(device->getDeviceId(), 0x1234) << c.name;
            EXPECT_EQ(device->getDeviceInfo0(), 0x0F0F) << c.name;
        }
        if (std::string(c.name) == "dynamic") {
            EXPECT_EQ(sent.at(1).words, (Words{0x8001, 0x1234})) << "the new address is given to type and id";
        }
        for (const SentRequest& request : sent)
            EXPECT_EQ(request.timeout, 333u) << c.name;
        device->destroyThread();
    }
    // Comes from the row without a GIC length. The numbers are 0x8001 and 0x1234 in decimal,
    // available because task 3 is answered before task 25.
    EXPECT_TRUE(logged("GIC lenght read error [type: 32769, id: 4660]."));
}

// Type 0x8006 has a set of its own, while 7 shows another set with the id 0x5678, which the first
// test also gets for 0x8001. The second call overwrites what the first one stored.
TEST_F(SessionTest, RescueDefaultsPerDeviceType)
{
    session->applyRescueDefaults(0x8006);
    EXPECT_EQ(session->getDeviceType(), 0x8006);
    EXPECT_EQ(session->getDeviceId(), 3692);
    EXPECT_EQ(session->getMaxGicWords(), 64);
    EXPECT_EQ(session->getDeviceInfo2(), 512);
    EXPECT_EQ(session->getDeviceInfo1(), 0x2320);
    EXPECT_EQ(session->getDeviceInfo0(), 0xB06);
    session->applyRescueDefaults(7);
    EXPECT_EQ(session->getDeviceType(), 7);
    EXPECT_EQ(session->getDeviceId(), 0x5678);
    EXPECT_EQ(session->getDeviceInfo2(), 2);
    EXPECT_EQ(session->getDeviceInfo1(), 0x604);
    EXPECT_EQ(session->getDeviceInfo0(), 0x1F83);
    EXPECT_TRUE(layer.sent().empty());
}

// A status from the layer reaches the caller unchanged; 125 is the session's own, for a reply of
// two words where three were asked. The warnings show device type 0 because this session has not
// been identified.
TEST_F(SessionTest, FailedExchangesPassTheirStatusAndReportTheirCode)
{
    struct Case {
        const char* name;
        std::function<uint8_t(TarnSession&)> operation;
        Reply reply;
        uint8_t status;
        // Null where no communication error may be reported: a failed subscribe leaves just its
        // warning.
        const char* code;
        std::string warning;
    };
    uint16_t buffer[4] = {};
    uint16_t word = 0;
    const uint16_t data[] = {1, 2};
    const std::vector<Case> cases = {
        {"read, no answer", [&](TarnSession& s) { return s.read(5, 10, 3, buffer, 0); }, Reply::failed(126), 126,
         "commError 19", "TarnSession: Read error 126 [5 10 3] at address 2 (device type 0)"},
        {"read, short reply", [&](TarnSession& s) { return s.read(5, 10, 3, buffer, 0); }, Reply::data({1, 2}), 125,
         "commError 19", "TarnSession: Read error 125 [5 10 3] at address 2 (device type 0)"},
        {"sRead, task status", [&](TarnSession& s) { return s.sRead(7, word, 0); }, Reply::failed(9), 9, "commError 19",
         "TarnSession: Single read error 9 [7] at address 2 (device type 0)"},
        {"sWrite", [&](TarnSession& s) { return s.sWrite(7, 4660, 0); }, Reply::failed(126), 126, "commError 20",
         "TarnSession: Single write error 126 [7 4660] at address 2 (device type 0)"},
        {"write", [&](TarnSession& s) { return s.write(9, 4, 2, data, 0); }, Reply::failed(127), 127, "commError 20",
         "TarnSession: Write error 127 [9 4 2] at address 2 (device type 0)"},
        {"updateChecksum", [&](TarnSession& s) { return s.updateChecksum(3, 0); }, Reply::failed(126), 126,
         "commError 21", "TarnSession: Checksum update error 126 [3] at address 2 (device type 0)"},
        {"setResetTimer", [&](TarnSession& s) { return s.setResetTimer(2500); }, Reply::failed(126), 126,
         "commError 22", "TarnSession: Set reset timer error 126 [2500] at address 2 (device type 0)"},
        {"setLinkTimeout", [&](TarnSession& s) { return s.setLinkTimeout(300); }, Reply::failed(126), 126,
         "commError 23", "TarnSession: Set link timeout error 126 [3000]."},
        {"stopSubscription", [&](TarnSession& s) { return s.stopSubscription(7); }, Reply::failed(126), 126,
         "commError 24", "TarnSession: Subscription stop error 126 for reference 7."},
        {"getMaxGicLength", [&](TarnSession& s) { return s.getMaxGicLength(word); }, Reply::failed(126), 126,
         "commError 19", "TarnSession: Get max gic length error 126 [0]."},
        {"subscribe", [&](TarnSession& s) { return s.subscribe(&anySubscriber, 100, 7, 0, 4); }, Reply::failed(126),
         126, nullptr, "TarnSession: Subscription error 126 [7 0 4]."},
    };
    for (const Case& c : cases) {
        receiver.clear();
        word = 0;
        // One reply is enough, as each of these operations makes a single exchange.
        layer.script({c.reply});
        EXPECT_EQ(c.operation(*session), c.status) << c.name;
        const std::vector<std::string> calls = receiver.calls();
        // Compares the whole list, so a code reported twice fails as well.
        if (c.code)
            EXPECT_EQ(calls, std::vector<std::string>{c.code}) << c.name;
        else
            EXPECT_TRUE(calls.empty()) << c.name;
        EXPECT_TRUE(logged(c.warning)) << c.name;
    }
    const std::vector<RecordingEventLog::Event> events = log.events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front().category, IEventLog::CATEGORY_DEFAULT);
    EXPECT_EQ(events.front().severity, IEventLog::SEVERITY_WARNING);
}

TEST_F(SessionTest, ReadErrorLinesOnStandardOutput)
{
    uint16_t words[3] = {};
    layer.script({Reply::failed(126)});
    testing::internal::CaptureStdout();
    session->read(5, 10, 3, words, 0);
    // Ends the capture before the comparison, so that a failure message goes to the real output.
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "[TarnSession::read()] Read error  : 126 reference : 5 offset : 10 size : 3\n"
                   "[TarnSession::read()] mAddressDevice  : 2 mDeviceType : 0\n");
}

TEST_F(SessionTest, ChecksumUpdateForAnotherAddressAsksItsTypeAndIdFirst)
{
    // The replies are used in order: type and id for the query at 129 (0x81), then the status of
    // the checksum task. The words sent must be the other device's, not those of this session.
    layer.script({Reply::data({0x8006, 0x0E6C}), Reply::ok()});
    EXPECT_EQ(session->updateChecksum(4, 0x81), 0);
    std::vector<SentRequest> sent = layer.sent();
    EXPECT_EQ(tasksOf(sent), (std::vector<std::string>{"3/4@129", "32/4@129"}));
    EXPECT_EQ(sent.at(1).words, (Words{0x8006, 0x0E6C}));

    // Without the other device's type and id nothing is sent for the checksum.
    layer.clearSent();
    layer.script({Reply::failed(126)});
    EXPECT_EQ(session->updateChecksum(4, 0x81), 126);
    EXPECT_EQ(tasksOf(layer.sent()), (std::vector<std::string>{"3/4@129"}));
}

// A length is written, with key 2, if it is both supported and no greater than what the device
// answers to key 0. So 254 is refused at a maximum of 128, and 100 is refused even at 254. A
// refusal is logged and leaves the 8 words, yet the call returns 0.
TEST_F(SessionTest, GicLengthIsSetOnlyToASupportedLengthWithinTheDevicesMaximum)
{
    struct Case {
        uint16_t deviceMaximum;
        uint16_t length;
        uint16_t maxGicWords;
        std::vector<std::string> tasks;
        bool unsupported;
    };
    const std::vector<Case> cases = {
        {64, 32, 16, {"25/0@2", "25/2@2"}, false},    {128, 254, 8, {"25/0@2"}, true}, {254, 100, 8, {"25/0@2"}, true},
        {254, 254, 127, {"25/0@2", "25/2@2"}, false}, {254, 2, 8, {"25/0@2"}, true},
    };
    for (const Case& c : cases) {
        TarnSession* device = makeSession(2);
        layer.clearSent();
        // Only entries added by this row may count. 254 is refused in the second row and accepted
        // in the fourth, where a search of the whole log would find the earlier refusal.
        const std::size_t logSize = log.texts().size();
        layer.script({Reply::data({c.deviceMaximum})});
        // Scripted only where a write follows the query, so that no reply is left over.
        if (!c.unsupported)
            layer.script({Reply::ok()});
        EXPECT_EQ(device->setMaxGicLength(c.length), 0) << c.length;
        EXPECT_EQ(device->getMaxGicWords(), c.maxGicWords) << c.length;
        EXPECT_EQ(tasksOf(layer.sent()), c.tasks) << c.length;
        if (!c.unsupported) {
            EXPECT_EQ(layer.sent().at(1).words, Words{c.length});
        }
        const std::vector<std::string> texts = log.texts();
        EXPECT_EQ(
            contains(std::vector<std::string>(texts.begin() + logSize, texts.end()),
                     "TarnSession: Set max gic length error. Unsupported length [" + std::to_string(c.length) + "]."),
            c.unsupported)
            << c.length;
        device->destroyThread();
    }
    // A failed query is a write error.
    receiver.clear();
    layer.script({Reply::failed(126)});
    EXPECT_EQ(session->setMaxGicLength(32), 126);
    // The code follows the operation asked for, not the exchange that failed: the same query made
    // through getMaxGicLength() reports 19.
    EXPECT_EQ(receiver.calls(), std::vector<std::string>{"commError 20"});
}

TEST_F(SessionTest, CommunicationModeIsWrittenOnlyWhenItDiffers)
{
    // Mode 4 is code 12, already there in the low 7 bits: no write, the mode kept stays.
    layer.script({Reply::data({0x008C})});
    // 0x8C & 0x7F is 0x0C, which is 12. The mode kept is still 2, so a match on the device does
    // not update it to 4.
    EXPECT_EQ(session->setCommMode(4), 0);
    EXPECT_EQ(tasksOf(layer.sent()), std::vector<std::string>{"19/65@2"});
    EXPECT_EQ(session->getCommMode(), 2u);
    EXPECT_TRUE(layer.calls().empty());

    // Mode 3 is code 41: the sessions behind the device go first, the high bits are kept.
    layer.clearSent();
    layer.script({Reply::data({0xFF80}), Reply::ok()});
    EXPECT_EQ(session->setCommMode(3), 0);
    const std::vector<SentRequest> sent = layer.sent();
    EXPECT_EQ(tasksOf(sent), (std::vector<std::string>{"19/65@2", "20/65@2"}));
    // Code 41 is 0x29, and 0xFF80 with its low 7 bits replaced by it gives 0xFFA9.
    EXPECT_EQ(sent.at(1).words, Words{0xFFA9});
    EXPECT_EQ(session->getCommMode(), 3u);
    EXPECT_EQ(layer.calls(), std::vector<std::string>{"disconnectParentSessions 2 1"});

    // A failed write keeps the mode; a mode outside 0..7 is refused without an exchange.
    layer.clearSent();
    // The low bits read as 0 differ from the code for mode 7, so the write is attempted and its
    // failure is what the call returns.
    layer.script({Reply::data({0}), Reply::failed(126)});
    EXPECT_EQ(session->setCommMode(7), 126);
    EXPECT_EQ(session->getCommMode(), 3u);
    layer.clearSent();
    EXPECT_NE(session->setCommMode(8), 0);
    EXPECT_TRUE(layer.sent().empty());
}

TEST_F(SessionTest, SubscriptionsRefusedWithoutAnExchange)
{
    EXPECT_EQ(session->subscribe(&anySubscriber, 100, 20, 0, 1), 1);
    EXPECT_TRUE(logged("TarnSession: Subscriptio(LogLevel)n to status reference should be done by "
                       "subscribeToStatusReference()"));
    // One above the largest size: 1296 is accepted at the end of this test. Reference 255 is
    // refused for both subscribing and stopping.
    EXPECT_NE(session->subscribe(&anySubscriber, 100, 7, 0, 1297), 0);
    EXPECT_NE(session->subscribe(&anySubscriber, 100, 255, 0, 4), 0);
    EXPECT_NE(session->stopSubscription(255), 0);
    EXPECT_EQ(session->subscribeToStatusReference(), 1);
    // Checked before the accepted subscription, which sends the one request counted last.
    EXPECT_TRUE(layer.sent().empty());
    EXPECT_EQ(session->subscribe(&anySubscriber, 100, 7, 0, 1296), 0);
    EXPECT_EQ(layer.sent().size(), 1u);
}

TEST_F(SessionTest, ForwardedSettingsAndBroadcast)
{
    EXPECT_EQ(session->getChannel(), 7);
    EXPECT_EQ(session->getMaxAttempts(), 3);
    EXPECT_EQ(session->setMaxAttempts(14), 14);
    session->setBootOptions(0, 2);
    session->resetLink();
    session->notifyArqCleared();
    EXPECT_EQ(layer.calls(),
              (std::vector<std::string>{"setMaxAttempts 14", "setBootOptions 0 2", "resetLink", "notifyArqCleared"}));
    // The last two start at 1, so zeros afterwards show that getTimeouts() wrote them.
    uint32_t gic = 0, second = 1, third = 1;
    session->getTimeouts(gic, second, third);
    EXPECT_EQ(gic, 333u);
    EXPECT_EQ(second + third, 0u);

    const uint16_t data[] = {0x0101, 0x0202, 0x0303};
    // Has the task and word layout of write(), offset and size before the data, but goes to
    // address 0 instead of the session's device.
    session->broadcastWrite(12, 5, 3, data);
    const std::vector<SentRequest> sent = layer.sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].destination, 0);
    EXPECT_EQ(sent[0].task, 27);
    EXPECT_EQ(sent[0].key, 12);
    EXPECT_EQ(sent[0].words, (Words{5, 3, 0x0101, 0x0202, 0x0303}));

    // With no session layer set, the getter answers -1, the setter 0 and an exchange 127, so
    // callers get a result at once instead of waiting for a reply.
    TarnSession unwired(2, 3, &log, 3);
    EXPECT_EQ(unwired.getMaxAttempts(), -1);
    EXPECT_EQ(unwired.setMaxAttempts(5), 0);
    uint16_t word = 0;
    EXPECT_EQ(unwired.sRead(1, word, 0), 127) << "refused without a session layer, the program goes on";
}
