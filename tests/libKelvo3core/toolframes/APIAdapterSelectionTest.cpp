// The adapter's choice of codec per record kind and interface version, against the selection table of the
// interface: for every number from 0 to 70 each kind holds the newest class not newer than the version (nothing for
// 31, 37 to 39 and the numbers outside 32 to 62), the count of kinds present per version, and the messages logged
// for the versions the adapter does not handle.
#include "LogCapture.h"
#include "LogLevelScope.h"
#include "base/Loggable.h"
#include "toolframes/BatteryToolAPIAdapter.h"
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

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace apiadapterselectiontest {

typedef BatteryToolAPIAdapter A;

// The class name of the object a member points to, "" for NULL.
template <class T>
std::string typeOf(const T* codec)
{
    if (codec == nullptr)
        return "";
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(*codec).name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 ? std::string(name.get()) : std::string(typeid(*codec).name());
}

struct Codec {
    const char* name;
    uint32_t firstVersion;
};

struct Kind {
    const char* member;
    std::function<std::string(const A&)> held;
    std::vector<Codec> codecs;
};

// Members in declaration order, codec classes with the first version each serves.
const std::vector<Kind> kKinds = {
    {"itsBTFrameAPList", [](const A& a) { return typeOf(a.getItsBTFrameAPList()); }, {{"BTFrameAPListV32", 32}}},
    {"itsBTFrameAPSelect", [](const A& a) { return typeOf(a.getItsBTFrameAPSelect()); }, {{"BTFrameAPSelectV32", 32}}},
    {"itsBTFrameAckCurve", [](const A& a) { return typeOf(a.getItsBTFrameAckCurve()); }, {{"BTFrameAckCurveV32", 32}}},
    {"itsBTFrameAckGUID", [](const A& a) { return typeOf(a.getItsBTFrameAckGUID()); }, {{"BTFrameAckGUIDV32", 32}}},
    {"itsBTFrameAckResult",
     [](const A& a) { return typeOf(a.getItsBTFrameAckResult()); },
     {{"BTFrameAckResultV32", 32}}},
    {"itsBTFrameAssemblyProcess",
     [](const A& a) { return typeOf(a.getItsBTFrameAssemblyProcess()); },
     {{"BTFrameAssemblyProcessV32", 32},
      {"BTFrameAssemblyProcessV36", 36},
      {"BTFrameAssemblyProcessV41", 41},
      {"BTFrameAssemblyProcessV60", 60}}},
    {"itsBTFrameBatchAction",
     [](const A& a) { return typeOf(a.getItsBTFrameBatchAction()); },
     {{"BTFrameBatchActionV36", 36}}},
    {"itsBTFrameCurve",
     [](const A& a) { return typeOf(a.getItsBTFrameCurve()); },
     {{"BTFrameCurveV32", 32},
      {"BTFrameCurveV33", 33},
      {"BTFrameCurveV36", 36},
      {"BTFrameCurveV42", 42},
      {"BTFrameCurveV47", 47},
      {"BTFrameCurveV50", 50},
      {"BTFrameCurveV56", 56}}},
    {"itsBTFrameCustomizedProtocolInfo",
     [](const A& a) { return typeOf(a.getItsBTFrameCustomizedProtocolInfo()); },
     {{"BTFrameCustomizedProtocolInfoV34", 34}}},
    {"itsBTFrameDisplayButtonsStatus",
     [](const A& a) { return typeOf(a.getItsBTFrameDisplayButtonsStatus()); },
     {{"BTFrameDisplayButtonsStatusV34", 34}}},
    {"itsBTFrameFormatNand",
     [](const A& a) { return typeOf(a.getItsBTFrameFormatNand()); },
     {{"BTFrameFormatNandV32", 32}, {"BTFrameFormatNandV33", 33}}},
    {"itsBTFrameGetTuningStatus",
     [](const A& a) { return typeOf(a.getItsBTFrameGetTuningStatus()); },
     {{"BTFrameGetTuningStatusV33", 33}}},
    {"itsBTFrameIdentifier",
     [](const A& a) { return typeOf(a.getItsBTFrameIdentifier()); },
     {{"BTFrameIdentifierV35", 35}}},
    {"itsBTFrameLocalProgram",
     [](const A& a) { return typeOf(a.getItsBTFrameLocalProgram()); },
     {{"BTFrameLocalProgramV40", 40},
      {"BTFrameLocalProgramV48", 48},
      {"BTFrameLocalProgramV49", 49},
      {"BTFrameLocalProgramV54", 54},
      {"BTFrameLocalProgramV58", 58},
      {"BTFrameLocalProgramV62", 62}}},
    {"itsBTFramePSet",
     [](const A& a) { return typeOf(a.getItsBTFramePSet()); },
     {{"BTFramePSetV32", 32},
      {"BTFramePSetV40", 40},
      {"BTFramePSetV41", 41},
      {"BTFramePSetV42", 42},
      {"BTFramePSetV43", 43},
      {"BTFramePSetV47", 47},
      {"BTFramePSetV53", 53},
      {"BTFramePSetV56", 56},
      {"BTFramePsetV57", 57},
      {"BTFramePSetV62", 62}}},
    {"itsBTFramePSetList", [](const A& a) { return typeOf(a.getItsBTFramePSetList()); }, {{"BTFramePSetListV32", 32}}},
    {"itsBTFramePSetSelect",
     [](const A& a) { return typeOf(a.getItsBTFramePSetSelect()); },
     {{"BTFramePSetSelectV32", 32}}},
    {"itsBTFrameRemoteControlModeSelect",
     [](const A& a) { return typeOf(a.getItsBTFrameRemoteControlModeSelect()); },
     {{"BTFrameRemoteControlModeSelectV33", 33}}},
    {"itsBTFrameRemoteControlPsetLoad",
     [](const A& a) { return typeOf(a.getItsBTFrameRemoteControlPsetLoad()); },
     {{"BTFrameRemoteControlPsetLoadV33", 33}}},
    {"itsBTFrameRemoteControlStart",
     [](const A& a) { return typeOf(a.getItsBTFrameRemoteControlStart()); },
     {{"BTFrameRemoteControlStartV33", 33}}},
    {"itsBTFrameRemovableAccessoryParameter",
     [](const A& a) { return typeOf(a.getItsBTFrameRemovableAccessoryParameter()); },
     {{"BTFrameRemovableAccessoryParameterV32", 32}}},
    {"itsBTFrameResult",
     [](const A& a) { return typeOf(a.getItsBTFrameResult()); },
     {{"BTFrameResultV32", 32},
      {"BTFrameResultV33", 33},
      {"BTFrameResultV34", 34},
      {"BTFrameResultV41", 41},
      {"BTFrameResultV42", 42},
      {"BTFrameResultV43", 43},
      {"BTFrameResultV45", 45},
      {"BTFrameResultV47", 47},
      {"BTFrameResultV56", 56},
      {"BTFrameResultV57", 57},
      {"BTFrameResultV60", 60}}},
    {"itsBTFrameScreenTestSelect",
     [](const A& a) { return typeOf(a.getItsBTFrameScreenTestSelect()); },
     {{"BTFrameScreenTestSelectV34", 34}}},
    {"itsBTFrameSendNetworkParameters",
     [](const A& a) { return typeOf(a.getItsBTFrameSendNetworkParameters()); },
     {{"BTFrameSendNetworkParametersV35", 35}}},
    {"itsBTFrameSetMaintenanceMode",
     [](const A& a) { return typeOf(a.getItsBTFrameSetMaintenanceMode()); },
     {{"BTFrameSetMaintenanceModeV33", 33}, {"BTFrameSetMaintenanceModeV34", 34}}},
    {"itsBTFrameStartStopTuning",
     [](const A& a) { return typeOf(a.getItsBTFrameStartStopTuning()); },
     {{"BTFrameStartStopTuningV32", 32}, {"BTFrameStartStopTuningV34", 34}}},
    {"itsBTFrameTUConfig",
     [](const A& a) { return typeOf(a.getItsBTFrameTUConfig()); },
     {{"BTFrameTUConfigV32", 32},
      {"BTFrameTUConfigV33", 33},
      {"BTFrameTUConfigV35", 35},
      {"BTFrameTUConfigV36", 36},
      {"BTFrameTUConfigV44", 44},
      {"BTFrameTUConfigV46", 46},
      {"BTFrameTUConfigV48", 48},
      {"BTFrameTUConfigV57", 57},
      {"BTFrameTUConfigV58", 58},
      {"BTFrameTUConfigV59", 59}}},
    {"itsBTFrameToolContext",
     [](const A& a) { return typeOf(a.getItsBTFrameToolContext()); },
     {{"BTFrameToolContextV32", 32}}},
    {"itsBTFrameToolLocks",
     [](const A& a) { return typeOf(a.getItsBTFrameToolLocks()); },
     {{"BTFrameToolLocksV32", 32},
      {"BTFrameToolLocksV33", 33},
      {"BTFrameToolLocksV35", 35},
      {"BTFrameToolLocksV49", 49},
      {"BTFrameToolLocksV52", 52},
      {"BTFrameToolLocksV55", 55},
      {"BTFrameToolLocksV58", 58},
      {"BTFrameToolLocksV61", 61}}},
    {"itsBTFrameUsrInfo", [](const A& a) { return typeOf(a.getItsBTFrameUsrInfo()); }, {{"BTFrameUsrInfoV32", 32}}},
    {"itsBTFrameADCDriver3",
     [](const A& a) { return typeOf(a.getItsBTFrameADCDriver3()); },
     {{"BTFrameADCDriver3V32", 32}}},
    {"itsBTFrameDataMarker",
     [](const A& a) { return typeOf(a.getItsBTFrameDataMarker()); },
     {{"BTFrameDataMarkerV36", 36}}},
    {"itsBTFrameMotorParameters",
     [](const A& a) { return typeOf(a.getItsBTFrameMotorParameters()); },
     {{"BTFrameMotorParametersV32", 32}, {"BTFrameMotorParametersV40", 40}, {"BTFrameMotorParametersV57", 57}}},
    {"itsBTFrameTightCode",
     [](const A& a) { return typeOf(a.getItsBTFrameTightCode()); },
     {{"BTFrameTightCodeV36", 36}, {"BTFrameTightCodeV42", 42}}},
    {"itsBTFrameTighteningCounter",
     [](const A& a) { return typeOf(a.getItsBTFrameTighteningCounter()); },
     {{"BTFrameTighteningCounterV32", 32}, {"BTFrameTighteningCounterV40", 40}}},
    {"itsBTFrameToolMaxAcceleration",
     [](const A& a) { return typeOf(a.getItsBTFrameToolMaxAcceleration()); },
     {{"BTFrameToolMaxAccelerationV32", 32}, {"BTFrameToolMaxAccelerationV40", 40}}},
    {"itsBTFrameToolMaxTorque",
     [](const A& a) { return typeOf(a.getItsBTFrameToolMaxTorque()); },
     {{"BTFrameToolMaxTorqueV32", 32}, {"BTFrameToolMaxTorqueV40", 40}}},
    {"itsBTFrameToolMinTorque",
     [](const A& a) { return typeOf(a.getItsBTFrameToolMinTorque()); },
     {{"BTFrameToolMinTorqueV40", 40}}},
    {"itsBTFrameToolType",
     [](const A& a) { return typeOf(a.getItsBTFrameToolType()); },
     {{"BTFrameToolTypeV32", 32}, {"BTFrameToolTypeV40", 40}, {"BTFrameToolTypeV46", 46}, {"BTFrameToolTypeV60", 60}}},
    {"itsBTFrameTorqueFilterFrequency",
     [](const A& a) { return typeOf(a.getItsBTFrameTorqueFilterFrequency()); },
     {{"BTFrameTorqueFilterFrequencyV32", 32}, {"BTFrameTorqueFilterFrequencyV40", 40}}},
    {"itsBTFrameAPStatus", [](const A& a) { return typeOf(a.getItsBTFrameAPStatus()); }, {{"BTFrameAPStatusV60", 60}}},
    {"itsBTFrameAssemblyProcessInRAM",
     [](const A& a) { return typeOf(a.getItsBTFrameAssemblyProcessInRAM()); },
     {{"BTFrameAssemblyProcessInRAMV53", 53}, {"BTFrameAssemblyProcessInRAMV60", 60}}},
    {"itsBTFrameBatteryInfo",
     [](const A& a) { return typeOf(a.getItsBTFrameBatteryInfo()); },
     {{"BTFrameBatteryInfoV49", 49}}},
    {"itsBTFrameCommModule",
     [](const A& a) { return typeOf(a.getItsBTFrameCommModule()); },
     {{"BTFrameCommModuleV32", 32}}},
    {"itsBTFrameGetGyroCalibStatus",
     [](const A& a) { return typeOf(a.getItsBTFrameGetGyroCalibStatus()); },
     {{"BTFrameGetGyroCalibStatusV57", 57}}},
    {"itsBTFrameLiveResult",
     [](const A& a) { return typeOf(a.getItsBTFrameLiveResult()); },
     {{"BTFrameLiveResultV42", 42}}},
    {"itsBTFrameRemoteControlModeSelectFixture",
     [](const A& a) { return typeOf(a.getItsBTFrameRemoteControlModeSelectFixture()); },
     {{"BTFrameRemoteControlModeSelectFixtureV50", 50}}},
    {"itsBTFrameRemoteControlStartFixture",
     [](const A& a) { return typeOf(a.getItsBTFrameRemoteControlStartFixture()); },
     {{"BTFrameRemoteControlStartFixtureV50", 50}}},
    {"itsBTFrameResultCount",
     [](const A& a) { return typeOf(a.getItsBTFrameResultCount()); },
     {{"BTFrameResultCountV32", 32}, {"BTFrameResultCountV33", 33}, {"BTFrameResultCountV46", 46}}},
    {"itsBTFrameSAPProtocol",
     [](const A& a) { return typeOf(a.getItsBTFrameSAPProtocol()); },
     {{"BTFrameSAPProtocolV57", 57}}},
    {"itsBTFrameSetLegacyMode",
     [](const A& a) { return typeOf(a.getItsBTFrameSetLegacyMode()); },
     {{"BTFrameSetLegacyModeV42", 42}}},
    {"itsBTFrameSetWirelessMode",
     [](const A& a) { return typeOf(a.getItsBTFrameSetWirelessMode()); },
     {{"BTFrameSetWirelessModeV44", 44}}},
    {"itsBTFrameToolEvent",
     [](const A& a) { return typeOf(a.getItsBTFrameToolEvent()); },
     {{"BTFrameToolEventV42", 42}, {"BTFrameToolEventV46", 46}}},
    {"itsBTFrameToolOutputs",
     [](const A& a) { return typeOf(a.getItsBTFrameToolOutputs()); },
     {{"BTFrameToolOutputsV50", 50}}},
};

bool hasCodecs(uint32_t version)
{
    return (version >= 32 && version <= 36) || (version >= 40 && version <= 62);
}

std::string expectedClass(const Kind& kind, uint32_t version)
{
    std::string chosen;
    if (!hasCodecs(version))
        return chosen;
    for (const Codec& codec : kind.codecs) {
        if (codec.firstVersion <= version)
            chosen = codec.name;
    }
    return chosen;
}

TEST(APIAdapterSelectionTest, EveryKindHoldsTheNewestClassNotAboveTheVersion)
{
    ASSERT_EQ(kKinds.size(), 54u);
    LogLevelScope quiet(Loggable::SHUTDOWN);
    for (uint32_t version = 0; version <= 70; ++version) {
        const A adapter(static_cast<Enum_BTAPIVersion>(version));
        EXPECT_EQ(static_cast<uint32_t>(adapter.getTAPIVersion()), version);
        for (const Kind& kind : kKinds)
            EXPECT_EQ(kind.held(adapter), expectedClass(kind, version)) << kind.member << " at version " << version;
    }
}

// The per-version count of kinds present, as the table read by version gives it, checks the copy of the table above;
// the adapter holds that many codecs.
TEST(APIAdapterSelectionTest, KindsPresentPerVersion)
{
    const std::map<uint32_t, size_t> present = {{62, 54}, {61, 54}, {60, 54}, {59, 53}, {58, 53}, {57, 53}, {56, 51},
                                                {55, 51}, {54, 51}, {53, 51}, {52, 50}, {51, 50}, {50, 50}, {49, 47},
                                                {48, 46}, {47, 46}, {46, 46}, {45, 46}, {44, 46}, {43, 45}, {42, 45},
                                                {41, 42}, {40, 42}, {36, 40}, {35, 37}, {34, 35}, {33, 32}, {32, 27}};
    LogLevelScope quiet(Loggable::SHUTDOWN);
    for (const auto& row : present) {
        size_t listed = 0;
        size_t held = 0;
        const A adapter(static_cast<Enum_BTAPIVersion>(row.first));
        for (const Kind& kind : kKinds) {
            std::string newest;
            for (const Codec& codec : kind.codecs) {
                if (codec.firstVersion <= row.first)
                    newest = codec.name;
            }
            listed += newest.empty() ? 0 : 1;
            held += kind.held(adapter).empty() ? 0 : 1;
        }
        EXPECT_EQ(listed, row.second) << "version " << row.first;
        EXPECT_EQ(held, row.second) << "version " << row.first;
    }
    // Versions 50 and 51 share one step.
    const A fifty(static_cast<Enum_BTAPIVersion>(50));
    const A fiftyOne(static_cast<Enum_BTAPIVersion>(51));
    for (const Kind& kind : kKinds)
        EXPECT_EQ(kind.held(fifty), kind.held(fiftyOne)) << kind.member;
}

// The adapter's own table names the same class for every row, kinds in member order.
TEST(APIAdapterSelectionTest, OwnTableMatchesTheInterfaceTable)
{
    std::vector<std::string> own;
    for (size_t i = 0; i < A::selectionRowCount(); ++i) {
        const A::SelectionRow& row = A::selectionRows()[i];
        own.push_back(std::string(row.member) + " " + std::to_string(row.firstVersion) + " " + row.codecClass);
    }
    std::vector<std::string> expected;
    for (const Kind& kind : kKinds) {
        for (const Codec& codec : kind.codecs)
            expected.push_back(std::string(kind.member) + " " + std::to_string(codec.firstVersion) + " " + codec.name);
    }
    EXPECT_EQ(own, expected);
}

TEST(APIAdapterSelectionTest, MessagesForVersionsWithoutCodecs)
{
    struct Case {
        uint32_t version;
        bool notHandled;
        const char* second;
    };
    const Case cases[] = {
        {31, true, "UnSupported API version [31]"}, {37, true, "Unknown API version [37]"},
        {38, true, "Unknown API version [38]"},     {39, true, "Unknown API version [39]"},
        {1, false, "Unknown API version [1]"},      {0, true, "Unknown API version [0]"},
        {63, true, "Unknown API version [63]"},     {45, false, nullptr},
    };
    LogLevelScope level(Loggable::WARNING);
    for (const Case& c : cases) {
        LogCapture log;
        {
            const A adapter(static_cast<Enum_BTAPIVersion>(c.version));
        }
        const std::string first = "API version [" + std::to_string(c.version) + "] is not handled !";
        const std::string& text = log.text();
        EXPECT_EQ(text.find(first) != std::string::npos, c.notHandled) << c.version << ": " << text;
        if (c.second != nullptr) {
            EXPECT_NE(text.find(c.second), std::string::npos) << c.version << ": " << text;
            EXPECT_NE(text.find("BatteryToolAPIAdapter"), std::string::npos) << text;
            if (c.notHandled) {
                EXPECT_LT(text.find(first), text.find(c.second)) << "order for " << c.version;
            }
        } else {
            EXPECT_EQ(text.find("API version"), std::string::npos) << c.version << ": " << text;
        }
    }
    // Below ERROR nothing is written, and the adapter is the same.
    LogLevelScope quiet(Loggable::CRITICAL);
    LogCapture log;
    const A adapter(static_cast<Enum_BTAPIVersion>(31));
    EXPECT_EQ(log.text(), "");
    EXPECT_EQ(adapter.getItsBTFrameResult(), nullptr);
}

} // namespace apiadapterselectiontest
