// The adapter's forwarding: without a codec every operation answers its not-handled result and logs its message
// (an adapter for 38, which has none); with one the codec's result is passed on, a refused build turned into 1, and the
// assembly-process status packed and unpacked in the argument order of the session.
#include "LogCapture.h"
#include "LogLevelScope.h"
#include "assembly/AssemblyProcess.h"
#include "base/Loggable.h"
#include "base/RhpBinary.h"
#include "conditions/CheckReport.h"
#include "pset/Cycle.h"
#include "pset/CycleParameterPerSpindle.h"
#include "pset/SpindlePrgForBT.h"
#include "results/Curve.h"
#include "results/Result.h"
#include "results/TightCode.h"
#include "serialization/UniqueIdentifier.h"
#include "toolconfig/RunReverseParam.h"
#include "toolconfig/TUConfig.h"
#include "toolframes/ADCDriver3BT.h"
#include "toolframes/APListBT.h"
#include "toolframes/APSelectBT.h"
#include "toolframes/APStatusBT.h"
#include "toolframes/BTFrameAPStatusV60.h"
#include "toolframes/BTFrameResult.h"
#include "toolframes/BTFrameToolOutputsV50.h"
#include "toolframes/BatteryToolAPIAdapter.h"
#include "toolframes/CommModuleInfo.h"
#include "toolframes/PSetBTInfos.h"
#include "toolframes/PSetListBT.h"
#include "toolframes/PSetSelectBT.h"
#include "toolframes/ToolContextBT.h"
#include "toolframes/ToolLocksBT.h"
#include "toolframes/UsrInfoBT.h"
#include "toolparams/MotorParameters.h"
#include "toolparams/RemovableAccessory.h"
#include "toolparams/ToolParameters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace apiadapterforwardtest {

typedef BatteryToolAPIAdapter A;

struct Args {
    RhpBinary out;
    RhpBinary in;
    RhpBinary data;
    OMList<RhpBinary> records;
    AssemblyProcess process;
    APSelectBT apSelect;
    APListBT apList;
    PSetSelectBT psetSelect;
    PSetListBT psetList;
    PSetBTInfos infos;
    UniqueIdentifier guid;
    CommModuleInfo module{};
    Cycle cycle;
    Cycle* cyclePointer = nullptr;
    ToolParameters tool;
    CheckReport report;
    RunReverseParam runReverse;
    MotorParameters motor;
    SpindlePrgForBT program;
    CycleParameterPerSpindle spindle;
    RemovableAccessory accessory;
    TUConfig config;
    TightCode code;
    ToolLocksBT locks;
    UsrInfoBT usrInfo;
    ADCDriver3BT adc;
    ToolContextBT context;
    Curve curve;
    Result result;
    OMString text;
    OMList<uint32_t> services;
    OMList<Enum_BTToolEvent> events;
    int32_t number = 1;
    uint32_t u = 77;
    uint16_t w = 77;
    bool b = true;
    double d = 7.5;
};

struct Case {
    const char* operation;
    int32_t (*call)(A& adapter, Args& args);
    int32_t answer;
    const char* message;
};

TEST(APIAdapterForwardTest, EveryOperationWithoutCodecAnswersAndLogs)
{
    const Case cases[] = {
        {"buildFrameAP", [](A& a, Args& x) { return static_cast<int32_t>(a.buildFrameAP(x.out, x.process)); }, 0,
         "itsBTFrameAssemblyProcess is NULL for API38"},
        {"buildFrameAPInRAM", [](A& a, Args& x) { return static_cast<int32_t>(a.buildFrameAPInRAM(x.out, x.process)); },
         12, "itsBTFrameAssemblyProcessInRAM is NULL for API38"},
        {"buildFrameAPSelect",
         [](A& a, Args& x) { return static_cast<int32_t>(a.buildFrameAPSelect(x.out, x.apSelect)); }, 0,
         "itsBTFrameAPSelect is NULL for API38"},
        {"buildFrameAPStatus",
         [](A& a, Args& x) { return static_cast<int32_t>(a.buildFrameAPStatus(x.out, 1, x.guid, 2, 3, 4, 5)); }, 7,
         "itsBTFrameAPStatus is NULL"},
        {"buildFrameAckCurve",
         [](A& a, Args& x) { return static_cast<int32_t>(a.buildFrameAckCurve(x.out, x.number)); }, 0,
         "itsBTFrameAckCurve is NULL for API38"},
        {"buildFrameAckGUID", [](A& a, Args& x) { return static_cast<int32_t>(a.buildFrameAckGUID(x.out, x.guid)); }, 0,
         "itsBTFrameAckGUID is NULL for API38"},
        {"buildFrameAckResult",
         [](A& a, Args& x) { return static_cast<int32_t>(a.buildFrameAckResult(x.out, x.number)); }, 0,
         "itsBTFrameAckResult is NULL for API38"},
        {"buildFrameBatchAction",
         [](A& a, Args& x) { return static_cast<int32_t>(a.buildFrameBatchAction(x.out, x.number, 1)); }, 12,
         "Reference not handled in API"},
        {"buildFrameCommModule",
         [](A& a, Args& x) { return static_cast<int32_t>(a.buildFrameCommModule(x.out, x.module)); }, 0,
         "itsBTFrameCommModule is NULL"},
        {"buildFrameCustomizedProtocolInfo",
         [](A& a, Args& x) {
             return static_cast<int32_t>(a.buildFrameCustomizedProtocolInfo(x.out, x.guid, 1, x.data));
         },
         12, "CustomizedProtocolInfo not handled"},
        {"buildFrameDataMarker",
         [](A& a, Args& x) { return static_cast<int32_t>(a.buildFrameDataMarker(x.out, x.guid)); }, 1,
         "itsBTFrameDataMarker is NULL"},
        {"buildFrameAPListGUID",
         [](A& a, Args& x) { return static_cast<int32_t>(a.buildFrameAPListGUID(x.out, x.guid)); }, 1,
         "itsBTFrameDataMarker is NULL"},
        {"buildFrameLocalProgramListGUID",
         [](A& a, Args& x) { return static_cast<int32_t>(a.buildFrameLocalProgramListGUID(x.out, x.guid)); }, 1,
         "itsBTFrameDataMarker is NULL"},
        {"buildFramePSetListGUID",
         [](A& a, Args& x) { return static_cast<int32_t>(a.buildFramePSetListGUID(x.out, x.guid)); }, 1,
         "itsBTFrameDataMarker is NULL"},
        {"buildFrameRAListGUID",
         [](A& a, Args& x) { return static_cast<int32_t>(a.buildFrameRAListGUID(x.out, x.guid)); }, 1,
         "itsBTFrameDataMarker is NULL"},
        {"buildFrameDisplayButtonsStatus",
         [](A& a, Args& x) { return static_cast<int32_t>(a.buildFrameDisplayButtonsStatus(x.out)); }, 12,
         "Reference not handled in API"},
        {"buildFrameEraseLiveResult",
         [](A& a, Args& x) { return static_cast<int32_t>(a.buildFrameEraseLiveResult(x.out)); }, 0,
         "itsBTFrameLiveResult is NULL"},
        {"buildFrameFormatNand",
         [](A& a, Args& x) { return static_cast<int32_t>(a.buildFrameFormatNand(x.records, 1)); }, 0,
         "itsBTFrameFormatNand is NULL"},
        {"buildFrameLocalProgram",
         [](A& a, Args& x) {
             return static_cast<int32_t>(a.buildFrameLocalProgram(x.out, x.cycle, x.tool, 1, x.report, x.runReverse));
         },
         12, "Reference not handled in API"},
        {"buildFrameLocalProgram",
         [](A& a, Args& x) {
             return static_cast<int32_t>(a.buildFrameLocalProgram(x.out, x.cycle, x.tool, 1, x.report));
         },
         12, "Reference not handled in API"},
        {"buildFrameMotorParameters",
         [](A& a, Args& x) { return static_cast<int32_t>(a.buildFrameMotorParameters(x.out, x.motor, x.tool)); }, 0,
         "itsBTFrameMotorParameters is NULL"},
        {"buildFramePSet",
         [](A& a, Args& x) {
             return static_cast<int32_t>(a.buildFramePSet(x.out, x.program, x.runReverse, x.spindle, x.tool));
         },
         5, "itsBTFramePSet is NULL"},
        {"buildFramePSetSelect",
         [](A& a, Args& x) { return static_cast<int32_t>(a.buildFramePSetSelect(x.out, x.psetSelect)); }, 0,
         "itsBTFramePSetSelect is NULL"},
        {"buildFrameRemoteControlModeSelect",
         [](A& a, Args& x) { return static_cast<int32_t>(a.buildFrameRemoteControlModeSelect(x.out, 1)); }, 0,
         "itsBTFrameRemoteControlModeSelect is NULL"},
        {"buildFrameRemoteControlModeSelectFixture",
         [](A& a, Args& x) { return static_cast<int32_t>(a.buildFrameRemoteControlModeSelectFixture(x.out, 1)); }, 0,
         "itsBTFrameRemoteControlModeSelectFixture is NULL"},
        {"buildFrameRemoteControlPsetLoad",
         [](A& a, Args& x) { return static_cast<int32_t>(a.buildFrameRemoteControlPsetLoad(x.out, 1)); }, 12,
         "RemoteControlPsetLoad not handled"},
        {"buildFrameRemoteControlStart",
         [](A& a, Args& x) { return static_cast<int32_t>(a.buildFrameRemoteControlStart(x.out, true, 1)); }, 0,
         "itsBTFrameRemoteControlStart is NULL"},
        {"buildFrameRemoteControlStartFixture",
         [](A& a, Args& x) { return static_cast<int32_t>(a.buildFrameRemoteControlStartFixture(x.out, true)); }, 0,
         "itsBTFrameRemoteControlStartFixture is NULL"},
        {"buildFrameRemovableAccessoryParameter",
         [](A& a, Args& x) {
             return static_cast<int32_t>(a.buildFrameRemovableAccessoryParameter(x.out, x.accessory));
         },
         0, "itsBTFrameRemovableAccessoryParameter is NULL"},
        {"buildFrameSAPProtocol", [](A& a, Args& x) { return static_cast<int32_t>(a.buildFrameSAPProtocol(x.out)); }, 0,
         "itsBTFrameSAPProtocol is NULL"},
        {"buildFrameScreenTestSelect",
         [](A& a, Args& x) { return static_cast<int32_t>(a.buildFrameScreenTestSelect(x.out, 1)); }, 12,
         "ScreenTestSelect not handled"},
        {"buildFrameSendNetworkParameters",
         [](A& a, Args& x) { return static_cast<int32_t>(a.buildFrameSendNetworkParameters(x.out, 1, 2, 3)); }, 12,
         "SendNetworkParameters not handled"},
        {"buildFrameSetLegacyMode",
         [](A& a, Args& x) { return static_cast<int32_t>(a.buildFrameSetLegacyMode(x.out, true)); }, 12,
         "Reference not handled in API"},
        {"buildFrameSetMaintenanceMode",
         [](A& a, Args& x) { return static_cast<int32_t>(a.buildFrameSetMaintenanceMode(x.out, true, x.services)); },
         12, "SetMaintenanceMode not handled"},
        {"buildFrameStartStopTuning",
         [](A& a, Args& x) { return static_cast<int32_t>(a.buildFrameStartStopTuning(x.out, true)); }, 12,
         "Reference not handled in API"},
        {"buildFrameTUConfig",
         [](A& a, Args& x) { return static_cast<int32_t>(a.buildFrameTUConfig(x.out, x.config)); }, 0,
         "itsBTFrameTUConfig is NULL"},
        {"buildFrameTightCode",
         [](A& a, Args& x) { return static_cast<int32_t>(a.buildFrameTightCode(x.out, x.code)); }, 1,
         "itsBTFrameTightCode is NULL"},
        {"buildFrameToolEvent",
         [](A& a, Args& x) { return static_cast<int32_t>(a.buildFrameToolEvent(x.out, x.events, x.events)); }, 0,
         "itsBTFrameToolEvent is NULL"},
        {"buildFrameToolLocks",
         [](A& a, Args& x) { return static_cast<int32_t>(a.buildFrameToolLocks(x.records, x.locks)); }, 0,
         "itsBTFrameToolLocks is NULL"},
        {"buildFrameToolMaxAcceleration",
         [](A& a, Args& x) { return static_cast<int32_t>(a.buildFrameToolMaxAcceleration(x.out, 1, 2, 3, 4)); }, 0,
         "itsBTFrameToolMaxAcceleration is NULL"},
        {"buildFrameToolMaxTorque",
         [](A& a, Args& x) { return static_cast<int32_t>(a.buildFrameToolMaxTorque(x.out, true, 1, 2, 3, 4)); }, 0,
         "itsBTFrameToolMaxTorque is NULL"},
        {"buildFrameToolMinTorque",
         [](A& a, Args& x) { return static_cast<int32_t>(a.buildFrameToolMinTorque(x.out, 1, 2)); }, 0,
         "itsBTFrameToolMinTorque is NULL"},
        {"buildFrameToolOutputs", [](A& a, Args& x) { return static_cast<int32_t>(a.buildFrameToolOutputs(x.out, 1)); },
         12, "ToolOutputs not handled"},
        {"buildFrameToolType",
         [](A& a, Args& x) {
             return static_cast<int32_t>(a.buildFrameToolType(x.out, 1, 2, true, true, true, true, true));
         },
         0, "itsBTFrameToolType is NULL"},
        {"buildFrameTorqueFilterFrequency",
         [](A& a, Args& x) { return static_cast<int32_t>(a.buildFrameTorqueFilterFrequency(x.out, 1, 2)); }, 0,
         "itsBTFrameTorqueFilterFrequency is NULL"},
        {"buildFrameUsrInfo", [](A& a, Args& x) { return static_cast<int32_t>(a.buildFrameUsrInfo(x.out, x.usrInfo)); },
         0, "itsBTFrameUsrInfo is NULL"},
        {"buildFrameWirelessMode",
         [](A& a, Args& x) { return static_cast<int32_t>(a.buildFrameWirelessMode(x.out, true)); }, 0,
         "itsBTFrameSetWirelessMode is NULL"},
        {"extractBTFrameIdentifier",
         [](A& a, Args& x) { return static_cast<int32_t>(a.extractBTFrameIdentifier(x.text, x.in)); }, 12,
         "Reference not handled in API"},
        {"extractFrameADCDriver3",
         [](A& a, Args& x) { return static_cast<int32_t>(a.extractFrameADCDriver3(x.adc, x.in)); }, 12,
         "Reference not handled in API"},
        {"extractFrameAP", [](A& a, Args& x) { return static_cast<int32_t>(a.extractFrameAP(x.process, x.in)); }, 7,
         "itsBTFrameAssemblyProcess is NULL"},
        {"extractFrameAPInRAM",
         [](A& a, Args& x) { return static_cast<int32_t>(a.extractFrameAPInRAM(x.process, x.in)); }, 7,
         "itsBTFrameAssemblyProcessInRAM is NULL"},
        {"extractFrameAPList", [](A& a, Args& x) { return static_cast<int32_t>(a.extractFrameAPList(x.apList, x.in)); },
         7, "itsBTFrameAPList is NULL"},
        {"extractFrameAPSelect",
         [](A& a, Args& x) { return static_cast<int32_t>(a.extractFrameAPSelect(x.apSelect, x.in)); }, 7,
         "itsBTFrameAPSelect is NULL"},
        {"extractFrameAPStatus",
         [](A& a, Args& x) {
             return static_cast<int32_t>(a.extractFrameAPStatus(x.w, x.guid, x.w, x.w, x.w, x.w, x.in));
         },
         7, "itsBTFrameAPStatus is NULL"},
        {"extractFrameBatteryInfos",
         [](A& a, Args& x) { return static_cast<int32_t>(a.extractFrameBatteryInfos(x.in, x.u, x.u, x.u, x.u)); }, 12,
         "Reference not handled in API"},
        {"extractFrameCommModule",
         [](A& a, Args& x) { return static_cast<int32_t>(a.extractFrameCommModule(x.in, x.module)); }, 12,
         "Reference not handled in API"},
        {"extractFrameCurve",
         [](A& a, Args& x) { return static_cast<int32_t>(a.extractFrameCurve(x.curve, x.in, x.tool, 3, 1)); }, 7,
         "itsBTFrameCurve is NULL"},
        {"extractFrameCustomizedProtocolInfo",
         [](A& a, Args& x) { return static_cast<int32_t>(a.extractFrameCustomizedProtocolInfo(x.guid, x.in)); }, 12,
         "CustomizedProtocolInfo not handled"},
        {"extractFrameDataMarker",
         [](A& a, Args& x) { return static_cast<int32_t>(a.extractFrameDataMarker(x.guid, x.in)); }, 1,
         "itsBTFrameDataMarker is NULL"},
        {"extractFrameAPListGUID",
         [](A& a, Args& x) { return static_cast<int32_t>(a.extractFrameAPListGUID(x.guid, x.in)); }, 1,
         "itsBTFrameDataMarker is NULL"},
        {"extractFrameLocalProgramListGUID",
         [](A& a, Args& x) { return static_cast<int32_t>(a.extractFrameLocalProgramListGUID(x.guid, x.in)); }, 1,
         "itsBTFrameDataMarker is NULL"},
        {"extractFramePSetListGUID",
         [](A& a, Args& x) { return static_cast<int32_t>(a.extractFramePSetListGUID(x.guid, x.in)); }, 1,
         "itsBTFrameDataMarker is NULL"},
        {"extractFrameRAListGUID",
         [](A& a, Args& x) { return static_cast<int32_t>(a.extractFrameRAListGUID(x.guid, x.in)); }, 1,
         "itsBTFrameDataMarker is NULL"},
        {"extractFrameDisplayButtonsStatus",
         [](A& a, Args& x) {
             return static_cast<int32_t>(a.extractFrameDisplayButtonsStatus(x.in, x.b, x.b, x.b, x.b, x.b, x.b, x.b));
         },
         12, "Reference not handled in API"},
        {"extractFrameGetGyroCalibrationStatus",
         [](A& a, Args& x) { return static_cast<int32_t>(a.extractFrameGetGyroCalibrationStatus(x.u, x.u, x.in)); }, 12,
         "Reference not handled in API"},
        {"extractFrameGetTuningStatus",
         [](A& a, Args& x) { return static_cast<int32_t>(a.extractFrameGetTuningStatus(x.u, x.u, x.in)); }, 12,
         "Reference not handled in API"},
        {"extractFrameLiveResult",
         [](A& a, Args& x) { return static_cast<int32_t>(a.extractFrameLiveResult(x.result, x.in, x.tool, 1, 1)); }, 12,
         "Reference not handled in API"},
        {"extractFrameLocalProgram",
         [](A& a, Args& x) {
             return static_cast<int32_t>(a.extractFrameLocalProgram(x.cyclePointer, 1, x.in, x.tool, x.runReverse));
         },
         12, "Reference not handled in API"},
        {"extractFrameLocalProgram",
         [](A& a, Args& x) { return static_cast<int32_t>(a.extractFrameLocalProgram(x.cyclePointer, 1, x.in)); }, 12,
         "Reference not handled in API"},
        {"extractFrameMotorParameters",
         [](A& a, Args& x) { return static_cast<int32_t>(a.extractFrameMotorParameters(x.in, x.motor, x.tool)); }, 12,
         "Reference not handled in API"},
        {"extractFramePSetList",
         [](A& a, Args& x) { return static_cast<int32_t>(a.extractFramePSetList(x.psetList, x.in)); }, 12,
         "Reference not handled in API"},
        {"extractFramePSetSelect",
         [](A& a, Args& x) { return static_cast<int32_t>(a.extractFramePSetSelect(x.psetSelect, x.in)); }, 12,
         "Reference not handled in API"},
        {"extractFramePsetInfos",
         [](A& a, Args& x) { return static_cast<int32_t>(a.extractFramePsetInfos(x.in, x.infos)); }, 12,
         "Reference not handled in API"},
        {"extractFrameRemoteControlPsetLoad",
         [](A& a, Args& x) { return static_cast<int32_t>(a.extractFrameRemoteControlPsetLoad(x.u, x.in)); }, 12,
         "Reference not handled in API"},
        {"extractFrameRemovableAccessoryParameter",
         [](A& a, Args& x) {
             return static_cast<int32_t>(a.extractFrameRemovableAccessoryParameter(x.accessory, x.in));
         },
         12, "Reference not handled in API"},
        {"extractFrameResult",
         [](A& a, Args& x) {
             return static_cast<int32_t>(a.extractFrameResult(x.result, x.in, x.tool, 1, 1, x.number));
         },
         12, "Reference not handled in API"},
        {"extractFrameResultCount",
         [](A& a, Args& x) { return static_cast<int32_t>(a.extractFrameResultCount(x.u, x.u, x.u, x.b, x.u, x.in)); },
         12, "Reference not handled in API"},
        {"extractFrameSAPProtocol",
         [](A& a, Args& x) { return static_cast<int32_t>(a.extractFrameSAPProtocol(x.in, x.text)); }, 12,
         "itsBTFrameSAPProtocol is NULL"},
        {"extractFrameTUConfig",
         [](A& a, Args& x) { return static_cast<int32_t>(a.extractFrameTUConfig(x.in, x.config)); }, 12,
         "itsBTFrameTUConfig is NULL"},
        {"extractFrameTightCode",
         [](A& a, Args& x) { return static_cast<int32_t>(a.extractFrameTightCode(x.in, x.code)); }, 1,
         "itsBTFrameTightCode is NULL"},
        {"extractFrameTighteningCounter",
         [](A& a, Args& x) { return static_cast<int32_t>(a.extractFrameTighteningCounter(x.in, x.u, x.u)); }, 12,
         "Reference not handled in API"},
        {"extractFrameToolContext",
         [](A& a, Args& x) { return static_cast<int32_t>(a.extractFrameToolContext(x.context, x.in)); }, 12,
         "Reference not handled in API"},
        {"extractFrameToolEvent",
         [](A& a, Args& x) {
             return static_cast<int32_t>(a.extractFrameToolEvent(x.events, x.events, x.u, x.u, x.u, x.b, x.in));
         },
         12, "Reference not handled in API"},
        {"extractFrameToolEventCounters",
         [](A& a, Args& x) { return static_cast<int32_t>(a.extractFrameToolEventCounters(x.u, x.u, x.u, x.b, x.in)); },
         12, "Reference not handled in API"},
        {"extractFrameToolLocks",
         [](A& a, Args& x) { return static_cast<int32_t>(a.extractFrameToolLocks(x.locks, x.in)); }, 12,
         "Reference not handled in API"},
        {"extractFrameToolMaxAcceleration",
         [](A& a, Args& x) {
             return static_cast<int32_t>(a.extractFrameToolMaxAcceleration(x.in, x.u, x.u, x.u, x.u));
         },
         12, "Reference not handled in API"},
        {"extractFrameToolMaxTorque",
         [](A& a, Args& x) {
             return static_cast<int32_t>(a.extractFrameToolMaxTorque(x.in, true, x.d, x.d, x.d, x.d));
         },
         12, "Reference not handled in API"},
        {"extractFrameToolMinTorque",
         [](A& a, Args& x) { return static_cast<int32_t>(a.extractFrameToolMinTorque(x.in, x.d, x.d)); }, 12,
         "Reference not handled in API"},
        {"extractFrameToolType",
         [](A& a, Args& x) {
             return static_cast<int32_t>(a.extractFrameToolType(x.in, x.u, x.u, x.b, x.b, x.b, x.b, x.b));
         },
         12, "Reference not handled in API"},
        {"extractFrameTorqueFilterFrequency",
         [](A& a, Args& x) { return static_cast<int32_t>(a.extractFrameTorqueFilterFrequency(x.in, x.u, x.u)); }, 12,
         "Reference not handled in API"},
        {"extractFrameUsrInfo",
         [](A& a, Args& x) { return static_cast<int32_t>(a.extractFrameUsrInfo(x.usrInfo, x.in)); }, 12,
         "Reference not handled in API"},
        {"extractFrameWirelessMode",
         [](A& a, Args& x) { return static_cast<int32_t>(a.extractFrameWirelessMode(x.in, x.b)); }, 12,
         "Reference not handled in API"},
        {"checkCurveSize", [](A& a, Args&) { return static_cast<int32_t>(a.checkCurveSize(100)); }, 0,
         "itsBTFrameCurve is NULL"},
        {"checkResultSize", [](A& a, Args&) { return static_cast<int32_t>(a.checkResultSize(100)); }, 0,
         "itsBTFrameResult is NULL"},
        {"isCustomizedProtocolHandled",
         [](A& a, Args&) { return static_cast<int32_t>(a.isCustomizedProtocolHandled()); }, 12,
         "CustomizedProtocolInfo not handled"},
    };
    LogLevelScope level(Loggable::WARNING);
    A adapter(static_cast<Enum_BTAPIVersion>(38));
    for (const Case& c : cases) {
        Args args;
        LogCapture log;
        EXPECT_EQ(c.call(adapter, args), c.answer) << c.operation;
        const std::string& text = log.text();
        EXPECT_NE(text.find(c.message), std::string::npos) << c.operation << ": " << text;
        // "Reference not handled in API" is a warning, every other answer an error.
        const std::string level = std::string(c.message) == "Reference not handled in API" ? "WARNING" : "ERROR";
        EXPECT_NE(text.find(level + " | "), std::string::npos) << c.operation << ": " << text;
        // The list-GUID operations log as the data-marker operation they call.
        const std::string name = c.operation;
        const bool listGuid = name.size() > 8 && name.compare(name.size() - 8, 8, "ListGUID") == 0;
        const std::string method = !listGuid ? name : name.substr(0, name.find("Frame")) + "FrameDataMarker";
        EXPECT_NE(text.find("BatteryToolAPIAdapter|"), std::string::npos) << c.operation << ": " << text;
        EXPECT_NE(text.find("|" + method + "|"), std::string::npos) << c.operation << ": " << text;
        EXPECT_EQ(args.out.getLength(), 0u) << c.operation;
        EXPECT_TRUE(args.records.isEmpty()) << c.operation;
        // Only the battery information writes outputs without a codec: its type and version become 0.
        EXPECT_EQ(args.u, std::string(c.operation) == "extractFrameBatteryInfos" ? 0u : 77u) << c.operation;
        EXPECT_EQ(args.w, 77u) << c.operation;
    }
    Args args;
    LogCapture log;
    adapter.extractFrameCurve(args.curve, args.in, args.tool, 3, 1);
    EXPECT_NE(log.text().find("[TU:3]BatteryToolAPIAdapter"), std::string::npos) << log.text();
}

TEST(APIAdapterForwardTest, AssemblyProcessStatusInTheSessionsArgumentOrder)
{
    LogLevelScope quiet(Loggable::SHUTDOWN);
    A adapter(static_cast<Enum_BTAPIVersion>(60));
    UniqueIdentifier guid;
    guid.setPart1(0x11111111u);
    guid.setPart2(0x22222222u);
    guid.setPart3(0x33333333u);
    guid.setPart4(0x44444444u);
    RhpBinary record;
    ASSERT_EQ(adapter.buildFrameAPStatus(record, 0x0101, guid, 0x0202, 0x0303, 0x0404, 0x0505), 0);

    // The same record as the codec builds from the status words numbered as their arguments.
    APStatusBT status;
    status.setUiWord1(0x0101);
    status.setUiWord2(0x0202);
    status.setUiWord3(0x0303);
    status.setUiWord4(0x0404);
    status.setUiWord5(0x0505);
    status.getItsUniqueIdentifier().setPart1(0x11111111u);
    status.getItsUniqueIdentifier().setPart2(0x22222222u);
    status.getItsUniqueIdentifier().setPart3(0x33333333u);
    status.getItsUniqueIdentifier().setPart4(0x44444444u);
    BTFrameAPStatusV60 codec;
    RhpBinary direct;
    ASSERT_TRUE(codec.build(direct, status));
    ASSERT_EQ(record.getLength(), direct.getLength());
    EXPECT_EQ(std::vector<uint8_t>(record.getData(), record.getData() + record.getLength()),
              std::vector<uint8_t>(direct.getData(), direct.getData() + direct.getLength()));

    uint16_t words[5] = {};
    UniqueIdentifier back;
    ASSERT_EQ(adapter.extractFrameAPStatus(words[0], back, words[1], words[2], words[3], words[4], record), 0);
    EXPECT_EQ(words[0], 0x0101);
    EXPECT_EQ(words[1], 0x0202);
    EXPECT_EQ(words[2], 0x0303);
    EXPECT_EQ(words[3], 0x0404);
    EXPECT_EQ(words[4], 0x0505);
    EXPECT_EQ(back.getPart1(), 0x11111111u);
    EXPECT_EQ(back.getPart4(), 0x44444444u);

    // A record the codec refuses leaves every output as it was.
    uint16_t kept[5] = {9, 9, 9, 9, 9};
    UniqueIdentifier untouched;
    untouched.setPart1(5);
    RhpBinary cut;
    cut.append(record.getData(), record.getLength() - 1);
    EXPECT_EQ(adapter.extractFrameAPStatus(kept[0], untouched, kept[1], kept[2], kept[3], kept[4], cut), 8);
    for (uint16_t word : kept)
        EXPECT_EQ(word, 9);
    EXPECT_EQ(untouched.getPart1(), 5u);
}

TEST(APIAdapterForwardTest, ACodecsAnswerPassesThroughARefusedTurnedBuildIsOne)
{
    LogLevelScope quiet(Loggable::SHUTDOWN);
    A adapter(static_cast<Enum_BTAPIVersion>(50));
    BTFrameToolOutputsV50 codec;
    RhpBinary direct;
    ASSERT_TRUE(codec.build(direct, 0x1234));
    RhpBinary record;
    EXPECT_EQ(adapter.buildFrameToolOutputs(record, 0x1234), 0);
    EXPECT_EQ(std::vector<uint8_t>(record.getData(), record.getData() + record.getLength()),
              std::vector<uint8_t>(direct.getData(), direct.getData() + direct.getLength()));
    RhpBinary refused;
    EXPECT_EQ(adapter.buildFrameToolOutputs(refused, 0x10000u), 1);
    EXPECT_EQ(adapter.isCustomizedProtocolHandled(), 0);
    EXPECT_TRUE(adapter.checkResultSize(0) == adapter.getItsBTFrameResult()->checkSize(0));
}

} // namespace apiadapterforwardtest
