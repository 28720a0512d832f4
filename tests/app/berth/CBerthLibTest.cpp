// The docking station's library object as a QObject: the manager's reports become its signals and its
// tool-connected flag, a destroying object reports nothing, and the tool's parameter text fills one object.
#include "BatteryToolStation.h"

#include "berth/CBerthLib.h"
#include "serialization/ISerializerFactory.h"
#include "serialization/factory/SerializerFactory.h"
#include "toolparams/ToolParameters.h"
#include "toolparams/VELUStatus.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace cberthlibtest {

using TarnDeviceManagerSpecificationPkg::Enum_DeviceStatusType;

// Builds on the battery tool station fixture and adds a serialiser factory where none exists yet,
// which has to be there before a test turns model objects into text or bytes.
class CBerthLibTest : public berthtest::BatteryToolStationTestBase {
protected:
    // The model's serialisation forms, as the program has them.
    void SetUp() override
    {
        BatteryToolStationTestBase::SetUp();
        // The function-local static is built at most once and lives until the program ends, so the
        // tests share one factory; where an instance already exists, none is made.
        if (ISerializerFactory::GetInstance() == nullptr) {
            static SerializerFactory serializers;
        }
    }
};

TEST_F(CBerthLibTest, DeviceStatusSetsTheToolFlagAndIsEmittedEachTime)
{
    // status reported, flag after it
    const std::vector<std::pair<int, bool>> steps = {{1, true},  {3, true},  {7, true},
                                                     {5, false}, {6, false}, {1, true}};
    // One object goes through all the steps, so the flag carries over: 5 has to clear what 7 left
    // set, and the last 1 has to set it again.
    CBerthLib lib;
    QSignalSpy spy(&lib, &CBerthLib::sig_TarnDeviceStatusReported);
    for (const auto& step : steps) {
        lib.reportTarnDeviceStatus(static_cast<Enum_DeviceStatusType>(step.first), OMString("info"));
        EXPECT_EQ(lib.isToolConnected(), step.second) << "after status " << step.first;
        ASSERT_FALSE(spy.isEmpty());
        // takeLast() empties the spy, so the next step's check for a non-empty spy needs a new
        // signal. Going from 1 to 3 leaves the flag at true and must still emit.
        EXPECT_EQ(spy.takeLast().at(0).toInt(), step.first);
    }

    // The last step left the flag at true. Status 5 would clear it on a live object, so a flag
    // that is still true shows that the report was dropped before it touched any state.
    lib.setDestroying(true);
    lib.reportTarnDeviceStatus(static_cast<Enum_DeviceStatusType>(5), OMString(""));
    EXPECT_TRUE(lib.isToolConnected());
    EXPECT_TRUE(spy.isEmpty());
}

TEST_F(CBerthLibTest, UnregisteringWithoutStackChangesNothingAndWithStackReportsTheToolGone)
{
    CBerthLib bare;
    QSignalSpy bareSpy(&bare, &CBerthLib::sig_TarnDeviceStatusReported);
    // This object never ran INIT_Subscription() and init(), so unregistering ends without a signal
    // and registering gives no connection.
    bare.unregisterEthOverRs232Connection(nullptr);
    EXPECT_TRUE(bareSpy.isEmpty());
    EXPECT_EQ(bare.registerEthOverRs232Connection(nullptr, 0, 4), nullptr);

    CBerthLib lib;
    ASSERT_TRUE(lib.library().INIT_Subscription());
    ASSERT_TRUE(lib.library().init(50, 50, 50));
    QSignalSpy spy(&lib, &CBerthLib::sig_TarnDeviceStatusReported);
    // With the stack initialised, the same null argument leads to one report of status 5, the
    // status that clears the tool flag.
    lib.unregisterEthOverRs232Connection(nullptr);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 5);
    EXPECT_FALSE(lib.isToolConnected());
}

TEST_F(CBerthLibTest, OnlyTheEndOfTheProgramWithItsStateFinishesATightening)
{
    // Status, state and number of signals expected: 12 counts only together with true, and 11
    // gives nothing even with true.
    const std::vector<std::tuple<int, bool, int>> cases = {{12, true, 1}, {12, false, 0}, {11, true, 0}};
    for (const auto& [status, state, emitted] : cases) {
        CBerthLib lib;
        QSignalSpy spy(&lib, &CBerthLib::sig_tighteningFinished);
        lib.reportTighteningStatus(static_cast<Enum_TighteningStatus>(status), state);
        EXPECT_EQ(spy.count(), emitted) << status << " " << state;
    }
}

TEST_F(CBerthLibTest, FirmwareLoadReportsCarryStatusAndProgressButNotTheError)
{
    CBerthLib lib;
    QSignalSpy spy(&lib, &CBerthLib::sig_statusReported);
    auto status = static_cast<TarnDeviceManagerSpecificationPkg::Enum_TMAStatus>(3);
    auto error = static_cast<TarnDeviceManagerSpecificationPkg::Enum_TMALoadError>(7);
    lib.reportTMAStatus(status, 40, error);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 3);
    EXPECT_EQ(spy.at(0).at(1).toInt(), 40);
}

TEST_F(CBerthLibTest, SpindleStatusGivesBothTriggerSignals)
{
    CBerthLib lib;
    QSignalSpy mainSpy(&lib, &CBerthLib::sig_toolMainTriggerPushed);
    QSignalSpy directionSpy(&lib, &CBerthLib::sig_toolDirectionTriggerPushed);
    // An empty binary holds no status to decode, so no main trigger signal may come from it.
    lib.reportSpindleStatus(2, RhpBinary());
    EXPECT_TRUE(mainSpy.isEmpty());

    for (const bool bPushed : {true, false}) {
        VELUStatus status;
        status.setBToolMainTriggerStart(bPushed);
        // The two triggers get opposite values in both rounds, so signals that were swapped or fed
        // from one field would fail.
        status.setBToolDirectionTrigger(!bPushed);
        RhpBinary bytes;
        ASSERT_TRUE(status.serialize(bytes, SERIALIZATION_BINARY));
        lib.reportSpindleStatus(2, bytes);
        ASSERT_FALSE(mainSpy.isEmpty());
        EXPECT_EQ(mainSpy.takeLast().at(0).toBool(), bPushed);
        ASSERT_FALSE(directionSpy.isEmpty());
        EXPECT_EQ(directionSpy.takeLast().at(0).toBool(), !bPushed);
    }
}

TEST_F(CBerthLibTest, ToolParametersFillOneObjectAndABadTextIsRefused)
{
    ToolParameters source;
    source.getItsToolIdentification().setUsApplicationVersion(123);
    RhpString text;
    ASSERT_EQ(source.readToolParameters(text), 0);

    CBerthLib lib;
    EXPECT_EQ(lib.toolParameters(), nullptr);
    ASSERT_TRUE(lib.loadToolParameters(text));
    ToolParameters* pFirst = lib.toolParameters();
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst->getItsToolIdentification().getUsApplicationVersion(), 123);
    // The second load must refill the object in place: a pointer taken after the first load stays
    // the current one.
    ASSERT_TRUE(lib.loadToolParameters(text));
    EXPECT_EQ(lib.toolParameters(), pFirst);

    // The text opens like a parameter file but breaks off into a line without markup. It is
    // refused, and the version 123 loaded before is still there.
    EXPECT_FALSE(lib.loadToolParameters(OMString("<ConfigFile>\nnot a line\n")));
    EXPECT_EQ(lib.toolParameters()->getItsToolIdentification().getUsApplicationVersion(), 123);
}

} // namespace cberthlibtest
