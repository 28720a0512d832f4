// The tool's interface version: the application version block read straight from the stack session, the level
// byte to interface version table, the minimum versions and the tool's description records.
#include "SessionFixture.h"

class SessionVersionTest : public SessionFixture {};

TEST_F(SessionVersionTest, ApplicationVersionBlock)
{
    struct Case {
        std::vector<uint16_t> words;
        const char* versionText;
        uint8_t level;
        int apiVersion;
        const char* subVersion;
    };
    const Case cases[] = {
        {{0x0003, 0x0005, 0x000C, 0x0000, 0x5602, 0, 0, 0}, "3.5.C.0", 0x56, 56, "2"},
        {{0x1234, 0x0001, 0x0002, 0x0003, 0x62A5, 0, 0, 0}, "4.1.2.3", 0x62, 62, "A5"},
        {{0x0002, 0x0010, 0x00AB, 0x0007, 0x3100, 0, 0, 0}, "2.10.AB.7", 0x31, 31, "0"},
        // Cut to nine characters.
        {{0x000F, 0xFFFF, 0xFFFF, 0x1234, 0x370A, 0, 0, 0}, "F.FFFF.FF", 0x37, 0, "A"},
    };
    Session& s = createSession(&managerLog, &callback, &device);
    for (const Case& c : cases) {
        device.setWords(201, c.words);
        int version = -1;
        OMString subVersion;
        ASSERT_EQ(s.readAPIVersion(version, subVersion), 0) << c.versionText;
        EXPECT_EQ(version, c.apiVersion) << c.versionText;
        EXPECT_EQ(subVersion, OMString(c.subVersion)) << c.versionText;
        EXPECT_EQ(s.getApplicationVersionLevel(), c.level) << c.versionText;
        const std::vector<FakeTarnSession::Call> reads = device.callsOf("read", 201);
        ASSERT_FALSE(reads.empty());
        EXPECT_EQ(reads.back().count, 8);
        EXPECT_EQ(reads.back().offset, 0);
        if (c.apiVersion == 31) {
            // The text as the tool identification takes it (split at the dots).
            EXPECT_EQ(s.getItsToolIdentification().getUsApplicationVersion(), 2);
            EXPECT_EQ(s.getItsToolIdentification().getUsApplicationRevision(), 10);
        }
    }

    device.status = 126;
    int version = -1;
    OMString subVersion;
    EXPECT_EQ(s.readAPIVersion(version, subVersion), 1);
    EXPECT_EQ(version, -1);

    Session& bare = createSession(&managerLog, &callback, nullptr);
    EXPECT_EQ(bare.readAPIVersion(version, subVersion), 1);
    EXPECT_TRUE(logs.contains("getItsITarnSession() returned NULL"));
}

TEST_F(SessionVersionTest, LevelByteToInterfaceVersion)
{
    Session& s = createSession(&managerLog, &callback, &device);
    for (int level = 0; level < 256; ++level) {
        const int high = level >> 4;
        const int low = level & 0xF;
        int expected = 0;
        if ((high == 3 && low >= 1 && low <= 6) || ((high == 4 || high == 5) && low <= 9) || (high == 6 && low <= 2))
            expected = high * 10 + low;
        logs.clear();
        EXPECT_EQ(s.convertAPIToEnum(static_cast<uint8_t>(level)), expected) << level;
        EXPECT_EQ(logs.count("Unsupported API "), expected == 0 ? 1 : 0) << level;
    }
    const std::pair<uint8_t, const char*> refused[] = {
        {0x37, "Unsupported API 55"}, {0x38, "Unsupported API 56"}, {0x39, "Unsupported API 57"},
        {0x30, "Unsupported API 48"}, {0x63, "Unsupported API 99"}, {0x80, "Unsupported API -128"},
    };
    for (const auto& r : refused) {
        logs.clear();
        EXPECT_EQ(s.convertAPIToEnum(r.first), 0);
        EXPECT_EQ(logs.messages(), std::vector<std::string>{r.second});
    }
}

TEST_F(SessionVersionTest, MinimumVersionsFollowTheTightCodesOfTheVersion)
{
    Session& s = createSession(&managerLog, &callback, &device);
    int a = -1, b = -1, c = -1, d = -1;
    EXPECT_FALSE(s.getMinimumAPIForFunctions(a, b, c, d));
    EXPECT_TRUE(logs.contains("itsBatteryToolAPIAdapter is NULL"));
    EXPECT_EQ(a, -1);
    const std::pair<int, int> tightCodes[] = {{35, 0}, {36, 4}, {40, 4}, {41, 4}, {42, 10}, {62, 10}};
    for (const auto& t : tightCodes) {
        s.instanciateBatteryToolAPIAdapter(t.first);
        ASSERT_TRUE(s.getMinimumAPIForFunctions(a, b, c, d));
        EXPECT_EQ(a, 36);
        EXPECT_EQ(b, 41);
        EXPECT_EQ(c, t.second) << t.first;
        EXPECT_EQ(d, 56);
    }
}

TEST_F(SessionVersionTest, ToolInfoRecords)
{
    Session& s = createSession(&managerLog, &callback, &device);
    s.getItsToolIdentification().setSSerialNumber("B1234");
    s.getItsToolIdentification().setHWVersion(17);
    s.logToolInfo();
    const std::vector<std::string> messages = logs.messages();
    ASSERT_EQ(messages.size(), 4u); // after the missing measurement manager
    EXPECT_EQ(messages[1], " SerialNumber:B1234");
    EXPECT_EQ(messages[2].rfind(" ApplicationVersion:", 0), 0u);
    EXPECT_EQ(messages[3], " FPGAVersion:17");
    EXPECT_NE(logs.find(" FPGAVersion:").find("|logToolInfo|"), std::string::npos);
}
