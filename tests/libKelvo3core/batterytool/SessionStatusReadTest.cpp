// The device and supervisor status reads: the bits of the status words, the supervisor values, the extended status
// table and its index range, the failed reads and the supervisor status notification.
#include "SessionFixture.h"

#include <cstdint>
#include <vector>

namespace sessionstatusreadtest {

class SessionStatusReadTest : public SessionFixture {
protected:
    SessionStatusReadTest() { references.push_back({"SupervisorExtendedStatus", 40, 43, ""}); }
};

TEST_F(SessionStatusReadTest, DeviceStatusBits)
{
    struct Case {
        uint16_t word;
        bool tightening;
        bool ready;
    };
    const Case cases[] = {{0x8800, true, true}, {0x0100, false, false}, {0x0800, false, true}, {0x8000, true, false}};
    Session& s = makeSession();
    for (const Case& c : cases) {
        preloadWords("DeviceStatus", {c.word});
        uint16_t status = 0;
        EXPECT_EQ(s.readDeviceStatus(status), 0);
        EXPECT_EQ(status, c.word);
        EXPECT_EQ(s.isTighteningRunning(), c.tightening) << std::hex << c.word;
        EXPECT_EQ(s.isToolReadyToRun(), c.ready) << std::hex << c.word;
    }
    EXPECT_EQ(logs.count(""), 0);
}

TEST_F(SessionStatusReadTest, FailedStatusReadsAnswerOneOrFalseWithTheirTexts)
{
    Session& s = makeSession();
    preloadWords("DeviceStatus", {0x8800});
    preloadWords("SupervisorStatus", {0x0090, 0, 0, 0});
    const uint8_t failing[] = {1, 1, 1, 1};
    const std::vector<uint8_t> fourFailures(failing, failing + 4);

    uint16_t status = 0x1234;
    device.scriptReads(numberOf("DeviceStatus"), fourFailures);
    EXPECT_EQ(s.readDeviceStatus(status), 1);
    EXPECT_EQ(status, 0x1234);
    EXPECT_EQ(logs.count("Error when reading ref DeviceStatus"), 1);
    device.scriptReads(numberOf("DeviceStatus"), fourFailures);
    EXPECT_FALSE(s.isTighteningRunning());
    EXPECT_EQ(logs.count("readDeviceStatus failed!"), 1);
    device.scriptReads(numberOf("DeviceStatus"), fourFailures);
    EXPECT_FALSE(s.isToolReadyToRun());
    EXPECT_EQ(logs.count(" readDeviceStatus NOK!"), 1);

    device.scriptReads(numberOf("SupervisorStatus"), fourFailures);
    EXPECT_FALSE(s.isCalibrationRunning());
    device.scriptReads(numberOf("SupervisorStatus"), fourFailures);
    EXPECT_FALSE(s.isFormatNANDneeded());
    // the read's own record and the test's
    EXPECT_EQ(logs.count("Error when reading ref SupervisorStatus"), 4);
}

TEST_F(SessionStatusReadTest, SupervisorValues)
{
    Session& s = makeSession();
    preloadWords("SupervisorStatus", {0x0090, 0x0000, 0xE123, 0x0001});
    uint32_t value1 = 0;
    uint32_t value2 = 0;
    EXPECT_EQ(s.readSupervisorStatus(value1, value2), 0);
    EXPECT_EQ(value1, 0x90u);
    EXPECT_EQ(value2, 0x0123u);
    EXPECT_TRUE(s.isCalibrationRunning());
    EXPECT_TRUE(s.isFormatNANDneeded());

    preloadWords("SupervisorStatus", {0x0001, 0x0002, 0xFFFF, 0xFFFF});
    EXPECT_EQ(s.readSupervisorStatus(value1, value2), 0);
    EXPECT_EQ(value1, 0x00020001u);
    EXPECT_EQ(value2, 0x1FFFu);
    EXPECT_FALSE(s.isCalibrationRunning());
    EXPECT_FALSE(s.isFormatNANDneeded());
}

TEST_F(SessionStatusReadTest, ExtendedStatusIndexesAndTheBatteryLevel)
{
    Session& s = makeSession();
    std::vector<uint16_t> table;
    for (uint16_t i = 0; i < 43; ++i)
        table.push_back(static_cast<uint16_t>(0x8000 + i));
    preloadWords("SupervisorExtendedStatus", table);
    uint32_t value = 0;
    EXPECT_EQ(s.readSupervisorExtendedStatus(42, value), 0);
    EXPECT_EQ(value, 0x802Au);
    EXPECT_EQ(s.getBatteryLevel(value), 0);
    EXPECT_EQ(value, 0x8016u);

    device.clearCalls();
    for (int index : {43, -1}) {
        value = 7;
        EXPECT_EQ(s.readSupervisorExtendedStatus(index, value), 5);
        EXPECT_EQ(value, 7u);
    }
    EXPECT_EQ(logs.count("Param out of range when reading ref SupervisorExtendedStatus"), 2);
    EXPECT_TRUE(readsOf("SupervisorExtendedStatus").empty());
}

TEST_F(SessionStatusReadTest, ExtendedStatusReplyThatDoesNotReachTheIndexFails)
{
    references.back().words = 6;
    Session& s = makeSession();
    preloadWords("SupervisorExtendedStatus", {1, 2, 3, 4, 5, 6});
    uint32_t value = 9;
    EXPECT_EQ(s.readSupervisorExtendedStatus(5, value), 0);
    EXPECT_EQ(value, 6u);
    EXPECT_EQ(s.readSupervisorExtendedStatus(42, value), 1);
    EXPECT_EQ(value, 6u);
    EXPECT_EQ(logs.count("Error when reading ref SupervisorExtendedStatus"), 1);
}

TEST_F(SessionStatusReadTest, SupervisorNotification)
{
    Session& s = makeSession();
    const uint8_t words[] = {0x00, 0x90, 0x00, 0x00, 0xE1, 0x23, 0x00, 0x01, 0x12, 0x34, 0x56, 0x78};
    s.getSupervisorStatus(words, 6);
    ASSERT_EQ(callback.count("reportSupervisorStatus"), 1);
    const RhpBinary reported = callback.lastSupervisorStatus();
    EXPECT_EQ(std::vector<uint8_t>(reported.getData(), reported.getData() + reported.getLength()),
              std::vector<uint8_t>(words, words + 12));
    EXPECT_EQ(managerLog.count("Callback supervisor status"), 1);

    s.getSupervisorStatus(words, 5);
    EXPECT_EQ(logs.count("Unexpected size=5"), 1);
    s.setItsIBatteryToolManagerCallBack(nullptr);
    s.getSupervisorStatus(words, 6);
    EXPECT_EQ(logs.count("getItsIBatteryToolManagerCallBack() returned NULL"), 1);
    EXPECT_EQ(callback.count("reportSupervisorStatus"), 1);
}

} // namespace sessionstatusreadtest
