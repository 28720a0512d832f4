// The checksum groups on their own, the name of the reference description file and the tool clock write with
// its read-back.
#include "ParameterWriteFixture.h"

#include <string>
#include <vector>

namespace sessionchecksumandclocktest {

namespace {

// The time that fixedClock reports. It lives outside the fixture because the clock source is a
// plain function without arguments; the fixture constructor sets it again for each test.
int32_t clockSeconds = 0;
int32_t fixedClock()
{
    return clockSeconds;
}

// The eight-byte clock image of a time, as device words. toBCD allocates the buffer and the caller
// has to free it, so the bytes are copied out first. Preloaded and expected images both come from
// here, so the tests check the transfer of the image and not its encoding.
std::vector<uint16_t> clockImageWords(int32_t seconds)
{
    uint8_t* image = nullptr;
    TimeValue(seconds).toBCD(image, true);
    const std::vector<uint8_t> bytes(image, image + 8);
    delete[] image;
    return SessionFixture::wordsOf(bytes);
}

// Adds a fixed tool clock and the list of checksum groups to the parameter write fixture, so that
// both the clock image and the group order can be predicted exactly.
class SessionChecksumAndClockTest : public ParameterWriteFixture {
protected:
    SessionChecksumAndClockTest()
    {
        TimeValue time;
        time.setFromDateTimeString("2025-06-15 10:20:30");
        clockSeconds = time.getTime();
    }

    // A session whose tool clock runs one hour late: the device holds 09:20:30 while the source
    // says 10:20:30. The read-back can therefore match only if the new image was really stored.
    Session& clockSession()
    {
        Session& s = makeSession(57);
        s.setToolClockSource(fixedClock);
        preloadWords("HTR_Driver.M41T60", clockImageWords(clockSeconds - 3600));
        return s;
    }

    // The order matters, as the tests compare the whole list with the groups in the order they
    // were updated.
    const std::vector<std::string> allGroups = {
        "ToolType",  "TorqueAmplification", "SerialNumber",     "MotorTune",         "MaintenanceDate",
        "UpdateCS6", "UserComment",         "ConsumedLifeTime", "TighteningCounter", "HMI Status"};
};

} // namespace

TEST_F(SessionChecksumAndClockTest, UpdatesTheTenGroupsAndGoesOnAfterAFailedOne)
{
    Session& s = makeSession(57);
    EXPECT_EQ(s.updateChecksum(), 0);
    EXPECT_EQ(groupsUpdated(), allGroups);

    // Without this the second run would be compared together with the ten groups of the first.
    device.checksumGroups.clear();
    // The handler's poll of the group never reads the motor tune back.
    device.scriptReads(numberOf("MotorTune"), std::vector<uint8_t>(200, 5));
    // MotorTune is the fourth group. The full list below shows that the six after it are still
    // updated, although the result is 1.
    EXPECT_EQ(s.updateChecksum(), 1);
    EXPECT_EQ(groupsUpdated(), allGroups);
    EXPECT_EQ(logs.count(" Error when updating CS !"), 1);
}

TEST_F(SessionChecksumAndClockTest, WithoutHandlerNothingIsUpdatedAndThatIsNoSuccess)
{
    // createSession alone leaves the handler unset, which is the state this test needs.
    Session& bare = createSession(&managerLog, &callback, &device);
    EXPECT_EQ(bare.updateChecksum(), 1);
    EXPECT_TRUE(logs.contains("itsIAlpRefHandlerTool set to NULL ! "));
    EXPECT_TRUE(device.checksumGroups.empty());
}

TEST_F(SessionChecksumAndClockTest, NamesTheReferenceFileOfTheVersion)
{
    struct Case {
        const char* folder;
        int version;
        const char* name;
    };
    const Case cases[] = {
        {"", 62, "BatteryToolAlpRef_V62.xml"},
        {"C:/Tools/", 57, "C:/Tools/BatteryToolAlpRef_V57.xml"},
    };
    // The folder is put straight in front of the file name, so it has to bring its own trailing
    // separator. The version comes from the argument, not from the session, which is why one
    // session serves both cases.
    Session& s = createSession(&managerLog, &callback, &device);
    for (const Case& c : cases) {
        s.setMAlpRefPath(c.folder);
        s.updateAlpRefXMLFile(c.version);
        EXPECT_EQ(s.getAlpRefFile(), OMString(c.name));
        EXPECT_TRUE(logs.contains(std::string("XMLFile=") + c.name));
    }
}

TEST_F(SessionChecksumAndClockTest, SetsTheClockAndReadsItBack)
{
    Session& s = clockSession();
    EXPECT_EQ(s.updateTime(), 0);
    // The first Get() goes with the image read before the change, the last one with the read-back
    // after Set(). That makes the two image reads expected below.
    std::vector<std::pair<std::string, uint16_t>> expected = {
        {"HTR_Driver.Get()", 0}, {"HTR_Driver.M41T60", 0}, {"HTR_Driver.Set()", 0}, {"HTR_Driver.Get()", 0}};
    EXPECT_EQ(writeOrder(), expected);
    EXPECT_EQ(writesTo("HTR_Driver.M41T60")[0].words, clockImageWords(clockSeconds));
    EXPECT_EQ(writesTo("HTR_Driver.Set()")[0].words, std::vector<uint16_t>({0}));
    EXPECT_EQ(readsOf("HTR_Driver.M41T60").size(), 2u);
    EXPECT_TRUE(managerLog.contains("Update BT time"));
    EXPECT_TRUE(device.checksumGroups.empty());
}

TEST_F(SessionChecksumAndClockTest, AClockNotSetIsNotReportedAsSet)
{
    struct Case {
        const char* what;
        std::string failing; // reference whose writes fail
        bool keepWrites;
        std::vector<std::string> written;
    };
    // A failed write ends the sequence at that step. In the last case each write is accepted but
    // the device does not store it, so the image read back is still an hour old and the comparison
    // alone turns the result into 1.
    const Case cases[] = {
        {"first trigger fails", "HTR_Driver.Get()", true, {"HTR_Driver.Get()"}},
        {"image refused", "HTR_Driver.M41T60", true, {"HTR_Driver.Get()", "HTR_Driver.M41T60"}},
        {"set trigger fails", "HTR_Driver.Set()", true, {"HTR_Driver.Get()", "HTR_Driver.M41T60", "HTR_Driver.Set()"}},
        {"clock keeps its time",
         "",
         false,
         {"HTR_Driver.Get()", "HTR_Driver.M41T60", "HTR_Driver.Set()", "HTR_Driver.Get()"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Session& s = clockSession();
        device.keepWrites = c.keepWrites;
        if (!c.failing.empty())
            device.scriptWrites(numberOf(c.failing), {5, 5, 5, 5});
        EXPECT_EQ(s.updateTime(), 1);
        std::vector<std::string> names;
        // A refused write is attempted again, so runs of the same name are reduced to one: Get,
        // image, image, image, image becomes Get, image. The closing Get() survives because other
        // names lie between it and the first.
        for (const auto& write : writeOrder())
            if (names.empty() || names.back() != write.first)
                names.push_back(write.first);
        EXPECT_EQ(names, c.written);
        // The device is shared by the cases, so storing is switched on again before the next one
        // preloads its clock.
        device.keepWrites = true;
    }
}

TEST_F(SessionChecksumAndClockTest, AShortClockImageWritesNoImage)
{
    // The image takes eight bytes, thus four words. With three words in the row the session stops
    // after its first read, and no image is written.
    for (ReferenceRow& row : references)
        if (row.name == "HTR_Driver.M41T60")
            row.words = 3;
    Session& s = makeSession(57);
    s.setToolClockSource(fixedClock);
    EXPECT_EQ(s.updateTime(), 1);
    EXPECT_TRUE(writesTo("HTR_Driver.M41T60").empty());
    EXPECT_EQ(readsOf("HTR_Driver.M41T60").size(), 1u);
}

} // namespace sessionchecksumandclocktest
