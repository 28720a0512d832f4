/*
 * Maps an operation number to a call on the adapter through one constant table, kRows. Both public
 * functions look the row up with rowOf, which uses the number as the index and then checks that
 * the row found carries the same number. run() calls the row's function, which creates the output
 * objects the operation needs, passes the record on and returns the operation's status; those
 * outputs die with the call. Nothing is kept here between calls, but whatever an operation changes
 * in the adapter or the tool parameters stays in the caller's objects.
 */
#include "BTAdapterExtracts.h"

#include "assembly/AssemblyProcess.h"
#include "framework/OMList.h"
#include "framework/OMString.h"
#include "pset/Cycle.h"
#include "results/Curve.h"
#include "results/Result.h"
#include "results/TightCode.h"
#include "serialization/UniqueIdentifier.h"
#include "toolconfig/RunReverseParam.h"
#include "toolconfig/TUConfig.h"
#include "toolframes/ADCDriver3BT.h"
#include "toolframes/APListBT.h"
#include "toolframes/APSelectBT.h"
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

#include <memory>

namespace {

using A = BatteryToolAPIAdapter;
using R = RhpBinary;
using T = ToolParameters;

// One table entry. run is a plain function pointer, so the lambdas in kRows cannot capture
// anything: what they work on comes in through the three arguments, and rows with no use for the
// tool leave that parameter unnamed. name points to a string literal, so the pointer handed out by
// name() stays valid for the whole program.
struct Row {
    BTAdapterOperation operation;
    const char* name;
    int32_t (*run)(A& a, const R& in, T& tool);
};

// Out values the operations write and nobody reads.
struct Sink {
    // Each array must reach the highest index a row uses: u[3] for the battery infos, w[4] for the
    // AP status, b[6] for the display buttons, d[3] for the maximum torque. A new row that needs
    // more of one kind needs a longer array first. The initialisers give each value a defined
    // start even if an operation returns before writing it.
    uint32_t u[5] = {};
    uint16_t w[5] = {};
    bool b[7] = {};
    double d[4] = {};
    OMString text;
    UniqueIdentifier guid;
};

// Serves both local program rows; withRunReverse picks the overload. The shorter overload takes
// neither the tool parameters nor runReverse, so both stay unused in that case.
int32_t localProgram(A& a, const R& in, T& tool, bool withRunReverse)
{
    // Must start as null: if the operation returns without setting a program, the delete below has
    // to find null, on which it does nothing.
    Cycle* program = nullptr;
    RunReverseParam runReverse;
    const int32_t status = withRunReverse ? a.extractFrameLocalProgram(program, 1, in, tool, runReverse)
                                          : a.extractFrameLocalProgram(program, 1, in);
    // The program is this function's to free once the operation has returned, whatever the status.
    // The full definition of Cycle has to be included for its destructor to run here.
    delete program;
    return status;
}

using O = BTAdapterOperation;

// Rows must stand in the order of BTAdapterOperation, because the enum value is the index: Result
// is 0 and Curve is 1, so LiveResult has to be the third row. The lambdas even out the adapter's
// differing signatures, where the record comes first in some operations and last in others. Their
// output objects are locals, so no output of one record is still there for the next.
const Row kRows[] = {
    {O::Result, "extractFrameResult",
     [](A& a, const R& in, T& tool) {
         Result result;
         int32_t corrupted = 0;
         return a.extractFrameResult(result, in, tool, 1, 1, corrupted);
     }},
    {O::Curve, "extractFrameCurve",
     [](A& a, const R& in, T& tool) {
         Curve curve;
         return a.extractFrameCurve(curve, in, tool, 1, 1);
     }},
    {O::LiveResult, "extractFrameLiveResult",
     [](A& a, const R& in, T& tool) {
         Result result;
         return a.extractFrameLiveResult(result, in, tool, 1, 1);
     }},
    {O::ResultCount, "extractFrameResultCount",
     [](A& a, const R& in, T&) {
         Sink s;
         return a.extractFrameResultCount(s.u[0], s.u[1], s.u[2], s.b[0], s.u[3], in);
     }},
    {O::DataMarker, "extractFrameDataMarker",
     [](A& a, const R& in, T&) {
         Sink s;
         return a.extractFrameDataMarker(s.guid, in);
     }},
    {O::ToolEvent, "extractFrameToolEvent",
     [](A& a, const R& in, T&) {
         Sink s;
         // The lists come on top of the same counters and flag that the ToolEventCounters row asks
         // for alone.
         OMList<Enum_BTToolEvent> first, second;
         return a.extractFrameToolEvent(first, second, s.u[0], s.u[1], s.u[2], s.b[0], in);
     }},
    {O::ToolEventCounters, "extractFrameToolEventCounters",
     [](A& a, const R& in, T&) {
         Sink s;
         return a.extractFrameToolEventCounters(s.u[0], s.u[1], s.u[2], s.b[0], in);
     }},
    {O::PsetInfos, "extractFramePsetInfos",
     [](A& a, const R& in, T&) {
         PSetBTInfos infos;
         return a.extractFramePsetInfos(in, infos);
     }},
    {O::LocalProgram, "extractFrameLocalProgram",
     [](A& a, const R& in, T& tool) { return localProgram(a, in, tool, false); }},
    {O::LocalProgramWithRunReverse, "extractFrameLocalProgram (run reverse)",
     [](A& a, const R& in, T& tool) { return localProgram(a, in, tool, true); }},
    {O::AP, "extractFrameAP",
     [](A& a, const R& in, T&) {
         AssemblyProcess process;
         return a.extractFrameAP(process, in);
     }},
    {O::APInRAM, "extractFrameAPInRAM",
     [](A& a, const R& in, T&) {
         AssemblyProcess process;
         return a.extractFrameAPInRAM(process, in);
     }},
    {O::APStatus, "extractFrameAPStatus",
     [](A& a, const R& in, T&) {
         Sink s;
         // The 16-bit outputs stand around the identifier, w[0] before it and w[1] to w[4] after
         // it; the indices serve only to keep the five apart.
         return a.extractFrameAPStatus(s.w[0], s.guid, s.w[1], s.w[2], s.w[3], s.w[4], in);
     }},
    {O::APList, "extractFrameAPList",
     [](A& a, const R& in, T&) {
         APListBT list;
         return a.extractFrameAPList(list, in);
     }},
    {O::APSelect, "extractFrameAPSelect",
     [](A& a, const R& in, T&) {
         APSelectBT selection;
         return a.extractFrameAPSelect(selection, in);
     }},
    {O::PSetList, "extractFramePSetList",
     [](A& a, const R& in, T&) {
         PSetListBT list;
         return a.extractFramePSetList(list, in);
     }},
    {O::PSetSelect, "extractFramePSetSelect",
     [](A& a, const R& in, T&) {
         PSetSelectBT selection;
         return a.extractFramePSetSelect(selection, in);
     }},
    {O::TightCode, "extractFrameTightCode",
     [](A& a, const R& in, T&) {
         TightCode code;
         return a.extractFrameTightCode(in, code);
     }},
    {O::RemoteControlPsetLoad, "extractFrameRemoteControlPsetLoad",
     [](A& a, const R& in, T&) {
         Sink s;
         return a.extractFrameRemoteControlPsetLoad(s.u[0], in);
     }},
    {O::TUConfig, "extractFrameTUConfig",
     [](A& a, const R& in, T&) {
         TUConfig config;
         return a.extractFrameTUConfig(in, config);
     }},
    {O::UsrInfo, "extractFrameUsrInfo",
     [](A& a, const R& in, T&) {
         UsrInfoBT info;
         return a.extractFrameUsrInfo(info, in);
     }},
    {O::ToolContext, "extractFrameToolContext",
     [](A& a, const R& in, T&) {
         ToolContextBT context;
         return a.extractFrameToolContext(context, in);
     }},
    {O::MotorParameters, "extractFrameMotorParameters",
     [](A& a, const R& in, T& tool) {
         // motor is a fresh output, while tool is the caller's object, so a change the operation
         // made to tool would outlast this call.
         MotorParameters motor;
         return a.extractFrameMotorParameters(in, motor, tool);
     }},
    {O::ADCDriver3, "extractFrameADCDriver3",
     [](A& a, const R& in, T&) {
         ADCDriver3BT readings;
         return a.extractFrameADCDriver3(readings, in);
     }},
    {O::ToolType, "extractFrameToolType",
     [](A& a, const R& in, T&) {
         Sink s;
         // Every output gets an element of its own, because with a shared one a later write would
         // replace an earlier one.
         return a.extractFrameToolType(in, s.u[0], s.u[1], s.b[0], s.b[1], s.b[2], s.b[3], s.b[4]);
     }},
    {O::ToolMaxTorque, "extractFrameToolMaxTorque",
     [](A& a, const R& in, T&) {
         Sink s;
         // This row and the next call the same operation and differ in the flag alone, false here
         // and true for the pulse variant. They are two operation numbers because a row has no way
         // to receive an extra argument.
         return a.extractFrameToolMaxTorque(in, false, s.d[0], s.d[1], s.d[2], s.d[3]);
     }},
    {O::ToolMaxTorquePulse, "extractFrameToolMaxTorque (pulse)",
     [](A& a, const R& in, T&) {
         Sink s;
         return a.extractFrameToolMaxTorque(in, true, s.d[0], s.d[1], s.d[2], s.d[3]);
     }},
    {O::ToolMinTorque, "extractFrameToolMinTorque",
     [](A& a, const R& in, T&) {
         Sink s;
         return a.extractFrameToolMinTorque(in, s.d[0], s.d[1]);
     }},
    {O::ToolMaxAcceleration, "extractFrameToolMaxAcceleration",
     [](A& a, const R& in, T&) {
         Sink s;
         return a.extractFrameToolMaxAcceleration(in, s.u[0], s.u[1], s.u[2], s.u[3]);
     }},
    {O::TorqueFilterFrequency, "extractFrameTorqueFilterFrequency",
     [](A& a, const R& in, T&) {
         Sink s;
         return a.extractFrameTorqueFilterFrequency(in, s.u[0], s.u[1]);
     }},
    {O::TighteningCounter, "extractFrameTighteningCounter",
     [](A& a, const R& in, T&) {
         Sink s;
         return a.extractFrameTighteningCounter(in, s.u[0], s.u[1]);
     }},
    {O::CommModule, "extractFrameCommModule",
     [](A& a, const R& in, T&) {
         // The empty braces value-initialise the struct, so if it is a plain aggregate, members
         // without an initialiser start at zero and not with indeterminate values.
         CommModuleInfo module{};
         return a.extractFrameCommModule(in, module);
     }},
    {O::BatteryInfos, "extractFrameBatteryInfos",
     [](A& a, const R& in, T&) {
         Sink s;
         return a.extractFrameBatteryInfos(in, s.u[0], s.u[1], s.u[2], s.u[3]);
     }},
    {O::ToolLocks, "extractFrameToolLocks",
     [](A& a, const R& in, T&) {
         ToolLocksBT locks;
         return a.extractFrameToolLocks(locks, in);
     }},
    {O::RemovableAccessory, "extractFrameRemovableAccessoryParameter",
     [](A& a, const R& in, T&) {
         RemovableAccessory accessory;
         return a.extractFrameRemovableAccessoryParameter(accessory, in);
     }},
    {O::Identifier, "extractBTFrameIdentifier",
     [](A& a, const R& in, T&) {
         Sink s;
         return a.extractBTFrameIdentifier(s.text, in);
     }},
    {O::CustomizedProtocolInfo, "extractFrameCustomizedProtocolInfo",
     [](A& a, const R& in, T&) {
         Sink s;
         return a.extractFrameCustomizedProtocolInfo(s.guid, in);
     }},
    {O::SAPProtocol, "extractFrameSAPProtocol",
     [](A& a, const R& in, T&) {
         Sink s;
         return a.extractFrameSAPProtocol(in, s.text);
     }},
    {O::DisplayButtonsStatus, "extractFrameDisplayButtonsStatus",
     [](A& a, const R& in, T&) {
         Sink s;
         return a.extractFrameDisplayButtonsStatus(in, s.b[0], s.b[1], s.b[2], s.b[3], s.b[4], s.b[5], s.b[6]);
     }},
    {O::TuningStatus, "extractFrameGetTuningStatus",
     [](A& a, const R& in, T&) {
         Sink s;
         return a.extractFrameGetTuningStatus(s.u[0], s.u[1], in);
     }},
    {O::GyroCalibrationStatus, "extractFrameGetGyroCalibrationStatus",
     [](A& a, const R& in, T&) {
         Sink s;
         return a.extractFrameGetGyroCalibrationStatus(s.u[0], s.u[1], in);
     }},
    {O::WirelessMode, "extractFrameWirelessMode",
     [](A& a, const R& in, T&) {
         Sink s;
         return a.extractFrameWirelessMode(in, s.b[0]);
     }},
    {O::APListGUID, "extractFrameAPListGUID",
     [](A& a, const R& in, T&) {
         Sink s;
         return a.extractFrameAPListGUID(s.guid, in);
     }},
    {O::LocalProgramListGUID, "extractFrameLocalProgramListGUID",
     [](A& a, const R& in, T&) {
         Sink s;
         return a.extractFrameLocalProgramListGUID(s.guid, in);
     }},
    {O::PSetListGUID, "extractFramePSetListGUID",
     [](A& a, const R& in, T&) {
         Sink s;
         return a.extractFramePSetListGUID(s.guid, in);
     }},
    {O::RAListGUID, "extractFrameRAListGUID",
     [](A& a, const R& in, T&) {
         Sink s;
         return a.extractFrameRAListGUID(s.guid, in);
     }},
};

// An operation added to the enum without a row, or a row without an operation, does not compile.
// Two swapped rows would pass this check, since it compares only the counts; rowOf catches those
// at run time.
static_assert(sizeof(kRows) / sizeof(kRows[0]) == BTAdapterExtracts::count, "one row per operation");

// Null means that the number has no row, so callers must test the result before using it.
const Row* rowOf(BTAdapterOperation operation)
{
    // The enum has uint8_t as its fixed underlying type, so any byte cast to it is a valid enum
    // value and may lie past the end of the table.
    const auto at = static_cast<uint8_t>(operation);
    // The bound is tested first, so kRows[at] is not read for a number outside the table: with 46
    // operations the last index is 45, and both 46 (Count itself) and 200 give null. The second
    // test makes a misplaced row give null, where it would otherwise run a different operation
    // under this number.
    return at < BTAdapterExtracts::count && kRows[at].operation == operation ? &kRows[at] : nullptr;
}

} // namespace

// The adapter is not called when the number has no row. A caller that must tell the 1 returned
// then from a 1 given by an operation has to compare the number with count beforehand.
int32_t BTAdapterExtracts::run(BatteryToolAPIAdapter& adapter, BTAdapterOperation operation, const RhpBinary& record,
                               ToolParameters& tool)
{
    const Row* row = rowOf(operation);
    return row != nullptr ? row->run(adapter, record, tool) : 1;
}

// Uses the same lookup as run(), so a number has a real name exactly when run() would call the
// adapter. Variants that share an adapter method carry a suffix, such as (pulse), which keeps the
// names distinct.
const char* BTAdapterExtracts::name(BTAdapterOperation operation)
{
    const Row* row = rowOf(operation);
    return row != nullptr ? row->name : "?";
}
