// The device session's boot-loader operations over the fake session layer: the request bytes of each command,
// the sequence numbers, bank reads and writes split into requests, the boot protocol from the sync options,
// work in progress and its wait, the retries of erase and of the move into the boot loader, and the link's
// move into and out of the boot loader.
#include "SessionTestSupport.h"

#include <chrono>
#include <functional>

using namespace sessiontest;

namespace {

typedef std::vector<uint8_t> Bytes;

// A boot reply of the device: [0x2D, byte 1, byte 2, byte 3, data ...].
Reply bootReply(Bytes bytes, uint8_t status = 0, uint32_t waitMs = 0)
{
    // Status 0 is an answered request. Status 1 means work in progress, and waitMs is then the
    // time the session has to wait before it asks again.
    return Reply::boot(std::move(bytes), status, waitMs);
}

Reply syncReply(uint16_t options)
{
    // The options follow the four header bytes, low byte first: 0x0024 becomes 0x24, 0x00.
    return bootReply({0x2D, 0x03, 0x00, 0x03, static_cast<uint8_t>(options), static_cast<uint8_t>(options >> 8)});
}

// Leaves out types and time-outs, so a test can compare a whole exchange in one expectation.
std::vector<Bytes> bytesOf(const std::vector<SentRequest>& sent)
{
    std::vector<Bytes> out;
    for (const SentRequest& request : sent)
        out.push_back(request.bytes);
    return out;
}

} // namespace

TEST_F(SessionTest, BootCommandsSendTheirRequestBytes)
{
    // Byte 1 is the destination: the device's own address 2 when the operation is given 0,
    // otherwise the address given. Byte 2 is the sequence number. In the numbered commands byte 3
    // holds the command in its upper four bits and the argument in the lower four: selecting bank
    // 3 is 0x13, writing 4 bytes is 0x34.
    struct Case {
        const char* name;
        std::function<void(TarnSession&)> operation;
        Bytes request;
        uint32_t timeout;
    };
    // The lambdas capture the buffers by reference, so the buffers are declared outside the table
    // and live through the loop.
    uint8_t commInfo[8] = {};
    uint8_t bank[4] = {1, 2, 3, 4};
    // The bank address goes out low byte first, 0x12345678 as 78 56 34 12. checkTask sends 0xFF
    // although it is given task 3, whereas startTask puts the 3 into its command, 0xF3. The bank
    // write is the one command here with 5000 instead of 1500.
    const std::vector<Case> cases = {
        {"getSync elsewhere", [](TarnSession& s) { s.getSync(0x81); }, {0x2D, 0x81, 0x00, 0x03, 0x20, 0x00}, 1500},
        {"setCommSpeed", [](TarnSession& s) { s.setCommSpeed(0, 5); }, {0x2D, 0x02, 0x01, 0x03, 0x05, 0x00}, 1500},
        {"selectBank",
         [](TarnSession& s) { s.selectBank(0x12345678, 3, 0); },
         {0x2D, 0x02, 0x01, 0x13, 0x78, 0x56, 0x34, 0x12},
         1500},
        {"writeBank", [&](TarnSession& s) { s.writeBank(4, bank, 0); }, {0x2D, 0x02, 0x01, 0x34, 1, 2, 3, 4}, 5000},
        {"processPackage", [](TarnSession& s) { s.processPackage(4, 0); }, {0x2D, 0x02, 0x01, 0x64}, 1500},
        {"eraseApplication", [](TarnSession& s) { s.eraseApplication(2, 0); }, {0x2D, 0x02, 0x01, 0xA2}, 1500},
        {"getBankInfo", [](TarnSession& s) { s.getBankInfo(0, 5, 0); }, {0x2D, 0x02, 0x01, 0xB5}, 1500},
        {"getCommInfo",
         [&](TarnSession& s) { s.getCommInfo(commInfo, 1, 0); },
         {0x2D, 0x02, 0x01, 0xC1, 0, 0, 0, 0},
         1500},
        {"getTaskInfo",
         [](TarnSession& s) { s.getTaskInfo(0, 2, 0); },
         {0x2D, 0x02, 0x01, 0xE2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         1500},
        {"startTask", [](TarnSession& s) { s.startTask(3, 0); }, {0x2D, 0x02, 0x01, 0xF3}, 1500},
        {"checkTask", [](TarnSession& s) { s.checkTask(3, 0); }, {0x2D, 0x02, 0x01, 0xFF}, 1500},
        {"completeLoad", [](TarnSession& s) { s.completeLoad(0x81); }, {0x2D, 0x81, 0x01, 0xF0}, 1500},
    };
    for (const Case& c : cases) {
        // A new session per case starts its numbering afresh, which is why byte 2 is 0x01 in every
        // numbered request of the table.
        TarnSession* device = makeSession(2);
        layer.clearSent();
        c.operation(*device);
        const std::vector<SentRequest> sent = layer.sent();
        // Asserted, not just expected, because the first element is read right after.
        ASSERT_EQ(sent.size(), 1u) << c.name;
        EXPECT_EQ(sent[0].type, 0x2D) << c.name;
        EXPECT_EQ(sent[0].bytes, c.request) << c.name;
        EXPECT_EQ(sent[0].timeout, c.timeout) << c.name;
        // A boot command that gets no reply is a failure; the request that moves the device into
        // the boot loader is treated differently, as the prepareLoad test shows.
        EXPECT_FALSE(sent[0].acceptNoReply) << c.name;
        device->destroyThread();
    }
}

TEST_F(SessionTest, BankReadsAndWritesAreSplitIntoTheMultipleOfSixteenAndTheRest)
{
    // A length is split into blocks of sixteen and a rest, each with its own command: 0x40 plus
    // the number of blocks, and 0x20 plus the number of bytes. 100 = 6 * 16 + 4 gives 0x46 and
    // 0x24. A part of zero is left out, except that a read of length 0 still sends one request,
    // 0x20.
    struct Case {
        uint16_t length;
        std::vector<Bytes> heads; // the first four bytes of each request
        std::vector<std::size_t> requestLengths;
    };
    const std::vector<Case> reads = {
        {100, {{0x2D, 0x02, 0x01, 0x46}, {0x2D, 0x02, 0x02, 0x24}}, {4, 4}},
        {16, {{0x2D, 0x02, 0x01, 0x41}}, {4}},
        {7, {{0x2D, 0x02, 0x01, 0x27}}, {4}},
        {0, {{0x2D, 0x02, 0x01, 0x20}}, {4}},
    };
    for (const Case& c : reads) {
        TarnSession* device = makeSession(2);
        layer.clearSent();
        // Each reply carries the bytes asked for, numbered from the start of the whole read.
        uint8_t next = 0;
        // The counter is captured by reference and lives for one pass of the loop. The responder
        // therefore has to be removed before the pass ends, or a later request would count in a
        // dead variable.
        layer.setResponder([&next](const SentRequest& request) {
            const uint8_t command = request.bytes.at(3);
            // Reverses the split: 0x46 asks for 16 * 6 = 96 bytes and 0x24 for 4.
            const int count = (command & 0xF0) == 0x40 ? 16 * (command & 0x0F) : command & 0x0F;
            Bytes reply{0x2D, 0x03, request.bytes.at(2), command};
            for (int i = 0; i < count; ++i)
                reply.push_back(next++);
            return bootReply(reply);
        });
        // One byte more than asked for, filled with a pattern, serves as a guard behind the data.
        std::vector<uint8_t> out(c.length + 1, 0xEE);
        EXPECT_EQ(device->readBank(c.length, out.data(), 0), 0) << c.length;
        const std::vector<SentRequest> sent = layer.sent();
        ASSERT_EQ(sent.size(), c.heads.size()) << c.length;
        for (std::size_t i = 0; i < sent.size(); ++i) {
            EXPECT_EQ(Bytes(sent[i].bytes.begin(), sent[i].bytes.begin() + 4), c.heads[i]) << c.length;
            EXPECT_EQ(sent[i].bytes.size(), c.requestLengths[i]) << c.length;
        }
        // The numbering runs on across the replies, so byte 96 of the long read holds 96 just when
        // the rest was placed behind the six blocks.
        for (uint16_t i = 0; i < c.length; ++i)
            EXPECT_EQ(out[i], i) << c.length;
        EXPECT_EQ(out[c.length], 0xEE) << "nothing written past the length";
        layer.setResponder(nullptr);
        device->destroyThread();
    }

    // A write of 40 bytes: 0x52 with 32 bytes, then 0x38 with 8, each with the bank write's time-out.
    layer.clearSent();
    Bytes data(40);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<uint8_t>(0x80 + i);
    // This session has sent nothing numbered yet, so the two requests carry the numbers 1 and 2.
    EXPECT_EQ(session->writeBank(40, data.data(), 0), 0);
    const std::vector<SentRequest> sent = layer.sent();
    ASSERT_EQ(sent.size(), 2u);
    Bytes first{0x2D, 0x02, 0x01, 0x52};
    first.insert(first.end(), data.begin(), data.begin() + 32);
    Bytes second{0x2D, 0x02, 0x02, 0x38};
    second.insert(second.end(), data.begin() + 32, data.end());
    EXPECT_EQ(sent[0].bytes, first);
    EXPECT_EQ(sent[1].bytes, second);
    EXPECT_EQ(sent[0].timeout, 5000u);
    EXPECT_EQ(sent[1].timeout, 5000u);

    // Above 255 bytes is refused; a failed request stops the transfer with its status.
    layer.clearSent();
    // 255 is also the most that the split can express: 15 blocks and 15 bytes, 240 + 15. Both
    // refusals come before anything is sent.
    std::vector<uint8_t> big(300);
    EXPECT_NE(session->readBank(300, big.data(), 0), 0);
    EXPECT_NE(session->writeBank(256, big.data(), 0), 0);
    EXPECT_TRUE(layer.sent().empty());
    // The first of the two parts fails, and the second must not follow, since a write continued
    // after a gap would leave the bank incomplete without a sign of it.
    layer.script({Reply::failed(124)});
    EXPECT_EQ(session->writeBank(40, data.data(), 0), 124);
    EXPECT_EQ(layer.sent().size(), 1u);
    EXPECT_TRUE(logged("Write bank error 124 at address 2 (device type 0)"));
    layer.script({Reply::failed(126)});
    EXPECT_EQ(session->readBank(100, big.data(), 0), 126);
    EXPECT_TRUE(logged("Read bank error 126."));
}

TEST_F(SessionTest, SyncOptionsSelectTheBootProtocol)
{
    struct Case {
        uint16_t options;
        uint32_t protocol;
        const char* line;
    };
    // The protocol is the highest option bit set among 0x20, 0x08 and 0x04, and its number is the
    // value of that bit: 0x0024 has two of them and gives 32, 0x000C gives 8. With none set the
    // session falls back to 8.
    const std::vector<Case> cases = {
        {0x0024, 32, "protocol 1.3 selected for device 2\n"},
        {0x000C, 8, "protocol 1.2 selected for device 2\n"},
        {0x0004, 4, "protocol 1.1 selected for device 2\n"},
        {0x0000, 8, "default protocol 1.2 selected\n"},
    };
    for (const Case& c : cases) {
        TarnSession* device = makeSession(2);
        // Two replies are laid out, one for each of the two syncs of the case.
        layer.script({syncReply(0x0004), syncReply(c.options)});
        device->getSync(0); // leaves 1.1 behind, so that each case sets its own
        // The capture begins after the first sync, whose own line about protocol 1.1 would
        // otherwise be part of the compared text.
        testing::internal::CaptureStdout();
        EXPECT_EQ(device->getSync(0), 0);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.line) << c.options;
        EXPECT_EQ(device->getBootProtocol(), c.protocol) << c.options;
        device->destroyThread();
    }
    // A failed sync chooses nothing: the fixture's session, which has had no successful sync,
    // still reports 8.
    layer.script({Reply::failed(126)});
    EXPECT_EQ(session->getSync(0), 126);
    EXPECT_TRUE(logged("TarnSession: getSync error status 126 "));
    EXPECT_EQ(session->getBootProtocol(), 8u);
}

TEST_F(SessionTest, SyncAlwaysCarriesSequenceZeroAndTheOthersRunOneToOneHundredTwentySeven)
{
    session->selectBank(0, 1, 0);
    session->selectBank(0, 1, 0);
    // The sync also restarts the numbering: two selections used 1 and 2, and the first request
    // after it carries 1, not 3.
    session->getSync(0);
    for (int i = 0; i < 128; ++i)
        session->processPackage(1, 0);
    const std::vector<SentRequest> sent = layer.sent();
    // 2 selections, 1 sync and 128 package requests make 131.
    ASSERT_EQ(sent.size(), 131u);
    EXPECT_EQ(sent[0].bytes.at(2), 1);
    EXPECT_EQ(sent[1].bytes.at(2), 2);
    EXPECT_EQ(sent[2].bytes.at(2), 0) << "getSync";
    // Requests 3 to 129 carry 1 to 127. The next one wraps round to 1, because 0 is kept for the
    // sync.
    for (int i = 0; i < 127; ++i)
        EXPECT_EQ(sent[3 + i].bytes.at(2), i + 1);
    EXPECT_EQ(sent[130].bytes.at(2), 1) << "after 127 comes 1";
}

TEST_F(SessionTest, WorkInProgressWaitsTheBootLoadersTimeThenAsksAgain)
{
    // The first reply has status 1 and a wait of 300 ms, the second ends the work.
    layer.script({bootReply({0x2D, 0x03, 0x01, 0x64}, 1, 300), bootReply({0x2D, 0x03, 0x02, 0x64}, 0)});
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(session->processPackage(4, 0), 0);
    // Just a lower limit is checked, since a loaded machine may take longer; the steady clock is
    // not moved by changes of the system time.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
    // Asking again means sending the whole command once more under the next sequence number. The
    // receiver is told of the processing once, not once per request.
    EXPECT_EQ(bytesOf(layer.sent()), (std::vector<Bytes>{{0x2D, 0x02, 0x01, 0x64}, {0x2D, 0x02, 0x02, 0x64}}));
    EXPECT_EQ(receiver.calls(), std::vector<std::string>{"packageProcessing"});

    // The tracking base is not asked again; a failure of the second request is the result.
    layer.clearSent();
    // For address 0x82 a reply of work in progress is taken as success at once, so one request and
    // status 0 are expected.
    layer.script({bootReply({0x2D}, 1, 20)});
    EXPECT_EQ(session->processPackage(4, 0x82), 0);
    EXPECT_EQ(layer.sent().size(), 1u);
    layer.script({bootReply({0x2D}, 1, 20), Reply::failed(124)});
    EXPECT_EQ(session->processPackage(4, 0), 124);
    EXPECT_TRUE(logged("TarnSession: Process package error status 124 "));
}

TEST_F(SessionTest, EraseIsTriedTwiceAndWaitsForWorkInProgress)
{
    struct Case {
        const char* name;
        std::vector<Reply> replies;
        uint8_t status;
        std::size_t requests;
        const char* out;
    };
    // Waiting for busy work belongs to the same try, so that case sends two requests but prints
    // one line. An error begins the second try, and the status of the last try is the result.
    // Status 127 is an abort and ends the operation without another try.
    const std::vector<Case> cases = {
        {"at once", {Reply::ok()}, 0, 1, "Retry erase =0\n"},
        {"busy, then done", {bootReply({0x2D}, 1, 10), Reply::ok()}, 0, 2, "Retry erase =0\n"},
        {"error, then done", {Reply::failed(124), Reply::ok()}, 0, 2, "Retry erase =0\nRetry erase =1\n"},
        {"error twice", {Reply::failed(124), Reply::failed(126)}, 126, 2, "Retry erase =0\nRetry erase =1\n"},
        {"aborted", {Reply::failed(127)}, 127, 1, "Retry erase =0\n"},
    };
    for (const Case& c : cases) {
        layer.clearSent();
        layer.script(c.replies);
        testing::internal::CaptureStdout();
        EXPECT_EQ(session->eraseApplication(0, 0), c.status) << c.name;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.out) << c.name;
        EXPECT_EQ(layer.sent().size(), c.requests) << c.name;
    }
    // The message comes from the case whose second try failed as well, and carries that try's
    // status.
    EXPECT_TRUE(logged("TarnSession: eraseApplication error status 126 "));
}

TEST_F(SessionTest, TaskEchoesDecideStartCheckAndTheReturnFromBoot)
{
    // The result of checkTask is an answer and not an error status: 1 when byte 1 of the reply is
    // 0xFF, otherwise 0 with the byte logged in decimal, 0xFC as 252.
    layer.script({bootReply({0x2D, 0xFF, 0x01, 0x00})});
    EXPECT_EQ(session->checkTask(3, 0), 1);
    layer.script({bootReply({0x2D, 0xFC, 0x01, 0x00})});
    EXPECT_EQ(session->checkTask(3, 0), 0);
    EXPECT_TRUE(logged("Task check status = 0 and reply = 252."));

    // Starting task 0 is confirmed by 0xF0 in byte 1, and the link then returns to the
    // application. A different echo such as 0xF1 (241) is logged.
    layer.script({bootReply({0x2D, 0xF0, 0x01, 0x00})});
    session->startTask(0, 0);
    EXPECT_EQ(layer.calls(), std::vector<std::string>{"sessionReturnToApp"});
    layer.script({bootReply({0x2D, 0xF1, 0x01, 0x00})});
    session->startTask(0, 0);
    EXPECT_TRUE(logged("Task start status = 0 and reply = 241."));

    // completeLoad takes the echo from byte 3 and returns only for the addresses with boot effects.
    struct Case {
        uint8_t address;
        Bytes reply;
        bool returns;
    };
    // The last case carries 0xF0 in byte 1, where startTask looks for it, and must not return.
    // completeLoad reports 0 in every case, so its result does not tell whether the link went
    // back.
    const std::vector<Case> cases = {
        {0, {0x2D, 0x00, 0x00, 0xF0}, true},  {20, {0x2D, 0x00, 0x00, 0xF0}, true},
        {6, {0x2D, 0x00, 0x00, 0xF0}, true},  {0x81, {0x2D, 0x00, 0x00, 0xF0}, false},
        {0, {0x2D, 0xF0, 0x00, 0x00}, false},
    };
    for (const Case& c : cases) {
        TarnSession* device = makeSession(2);
        // Each case has a layer of its own, so the calls of one case cannot satisfy the check of
        // the next.
        FakeTarnSessionLayer own;
        device->setSessionLayer(&own);
        own.script({bootReply(c.reply)});
        EXPECT_EQ(device->completeLoad(c.address), 0) << int(c.address);
        EXPECT_EQ(contains(own.calls(), "sessionReturnToApp"), c.returns) << int(c.address);
        // The session holds a pointer to the local layer, which ends with this pass of the loop.
        // It is pointed back to the fixture's layer before its thread is stopped.
        device->setSessionLayer(&layer);
        device->destroyThread();
    }
    EXPECT_TRUE(logged("TarnSession - Complete load for channel 7."));
}

TEST_F(SessionTest, ModelTypeSelectsTheBankTheDeviceNamesAndReadsFourBytes)
{
    // The first reply names bank 4 in byte 4 and its address in bytes 5 to 8. The session copies
    // both into the selection (0x14, then 00 10 00 20) and reads four bytes from there.
    layer.script({bootReply({0x2D, 0x00, 0x01, 0xE1, 0x04, 0x00, 0x10, 0x00, 0x20}),
                  bootReply({0x2D, 0x00, 0x02, 0x14}), bootReply({0x2D, 0x00, 0x03, 0x24, 0x34, 0x12, 0x78, 0x56})});
    // Start values other than 0 show that the call writes both words.
    uint16_t word1 = 1, word2 = 1;
    EXPECT_EQ(session->getModelType(word1, word2, 0, 1), 0);
    EXPECT_EQ(bytesOf(layer.sent()), (std::vector<Bytes>{{0x2D, 0x02, 0x01, 0xE1},
                                                         {0x2D, 0x02, 0x02, 0x14, 0x00, 0x10, 0x00, 0x20},
                                                         {0x2D, 0x02, 0x03, 0x24}}));
    // Each word comes low byte first: 0x34, 0x12 gives 0x1234. The log line shows the same four
    // bytes in decimal and in the order received.
    EXPECT_EQ(word1, 0x1234);
    EXPECT_EQ(word2, 0x5678);
    EXPECT_TRUE(logged("model type: 52 18 120 86"));

    // A reply of 8 bytes is too short to name a bank.
    layer.clearSent();
    // The reply ends inside the address, whose last byte would be the ninth, so neither a
    // selection nor a read is sent.
    layer.script({bootReply({0x2D, 0x00, 0x01, 0xE1, 0x04, 0x00, 0x10, 0x00})});
    EXPECT_EQ(session->getModelType(word1, word2, 0, 1), 1);
    // The sum is computed as int and cannot wrap, so it is 0 just when both words are 0. They
    // still held the values of the successful call before.
    EXPECT_EQ(word1 + word2, 0);
    EXPECT_EQ(layer.sent().size(), 1u);
    EXPECT_TRUE(logged("Boot task info receive length fault"));
}

TEST_F(SessionTest, PrepareLoadRetriesTheMoveIntoTheBootLoader)
{
    struct Case {
        const char* name;
        uint8_t address;
        bool bootOptions;
        std::vector<Reply> replies; // after the communication mode's read
        uint8_t status;
        std::size_t goToBoot;
        bool toBoot;
    };
    // With boot options each try takes two replies, one for the move request and one for the sync,
    // and the sync decides. Without them the move request's own status decides, so three replies
    // serve three tries. Status 127 ends the tries at once. For address 0x81 the load is prepared
    // but the link itself does not move into the boot loader.
    const std::vector<Case> cases = {
        {"sync third time",
         0,
         true,
         {Reply::ok(), Reply::failed(124), Reply::ok(), Reply::failed(126), Reply::ok(), syncReply(0x08)},
         0,
         3,
         true},
        {"sync aborted", 0, true, {Reply::ok(), Reply::failed(127)}, 127, 1, false},
        {"sync never",
         0,
         true,
         {Reply::ok(), Reply::failed(124), Reply::ok(), Reply::failed(124), Reply::ok(), Reply::failed(124)},
         124,
         3,
         false},
        {"without sync", 0, false, {Reply::failed(126), Reply::failed(126), Reply::ok()}, 0, 3, true},
        {"tracker", 0x81, true, {Reply::ok(), syncReply(0x08)}, 0, 1, false},
    };
    for (const Case& c : cases) {
        TarnSession* device = makeSession(2);
        FakeTarnSessionLayer own;
        device->setSessionLayer(&own);
        // Clearing the options makes the session leave out the sync; it has to be done before
        // prepareLoad.
        if (!c.bootOptions)
            device->setBootOptions(0, 0);
        std::vector<Reply> replies;
        // Replies are used in the order laid out. For address 0x81 no mode is read, and an extra
        // reply in front would shift all the others by one.
        if (c.address != 0x81)
            replies.push_back(Reply::data({0x0000})); // mode 0 is there already
        replies.insert(replies.end(), c.replies.begin(), c.replies.end());
        own.script(replies);
        testing::internal::CaptureStdout();
        EXPECT_EQ(device->prepareLoad(c.address), c.status) << c.name;
        const std::string out = testing::internal::GetCapturedStdout();
        std::size_t goToBoot = 0;
        for (const SentRequest& request : own.sent()) {
            // Of all requests sent, type 0x33 with task 8 is the move into the boot loader. It
            // accepts a missing reply, because the device may leave its application without
            // answering.
            if (request.type == 0x33 && request.task == 8) {
                ++goToBoot;
                EXPECT_TRUE(request.acceptNoReply) << c.name;
                EXPECT_EQ(request.timeout, 2500u) << c.name;
                EXPECT_EQ(request.destination, c.address ? c.address : 2) << c.name;
            }
            if (request.type == 0x33 && request.task == 19) {
                EXPECT_NE(c.address, 0x81) << "the tracker's mode is left alone";
            }
        }
        EXPECT_EQ(goToBoot, c.goToBoot) << c.name;
        // Compared with position 0: the output has to begin with the line of the first try, while
        // later lines are left open.
        EXPECT_EQ(out.find(" Attempt 0 to go to boot\n"), 0u) << c.name;
        EXPECT_EQ(contains(own.calls(), "sessionToBoot"), c.toBoot) << c.name;
        // The local layer is about to end, so the session must not keep its address.
        device->setSessionLayer(&layer);
        device->destroyThread();
    }
    EXPECT_TRUE(logged("TarnSession: No connection with boot [status 127]."));
    EXPECT_TRUE(logged("TarnSession - Prepare load for channel 7"));
}

TEST_F(SessionTest, PrepareLoadInBootModeAsksForSyncUpToThreeTimes)
{
    // The device is in the boot loader already, so the three requests are three syncs without a
    // move request between them. The third answers with option 0x20, which selects protocol 32.
    layer.script({Reply::failed(124), Reply::failed(124), syncReply(0x20)});
    testing::internal::CaptureStdout();
    EXPECT_EQ(session->prepareLoadInBootMode(0), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              " Attempt 0 to get sync options\n Attempt 1 to get sync options\n Attempt 2 to get sync options\n"
              "protocol 1.3 selected for device 2\n");
    EXPECT_EQ(layer.sent().size(), 3u);
    // The link is moved as well, although the device did not have to be.
    EXPECT_TRUE(contains(layer.calls(), "sessionToBoot"));
    EXPECT_TRUE(logged("TarnSession - Prepare load in boot mode for channel 7"));
    EXPECT_EQ(session->getBootProtocol(), 32u);
}

TEST_F(SessionTest, BootTimeoutsSetForTestsReachEveryBootExchange)
{
    // The three values stand for the move request, the ordinary boot commands and the bank write,
    // in that order, in place of 2500, 1500 and 5000.
    session->setBootTimeouts(40, 30, 50);
    // The mode's read, the go-to-boot request (not answered), the sync; then a selection and a write.
    layer.script({Reply::data({0x0000}), Reply::ok(), syncReply(0x08), bootReply({0x2D, 0x13, 0x02, 0x13}),
                  bootReply({0x2D, 0x34, 0x03, 0x34})});
    testing::internal::CaptureStdout();
    // Asserted, because the selection and the write below use the replies that follow in the same
    // script.
    ASSERT_EQ(session->prepareLoad(0), 0);
    testing::internal::GetCapturedStdout();
    uint8_t bytes[4] = {1, 2, 3, 4};
    ASSERT_EQ(session->selectBank(0x100, 3, 0), 0);
    ASSERT_EQ(session->writeBank(4, bytes, 0), 0);
    const std::vector<SentRequest> sent = layer.sent();
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[1].task, 8);
    // Request 0 is the read of the mode, which is no boot exchange, so the comparison starts at
    // request 1: move 40, sync 30, selection 30, write 50.
    const std::vector<uint32_t> timeouts{sent[1].timeout, sent[2].timeout, sent[3].timeout, sent[4].timeout};
    EXPECT_EQ((std::vector<uint32_t>{40, 30, 30, 50}), timeouts);
}
