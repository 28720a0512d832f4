// The manager's parameter writes to the docked tool: the whole set between the parameter-write lock and the
// tool's reboot (the lock held throughout, a failed reboot reported), one parameter on its own, nothing written
// while the tool runs, every other device type to the generic manager.
#include "../framework/BlockedThread.h"
#include "ManagerReadsFixture.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace managerparameterwritetest {

using Strings = std::vector<std::string>;

const Enum_DeviceParameterId parameter7 = Enum_DeviceParameterId(7);

class ManagerParameterWriteTest : public ManagerReadsFixture {
public:
    int writeAll(Enum_DeviceType type = Enum_DEVICE_TYPE_BATTERY_TOOL)
    {
        return manager->writeAllDeviceParameters(type, "PARAMS");
    }
    int writeOne(Enum_DeviceType type = Enum_DEVICE_TYPE_BATTERY_TOOL)
    {
        return manager->writeDeviceParameter(type, parameter7, "VALUE");
    }
};

TEST_F(ManagerParameterWriteTest, TheWholeSetIsWrittenBetweenTheLockAndTheReboot)
{
    const Strings written{"setToolLock mode 1 lock 28=0", "writeAllParameters PARAMS", "setToolReboot"};
    dock();
    for (Enum_DeviceType type : {Enum_DEVICE_TYPE_BATTERY_TOOL, Enum_DEVICE_TYPE_BATTERY_TOOL_PARAMETERS}) {
        idle();
        EXPECT_EQ(0, writeAll(type));
        EXPECT_EQ(written, script().calls());
        EXPECT_EQ(Strings{}, messagesOf("writeAllDeviceParameters"));
    }
}

TEST_F(ManagerParameterWriteTest, AFailedStepStopsTheWholeWriteWithItsOwnResult)
{
    struct Case {
        const char* name;
        int ManagerReadsDetail::ReadsAnswers::*failing;
        int result;
        Strings calls;
        Strings messages;
    };
    const Case cases[] = {
        {"lock refused",
         &ManagerReadsDetail::ReadsAnswers::lockStatus,
         1,
         {"setToolLock mode 1 lock 28=0"},
         {" Error when writing lock to tool !", " Error when writing parameters to tool !"}},
        {"parameters refused",
         &ManagerReadsDetail::ReadsAnswers::parametersWriteStatus,
         1,
         {"setToolLock mode 1 lock 28=0", "writeAllParameters PARAMS"},
         {" Error when writing parameters to tool !"}},
        {"reboot failed",
         &ManagerReadsDetail::ReadsAnswers::rebootStatus,
         3,
         {"setToolLock mode 1 lock 28=0", "writeAllParameters PARAMS", "setToolReboot"},
         {" Error when rebooting tool !"}},
    };
    dock();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script().reset();
        idle();
        script().*c.failing = 12;
        EXPECT_EQ(c.result, writeAll());
        EXPECT_EQ(c.calls, script().calls());
        EXPECT_EQ(c.messages, messagesOf("writeAllDeviceParameters"));
    }
    EXPECT_EQ(ManagerFixture::Manager::resultRebootFailed, 3);
}

TEST_F(ManagerParameterWriteTest, TheRebootIsRequestedUnderTheSameLock)
{
    dock();
    idle();
    std::atomic<bool> otherGotLock{false};
    std::atomic<pid_t> otherThread{0};
    bool heldDuringReboot = false;
    bool otherSeen = false;
    std::thread other;
    script().insideReboot = [&] {
        other = std::thread([&] {
            otherThread = fwtest::currentThreadId();
            manager->getItsBatteryToolManagerTarnSession();
            otherGotLock = true;
        });
        // Until the other thread waits for the lock, or has it.
        otherSeen = fwtest::waitUntilBlockedOrDone(otherThread, [&] { return otherGotLock.load(); });
        heldDuringReboot = !otherGotLock;
    };
    EXPECT_EQ(0, writeAll());
    ASSERT_TRUE(other.joinable());
    other.join();
    EXPECT_TRUE(otherSeen);
    EXPECT_TRUE(heldDuringReboot);
    EXPECT_TRUE(otherGotLock);
}

TEST_F(ManagerParameterWriteTest, OneParameterIsWrittenAloneAndItsStatusComesBack)
{
    dock();
    for (int status : {0, 12}) {
        idle();
        script().parameterWriteStatus = status;
        EXPECT_EQ(status, writeOne(Enum_DEVICE_TYPE_BATTERY_TOOL_PARAMETERS));
        EXPECT_EQ(Strings{"writeToolParameter 7 VALUE"}, script().calls());
        EXPECT_EQ(Strings{}, messagesOf("writeDeviceParameter"));
    }
}

TEST_F(ManagerParameterWriteTest, NothingIsWrittenUnlessTheClientSaysTheToolIsIdle)
{
    dock();
    for (const IdleCase& c : notIdleCases()) {
        SCOPED_TRACE(c.name);
        apply(c);
        EXPECT_EQ(c.result, writeAll());
        EXPECT_EQ(c.result, writeOne());
        EXPECT_EQ(Strings{}, script().calls());
        const Strings noCallBack{" ItsIBatteryToolManagerCallBack is null !"};
        EXPECT_EQ(c.withCallBack ? Strings{} : noCallBack, messagesOf("writeAllDeviceParameters"));
        const Strings single = !c.withCallBack ? noCallBack
                               : c.running     ? Strings{" Cannot write tool parameter during a tightening !7"}
                                               : Strings{" Cannot read Tool Running Status!7"};
        EXPECT_EQ(single, messagesOf("writeDeviceParameter"));
    }
}

TEST_F(ManagerParameterWriteTest, WithoutAToolOrForAnotherTypeNothingReachesATool)
{
    for (const auto& write : {&ManagerParameterWriteTest::writeAll, &ManagerParameterWriteTest::writeOne}) {
        logs.clear();
        EXPECT_EQ(2, (this->*write)(Enum_DEVICE_TYPE_BATTERY_TOOL));
        EXPECT_EQ(Strings{" ItsBatteryToolManagerTarnSession is NULL !"}, logs.messages());
    }
    dock();
    for (Enum_DeviceType type : {Enum_DEVICE_TYPE_BATTERY_TOOL_SECOND, Enum_DEVICE_TYPE_BARCODE_SCANNER}) {
        SCOPED_TRACE(type);
        idle();
        EXPECT_EQ(1, writeAll(type));
        EXPECT_EQ(1, writeOne(type));
        EXPECT_EQ(Strings{}, script().calls());
        EXPECT_EQ(0, client.runningAsked.load());
    }
    const Strings events = eventLog.texts();
    EXPECT_EQ(1, std::count_if(events.begin(), events.end(), [](const std::string& event) {
                  return event.find("writeAllDeviceParameters() Not a generic DEVICE TYPE 32771") != std::string::npos;
              }));
}

} // namespace managerparameterwritetest
