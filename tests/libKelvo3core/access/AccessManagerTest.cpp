/*
 * Drives an AccessManager with signed keys on a fake stick and checks what it grants and what it
 * tells others. A key reaches it through readAccessKey, where the test names the stick's serial,
 * or through the USB publisher, where the manager has to find the stick from the key file's path.
 * The listeners and the user info handler record what they are sent, so tests compare whole
 * sequences of messages. The manager's clock is set once, to kNow.
 */
#include "FakeSystem.h"
#include "KeyMaker.h"
#include "LogCapture.h"
#include "LogLevelScope.h"

#include "access/AccessManager.h"
#include "access/KeyFileReader.h"
#include "access/LinuxRemovableDrives.h"
#include "pubsub/ISubscriptionForUSBManager.h"
#include "pubsub/IUsrInfoHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace accessmanagertest {

namespace {

constexpr int32_t kNow = 1700000000;

// Keeps the states in the order they arrive, repeats included, so a doubled message shows as
// clearly as a missing one.
class TokenListener : public ListenerOnWriteToken {
public:
    OMString getName() const override { return "TokenListener"; }
    bool INIT_Subscription() override { return true; }
    void RESET_Subscription() override {}
    void onWriteToken(bool taken) override { heard.push_back(taken); }
    std::vector<bool> heard;
};

class UserListener : public ListenerOnUserAccessLevel {
public:
    OMString getName() const override { return "UserListener"; }
    bool INIT_Subscription() override { return true; }
    void RESET_Subscription() override {}
    void onUserAccessLevel(const OMString& user) override { heard.push_back(user.str()); }
    std::vector<std::string> heard;
};

// The USB device manager's publisher, for the test's lifetime.
class TestUsbManager : public ISubscriptionForUSBManager {
public:
    OMString getName() const override { return "TestUsbManager"; }
    void keyAttached(const std::string& keyFile)
    {
        // The subscribers are called between lock and unlock, so whatever a listener does in
        // answer runs while the publisher is locked.
        lockPublisher();
        for (ListenerOnUSBDevice* listener : getItsSubscribers())
            listener->sendUSBKeyAttached(keyFile);
        unlockPublisher();
    }
    void keyDetached()
    {
        lockPublisher();
        for (ListenerOnUSBDevice* listener : getItsSubscribers())
            listener->sendUSBKeyDetached();
        unlockPublisher();
    }
};

class RecordingUserInfo : public IUsrInfoHandler {
public:
    void sendUsrInfo(int32_t& code, int32_t first, int32_t second, int32_t third, const OMString& text,
                     int32_t last) override
    {
        // Joins the six values with commas. An empty text leaves two commas in a row, as in
        // "-1,-1,0,,-1".
        calls.push_back(std::to_string(code) + "," + std::to_string(first) + "," + std::to_string(second) + ","
                        + std::to_string(third) + "," + text.str() + "," + std::to_string(last));
    }
    std::vector<std::string> calls;
};

class AccessManagerKeys : public testing::Test {
protected:
    void SetUp() override
    {
        system.addDisk("8:17", "pci0000:00/0000:00:14.0/usb1/1-1/1-1:1.0", "AAA111", "");
        system.writeMounts({{"8:17", system.media("a")}});
        maker.writePublicKey(system.file("admin.pub"));
        manager.setKeyCheck(system.file("admin.pub"), &drives);
        manager.setCurrentTime(kNow);
    }
    // Replaces the stick's single key file, so a test has one key at a time. The returned path is
    // what readAccessKey and keyAttached take.
    std::string writeKey(const std::string& serial, uint32_t expiration)
    {
        const std::string path = system.media("a") + "/" + KeyFileReader::kKeyFileName;
        TempDirectory::writeBytes(path, maker.keyFile(KeyMaker::userMarkup(serial, expiration)));
        return path;
    }

    FakeSystem system;
    KeyMaker maker;
    // The order of these members matters: drives needs system for its root, and manager is given
    // the address of drives in SetUp. Members end in reverse order, so the manager is gone before
    // the drive list it points to.
    LinuxRemovableDrives drives{system.root()};
    AccessManager manager;
};

} // namespace

TEST_F(AccessManagerKeys, GrantsOnlyWhatAnAcceptedUsersLevelGrants)
{
    EXPECT_EQ(manager.getKeyStatus(), ACCESS_KEY_NONE);
    EXPECT_EQ(manager.getUserCopy(), nullptr);
    for (int32_t function : {0, 8, 26})
        EXPECT_FALSE(manager.isFunctionGranted(function)) << "no user: " << function;

    ASSERT_EQ(manager.readAccessKey(writeKey("AAA111", kNow + 10), "AAA111"), ACCESS_KEY_ACCEPTED);
    // The key's level grants kProductionFunction alone, which is expected here under the number 8.
    EXPECT_TRUE(manager.isFunctionGranted(8));
    EXPECT_FALSE(manager.isFunctionGranted(7));
    EXPECT_FALSE(manager.isFunctionGranted(27));
    ASSERT_NE(manager.getUserCopy(), nullptr);
    EXPECT_EQ(manager.getUserCopy()->getSName(), OMString("Setter"));

    struct Case {
        uint32_t expiration;
        const char* stickSerial;
        Enum_AccessKeyStatus status;
    };
    // The accepted key from above is in force when the first case starts, so that case shows its
    // rights being withdrawn. An empty stick serial matches no key; it does not stand for any
    // stick.
    for (const Case& c : {Case{kNow, "AAA111", ACCESS_KEY_EXPIRED}, Case{kNow + 10, "OTHER", ACCESS_KEY_OTHER_STICK},
                          Case{kNow + 10, "", ACCESS_KEY_OTHER_STICK}}) {
        SCOPED_TRACE(c.stickSerial);
        EXPECT_EQ(manager.readAccessKey(writeKey("AAA111", c.expiration), c.stickSerial), c.status);
        EXPECT_FALSE(manager.isFunctionGranted(8)) << "a later key that does not count withdraws the rights";
        // The user of a refused key can still be read, but its level has lost its rights and the
        // published user text is empty.
        ASSERT_NE(manager.getUserCopy(), nullptr);
        EXPECT_FALSE(manager.getUserCopy()->getItsCurrentLevel().isFunctionGranted(8));
        EXPECT_EQ(manager.getUserText(), OMString());
    }
}

TEST_F(AccessManagerKeys, PublishesTheWriteTokenAndTheUserText)
{
    // The manager is a publisher twice over. Each base has its own GetInstance and subscribe, so
    // the test goes through a reference to the base it means.
    ISubscriptionForWriteToken& tokenPublisher = manager;
    ISubscriptionForUserAccessLevel& userPublisher = manager;
    EXPECT_EQ(ISubscriptionForWriteToken::GetInstance(), &tokenPublisher);
    EXPECT_EQ(ISubscriptionForUserAccessLevel::GetInstance(), &userPublisher);

    TokenListener first, second;
    tokenPublisher.subscribe(&first);
    EXPECT_EQ(first.heard, std::vector<bool>({false})) << "a newcomer hears the state at once";
    // The second true changes nothing and sends nothing. The second listener joins while the token
    // is taken and therefore starts with true.
    manager.setWriteToken(true);
    manager.setWriteToken(true);
    tokenPublisher.subscribe(&second);
    manager.setWriteToken(false);
    EXPECT_EQ(first.heard, std::vector<bool>({false, true, false})) << "only changes are sent";
    EXPECT_EQ(second.heard, std::vector<bool>({true, false}));

    UserListener early, late, afterRemoval;
    userPublisher.subscribe(&early);
    EXPECT_TRUE(early.heard.empty()) << "an empty user text is not sent to a newcomer";
    manager.readAccessKey(writeKey("AAA111", kNow + 10), "AAA111");
    // This newcomer hears "Setter" at once. When the key goes, both listeners get the empty text:
    // it is sent as a change, though not to someone who subscribes afterwards.
    userPublisher.subscribe(&late);
    manager.sendUSBKeyDetached();
    userPublisher.subscribe(&afterRemoval);
    EXPECT_EQ(early.heard, std::vector<std::string>({"Setter", ""}));
    EXPECT_EQ(late.heard, std::vector<std::string>({"Setter", ""}));
    EXPECT_TRUE(afterRemoval.heard.empty());
}

TEST_F(AccessManagerKeys, FollowsTheUsbManagerOnceSubscribed)
{
    LogLevelScope level(Loggable::NOTICE);
    {
        LogCapture log;
        // None of the publishers exists yet. The manager names all four in the log instead of
        // stopping at the first one it misses.
        EXPECT_FALSE(manager.INIT_Subscription()) << "no file-system manager, no initialisation publisher";
        for (const char* missing :
             {"ISubscriptionForUSBManager", "IUsrInfoHandler", "IPlatformConfigurator", "IVWXMLProtocolKelvo3Mgr"})
            EXPECT_TRUE(log.contains(std::string(missing) + "::GetInstance() is NULL")) << missing;
    }
    // Making these two objects is enough for GetInstance to find them, as the next
    // INIT_Subscription shows.
    TestUsbManager usb;
    RecordingUserInfo userInfo;
    {
        LogCapture log;
        // The result is not checked, since two of the four publishers are still absent. The USB
        // manager must end up with exactly one subscriber all the same.
        manager.INIT_Subscription();
        EXPECT_FALSE(log.contains("ISubscriptionForUSBManager::GetInstance() is NULL"));
        EXPECT_FALSE(log.contains("IUsrInfoHandler::GetInstance() is NULL"));
    }
    EXPECT_EQ(usb.getSubscriberCount(), 1);
    {
        LogCapture quiet;
        usb.keyAttached(writeKey("AAA111", kNow + 10));
    }
    EXPECT_TRUE(manager.isFunctionGranted(8));
    usb.keyDetached();
    EXPECT_FALSE(manager.isFunctionGranted(8));
    EXPECT_EQ(manager.getKeyStatus(), ACCESS_KEY_NONE);
    // A single call is expected: the removal is reported, while attaching the accepted key before
    // it sent nothing.
    EXPECT_EQ(userInfo.calls,
              std::vector<std::string>({std::to_string(AccessManager::kAccessKeyRemovedInfo) + ",-1,-1,0,,-1"}));
    {
        LogCapture log;
        // The file name is right but the folder is no drive's mount point, so there is no stick
        // whose serial the key could be checked against.
        usb.keyAttached("/elsewhere/" + std::string(KeyFileReader::kKeyFileName));
        EXPECT_TRUE(log.contains("the key file is on no known USB stick"));
    }
    EXPECT_FALSE(manager.isFunctionGranted(8));
    // usb is a local of this test and ends before the fixture's manager, so the manager leaves its
    // subscriber list while both still exist.
    manager.RESET_Subscription();
    EXPECT_EQ(usb.getSubscriberCount(), 0);
}

} // namespace accessmanagertest
