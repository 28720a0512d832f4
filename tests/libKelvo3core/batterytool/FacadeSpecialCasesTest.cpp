// The facade operations that do more than forward: the result flush, the program-list identifier refresh, the
// tightening-unit settings merges, remote control, the torque check and the converter readings.
#include "FacadeFixture.h"

#include "toolconfig/TUConfig.h"
#include "toolconfig/TUConfigBT.h"
#include "toolframes/ADCDriver3BT.h"

#include <functional>
#include <set>
#include <utility>

namespace facadespecialcasestest {

using FacadeTestSupport::FacadeFixture;
using FacadeTestSupport::TestFacade;

class FacadeSpecialCasesTest : public FacadeFixture {
public:
    void SetUp() override { withManager(); }
};

TEST_F(FacadeSpecialCasesTest, TheFlushReadsTheCountFirstAndStopsOnItsFailure)
{
    struct Case {
        int countAnswer;
        uint32_t stored;
        int flushAnswer;
        int expected;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {0, 5, 0, 0, {"readResultCount(0,0,0,0,0)", "flushAllResult(5)"}},
        {0, 0, 3, 3, {"readResultCount(0,0,0,0,0)", "flushAllResult(0)"}},
        {2, 5, 0, 2, {"readResultCount(0,0,0,0,0)"}},
    };
    for (const Case& c : cases) {
        manager.calls.clear();
        manager.countAnswer = c.countAnswer;
        manager.storedResults = c.stored;
        manager.answer = c.flushAnswer;
        EXPECT_EQ(c.expected, facade.sendFlushAllResult());
        EXPECT_EQ(c.calls, manager.calls);
    }
}

TEST_F(FacadeSpecialCasesTest, AChangedProgramListGetsANewIdentifierEachTime)
{
    manager.answer = 0;
    EXPECT_EQ(0, facade.sendDeleteLocalProgram(4));
    EXPECT_EQ(0, facade.sendDeleteLocalProgram(4));
    EXPECT_EQ(0, facade.sendPSetForLunetAdvanced(nullptr, nullptr, nullptr, nullptr, nullptr));
    ASSERT_EQ(3u, manager.sentGUIDs.size());
    EXPECT_EQ(3u, std::set<std::string>(manager.sentGUIDs.begin(), manager.sentGUIDs.end()).size());
    EXPECT_EQ("deleteLocalProgram(4)", manager.calls[0]);
    EXPECT_EQ(0u, manager.calls[1].rfind("setLocalProgramListGUID(@", 0));
}

TEST_F(FacadeSpecialCasesTest, AFailedChangeSendsNoIdentifierAndAFailedRefreshIsTheFailure)
{
    manager.answer = 2;
    EXPECT_EQ(2, facade.sendDeleteLocalProgram(4));
    EXPECT_EQ(2, facade.sendPSetForLunetAdvanced(nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_TRUE(manager.sentGUIDs.empty());

    manager.answer = 0;
    manager.guidAnswer = 4;
    EXPECT_EQ(4, facade.sendDeleteLocalProgram(4));
    EXPECT_EQ(4, facade.sendPSetForLunetAdvanced(nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(2u, manager.sentGUIDs.size());
}

const TYPE_TU kBatteryTool = static_cast<TYPE_TU>(2);

// A manager whose tightening-unit read fills a battery-tool configuration.
class TUManager : public FacadeTestSupport::FacadeRecordingManager {
public:
    bool withBatteryPart = true;
    int readAnswer = 0;
    TUConfig written;
    int readTUParameter(TUConfig& config) override
    {
        record("readTUParameter");
        if (withBatteryPart) {
            config.setTTypeTU(kBatteryTool);
            TUConfigBT* bt = config.newItsTUConfigBT();
            bt->setBSoundEnabled(true);
            bt->setIToolPowerSavingMode(3);
            bt->setIToolDisplayStandbyTime(777);
        }
        return readAnswer;
    }
    int setTUParameter(TUConfig* config) override
    {
        record("setTUParameter");
        if (config->getItsTUConfigBT())
            soundWritten = config->getItsTUConfigBT()->getBSoundEnabled(),
            savingWritten = config->getItsTUConfigBT()->getIToolPowerSavingMode(),
            serialWritten = config->getItsTUConfigBT()->getIToolDisplayStandbyTime();
        return answer;
    }
    bool soundWritten = false;
    int32_t savingWritten = -1;
    int32_t serialWritten = 0;
};

TEST_F(FacadeSpecialCasesTest, TheTUReadCopiesOnlyTheFourSettings)
{
    TUManager tu;
    facade.setItsIBatteryToolManager(&tu);
    TUConfig config;
    config.setTTypeTU(kBatteryTool);
    EXPECT_EQ(0, facade.readTUParameterForLunetAdvanced(config));
    ASSERT_NE(nullptr, config.getItsTUConfigBT());
    EXPECT_TRUE(config.getItsTUConfigBT()->getBSoundEnabled());
    EXPECT_EQ(3, config.getItsTUConfigBT()->getIToolPowerSavingMode());
    EXPECT_NE(777, config.getItsTUConfigBT()->getIToolDisplayStandbyTime());

    struct Case {
        bool withBatteryPart;
        int readAnswer;
        const char* message;
    };
    const Case failures[] = {{true, 2, "readTUParamater ERROR 2"}, {false, 0, "pTUConfigBTLunetAdvanced is NULL !"}};
    for (const Case& c : failures) {
        recorded.clear();
        tu.withBatteryPart = c.withBatteryPart;
        tu.readAnswer = c.readAnswer;
        TUConfig untouched;
        untouched.setTTypeTU(kBatteryTool);
        EXPECT_EQ(1, facade.readTUParameterForLunetAdvanced(untouched));
        EXPECT_EQ(nullptr, untouched.getItsTUConfigBT());
        EXPECT_EQ(1, recorded.count(c.message)) << c.message;
    }
}

TEST_F(FacadeSpecialCasesTest, TheTUWriteKeepsTheToolsOtherSettingsAndAnswersOneOnAFailedWrite)
{
    TUManager tu;
    facade.setItsIBatteryToolManager(&tu);
    TUConfig config;
    config.setTTypeTU(kBatteryTool);
    config.newItsTUConfigBT()->setIToolPowerSavingMode(9);
    tu.answer = 0;
    EXPECT_EQ(0, facade.sendTUParameterForLunetAdvanced(&config));
    EXPECT_EQ((std::vector<std::string>{"readTUParameter", "setTUParameter"}), tu.calls);
    EXPECT_FALSE(tu.soundWritten);
    EXPECT_EQ(9, tu.savingWritten);
    EXPECT_EQ(777, tu.serialWritten);

    tu.answer = 5;
    EXPECT_EQ(1, facade.sendTUParameterForLunetAdvanced(&config));
    EXPECT_EQ(1, recorded.count("sendTUParameter ERROR 5"));

    TUConfig withoutPart;
    EXPECT_EQ(1, facade.sendTUParameterForLunetAdvanced(&withoutPart));
    EXPECT_EQ(1, recorded.count("TUConfigBT to send is NULL !"));
}

TEST_F(FacadeSpecialCasesTest, RemoteControlReachesTheToolOnlyWhileItIsHeldForIt)
{
    struct Case {
        std::function<int(TestFacade&)> call;
        std::string expected;
    };
    const Case cases[] = {
        {[](TestFacade& f) { return f.sendRemoteControlPressTrigger(); }, "remoteControlPressTrigger"},
        {[](TestFacade& f) { return f.sendRemoteControlSelectMode(Enum_BT_REMOTE_CONTROL_RUN_REVERSE); },
         "remoteControlSelectMode(1)"},
        {[](TestFacade& f) { return f.sendRemoteControlUnpressTrigger(); }, "remoteControlUnpressTrigger"},
    };
    manager.answer = 6;
    for (const Case& c : cases) {
        manager.calls.clear();
        manager.answerBool = false;
        EXPECT_EQ(1, c.call(facade)) << c.expected;
        EXPECT_EQ(std::vector<std::string>{"isInMaintenanceMode"}, manager.calls);

        manager.calls.clear();
        manager.answerBool = true;
        EXPECT_EQ(6, c.call(facade)) << c.expected;
        EXPECT_EQ((std::vector<std::string>{"isInMaintenanceMode", c.expected}), manager.calls);
    }
    EXPECT_TRUE(recorded.records().empty());
}

TEST_F(FacadeSpecialCasesTest, TheTorqueCheckAnswersZeroOnlyWhenTheToolPassedIt)
{
    for (const auto& answer : {std::make_pair(0, 0), std::make_pair(1, 1), std::make_pair(7, 1)}) {
        manager.calls.clear();
        manager.answer = answer.first;
        EXPECT_EQ(answer.second, facade.sendTorqueCheck());
        EXPECT_EQ(std::vector<std::string>{"setTorqueCheck(1,0,1,7)"}, manager.calls);
    }
}

// A manager whose converter read fills eight distinct readings.
class ADCManager : public FacadeTestSupport::FacadeRecordingManager {
public:
    int readADCDriver3(ADCDriver3BT& readings) override
    {
        readings.setIAdcValue4(40);
        readings.setIAdcValue7(70);
        readings.setIAdcValue8(80);
        return answer;
    }
};

TEST_F(FacadeSpecialCasesTest, TheConverterReadGivesTheSeventhAndFourthReadingsOrMinusOne)
{
    ADCManager adc;
    facade.setItsIBatteryToolManager(&adc);
    RhpInteger seventh = 0, fourth = 0;
    adc.answer = 0;
    EXPECT_EQ(0, facade.sendReadADCDriver3(seventh, fourth));
    EXPECT_EQ(70, seventh);
    EXPECT_EQ(40, fourth);
    adc.answer = 2;
    EXPECT_EQ(2, facade.sendReadADCDriver3(seventh, fourth));
    EXPECT_EQ(-1, seventh);
    EXPECT_EQ(-1, fourth);
}

} // namespace facadespecialcasestest
