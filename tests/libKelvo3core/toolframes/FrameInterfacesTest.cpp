// The battery-tool frame interfaces: abstract, without data, deleted through their virtual destructor; the two
// that log derive from Loggable alone. A small codec stands in for a concrete one to show a session can own it
// through the interface.

#include "toolframes/BTFrameADCDriver3.h"
#include "toolframes/BTFrameAPList.h"
#include "toolframes/BTFrameAPSelect.h"
#include "toolframes/BTFrameAPStatus.h"
#include "toolframes/BTFrameAckCurve.h"
#include "toolframes/BTFrameAckGUID.h"
#include "toolframes/BTFrameAckResult.h"
#include "toolframes/BTFrameAssemblyProcess.h"
#include "toolframes/BTFrameAssemblyProcessInRAM.h"
#include "toolframes/BTFrameBatchAction.h"
#include "toolframes/BTFrameBatteryInfo.h"
#include "toolframes/BTFrameCommModule.h"
#include "toolframes/BTFrameCurve.h"
#include "toolframes/BTFrameCustomizedProtocolInfo.h"
#include "toolframes/BTFrameDataMarker.h"
#include "toolframes/BTFrameDisplayButtonsStatus.h"
#include "toolframes/BTFrameFormatNand.h"
#include "toolframes/BTFrameGetGyroCalibStatus.h"
#include "toolframes/BTFrameGetTuningStatus.h"
#include "toolframes/BTFrameIdentifier.h"
#include "toolframes/BTFrameLiveResult.h"
#include "toolframes/BTFrameLocalProgram.h"
#include "toolframes/BTFrameMotorParameters.h"
#include "toolframes/BTFramePSet.h"
#include "toolframes/BTFramePSetList.h"
#include "toolframes/BTFramePSetSelect.h"
#include "toolframes/BTFrameRemoteControlModeSelect.h"
#include "toolframes/BTFrameRemoteControlModeSelectFixture.h"
#include "toolframes/BTFrameRemoteControlPsetLoad.h"
#include "toolframes/BTFrameRemoteControlStart.h"
#include "toolframes/BTFrameRemoteControlStartFixture.h"
#include "toolframes/BTFrameRemovableAccessoryParameter.h"
#include "toolframes/BTFrameResult.h"
#include "toolframes/BTFrameResultCount.h"
#include "toolframes/BTFrameSAPProtocol.h"
#include "toolframes/BTFrameScreenTestSelect.h"
#include "toolframes/BTFrameSendNetworkParameters.h"
#include "toolframes/BTFrameSetLegacyMode.h"
#include "toolframes/BTFrameSetMaintenanceMode.h"
#include "toolframes/BTFrameSetWirelessMode.h"
#include "toolframes/BTFrameStartStopTuning.h"
#include "toolframes/BTFrameTUConfig.h"
#include "toolframes/BTFrameTightCode.h"
#include "toolframes/BTFrameTighteningCounter.h"
#include "toolframes/BTFrameToolContext.h"
#include "toolframes/BTFrameToolEvent.h"
#include "toolframes/BTFrameToolLocks.h"
#include "toolframes/BTFrameToolMaxAcceleration.h"
#include "toolframes/BTFrameToolMaxTorque.h"
#include "toolframes/BTFrameToolMinTorque.h"
#include "toolframes/BTFrameToolOutputs.h"
#include "toolframes/BTFrameToolType.h"
#include "toolframes/BTFrameTorqueFilterFrequency.h"
#include "toolframes/BTFrameUsrInfo.h"

#include "results/Result.h"
#include "toolparams/ToolParameters.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

// Each test file of the program keeps its helpers in a namespace of its own (the files are compiled together).
namespace frameinterfacestest {

template <typename... Interfaces>
struct InterfaceList {
};

using PlainInterfaces = InterfaceList<
    BTFramePSet, BTFrameAssemblyProcess, BTFrameResult, BTFrameCurve, BTFrameUsrInfo, BTFrameTUConfig,
    BTFrameRemovableAccessoryParameter, BTFrameAckGUID, BTFrameToolLocks, BTFrameAPSelect, BTFramePSetSelect,
    BTFramePSetList, BTFrameAPList, BTFrameToolContext, BTFrameSetMaintenanceMode, BTFrameRemoteControlModeSelect,
    BTFrameRemoteControlStart, BTFrameRemoteControlPsetLoad, BTFrameCustomizedProtocolInfo, BTFrameStartStopTuning,
    BTFrameGetTuningStatus, BTFrameDisplayButtonsStatus, BTFrameScreenTestSelect, BTFrameAckResult, BTFrameAckCurve,
    BTFrameSendNetworkParameters, BTFrameIdentifier, BTFrameFormatNand, BTFrameBatchAction, BTFrameLocalProgram,
    BTFrameDataMarker, BTFrameTightCode, BTFrameToolMaxTorque, BTFrameToolType, BTFrameTighteningCounter,
    BTFrameToolMaxAcceleration, BTFrameTorqueFilterFrequency, BTFrameMotorParameters, BTFrameToolMinTorque,
    BTFrameADCDriver3, BTFrameSetLegacyMode, BTFrameLiveResult, BTFrameSetWirelessMode,
    BTFrameRemoteControlModeSelectFixture, BTFrameRemoteControlStartFixture, BTFrameToolOutputs,
    BTFrameAssemblyProcessInRAM, BTFrameGetGyroCalibStatus, BTFrameBatteryInfo, BTFrameSAPProtocol, BTFrameCommModule,
    BTFrameAPStatus>;
using LoggingInterfaces = InterfaceList<BTFrameToolEvent, BTFrameResultCount>;

// Abstract, polymorphic, deleted through the interface, and nothing but a virtual table pointer (plus the
// logger of Loggable for the two that log).
template <typename... I>
constexpr std::size_t checkInterfaces(InterfaceList<I...>, std::size_t expectedSize)
{
    static_assert((std::is_abstract<I>::value && ...), "an interface has only pure operations");
    static_assert((std::has_virtual_destructor<I>::value && ...), "codecs are deleted through the interface");
    static_assert((!std::is_copy_constructible<I>::value && ...), "a codec is not copied through its interface");
    return ((sizeof(I) == expectedSize ? 1u : 0u) + ...);
}

static_assert(checkInterfaces(PlainInterfaces{}, sizeof(void*)) == 52, "52 interfaces without base or data");
static_assert(checkInterfaces(LoggingInterfaces{}, sizeof(Loggable)) == 2, "two interfaces over Loggable alone");
static_assert(std::is_base_of<Loggable, BTFrameToolEvent>::value
                  && std::is_base_of<Loggable, BTFrameResultCount>::value,
              "the tool-event and result-count interfaces log");
static_assert(!std::is_base_of<Loggable, BTFrameResult>::value, "the other interfaces have no base");

// A result codec of a made-up layout: 4 bytes, the result number big-endian.
class FourByteResultCodec : public BTFrameResult, public virtual Loggable {
public:
    explicit FourByteResultCodec(int& deleted) : itsDeleted(deleted) {}
    ~FourByteResultCodec() override { ++itsDeleted; }
    bool checkSize(uint32_t size) const override { return size >= 1 && size <= 4; }
    int32_t extract(Result& result, const RhpBinary& aBuffer, ToolParameters&, int32_t, int32_t,
                    int32_t& corrupted) override
    {
        corrupted = aBuffer.getLength() == 4 ? 0 : 1;
        if (corrupted != 0)
            return 8;
        const uint8_t* d = aBuffer.getData();
        result.setUiIdRes((uint32_t(d[0]) << 24) | (uint32_t(d[1]) << 16) | (uint32_t(d[2]) << 8) | d[3]);
        return 0;
    }

private:
    int& itsDeleted;
};

TEST(FrameInterfaces, ASessionUsesAndDeletesACodecThroughItsInterface)
{
    int deleted = 0;
    {
        std::unique_ptr<BTFrameResult> codec(new FourByteResultCodec(deleted));
        EXPECT_FALSE(codec->checkSize(0));
        EXPECT_TRUE(codec->checkSize(4));
        EXPECT_FALSE(codec->checkSize(5));
        const uint8_t bytes[] = {0x00, 0x01, 0x02, 0x03};
        Result result;
        ToolParameters tool;
        int32_t corrupted = -1;
        EXPECT_EQ(codec->extract(result, RhpBinary(bytes, 4), tool, 1, 1, corrupted), 0);
        EXPECT_EQ(corrupted, 0);
        EXPECT_EQ(result.getUiIdRes(), 0x00010203u);
    }
    EXPECT_EQ(deleted, 1);
}

} // namespace frameinterfacestest
