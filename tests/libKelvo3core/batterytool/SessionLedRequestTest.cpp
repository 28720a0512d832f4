/*
 * Checks how LED pattern and flash requests become words on the fake tool device. Most tests call
 * the process_ handlers directly on the test thread, so the write has happened when the call
 * returns and can be compared at once. The last test starts the session's behaviour instead and
 * posts its requests, so it has to wait for a log record before it looks at the device. Refused
 * requests show up as captured log messages and as the absence of a write.
 */
#include "SessionFixture.h"

#include "batterytool/evActivateLed.h"
#include "framework/OXF.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using Session = SessionFixture::Session;
using BatteryToolTarnDeviceManagerImplementationPkg::evActivateLed;

std::vector<uint16_t> lastWords(const std::vector<FakeTarnSession::Call>& writes)
{
    // With no write the result is empty, so a missing request fails the comparison instead of
    // calling back() on an empty vector.
    return writes.empty() ? std::vector<uint16_t>() : writes.back().words;
}

} // namespace

class SessionLedRequestTest : public SessionFixture {
protected:
    // Waits (up to 20 s) for a record the session writes on its own thread.
    bool waitForLog(const std::string& part)
    {
        for (int i = 0; i < 4000 && !logs.contains(part); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Looks once more after the loop, so a record that arrives during the last 5 ms sleep
        // still counts.
        return logs.contains(part);
    }
};

TEST_F(SessionLedRequestTest, PatternTableKeepsEveryLedAndGoesOutWhole)
{
    Session& s = makeSession(56);
    s.process_setLed(0, 0, 100, 0); // steady on: 0xFF in slot 1
    EXPECT_EQ((std::vector<uint8_t>{0x00, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), lastWrittenBytes("LEDpattern"));
    s.process_setLed(1, 2, 50, 0); // twice a second, half on: 0x33 in slot 2
    s.process_setLed(3, 1, 100, 0); // slot 5
    // Each write carries the whole 12-byte table, indexed by slot, so the bytes of the two earlier
    // requests must still be there.
    EXPECT_EQ((std::vector<uint8_t>{0x00, 0xFF, 0x33, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0}), lastWrittenBytes("LEDpattern"));
    EXPECT_EQ(3u, writesTo("LEDpattern").size());
    EXPECT_TRUE(logs.messages().empty());
}

TEST_F(SessionLedRequestTest, UnknownLedIsRefusedAndTheTableKept)
{
    Session& s = makeSession(56);
    s.process_setLed(2, 0, 100, 0); // slot 0
    for (uint32_t led : {11u, 12u, 0xFFFFFFFFu})
        s.process_setLed(led, 0, 0, 0);
    // Only the accepted request for LED 2 wrote; a refused one must not resend the old table.
    EXPECT_EQ(1u, writesTo("LEDpattern").size());
    EXPECT_EQ((std::vector<std::string>{" Unknown led 11", " Unknown led 12", " Unknown led 4294967295"}),
              logs.messages());
    EXPECT_EQ(0xFF, s.getLedPattern()[0]);
}

TEST_F(SessionLedRequestTest, PatternOfALongerItemIsPaddedAndAMissingSizeIsLogged)
{
    // The size has to change before makeSession, which writes the table to the file the session
    // loads.
    for (ReferenceRow& row : references)
        if (row.name == "LEDpattern")
            row.words = 8;
    Session& s = makeSession(56);
    s.process_setLed(4, 0, 100, 0); // slot 3
    // Slot 3 is the low byte of word 1, hence 0x00FF. The 12 table bytes fill six words and the
    // last two are zero padding.
    EXPECT_EQ((std::vector<uint16_t>{0x0000, 0x00FF, 0, 0, 0, 0, 0, 0}), lastWords(writesTo("LEDpattern")));

    // This ends the first session, so s must not be used from here on. The new one has loaded no
    // reference table and cannot find the item's size.
    Session& bare = createSession(&managerLog, &callback, &device);
    logs.clear();
    bare.process_setLed(0, 0, 100, 0);
    EXPECT_EQ(std::vector<std::string>{" Could not get size of the reference!"}, logs.messages());
}

TEST_F(SessionLedRequestTest, FlashRequestWords)
{
    Session& s = makeSession(56);
    // 2 Hz gives a period of 500 ms, and 50 % of it is 250 ms on and 250 ms off. Intensity 100
    // becomes 255.
    s.process_flashTool(0, 2.0, 50, 3, 100);
    // (the reference handler pads a request to the item's 8 words)
    EXPECT_EQ((std::vector<uint16_t>{250, 250, 3, 255, 0x0002, 0, 0, 0}), lastWords(writesTo("FlashTool")));
    // 10 Hz is held at 4 Hz, so the period is 250 ms, and a duty of 150 counts as 100 %: 250 on, 0
    // off. LED 11 is accepted without a mask.
    s.process_flashTool(11, 10.0, 150, 0, 300);
    EXPECT_EQ((std::vector<uint16_t>{250, 0, 0, 255, 0, 0, 0, 0}), lastWords(writesTo("FlashTool")));
    EXPECT_TRUE(logs.messages().empty());
    // An LED without a mask is logged but the request still goes out, with mask 0. Intensity 50
    // gives 127, as 127.5 is cut.
    s.process_flashTool(7, 1.0, 50, 1, 50);
    EXPECT_EQ((std::vector<uint16_t>{500, 500, 1, 127, 0, 0, 0, 0}), lastWords(writesTo("FlashTool")));
    EXPECT_EQ(std::vector<std::string>{" Unknown led 7"}, logs.messages());
}

TEST_F(SessionLedRequestTest, FlashRefusals)
{
    Session& bare = createSession(&managerLog, &callback, &device);
    logs.clear();
    // The frequency is invalid too, but only the missing handler is logged: that check comes
    // first.
    bare.process_flashTool(0, 0.0, 50, 1, 50);
    EXPECT_EQ(std::vector<std::string>{" Cannot send request FlashTool: itsIAlpRefHandlerTool is NULL !"},
              logs.messages());

    Session& s = makeSession(56);
    for (double frequency : {0.0, -1.0})
        s.process_flashTool(0, frequency, 50, 1, 50);
    EXPECT_EQ(2, logs.count(" Cannot send request FlashTool: requested frequency is nagative or null "));
    EXPECT_TRUE(writesTo("FlashTool").empty());
}

TEST_F(SessionLedRequestTest, ActivationKinds)
{
    Session& s = makeSession(56);
    s.processLedActivation(0, 2, (uint64_t{100} << 32) | 0, 0, 0, 0); // mode 0, percentage 100
    EXPECT_EQ(0xFF, s.getLedPattern()[0]);
    // Built only to take its fields apart as arguments. Index 3 is skipped because the 64-bit
    // value starting at 2 fills two words.
    evActivateLed* flash = evActivateLed::makeFlashTool(1, 2.0, 50, 4, 100);
    s.processLedActivation(flash->getWord(0), flash->getWord(1), flash->getUInt64(2), flash->getWord(4),
                           flash->getWord(5), flash->getWord(6));
    // The event was never sent, so the test still owns it.
    delete flash;
    EXPECT_EQ((std::vector<uint16_t>{250, 250, 4, 255, 0x0004, 0, 0, 0}), lastWords(writesTo("FlashTool")));
    s.processLedActivation(2, 0, 0, 0, 0, 0);
    EXPECT_EQ(std::vector<std::string>{"Unknown type of Led activation : 2"}, logs.messages());
}

TEST_F(SessionLedRequestTest, RequestsRunOnTheSessionsThreadInPostingOrder)
{
    ASSERT_TRUE(OXF::initialize(10));
    Session& s = makeSession(56);
    ASSERT_TRUE(s.startBehavior());
    EXPECT_FALSE(s.startBehavior());
    s.setLed(0, 0, 100, 0);
    s.setLed(1, 0, 100, 0);
    s.flashTool(0, 2.0, 50, 1, 100);
    // A last request of an unknown kind marks the end of the queue in the log.
    evActivateLed* marker = new evActivateLed();
    marker->setWord(0, 9);
    s.send(marker);
    // Requests are handled in posting order, so once the marker is logged the three before it are
    // finished and the device can be read without further waiting.
    ASSERT_TRUE(waitForLog("Unknown type of Led activation : 9"));
    EXPECT_EQ(2u, writesTo("LEDpattern").size());
    EXPECT_EQ((std::vector<uint8_t>{0x00, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0}), lastWrittenBytes("LEDpattern"));
    EXPECT_EQ((std::vector<uint16_t>{250, 250, 1, 255, 0x0002, 0, 0, 0}), lastWords(writesTo("FlashTool")));
}
