/*
 * Builds and reads the battery tool's records for one API version by handing each call to a codec
 * chosen for that version. The constructor stores the version and lets select walk a static table,
 * which creates at most one codec per record kind; the adapter owns these codecs until its
 * destructor. A build or extract method tests its codec pointer: with a codec it forwards the
 * call, without one it logs and returns a failure value that differs between methods. A group of
 * version queries answers from number ranges instead of the codecs, so table and ranges have to be
 * changed together.
 */
#include "toolframes/BatteryToolAPIAdapter.h"

#include "toolframes/APStatusBT.h"
#include "toolframes/BTFrameAssemblyProcess.h"
#include "toolframes/BTFrameAssemblyProcessInRAM.h"
#include "toolframes/BTFrameStatus.h"
#include "toolframes/BTFrameADCDriver3V32.h"
#include "toolframes/BTFrameAPListV32.h"
#include "toolframes/BTFrameAPSelectV32.h"
#include "toolframes/BTFrameAPStatusV60.h"
#include "toolframes/BTFrameAckCurveV32.h"
#include "toolframes/BTFrameAckGUIDV32.h"
#include "toolframes/BTFrameAckResultV32.h"
#include "toolframes/BTFrameAssemblyProcessInRAMV53.h"
#include "toolframes/BTFrameAssemblyProcessInRAMV60.h"
#include "toolframes/BTFrameAssemblyProcessV32.h"
#include "toolframes/BTFrameAssemblyProcessV36.h"
#include "toolframes/BTFrameAssemblyProcessV41.h"
#include "toolframes/BTFrameAssemblyProcessV60.h"
#include "toolframes/BTFrameBatchActionV36.h"
#include "toolframes/BTFrameBatteryInfoV49.h"
#include "toolframes/BTFrameCommModuleV32.h"
#include "toolframes/BTFrameCurveV32.h"
#include "toolframes/BTFrameCurveV33.h"
#include "toolframes/BTFrameCurveV36.h"
#include "toolframes/BTFrameCurveV42.h"
#include "toolframes/BTFrameCurveV47.h"
#include "toolframes/BTFrameCurveV50.h"
#include "toolframes/BTFrameCurveV56.h"
#include "toolframes/BTFrameCustomizedProtocolInfoV34.h"
#include "toolframes/BTFrameDataMarkerV36.h"
#include "toolframes/BTFrameDisplayButtonsStatusV34.h"
#include "toolframes/BTFrameFormatNandV32.h"
#include "toolframes/BTFrameFormatNandV33.h"
#include "toolframes/BTFrameGetGyroCalibStatusV57.h"
#include "toolframes/BTFrameGetTuningStatusV33.h"
#include "toolframes/BTFrameIdentifierV35.h"
#include "toolframes/BTFrameLiveResultV42.h"
#include "toolframes/BTFrameLocalProgramV40.h"
#include "toolframes/BTFrameLocalProgramV48.h"
#include "toolframes/BTFrameLocalProgramV49.h"
#include "toolframes/BTFrameLocalProgramV54.h"
#include "toolframes/BTFrameLocalProgramV58.h"
#include "toolframes/BTFrameLocalProgramV62.h"
#include "toolframes/BTFrameMotorParametersV32.h"
#include "toolframes/BTFrameMotorParametersV40.h"
#include "toolframes/BTFrameMotorParametersV57.h"
#include "toolframes/BTFramePSetListV32.h"
#include "toolframes/BTFramePSetSelectV32.h"
#include "toolframes/BTFramePSetV32.h"
#include "toolframes/BTFramePSetV40.h"
#include "toolframes/BTFramePSetV41.h"
#include "toolframes/BTFramePSetV42.h"
#include "toolframes/BTFramePSetV43.h"
#include "toolframes/BTFramePSetV47.h"
#include "toolframes/BTFramePSetV53.h"
#include "toolframes/BTFramePSetV56.h"
#include "toolframes/BTFramePSetV62.h"
#include "toolframes/BTFramePsetV57.h"
#include "toolframes/BTFrameRemoteControlModeSelectFixtureV50.h"
#include "toolframes/BTFrameRemoteControlModeSelectV33.h"
#include "toolframes/BTFrameRemoteControlPsetLoadV33.h"
#include "toolframes/BTFrameRemoteControlStartFixtureV50.h"
#include "toolframes/BTFrameRemoteControlStartV33.h"
#include "toolframes/BTFrameRemovableAccessoryParameterV32.h"
#include "toolframes/BTFrameResultCountV32.h"
#include "toolframes/BTFrameResultCountV33.h"
#include "toolframes/BTFrameResultCountV46.h"
#include "toolframes/BTFrameResultV32.h"
#include "toolframes/BTFrameResultV33.h"
#include "toolframes/BTFrameResultV34.h"
#include "toolframes/BTFrameResultV41.h"
#include "toolframes/BTFrameResultV42.h"
#include "toolframes/BTFrameResultV43.h"
#include "toolframes/BTFrameResultV45.h"
#include "toolframes/BTFrameResultV47.h"
#include "toolframes/BTFrameResultV56.h"
#include "toolframes/BTFrameResultV57.h"
#include "toolframes/BTFrameResultV60.h"
#include "toolframes/BTFrameSAPProtocolV57.h"
#include "toolframes/BTFrameScreenTestSelectV34.h"
#include "toolframes/BTFrameSendNetworkParametersV35.h"
#include "toolframes/BTFrameSetLegacyModeV42.h"
#include "toolframes/BTFrameSetMaintenanceModeV33.h"
#include "toolframes/BTFrameSetMaintenanceModeV34.h"
#include "toolframes/BTFrameSetWirelessModeV44.h"
#include "toolframes/BTFrameStartStopTuningV32.h"
#include "toolframes/BTFrameStartStopTuningV34.h"
#include "toolframes/BTFrameTUConfigV32.h"
#include "toolframes/BTFrameTUConfigV33.h"
#include "toolframes/BTFrameTUConfigV35.h"
#include "toolframes/BTFrameTUConfigV36.h"
#include "toolframes/BTFrameTUConfigV44.h"
#include "toolframes/BTFrameTUConfigV46.h"
#include "toolframes/BTFrameTUConfigV48.h"
#include "toolframes/BTFrameTUConfigV57.h"
#include "toolframes/BTFrameTUConfigV58.h"
#include "toolframes/BTFrameTUConfigV59.h"
#include "toolframes/BTFrameTightCodeV36.h"
#include "toolframes/BTFrameTightCodeV42.h"
#include "toolframes/BTFrameTighteningCounterV32.h"
#include "toolframes/BTFrameTighteningCounterV40.h"
#include "toolframes/BTFrameToolContextV32.h"
#include "toolframes/BTFrameToolEventV42.h"
#include "toolframes/BTFrameToolEventV46.h"
#include "toolframes/BTFrameToolLocksV32.h"
#include "toolframes/BTFrameToolLocksV33.h"
#include "toolframes/BTFrameToolLocksV35.h"
#include "toolframes/BTFrameToolLocksV49.h"
#include "toolframes/BTFrameToolLocksV52.h"
#include "toolframes/BTFrameToolLocksV55.h"
#include "toolframes/BTFrameToolLocksV58.h"
#include "toolframes/BTFrameToolLocksV61.h"
#include "toolframes/BTFrameToolMaxAccelerationV32.h"
#include "toolframes/BTFrameToolMaxAccelerationV40.h"
#include "toolframes/BTFrameToolMaxTorqueV32.h"
#include "toolframes/BTFrameToolMaxTorqueV40.h"
#include "toolframes/BTFrameToolMinTorqueV40.h"
#include "toolframes/BTFrameToolOutputsV50.h"
#include "toolframes/BTFrameToolTypeV32.h"
#include "toolframes/BTFrameToolTypeV40.h"
#include "toolframes/BTFrameToolTypeV46.h"
#include "toolframes/BTFrameToolTypeV60.h"
#include "toolframes/BTFrameTorqueFilterFrequencyV32.h"
#include "toolframes/BTFrameTorqueFilterFrequencyV40.h"
#include "toolframes/BTFrameUsrInfoV32.h"
#include "serialization/UniqueIdentifier.h"

#include <string>

namespace {

// Source name passed to log. extractFrameCurve also puts a unit number in front of it, so the text
// can appear as the tail of a longer label.
const char* const kFile = "BatteryToolAPIAdapter";

// buildFramePSet's answer when the version has no program codec.
constexpr int32_t kProgramCodecMissing = 5;

// The versions the adapter handles without complaint (1 has no codecs but is a version a tool reports).
bool isApiVersionSupported(uint32_t version)
{
    // Differs from hasCodecs only by version 1. Both ranges end at 62, so a tool reporting 63
    // fails both tests; to support a new version, extend the two ranges along with the table rows.
    return version == 1 || (version >= 32 && version <= 36) || (version >= 40 && version <= 62);
}

// Decides whether the constructor runs select at all. The gap 37 to 39 and everything above 62 is
// shut out here, although select by itself would find rows for such numbers: 63 would match the 62
// rows, and 38 the 36 ones.
bool hasCodecs(uint32_t version)
{
    return (version >= 32 && version <= 36) || (version >= 40 && version <= 62);
}

} // namespace

// Gives the table that select and selectionRowCount walk. Select reads from a row the member name
// that groups it, the first API version it applies to, and the function that creates the codec and
// stores it in the adapter passed in.
const BatteryToolAPIAdapter::SelectionRow* BatteryToolAPIAdapter::selectionRows()
{
    // Two ordering rules hold this table together. Rows of one member must stand next to each
    // other, because select treats a run of equal names as one kind; a second run of the same name
    // would create a second codec over the first and leak it. Within a run the first versions must
    // rise, because the last matching row wins. A row is needed only where a record changes:
    // itsBTFrameCurve has rows for 47 and 50, so versions 48 and 49 use BTFrameCurveV47.
    static const SelectionRow rows[] = {
        {"itsBTFrameAPList", 32, "BTFrameAPListV32",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameAPList = new BTFrameAPListV32(); }},
        {"itsBTFrameAPSelect", 32, "BTFrameAPSelectV32",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameAPSelect = new BTFrameAPSelectV32(); }},
        {"itsBTFrameAckCurve", 32, "BTFrameAckCurveV32",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameAckCurve = new BTFrameAckCurveV32(); }},
        {"itsBTFrameAckGUID", 32, "BTFrameAckGUIDV32",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameAckGUID = new BTFrameAckGUIDV32(); }},
        {"itsBTFrameAckResult", 32, "BTFrameAckResultV32",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameAckResult = new BTFrameAckResultV32(); }},
        {"itsBTFrameAssemblyProcess", 32, "BTFrameAssemblyProcessV32",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameAssemblyProcess = new BTFrameAssemblyProcessV32(); }},
        {"itsBTFrameAssemblyProcess", 36, "BTFrameAssemblyProcessV36",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameAssemblyProcess = new BTFrameAssemblyProcessV36(); }},
        {"itsBTFrameAssemblyProcess", 41, "BTFrameAssemblyProcessV41",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameAssemblyProcess = new BTFrameAssemblyProcessV41(); }},
        {"itsBTFrameAssemblyProcess", 60, "BTFrameAssemblyProcessV60",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameAssemblyProcess = new BTFrameAssemblyProcessV60(); }},
        {"itsBTFrameBatchAction", 36, "BTFrameBatchActionV36",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameBatchAction = new BTFrameBatchActionV36(); }},
        {"itsBTFrameCurve", 32, "BTFrameCurveV32",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameCurve = new BTFrameCurveV32(); }},
        {"itsBTFrameCurve", 33, "BTFrameCurveV33",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameCurve = new BTFrameCurveV33(); }},
        {"itsBTFrameCurve", 36, "BTFrameCurveV36",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameCurve = new BTFrameCurveV36(); }},
        {"itsBTFrameCurve", 42, "BTFrameCurveV42",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameCurve = new BTFrameCurveV42(); }},
        {"itsBTFrameCurve", 47, "BTFrameCurveV47",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameCurve = new BTFrameCurveV47(); }},
        {"itsBTFrameCurve", 50, "BTFrameCurveV50",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameCurve = new BTFrameCurveV50(); }},
        {"itsBTFrameCurve", 56, "BTFrameCurveV56",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameCurve = new BTFrameCurveV56(); }},
        {"itsBTFrameCustomizedProtocolInfo", 34, "BTFrameCustomizedProtocolInfoV34",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameCustomizedProtocolInfo = new BTFrameCustomizedProtocolInfoV34(); }},
        {"itsBTFrameDisplayButtonsStatus", 34, "BTFrameDisplayButtonsStatusV34",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameDisplayButtonsStatus = new BTFrameDisplayButtonsStatusV34(); }},
        {"itsBTFrameFormatNand", 32, "BTFrameFormatNandV32",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameFormatNand = new BTFrameFormatNandV32(); }},
        {"itsBTFrameFormatNand", 33, "BTFrameFormatNandV33",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameFormatNand = new BTFrameFormatNandV33(); }},
        {"itsBTFrameGetTuningStatus", 33, "BTFrameGetTuningStatusV33",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameGetTuningStatus = new BTFrameGetTuningStatusV33(); }},
        {"itsBTFrameIdentifier", 35, "BTFrameIdentifierV35",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameIdentifier = new BTFrameIdentifierV35(); }},
        {"itsBTFrameLocalProgram", 40, "BTFrameLocalProgramV40",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameLocalProgram = new BTFrameLocalProgramV40(); }},
        {"itsBTFrameLocalProgram", 48, "BTFrameLocalProgramV48",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameLocalProgram = new BTFrameLocalProgramV48(); }},
        {"itsBTFrameLocalProgram", 49, "BTFrameLocalProgramV49",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameLocalProgram = new BTFrameLocalProgramV49(); }},
        {"itsBTFrameLocalProgram", 54, "BTFrameLocalProgramV54",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameLocalProgram = new BTFrameLocalProgramV54(); }},
        {"itsBTFrameLocalProgram", 58, "BTFrameLocalProgramV58",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameLocalProgram = new BTFrameLocalProgramV58(); }},
        {"itsBTFrameLocalProgram", 62, "BTFrameLocalProgramV62",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameLocalProgram = new BTFrameLocalProgramV62(); }},
        {"itsBTFramePSet", 32, "BTFramePSetV32",
         [](BatteryToolAPIAdapter& a) { a.itsBTFramePSet = new BTFramePSetV32(); }},
        {"itsBTFramePSet", 40, "BTFramePSetV40",
         [](BatteryToolAPIAdapter& a) { a.itsBTFramePSet = new BTFramePSetV40(); }},
        {"itsBTFramePSet", 41, "BTFramePSetV41",
         [](BatteryToolAPIAdapter& a) { a.itsBTFramePSet = new BTFramePSetV41(); }},
        {"itsBTFramePSet", 42, "BTFramePSetV42",
         [](BatteryToolAPIAdapter& a) { a.itsBTFramePSet = new BTFramePSetV42(); }},
        {"itsBTFramePSet", 43, "BTFramePSetV43",
         [](BatteryToolAPIAdapter& a) { a.itsBTFramePSet = new BTFramePSetV43(); }},
        {"itsBTFramePSet", 47, "BTFramePSetV47",
         [](BatteryToolAPIAdapter& a) { a.itsBTFramePSet = new BTFramePSetV47(); }},
        {"itsBTFramePSet", 53, "BTFramePSetV53",
         [](BatteryToolAPIAdapter& a) { a.itsBTFramePSet = new BTFramePSetV53(); }},
        {"itsBTFramePSet", 56, "BTFramePSetV56",
         [](BatteryToolAPIAdapter& a) { a.itsBTFramePSet = new BTFramePSetV56(); }},
        {"itsBTFramePSet", 57, "BTFramePsetV57",
         [](BatteryToolAPIAdapter& a) { a.itsBTFramePSet = new BTFramePsetV57(); }},
        {"itsBTFramePSet", 62, "BTFramePSetV62",
         [](BatteryToolAPIAdapter& a) { a.itsBTFramePSet = new BTFramePSetV62(); }},
        {"itsBTFramePSetList", 32, "BTFramePSetListV32",
         [](BatteryToolAPIAdapter& a) { a.itsBTFramePSetList = new BTFramePSetListV32(); }},
        {"itsBTFramePSetSelect", 32, "BTFramePSetSelectV32",
         [](BatteryToolAPIAdapter& a) { a.itsBTFramePSetSelect = new BTFramePSetSelectV32(); }},
        {"itsBTFrameRemoteControlModeSelect", 33, "BTFrameRemoteControlModeSelectV33",
         [](BatteryToolAPIAdapter& a) {
             // This kind has a single row, so version 32 gets no codec and every supported version
             // from 33 on gets this same class. The lambda captures nothing and works on the
             // adapter it is handed, so the shared static table holds no reference to one adapter.
             a.itsBTFrameRemoteControlModeSelect = new BTFrameRemoteControlModeSelectV33();
         }},
        {"itsBTFrameRemoteControlPsetLoad", 33, "BTFrameRemoteControlPsetLoadV33",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameRemoteControlPsetLoad = new BTFrameRemoteControlPsetLoadV33(); }},
        {"itsBTFrameRemoteControlStart", 33, "BTFrameRemoteControlStartV33",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameRemoteControlStart = new BTFrameRemoteControlStartV33(); }},
        {"itsBTFrameRemovableAccessoryParameter", 32, "BTFrameRemovableAccessoryParameterV32",
         [](BatteryToolAPIAdapter& a) {
             // A single row starting at 32, the lowest version with codecs: whenever select runs
             // for a supported version, this member is filled.
             a.itsBTFrameRemovableAccessoryParameter = new BTFrameRemovableAccessoryParameterV32();
         }},
        {"itsBTFrameResult", 32, "BTFrameResultV32",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameResult = new BTFrameResultV32(); }},
        {"itsBTFrameResult", 33, "BTFrameResultV33",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameResult = new BTFrameResultV33(); }},
        {"itsBTFrameResult", 34, "BTFrameResultV34",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameResult = new BTFrameResultV34(); }},
        {"itsBTFrameResult", 41, "BTFrameResultV41",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameResult = new BTFrameResultV41(); }},
        {"itsBTFrameResult", 42, "BTFrameResultV42",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameResult = new BTFrameResultV42(); }},
        {"itsBTFrameResult", 43, "BTFrameResultV43",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameResult = new BTFrameResultV43(); }},
        {"itsBTFrameResult", 45, "BTFrameResultV45",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameResult = new BTFrameResultV45(); }},
        {"itsBTFrameResult", 47, "BTFrameResultV47",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameResult = new BTFrameResultV47(); }},
        {"itsBTFrameResult", 56, "BTFrameResultV56",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameResult = new BTFrameResultV56(); }},
        {"itsBTFrameResult", 57, "BTFrameResultV57",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameResult = new BTFrameResultV57(); }},
        {"itsBTFrameResult", 60, "BTFrameResultV60",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameResult = new BTFrameResultV60(); }},
        {"itsBTFrameScreenTestSelect", 34, "BTFrameScreenTestSelectV34",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameScreenTestSelect = new BTFrameScreenTestSelectV34(); }},
        {"itsBTFrameSendNetworkParameters", 35, "BTFrameSendNetworkParametersV35",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameSendNetworkParameters = new BTFrameSendNetworkParametersV35(); }},
        {"itsBTFrameSetMaintenanceMode", 33, "BTFrameSetMaintenanceModeV33",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameSetMaintenanceMode = new BTFrameSetMaintenanceModeV33(); }},
        {"itsBTFrameSetMaintenanceMode", 34, "BTFrameSetMaintenanceModeV34",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameSetMaintenanceMode = new BTFrameSetMaintenanceModeV34(); }},
        {"itsBTFrameStartStopTuning", 32, "BTFrameStartStopTuningV32",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameStartStopTuning = new BTFrameStartStopTuningV32(); }},
        {"itsBTFrameStartStopTuning", 34, "BTFrameStartStopTuningV34",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameStartStopTuning = new BTFrameStartStopTuningV34(); }},
        {"itsBTFrameTUConfig", 32, "BTFrameTUConfigV32",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameTUConfig = new BTFrameTUConfigV32(); }},
        {"itsBTFrameTUConfig", 33, "BTFrameTUConfigV33",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameTUConfig = new BTFrameTUConfigV33(); }},
        {"itsBTFrameTUConfig", 35, "BTFrameTUConfigV35",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameTUConfig = new BTFrameTUConfigV35(); }},
        {"itsBTFrameTUConfig", 36, "BTFrameTUConfigV36",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameTUConfig = new BTFrameTUConfigV36(); }},
        {"itsBTFrameTUConfig", 44, "BTFrameTUConfigV44",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameTUConfig = new BTFrameTUConfigV44(); }},
        {"itsBTFrameTUConfig", 46, "BTFrameTUConfigV46",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameTUConfig = new BTFrameTUConfigV46(); }},
        {"itsBTFrameTUConfig", 48, "BTFrameTUConfigV48",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameTUConfig = new BTFrameTUConfigV48(); }},
        {"itsBTFrameTUConfig", 57, "BTFrameTUConfigV57",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameTUConfig = new BTFrameTUConfigV57(); }},
        {"itsBTFrameTUConfig", 58, "BTFrameTUConfigV58",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameTUConfig = new BTFrameTUConfigV58(); }},
        {"itsBTFrameTUConfig", 59, "BTFrameTUConfigV59",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameTUConfig = new BTFrameTUConfigV59(); }},
        {"itsBTFrameToolContext", 32, "BTFrameToolContextV32",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameToolContext = new BTFrameToolContextV32(); }},
        {"itsBTFrameToolLocks", 32, "BTFrameToolLocksV32",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameToolLocks = new BTFrameToolLocksV32(); }},
        {"itsBTFrameToolLocks", 33, "BTFrameToolLocksV33",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameToolLocks = new BTFrameToolLocksV33(); }},
        {"itsBTFrameToolLocks", 35, "BTFrameToolLocksV35",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameToolLocks = new BTFrameToolLocksV35(); }},
        {"itsBTFrameToolLocks", 49, "BTFrameToolLocksV49",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameToolLocks = new BTFrameToolLocksV49(); }},
        {"itsBTFrameToolLocks", 52, "BTFrameToolLocksV52",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameToolLocks = new BTFrameToolLocksV52(); }},
        {"itsBTFrameToolLocks", 55, "BTFrameToolLocksV55",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameToolLocks = new BTFrameToolLocksV55(); }},
        {"itsBTFrameToolLocks", 58, "BTFrameToolLocksV58",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameToolLocks = new BTFrameToolLocksV58(); }},
        {"itsBTFrameToolLocks", 61, "BTFrameToolLocksV61",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameToolLocks = new BTFrameToolLocksV61(); }},
        {"itsBTFrameUsrInfo", 32, "BTFrameUsrInfoV32",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameUsrInfo = new BTFrameUsrInfoV32(); }},
        {"itsBTFrameADCDriver3", 32, "BTFrameADCDriver3V32",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameADCDriver3 = new BTFrameADCDriver3V32(); }},
        {"itsBTFrameDataMarker", 36, "BTFrameDataMarkerV36",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameDataMarker = new BTFrameDataMarkerV36(); }},
        {"itsBTFrameMotorParameters", 32, "BTFrameMotorParametersV32",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameMotorParameters = new BTFrameMotorParametersV32(); }},
        {"itsBTFrameMotorParameters", 40, "BTFrameMotorParametersV40",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameMotorParameters = new BTFrameMotorParametersV40(); }},
        {"itsBTFrameMotorParameters", 57, "BTFrameMotorParametersV57",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameMotorParameters = new BTFrameMotorParametersV57(); }},
        {"itsBTFrameTightCode", 36, "BTFrameTightCodeV36",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameTightCode = new BTFrameTightCodeV36(); }},
        {"itsBTFrameTightCode", 42, "BTFrameTightCodeV42",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameTightCode = new BTFrameTightCodeV42(); }},
        {"itsBTFrameTighteningCounter", 32, "BTFrameTighteningCounterV32",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameTighteningCounter = new BTFrameTighteningCounterV32(); }},
        {"itsBTFrameTighteningCounter", 40, "BTFrameTighteningCounterV40",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameTighteningCounter = new BTFrameTighteningCounterV40(); }},
        {"itsBTFrameToolMaxAcceleration", 32, "BTFrameToolMaxAccelerationV32",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameToolMaxAcceleration = new BTFrameToolMaxAccelerationV32(); }},
        {"itsBTFrameToolMaxAcceleration", 40, "BTFrameToolMaxAccelerationV40",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameToolMaxAcceleration = new BTFrameToolMaxAccelerationV40(); }},
        {"itsBTFrameToolMaxTorque", 32, "BTFrameToolMaxTorqueV32",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameToolMaxTorque = new BTFrameToolMaxTorqueV32(); }},
        {"itsBTFrameToolMaxTorque", 40, "BTFrameToolMaxTorqueV40",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameToolMaxTorque = new BTFrameToolMaxTorqueV40(); }},
        {"itsBTFrameToolMinTorque", 40, "BTFrameToolMinTorqueV40",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameToolMinTorque = new BTFrameToolMinTorqueV40(); }},
        {"itsBTFrameToolType", 32, "BTFrameToolTypeV32",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameToolType = new BTFrameToolTypeV32(); }},
        {"itsBTFrameToolType", 40, "BTFrameToolTypeV40",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameToolType = new BTFrameToolTypeV40(); }},
        {"itsBTFrameToolType", 46, "BTFrameToolTypeV46",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameToolType = new BTFrameToolTypeV46(); }},
        {"itsBTFrameToolType", 60, "BTFrameToolTypeV60",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameToolType = new BTFrameToolTypeV60(); }},
        {"itsBTFrameTorqueFilterFrequency", 32, "BTFrameTorqueFilterFrequencyV32",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameTorqueFilterFrequency = new BTFrameTorqueFilterFrequencyV32(); }},
        {"itsBTFrameTorqueFilterFrequency", 40, "BTFrameTorqueFilterFrequencyV40",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameTorqueFilterFrequency = new BTFrameTorqueFilterFrequencyV40(); }},
        {"itsBTFrameAPStatus", 60, "BTFrameAPStatusV60",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameAPStatus = new BTFrameAPStatusV60(); }},
        {"itsBTFrameAssemblyProcessInRAM", 53, "BTFrameAssemblyProcessInRAMV53",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameAssemblyProcessInRAM = new BTFrameAssemblyProcessInRAMV53(); }},
        {"itsBTFrameAssemblyProcessInRAM", 60, "BTFrameAssemblyProcessInRAMV60",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameAssemblyProcessInRAM = new BTFrameAssemblyProcessInRAMV60(); }},
        {"itsBTFrameBatteryInfo", 49, "BTFrameBatteryInfoV49",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameBatteryInfo = new BTFrameBatteryInfoV49(); }},
        {"itsBTFrameCommModule", 32, "BTFrameCommModuleV32",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameCommModule = new BTFrameCommModuleV32(); }},
        {"itsBTFrameGetGyroCalibStatus", 57, "BTFrameGetGyroCalibStatusV57",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameGetGyroCalibStatus = new BTFrameGetGyroCalibStatusV57(); }},
        {"itsBTFrameLiveResult", 42, "BTFrameLiveResultV42",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameLiveResult = new BTFrameLiveResultV42(); }},
        {"itsBTFrameRemoteControlModeSelectFixture", 50, "BTFrameRemoteControlModeSelectFixtureV50",
         [](BatteryToolAPIAdapter& a) {
             // The fixture variant is a kind of its own, not a later version of
             // itsBTFrameRemoteControlModeSelect. A tool of version 50 or above therefore has both
             // codecs, and the caller picks one by the build method it calls.
             a.itsBTFrameRemoteControlModeSelectFixture = new BTFrameRemoteControlModeSelectFixtureV50();
         }},
        {"itsBTFrameRemoteControlStartFixture", 50, "BTFrameRemoteControlStartFixtureV50",
         [](BatteryToolAPIAdapter& a) {
             // Also separate from itsBTFrameRemoteControlStart, which stays at its V33 codec in
             // version 50 and above. Merging the two names into one run would leave such a tool
             // with only the fixture codec.
             a.itsBTFrameRemoteControlStartFixture = new BTFrameRemoteControlStartFixtureV50();
         }},
        {"itsBTFrameResultCount", 32, "BTFrameResultCountV32",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameResultCount = new BTFrameResultCountV32(); }},
        {"itsBTFrameResultCount", 33, "BTFrameResultCountV33",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameResultCount = new BTFrameResultCountV33(); }},
        {"itsBTFrameResultCount", 46, "BTFrameResultCountV46",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameResultCount = new BTFrameResultCountV46(); }},
        {"itsBTFrameSAPProtocol", 57, "BTFrameSAPProtocolV57",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameSAPProtocol = new BTFrameSAPProtocolV57(); }},
        {"itsBTFrameSetLegacyMode", 42, "BTFrameSetLegacyModeV42",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameSetLegacyMode = new BTFrameSetLegacyModeV42(); }},
        {"itsBTFrameSetWirelessMode", 44, "BTFrameSetWirelessModeV44",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameSetWirelessMode = new BTFrameSetWirelessModeV44(); }},
        {"itsBTFrameToolEvent", 42, "BTFrameToolEventV42",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameToolEvent = new BTFrameToolEventV42(); }},
        {"itsBTFrameToolEvent", 46, "BTFrameToolEventV46",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameToolEvent = new BTFrameToolEventV46(); }},
        {"itsBTFrameToolOutputs", 50, "BTFrameToolOutputsV50",
         [](BatteryToolAPIAdapter& a) { a.itsBTFrameToolOutputs = new BTFrameToolOutputsV50(); }},
        {nullptr, 0, nullptr, nullptr},
    };
    // The last row, with a null member name, ends the table; selectionRowCount stops there. New
    // rows have to go in front of it, since rows behind it would not be counted and so not be seen
    // by select.
    return rows;
}

// Number of real rows, without the closing null row. Select needs it as the bound for both of its
// loops.
size_t BatteryToolAPIAdapter::selectionRowCount()
{
    // Counted on the first call only and kept for the life of the program; the language makes the
    // initialisation of a local static safe when several threads get here at once. Counting in
    // place of a written constant means that adding a row needs no second change.
    static const size_t count = [] {
        size_t n = 0;
        // Tests the member name and not create or the version, so a null name anywhere earlier in
        // the table would cut off the rows after it.
        for (const SelectionRow* row = selectionRows(); row->member != nullptr; ++row)
            ++n;
        // With the closing row as the only one with a null name, n is also the index of that row.
        return n;
    }();
    // The cached number stays right because the table is a const static that does not change after
    // it is built.
    return count;
}

// Brings the adapter to its final state for one version: check, store, then select the codecs. A
// version without codecs is not refused; the object is still built, its codec pointers stay as
// they were, and the build and extract methods then take their no-codec branch. The pointers must
// be null before the body runs, because null is how those methods recognise a missing codec and
// because select sets only the kinds that match.
BatteryToolAPIAdapter::BatteryToolAPIAdapter(const Enum_BTAPIVersion& version)
{
    // The enum value is used as a plain number from here on, so a tool may hand in a value that
    // has no enumerator of its own and is still judged by the ranges.
    const uint32_t number = static_cast<uint32_t>(version);
    // This check only logs and does not stop the construction. For 63 it writes one error, and the
    // last branch below adds a second one with the text for unknown versions.
    if (!isApiVersionSupported(number))
        logMessage(Loggable::ERROR, "BatteryToolAPIAdapter",
                   OMString("API version [" + std::to_string(number) + "] is not handled !"));
    // Has to come before select, which reads the version from this member and not from the
    // parameter. It is stored for unsupported numbers too, since the version queries go on
    // answering from it.
    tAPIVersion = version;
    // The codecs are created only in this branch. Version 31 is kept apart from the other rejected
    // numbers just to give it its own message; both branches leave the adapter without codecs.
    if (hasCodecs(number))
        select();
    else if (number == 31)
        logMessage(Loggable::ERROR, "BatteryToolAPIAdapter",
                   OMString("UnSupported API version [" + std::to_string(number) + "]"));
    else
        logMessage(Loggable::ERROR, "BatteryToolAPIAdapter",
                   OMString("Unknown API version [" + std::to_string(number) + "]"));
}

// Each kind takes the last of its rows (versions rise within a kind) whose first version is not above the tool's.
void BatteryToolAPIAdapter::select()
{
    // Expects tAPIVersion to be set and the codec members to be null: create stores a new object
    // without deleting an older one, so running select twice on one adapter would leak the first
    // set.
    const uint32_t number = static_cast<uint32_t>(tAPIVersion);
    // Worked through for version 45: of the itsBTFrameResult rows 32, 33, 34, 41, 42, 43, 45, 47
    // and up, the row for 45 is the last that fits, giving BTFrameResultV45. Of the
    // itsBTFrameToolLocks rows 32, 33, 35, 49 and up it is 35, giving BTFrameToolLocksV35. The
    // itsBTFrameBatteryInfo run begins at 49, so that member gets nothing.
    const SelectionRow* rows = selectionRows();
    const size_t count = selectionRowCount();
    // One pass of this loop handles one run of rows with the same member name. The step is missing
    // from the loop head because i jumps to the start of the next run at the end of the body.
    for (size_t i = 0; i < count;) {
        // Reset for each run, so that a kind without a fitting row does not inherit the choice of
        // the kind before it.
        const SelectionRow* chosen = nullptr;
        // Starts at i itself, so the run holds at least one row, j ends above i, and the outer
        // loop is sure to advance.
        size_t j = i;
        // The names are compared as strings, not as pointers, because equal string literals need
        // not share one address. The bound is tested first, which keeps the comparison away from
        // the null name in the closing row.
        for (; j < count && std::string(rows[j].member) == rows[i].member; ++j) {
            // Later hits overwrite earlier ones, which is why versions must rise within a run. The
            // bound is inclusive: version 36 takes the row that starts at 36.
            if (rows[j].firstVersion <= number)
                chosen = &rows[j];
        }
        // Create runs once per run, after the choice is final, so no codec is built just to be
        // thrown away. When nothing fits, the member stays null and its methods report the record
        // as not available.
        if (chosen != nullptr)
            chosen->create(*this);
        // j stands on the first row of the next kind, or on count when the table is done, which
        // ends the outer loop.
        i = j;
    }
}

// Frees the codecs that select created. Members that got none are null, and deleting null does
// nothing, so no tests are needed and an adapter without codecs is destroyed the same way.
BatteryToolAPIAdapter::~BatteryToolAPIAdapter()
{
    // The deletes follow the order of the kinds in the selection table, one pair of lines per
    // kind, which makes it easy to compare the two. A new kind in the table needs its pair here as
    // well, or its codec leaks.
    delete itsBTFrameAPList;
    itsBTFrameAPList = nullptr;
    delete itsBTFrameAPSelect;
    itsBTFrameAPSelect = nullptr;
    delete itsBTFrameAckCurve;
    itsBTFrameAckCurve = nullptr;
    delete itsBTFrameAckGUID;
    itsBTFrameAckGUID = nullptr;
    delete itsBTFrameAckResult;
    itsBTFrameAckResult = nullptr;
    // Several rows store different classes in this one member, so the delete goes through their
    // common base type. The language requires a virtual destructor in that base; this holds for
    // every kind with more than one row.
    delete itsBTFrameAssemblyProcess;
    itsBTFrameAssemblyProcess = nullptr;
    delete itsBTFrameBatchAction;
    itsBTFrameBatchAction = nullptr;
    delete itsBTFrameCurve;
    itsBTFrameCurve = nullptr;
    delete itsBTFrameCustomizedProtocolInfo;
    itsBTFrameCustomizedProtocolInfo = nullptr;
    delete itsBTFrameDisplayButtonsStatus;
    itsBTFrameDisplayButtonsStatus = nullptr;
    delete itsBTFrameFormatNand;
    itsBTFrameFormatNand = nullptr;
    delete itsBTFrameGetTuningStatus;
    itsBTFrameGetTuningStatus = nullptr;
    delete itsBTFrameIdentifier;
    itsBTFrameIdentifier = nullptr;
    delete itsBTFrameLocalProgram;
    itsBTFrameLocalProgram = nullptr;
    delete itsBTFramePSet;
    itsBTFramePSet = nullptr;
    delete itsBTFramePSetList;
    itsBTFramePSetList = nullptr;
    delete itsBTFramePSetSelect;
    itsBTFramePSetSelect = nullptr;
    delete itsBTFrameRemoteControlModeSelect;
    itsBTFrameRemoteControlModeSelect = nullptr;
    delete itsBTFrameRemoteControlPsetLoad;
    itsBTFrameRemoteControlPsetLoad = nullptr;
    delete itsBTFrameRemoteControlStart;
    itsBTFrameRemoteControlStart = nullptr;
    delete itsBTFrameRemovableAccessoryParameter;
    itsBTFrameRemovableAccessoryParameter = nullptr;
    delete itsBTFrameResult;
    itsBTFrameResult = nullptr;
    delete itsBTFrameScreenTestSelect;
    itsBTFrameScreenTestSelect = nullptr;
    delete itsBTFrameSendNetworkParameters;
    itsBTFrameSendNetworkParameters = nullptr;
    delete itsBTFrameSetMaintenanceMode;
    itsBTFrameSetMaintenanceMode = nullptr;
    delete itsBTFrameStartStopTuning;
    itsBTFrameStartStopTuning = nullptr;
    delete itsBTFrameTUConfig;
    itsBTFrameTUConfig = nullptr;
    delete itsBTFrameToolContext;
    itsBTFrameToolContext = nullptr;
    delete itsBTFrameToolLocks;
    itsBTFrameToolLocks = nullptr;
    delete itsBTFrameUsrInfo;
    itsBTFrameUsrInfo = nullptr;
    delete itsBTFrameADCDriver3;
    itsBTFrameADCDriver3 = nullptr;
    delete itsBTFrameDataMarker;
    itsBTFrameDataMarker = nullptr;
    delete itsBTFrameMotorParameters;
    itsBTFrameMotorParameters = nullptr;
    delete itsBTFrameTightCode;
    itsBTFrameTightCode = nullptr;
    delete itsBTFrameTighteningCounter;
    itsBTFrameTighteningCounter = nullptr;
    delete itsBTFrameToolMaxAcceleration;
    itsBTFrameToolMaxAcceleration = nullptr;
    delete itsBTFrameToolMaxTorque;
    itsBTFrameToolMaxTorque = nullptr;
    delete itsBTFrameToolMinTorque;
    itsBTFrameToolMinTorque = nullptr;
    delete itsBTFrameToolType;
    itsBTFrameToolType = nullptr;
    delete itsBTFrameTorqueFilterFrequency;
    itsBTFrameTorqueFilterFrequency = nullptr;
    delete itsBTFrameAPStatus;
    itsBTFrameAPStatus = nullptr;
    delete itsBTFrameAssemblyProcessInRAM;
    itsBTFrameAssemblyProcessInRAM = nullptr;
    delete itsBTFrameBatteryInfo;
    itsBTFrameBatteryInfo = nullptr;
    delete itsBTFrameCommModule;
    itsBTFrameCommModule = nullptr;
    delete itsBTFrameGetGyroCalibStatus;
    itsBTFrameGetGyroCalibStatus = nullptr;
    delete itsBTFrameLiveResult;
    itsBTFrameLiveResult = nullptr;
    delete itsBTFrameRemoteControlModeSelectFixture;
    itsBTFrameRemoteControlModeSelectFixture = nullptr;
    delete itsBTFrameRemoteControlStartFixture;
    itsBTFrameRemoteControlStartFixture = nullptr;
    delete itsBTFrameResultCount;
    itsBTFrameResultCount = nullptr;
    delete itsBTFrameSAPProtocol;
    itsBTFrameSAPProtocol = nullptr;
    delete itsBTFrameSetLegacyMode;
    itsBTFrameSetLegacyMode = nullptr;
    delete itsBTFrameSetWirelessMode;
    itsBTFrameSetWirelessMode = nullptr;
    delete itsBTFrameToolEvent;
    itsBTFrameToolEvent = nullptr;
    delete itsBTFrameToolOutputs;
    itsBTFrameToolOutputs = nullptr;
}

// Common exit for messages that are already composed. The caller pays for building the text even
// when the level is off; the constructor, which logs rarely, can afford that, while the codec
// methods go through logMissing.
void BatteryToolAPIAdapter::logMessage(int32_t level, const char* method, const OMString& message) const
{
    // The line number recorded is the one of the log call in this helper, so the method name is
    // what leads a reader of the log to the place that reported.
    if (Loggable::isLevelEnabled(level))
        log(level, kFile, __LINE__, true, method, message);
}

// Variant for fixed texts, used by the no-codec branches. It takes a plain character pointer and
// makes the OMString only after the level test, so a disabled level costs no string.
void BatteryToolAPIAdapter::logMissing(int32_t level, const char* method, const char* message) const
{
    if (Loggable::isLevelEnabled(level))
        log(level, kFile, __LINE__, true, method, OMString(message));
}

// Used by the first six build methods, from buildFrameAP to buildFrameAckResult. Unlike logMissing
// it adds the version, for instance "itsBTFrameAssemblyProcessInRAM is NULL for API52", and it
// logs at ERROR level only.
void BatteryToolAPIAdapter::logMissingForAPI(const char* method, const char* member) const
{
    // The text is put together inside the test, so the string work is skipped when errors are not
    // logged. The version comes from tAPIVersion, which makes this helper usable only after the
    // constructor has stored it.
    if (Loggable::isLevelEnabled(Loggable::ERROR))
        log(Loggable::ERROR, kFile, __LINE__, true, method,
            OMString(std::string(member) + " is NULL for API" + std::to_string(static_cast<uint32_t>(tAPIVersion))));
}

// Its codec changes at versions 36, 41 and 60. False stands both for a process the codec refused
// and for an adapter without a codec; only the log tells them apart. The same holds for the other
// build methods that return bool.
bool BatteryToolAPIAdapter::buildFrameAP(RhpBinary& aBuffer, const AssemblyProcess& process)
{
    if (itsBTFrameAssemblyProcess != nullptr)
        return itsBTFrameAssemblyProcess->build(aBuffer, process);
    logMissingForAPI("buildFrameAP", "itsBTFrameAssemblyProcess");
    return false;
}

// The codec starts at version 53, so older tools get NOT_HANDLED_IN_API and the caller can turn to
// another way of loading. buildFrameAP is no automatic fallback: it uses a different codec and is
// not called from here.
int32_t BatteryToolAPIAdapter::buildFrameAPInRAM(RhpBinary& aBuffer, const AssemblyProcess& process)
{
    // The codec answers with a bool, which is turned into a status here. This keeps "the codec
    // said no" (BUILD_REFUSED) distinct from "this version has no such record"
    // (NOT_HANDLED_IN_API), a difference the bool methods cannot express. Several methods below
    // use the same mapping.
    if (itsBTFrameAssemblyProcessInRAM != nullptr)
        return itsBTFrameAssemblyProcessInRAM->build(aBuffer, process) ? BTFrameStatus::SUCCESS
                                                                       : BTFrameStatus::BUILD_REFUSED;
    logMissingForAPI("buildFrameAPInRAM", "itsBTFrameAssemblyProcessInRAM");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// One codec class serves every supported version, so false without a refusal by the codec means
// that the adapter was made for a version without codecs.
bool BatteryToolAPIAdapter::buildFrameAPSelect(RhpBinary& aBuffer, const APSelectBT& selection)
{
    if (itsBTFrameAPSelect != nullptr)
        return itsBTFrameAPSelect->build(aBuffer, selection);
    logMissingForAPI("buildFrameAPSelect", "itsBTFrameAPSelect");
    return false;
}

// Acknowledges a curve by its number through a single codec class from version 32 on. Results have
// their own acknowledgement in buildFrameAckResult, with a separate codec, so the two numbers must
// not be mixed up by the caller.
bool BatteryToolAPIAdapter::buildFrameAckCurve(RhpBinary& aBuffer, const int32_t& curveNumber)
{
    if (itsBTFrameAckCurve != nullptr)
        return itsBTFrameAckCurve->build(aBuffer, curveNumber);
    logMissingForAPI("buildFrameAckCurve", "itsBTFrameAckCurve");
    return false;
}

// Takes a whole UniqueIdentifier where the curve and result acknowledgements take a number. The
// identifier goes to the codec by const reference and is not changed.
bool BatteryToolAPIAdapter::buildFrameAckGUID(RhpBinary& aBuffer, const UniqueIdentifier& identifier)
{
    if (itsBTFrameAckGUID != nullptr)
        return itsBTFrameAckGUID->build(aBuffer, identifier);
    logMissingForAPI("buildFrameAckGUID", "itsBTFrameAckGUID");
    return false;
}

// Counterpart of buildFrameAckCurve for results. The number is handed to the codec unchecked, so
// any limit on its range is the codec's to enforce, with false as the answer.
bool BatteryToolAPIAdapter::buildFrameAckResult(RhpBinary& aBuffer, const int32_t& resultNumber)
{
    if (itsBTFrameAckResult != nullptr)
        return itsBTFrameAckResult->build(aBuffer, resultNumber);
    logMissingForAPI("buildFrameAckResult", "itsBTFrameAckResult");
    return false;
}

// Available from version 36. For 32 to 35 the absence is an expected case and is logged as a
// warning only, while the status still tells the caller that nothing was built.
int32_t BatteryToolAPIAdapter::buildFrameBatchAction(RhpBinary& aBuffer, const int32_t& action, int32_t value)
{
    if (itsBTFrameBatchAction != nullptr)
        return itsBTFrameBatchAction->build(aBuffer, action, value) ? BTFrameStatus::SUCCESS
                                                                    : BTFrameStatus::BUILD_REFUSED;
    logMissing(Loggable::WARNING, "buildFrameBatchAction", "Reference not handled in API");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// Reports a missing codec as false at ERROR level, while extractFrameCommModule gives
// NOT_HANDLED_IN_API with a warning. Callers that use both directions have to handle two kinds of
// answer.
bool BatteryToolAPIAdapter::buildFrameCommModule(RhpBinary& aBuffer, const CommModuleInfo& module)
{
    if (itsBTFrameCommModule != nullptr)
        return itsBTFrameCommModule->build(aBuffer, module);
    logMissing(Loggable::ERROR, "buildFrameCommModule", "itsBTFrameCommModule is NULL");
    return false;
}

// Needs version 34 or above. isCustomizedProtocolHandled tests the same pointer, so a caller can
// ask there first and avoid preparing protocolData for a tool that has no such record.
int32_t BatteryToolAPIAdapter::buildFrameCustomizedProtocolInfo(RhpBinary& aBuffer, const UniqueIdentifier& identifier,
                                                                uint16_t value, const RhpBinary& protocolData)
{
    if (itsBTFrameCustomizedProtocolInfo != nullptr)
        return itsBTFrameCustomizedProtocolInfo->build(aBuffer, identifier, value, protocolData)
                   ? BTFrameStatus::SUCCESS
                   : BTFrameStatus::BUILD_REFUSED;
    logMissing(Loggable::ERROR, "buildFrameCustomizedProtocolInfo", "CustomizedProtocolInfo not handled");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// Also the worker behind the four list GUID builders further down. The codec's answer is passed on
// as it comes, without the bool mapping. Without a codec (versions below 36) the result is
// BUILD_REFUSED and not NOT_HANDLED_IN_API, so callers cannot recognise an old tool by the usual
// status.
int32_t BatteryToolAPIAdapter::buildFrameDataMarker(RhpBinary& aBuffer, const UniqueIdentifier& identifier)
{
    if (itsBTFrameDataMarker != nullptr)
        return itsBTFrameDataMarker->build(aBuffer, identifier);
    logMissing(Loggable::ERROR, "buildFrameDataMarker", "itsBTFrameDataMarker is NULL");
    return BTFrameStatus::BUILD_REFUSED;
}

// The record needs no input apart from the buffer. It exists from version 34; on 32 and 33 the
// caller gets NOT_HANDLED_IN_API and a warning.
int32_t BatteryToolAPIAdapter::buildFrameDisplayButtonsStatus(RhpBinary& aBuffer)
{
    if (itsBTFrameDisplayButtonsStatus != nullptr)
        return itsBTFrameDisplayButtonsStatus->build(aBuffer) ? BTFrameStatus::SUCCESS : BTFrameStatus::BUILD_REFUSED;
    logMissing(Loggable::WARNING, "buildFrameDisplayButtonsStatus", "Reference not handled in API");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// Shares its codec with extractFrameLiveResult, so erasing and reading live results become
// available together at version 42. On an older tool the result is false, not a status.
bool BatteryToolAPIAdapter::buildFrameEraseLiveResult(RhpBinary& aBuffer)
{
    if (itsBTFrameLiveResult != nullptr)
        return itsBTFrameLiveResult->buildEraseLiveResult(aBuffer);
    logMissing(Loggable::ERROR, "buildFrameEraseLiveResult", "itsBTFrameLiveResult is NULL");
    return false;
}

// Fills a list of records where most builders fill one buffer, so the caller must be ready to send
// more than one. Version 32 has its own codec; 33 and everything later share the next one.
bool BatteryToolAPIAdapter::buildFrameFormatNand(OMList<RhpBinary>& records, uint16_t value)
{
    if (itsBTFrameFormatNand != nullptr)
        return itsBTFrameFormatNand->build(records, value);
    logMissing(Loggable::ERROR, "buildFrameFormatNand", "itsBTFrameFormatNand is NULL");
    return false;
}

// The program and the report are not const: the codec is free to adjust the program it is given
// and to write its findings into the report. A caller that needs the program unchanged has to pass
// a copy. Local programs start at version 40, and their codec changes again at 48, 49, 54, 58 and
// 62.
int32_t BatteryToolAPIAdapter::buildFrameLocalProgram(RhpBinary& aBuffer, Cycle& program, const ToolParameters& tool,
                                                      int32_t spindleNumber, CheckReport& report,
                                                      const RunReverseParam& runReverse)
{
    if (itsBTFrameLocalProgram != nullptr)
        return itsBTFrameLocalProgram->build(aBuffer, program, tool, spindleNumber, report, runReverse)
                   ? BTFrameStatus::SUCCESS
                   : BTFrameStatus::BUILD_REFUSED;
    logMissing(Loggable::WARNING, "buildFrameLocalProgram", "Reference not handled in API");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// Same record kind and same codec object as the overload above, but without run-reverse
// parameters. The codec has a build of its own for this form, so nothing is filled in with
// defaults here.
int32_t BatteryToolAPIAdapter::buildFrameLocalProgram(RhpBinary& aBuffer, Cycle& program, const ToolParameters& tool,
                                                      int32_t spindleNumber, CheckReport& report)
{
    if (itsBTFrameLocalProgram != nullptr)
        return itsBTFrameLocalProgram->build(aBuffer, program, tool, spindleNumber, report)
                   ? BTFrameStatus::SUCCESS
                   : BTFrameStatus::BUILD_REFUSED;
    logMissing(Loggable::WARNING, "buildFrameLocalProgram", "Reference not handled in API");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// Needs the tool's parameters beside the motor's, and extractFrameMotorParameters asks for them
// too. Pass the same tool in both directions. The codec changes at versions 40 and 57.
bool BatteryToolAPIAdapter::buildFrameMotorParameters(RhpBinary& aBuffer, const MotorParameters& motor,
                                                      const ToolParameters& tool)
{
    if (itsBTFrameMotorParameters != nullptr)
        return itsBTFrameMotorParameters->build(aBuffer, motor, tool);
    logMissing(Loggable::ERROR, "buildFrameMotorParameters", "itsBTFrameMotorParameters is NULL");
    return false;
}

// Result codes come straight from the codec and are not mapped to BTFrameStatus. It is among the
// kinds with the most rows: 32, 40, 41, 42, 43, 47, 53, 56, 57 and 62. Version 36, for example,
// still uses BTFramePSetV32, and version 55 uses BTFramePSetV53.
int32_t BatteryToolAPIAdapter::buildFramePSet(RhpBinary& aBuffer, const SpindlePrgForBT& program,
                                              const RunReverseParam& runReverse,
                                              const CycleParameterPerSpindle& spindleParameters,
                                              const ToolParameters& tool)
{
    if (itsBTFramePSet != nullptr)
        return itsBTFramePSet->build(aBuffer, program, runReverse, spindleParameters, tool);
    logMissing(Loggable::ERROR, "buildFramePSet", "itsBTFramePSet is NULL");
    // An own code in place of NOT_HANDLED_IN_API, so a caller comparing with BTFrameStatus alone
    // has to treat this value as well.
    return kProgramCodecMissing;
}

// Bool outwards, status inwards: extractFramePSetSelect, which uses the same codec, reports a
// missing one as NOT_HANDLED_IN_API.
bool BatteryToolAPIAdapter::buildFramePSetSelect(RhpBinary& aBuffer, const PSetSelectBT& selection)
{
    if (itsBTFramePSetSelect != nullptr)
        return itsBTFramePSetSelect->build(aBuffer, selection);
    logMissing(Loggable::ERROR, "buildFramePSetSelect", "itsBTFramePSetSelect is NULL");
    return false;
}

// For tools from version 33 on. Version 50 adds the fixture variant below without replacing this
// one, so the choice between them rests with the caller.
bool BatteryToolAPIAdapter::buildFrameRemoteControlModeSelect(RhpBinary& aBuffer, uint32_t mode)
{
    if (itsBTFrameRemoteControlModeSelect != nullptr)
        return itsBTFrameRemoteControlModeSelect->build(aBuffer, mode);
    logMissing(Loggable::ERROR, "buildFrameRemoteControlModeSelect", "itsBTFrameRemoteControlModeSelect is NULL");
    return false;
}

// Requires version 50. A tool from 33 to 49 has the ordinary mode selection but answers false
// here, so a false result does not mean that remote control as a whole is absent.
bool BatteryToolAPIAdapter::buildFrameRemoteControlModeSelectFixture(RhpBinary& aBuffer, uint32_t mode)
{
    if (itsBTFrameRemoteControlModeSelectFixture != nullptr)
        return itsBTFrameRemoteControlModeSelectFixture->build(aBuffer, mode);
    logMissing(Loggable::ERROR, "buildFrameRemoteControlModeSelectFixture",
               "itsBTFrameRemoteControlModeSelectFixture is NULL");
    return false;
}

// Can tell a refused number from a missing record, which the two remote-control methods above
// cannot, since they return bool. The codec exists from version 33.
int32_t BatteryToolAPIAdapter::buildFrameRemoteControlPsetLoad(RhpBinary& aBuffer, uint32_t psetNumber)
{
    if (itsBTFrameRemoteControlPsetLoad != nullptr)
        return itsBTFrameRemoteControlPsetLoad->build(aBuffer, psetNumber) ? BTFrameStatus::SUCCESS
                                                                           : BTFrameStatus::BUILD_REFUSED;
    logMissing(Loggable::ERROR, "buildFrameRemoteControlPsetLoad", "RemoteControlPsetLoad not handled");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// Carries a value next to the release flag; the fixture variant below has the flag only. Both are
// forwarded as they are, also when release is set, so it is up to the codec what the value means
// in that case.
bool BatteryToolAPIAdapter::buildFrameRemoteControlStart(RhpBinary& aBuffer, bool release, uint16_t value)
{
    if (itsBTFrameRemoteControlStart != nullptr)
        return itsBTFrameRemoteControlStart->build(aBuffer, release, value);
    logMissing(Loggable::ERROR, "buildFrameRemoteControlStart", "itsBTFrameRemoteControlStart is NULL");
    return false;
}

// Uses the codec that starts at version 50 and has no further variants. As with the mode
// selection, nothing falls back to buildFrameRemoteControlStart on an older tool.
bool BatteryToolAPIAdapter::buildFrameRemoteControlStartFixture(RhpBinary& aBuffer, bool release)
{
    if (itsBTFrameRemoteControlStartFixture != nullptr)
        return itsBTFrameRemoteControlStartFixture->build(aBuffer, release);
    logMissing(Loggable::ERROR, "buildFrameRemoteControlStartFixture", "itsBTFrameRemoteControlStartFixture is NULL");
    return false;
}

// One codec class covers every supported version. The matching extract method reports a missing
// codec by status and warning, not by false and an error.
bool BatteryToolAPIAdapter::buildFrameRemovableAccessoryParameter(RhpBinary& aBuffer,
                                                                  const RemovableAccessory& accessory)
{
    if (itsBTFrameRemovableAccessoryParameter != nullptr)
        return itsBTFrameRemovableAccessoryParameter->build(aBuffer, accessory);
    logMissing(Loggable::ERROR, "buildFrameRemovableAccessoryParameter",
               "itsBTFrameRemovableAccessoryParameter is NULL");
    return false;
}

// Builds from the buffer alone; what comes back is read with extractFrameSAPProtocol. Both need
// version 57, the first with a codec for it.
bool BatteryToolAPIAdapter::buildFrameSAPProtocol(RhpBinary& aBuffer)
{
    if (itsBTFrameSAPProtocol != nullptr)
        return itsBTFrameSAPProtocol->build(aBuffer);
    logMissing(Loggable::ERROR, "buildFrameSAPProtocol", "itsBTFrameSAPProtocol is NULL");
    return false;
}

// Handled from version 34. The image number is not checked here; a number the codec does not take
// shows up as BUILD_REFUSED.
int32_t BatteryToolAPIAdapter::buildFrameScreenTestSelect(RhpBinary& aBuffer, uint32_t image)
{
    if (itsBTFrameScreenTestSelect != nullptr)
        return itsBTFrameScreenTestSelect->build(aBuffer, image) ? BTFrameStatus::SUCCESS
                                                                 : BTFrameStatus::BUILD_REFUSED;
    logMissing(Loggable::ERROR, "buildFrameScreenTestSelect", "ScreenTestSelect not handled");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// The three values go to the codec in the order given, and nothing here gives them a meaning or a
// range. Version 35 is the first with this record.
int32_t BatteryToolAPIAdapter::buildFrameSendNetworkParameters(RhpBinary& aBuffer, uint32_t value1, uint32_t value2,
                                                               uint32_t value3)
{
    if (itsBTFrameSendNetworkParameters != nullptr)
        return itsBTFrameSendNetworkParameters->build(aBuffer, value1, value2, value3) ? BTFrameStatus::SUCCESS
                                                                                       : BTFrameStatus::BUILD_REFUSED;
    logMissing(Loggable::ERROR, "buildFrameSendNetworkParameters", "SendNetworkParameters not handled");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// The codec starts at version 42, in step with function code 4 of isFunctionHandled, which is true
// above 41. If one of the two moves, the other has to move too.
int32_t BatteryToolAPIAdapter::buildFrameSetLegacyMode(RhpBinary& aBuffer, bool legacy)
{
    if (itsBTFrameSetLegacyMode != nullptr)
        return itsBTFrameSetLegacyMode->build(aBuffer, legacy) ? BTFrameStatus::SUCCESS : BTFrameStatus::BUILD_REFUSED;
    logMissing(Loggable::WARNING, "buildFrameSetLegacyMode", "Reference not handled in API");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// The list of services is passed along also when enter is false, and an empty list is not rejected
// here. Version 33 has its own codec, later versions share the one from 34, and 32 has none.
int32_t BatteryToolAPIAdapter::buildFrameSetMaintenanceMode(RhpBinary& aBuffer, bool enter,
                                                            const OMList<uint32_t>& services)
{
    if (itsBTFrameSetMaintenanceMode != nullptr)
        return itsBTFrameSetMaintenanceMode->build(aBuffer, enter, services) ? BTFrameStatus::SUCCESS
                                                                             : BTFrameStatus::BUILD_REFUSED;
    logMissing(Loggable::ERROR, "buildFrameSetMaintenanceMode", "SetMaintenanceMode not handled");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// Start and stop are one record told apart by the flag. The codec exists from version 32 and
// changes at 34; the progress is read separately with extractFrameGetTuningStatus, which needs
// version 33.
int32_t BatteryToolAPIAdapter::buildFrameStartStopTuning(RhpBinary& aBuffer, bool start)
{
    if (itsBTFrameStartStopTuning != nullptr)
        return itsBTFrameStartStopTuning->build(aBuffer, start) ? BTFrameStatus::SUCCESS : BTFrameStatus::BUILD_REFUSED;
    logMissing(Loggable::WARNING, "buildFrameStartStopTuning", "Reference not handled in API");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// Changes at 33, 35, 36, 44, 46, 48, 57, 58 and 59, so neighbouring versions can differ. A
// configuration must be built and read by adapters of the version the tool reports; 43, for
// instance, still uses the codec from 36.
bool BatteryToolAPIAdapter::buildFrameTUConfig(RhpBinary& aBuffer, const TUConfig& config)
{
    if (itsBTFrameTUConfig != nullptr)
        return itsBTFrameTUConfig->build(aBuffer, config);
    logMissing(Loggable::ERROR, "buildFrameTUConfig", "itsBTFrameTUConfig is NULL");
    return false;
}

// The codec's own answer is returned unmapped. Versions below 36 have no codec and yield
// BUILD_REFUSED, the same value extractFrameTightCode uses, so ask isTightCodeHandled beforehand
// to learn whether the tool takes these codes.
int32_t BatteryToolAPIAdapter::buildFrameTightCode(RhpBinary& aBuffer, const TightCode& code)
{
    if (itsBTFrameTightCode != nullptr)
        return itsBTFrameTightCode->build(aBuffer, code);
    logMissing(Loggable::ERROR, "buildFrameTightCode", "itsBTFrameTightCode is NULL");
    return BTFrameStatus::BUILD_REFUSED;
}

// Takes two separate lists, in the same order in which extractFrameToolEvent gives them back.
// Swapping them would compile without complaint, since both have the same type.
bool BatteryToolAPIAdapter::buildFrameToolEvent(RhpBinary& aBuffer, const OMList<Enum_BTToolEvent>& first,
                                                const OMList<Enum_BTToolEvent>& second)
{
    if (itsBTFrameToolEvent != nullptr)
        return itsBTFrameToolEvent->build(aBuffer, first, second);
    logMissing(Loggable::ERROR, "buildFrameToolEvent", "itsBTFrameToolEvent is NULL");
    return false;
}

// Returns a list because one record holds at most 30 entries: 45 locks that the tool can name need
// at least two records. According to BTToolLockRecords the codec remembers which locks it folded,
// so setting and releasing locks of one tool have to go through the same adapter; a new one starts
// without that memory.
bool BatteryToolAPIAdapter::buildFrameToolLocks(OMList<RhpBinary>& records, const ToolLocksBT& locks)
{
    if (itsBTFrameToolLocks != nullptr)
        return itsBTFrameToolLocks->build(records, locks);
    logMissing(Loggable::ERROR, "buildFrameToolLocks", "itsBTFrameToolLocks is NULL");
    return false;
}

// Four values of the same type are passed by position, and extractFrameToolMaxAcceleration returns
// them in the same positions. The codec changes once, at version 40.
bool BatteryToolAPIAdapter::buildFrameToolMaxAcceleration(RhpBinary& aBuffer, uint32_t value1, uint32_t value2,
                                                          uint32_t value3, uint32_t value4)
{
    if (itsBTFrameToolMaxAcceleration != nullptr)
        return itsBTFrameToolMaxAcceleration->build(aBuffer, value1, value2, value3, value4);
    logMissing(Loggable::ERROR, "buildFrameToolMaxAcceleration", "itsBTFrameToolMaxAcceleration is NULL");
    return false;
}

// The pulse flag is an input here and again in extractFrameToolMaxTorque, so both calls must be
// given the same value. Torques in limit records are whole tenths, as BTTorqueTenths describes:
// 12.34 becomes 123.4, is rounded to the word 123 and reads back as about 12.3, so a round trip
// can differ by up to 0.05.
bool BatteryToolAPIAdapter::buildFrameToolMaxTorque(RhpBinary& aBuffer, bool pulseSupported, double torque1,
                                                    double torque2, double torque3, double torque4)
{
    if (itsBTFrameToolMaxTorque != nullptr)
        return itsBTFrameToolMaxTorque->build(aBuffer, pulseSupported, torque1, torque2, torque3, torque4);
    logMissing(Loggable::ERROR, "buildFrameToolMaxTorque", "itsBTFrameToolMaxTorque is NULL");
    return false;
}

// First available at version 40, unlike the maximum torque, which tools have from 32.
// isFunctionHandled code 3 gives the matching answer in advance.
bool BatteryToolAPIAdapter::buildFrameToolMinTorque(RhpBinary& aBuffer, double torque1, double torque2)
{
    if (itsBTFrameToolMinTorque != nullptr)
        return itsBTFrameToolMinTorque->build(aBuffer, torque1, torque2);
    logMissing(Loggable::ERROR, "buildFrameToolMinTorque", "itsBTFrameToolMinTorque is NULL");
    return false;
}

// Version 50 is the first with a codec. The outputs travel as one number and are not looked at
// here, so a combination the codec rejects comes back as BUILD_REFUSED.
int32_t BatteryToolAPIAdapter::buildFrameToolOutputs(RhpBinary& aBuffer, uint32_t outputs)
{
    if (itsBTFrameToolOutputs != nullptr)
        return itsBTFrameToolOutputs->build(aBuffer, outputs) ? BTFrameStatus::SUCCESS : BTFrameStatus::BUILD_REFUSED;
    logMissing(Loggable::ERROR, "buildFrameToolOutputs", "ToolOutputs not handled");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// Five flags of the same type follow each other, so only their position tells them apart;
// extractFrameToolType lists them in the same order. The codec changes at versions 40, 46 and 60.
bool BatteryToolAPIAdapter::buildFrameToolType(RhpBinary& aBuffer, uint32_t family, uint32_t type, bool flag1,
                                               bool flag2, bool flag3, bool flag4, bool flag5)
{
    if (itsBTFrameToolType != nullptr)
        return itsBTFrameToolType->build(aBuffer, family, type, flag1, flag2, flag3, flag4, flag5);
    logMissing(Loggable::ERROR, "buildFrameToolType", "itsBTFrameToolType is NULL");
    return false;
}

// Version 32 to 36 tools use the first codec and those from 40 on the second. Both frequencies are
// forwarded unchecked.
bool BatteryToolAPIAdapter::buildFrameTorqueFilterFrequency(RhpBinary& aBuffer, uint32_t frequency1,
                                                            uint32_t frequency2)
{
    if (itsBTFrameTorqueFilterFrequency != nullptr)
        return itsBTFrameTorqueFilterFrequency->build(aBuffer, frequency1, frequency2);
    logMissing(Loggable::ERROR, "buildFrameTorqueFilterFrequency", "itsBTFrameTorqueFilterFrequency is NULL");
    return false;
}

// The one codec class for this record is present in every adapter whose version passed hasCodecs,
// so the error branch is reached only by adapters made for another number.
bool BatteryToolAPIAdapter::buildFrameUsrInfo(RhpBinary& aBuffer, const UsrInfoBT& info)
{
    if (itsBTFrameUsrInfo != nullptr)
        return itsBTFrameUsrInfo->build(aBuffer, info);
    logMissing(Loggable::ERROR, "buildFrameUsrInfo", "itsBTFrameUsrInfo is NULL");
    return false;
}

// The member is named after setting the mode, but the same codec also reads it back in
// extractFrameWirelessMode. Needs version 44.
bool BatteryToolAPIAdapter::buildFrameWirelessMode(RhpBinary& aBuffer, bool standalone)
{
    if (itsBTFrameSetWirelessMode != nullptr)
        return itsBTFrameSetWirelessMode->build(aBuffer, standalone);
    logMissing(Loggable::ERROR, "buildFrameWirelessMode", "itsBTFrameSetWirelessMode is NULL");
    return false;
}

// From here on the direction is reversed: the buffer is the input and the reference parameters are
// filled. In these methods the codec's status is returned as it comes, and without a codec the
// outputs are normally left as the caller passed them, so they mean nothing until the status is
// checked. This record starts at version 35.
int32_t BatteryToolAPIAdapter::extractBTFrameIdentifier(OMString& text, const RhpBinary& aBuffer)
{
    if (itsBTFrameIdentifier != nullptr)
        return itsBTFrameIdentifier->extract(text, aBuffer);
    logMissing(Loggable::WARNING, "extractBTFrameIdentifier", "Reference not handled in API");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// Has no build counterpart in this adapter: the readings are only read. The codec is the same
// class for all supported versions.
int32_t BatteryToolAPIAdapter::extractFrameADCDriver3(ADCDriver3BT& readings, const RhpBinary& aBuffer)
{
    if (itsBTFrameADCDriver3 != nullptr)
        return itsBTFrameADCDriver3->extract(readings, aBuffer);
    logMissing(Loggable::WARNING, "extractFrameADCDriver3", "Reference not handled in API");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// Without a codec the answer is INVALID_CONTENT, which a caller would take for a bad record and
// not for an unsupported one. The in-RAM, list, selection, status and curve readers do the same,
// whereas most extract methods return NOT_HANDLED_IN_API.
int32_t BatteryToolAPIAdapter::extractFrameAP(AssemblyProcess& process, const RhpBinary& aBuffer)
{
    if (itsBTFrameAssemblyProcess != nullptr)
        return itsBTFrameAssemblyProcess->extract(process, aBuffer);
    logMissing(Loggable::ERROR, "extractFrameAP", "itsBTFrameAssemblyProcess is NULL");
    return BTFrameStatus::INVALID_CONTENT;
}

// Since the codec starts at version 53, a version 52 tool gets INVALID_CONTENT however good the
// buffer is. Retrying with the same data cannot help.
int32_t BatteryToolAPIAdapter::extractFrameAPInRAM(AssemblyProcess& process, const RhpBinary& aBuffer)
{
    if (itsBTFrameAssemblyProcessInRAM != nullptr)
        return itsBTFrameAssemblyProcessInRAM->extract(process, aBuffer);
    logMissing(Loggable::ERROR, "extractFrameAPInRAM", "itsBTFrameAssemblyProcessInRAM is NULL");
    return BTFrameStatus::INVALID_CONTENT;
}

// Reads the list itself. The GUID that marks a list is a separate record, read with
// extractFrameAPListGUID through the data marker codec, and needs version 36, while the list works
// from 32.
int32_t BatteryToolAPIAdapter::extractFrameAPList(APListBT& list, const RhpBinary& aBuffer)
{
    if (itsBTFrameAPList != nullptr)
        return itsBTFrameAPList->extract(list, aBuffer);
    logMissing(Loggable::ERROR, "extractFrameAPList", "itsBTFrameAPList is NULL");
    return BTFrameStatus::INVALID_CONTENT;
}

// Uses the codec object that buildFrameAPSelect writes with, so both directions follow the same
// layout for a given version.
int32_t BatteryToolAPIAdapter::extractFrameAPSelect(APSelectBT& selection, const RhpBinary& aBuffer)
{
    if (itsBTFrameAPSelect != nullptr)
        return itsBTFrameAPSelect->extract(selection, aBuffer);
    logMissing(Loggable::ERROR, "extractFrameAPSelect", "itsBTFrameAPSelect is NULL");
    return BTFrameStatus::INVALID_CONTENT;
}

// Buffer first and target second, the reverse of the methods just above; the parameter order
// follows the codec's and is not uniform across the extract methods.
int32_t BatteryToolAPIAdapter::extractFrameCommModule(const RhpBinary& aBuffer, CommModuleInfo& module)
{
    if (itsBTFrameCommModule != nullptr)
        return itsBTFrameCommModule->extract(aBuffer, module);
    logMissing(Loggable::WARNING, "extractFrameCommModule", "Reference not handled in API");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// Only the identifier comes back. The value and the protocol data that
// buildFrameCustomizedProtocolInfo takes have no output here.
int32_t BatteryToolAPIAdapter::extractFrameCustomizedProtocolInfo(UniqueIdentifier& identifier,
                                                                  const RhpBinary& aBuffer)
{
    if (itsBTFrameCustomizedProtocolInfo != nullptr)
        return itsBTFrameCustomizedProtocolInfo->extract(identifier, aBuffer);
    logMissing(Loggable::ERROR, "extractFrameCustomizedProtocolInfo", "CustomizedProtocolInfo not handled");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// Serves the four list GUID readers at the end of the group. With no codec (below version 36) it
// returns BUILD_REFUSED, although nothing is being built, and leaves the identifier as it was.
int32_t BatteryToolAPIAdapter::extractFrameDataMarker(UniqueIdentifier& identifier, const RhpBinary& aBuffer)
{
    if (itsBTFrameDataMarker != nullptr)
        return itsBTFrameDataMarker->extract(identifier, aBuffer);
    logMissing(Loggable::ERROR, "extractFrameDataMarker", "itsBTFrameDataMarker is NULL");
    return BTFrameStatus::BUILD_REFUSED;
}

// Seven separate references, filled by position. On a tool below version 34 none of them is
// touched, so a caller that ignores the status would go on using its own starting values.
int32_t BatteryToolAPIAdapter::extractFrameDisplayButtonsStatus(const RhpBinary& aBuffer, bool& button1, bool& button2,
                                                                bool& button3, bool& button4, bool& button5,
                                                                bool& button6, bool& button7)
{
    if (itsBTFrameDisplayButtonsStatus != nullptr)
        return itsBTFrameDisplayButtonsStatus->extract(aBuffer, button1, button2, button3, button4, button5, button6,
                                                       button7);
    logMissing(Loggable::WARNING, "extractFrameDisplayButtonsStatus", "Reference not handled in API");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// Reads the state of a calibration; buildFrameStartGyroCalibration is the check that belongs to
// it. Both become positive at version 57, one through its codec, the other through the version
// number.
int32_t BatteryToolAPIAdapter::extractFrameGetGyroCalibrationStatus(uint32_t& status1, uint32_t& status2,
                                                                    const RhpBinary& aBuffer)
{
    if (itsBTFrameGetGyroCalibStatus != nullptr)
        return itsBTFrameGetGyroCalibStatus->extract(status1, status2, aBuffer);
    logMissing(Loggable::WARNING, "extractFrameGetGyroCalibrationStatus", "Reference not handled in API");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// Has the same shape as the gyro method above but its own codec, which exists from version 33. A
// tool of version 32 can start tuning and yet has no status record to read.
int32_t BatteryToolAPIAdapter::extractFrameGetTuningStatus(uint32_t& status1, uint32_t& status2,
                                                           const RhpBinary& aBuffer)
{
    if (itsBTFrameGetTuningStatus != nullptr)
        return itsBTFrameGetTuningStatus->extract(status1, status2, aBuffer);
    logMissing(Loggable::WARNING, "extractFrameGetTuningStatus", "Reference not handled in API");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// The tool parameters are const here, while extractFrameResult takes them as changeable; reading a
// live result therefore leaves the caller's tool as it is. Available from version 42.
int32_t BatteryToolAPIAdapter::extractFrameLiveResult(Result& result, const RhpBinary& aBuffer,
                                                      const ToolParameters& tool, int32_t unitNumber,
                                                      int32_t spindleNumber)
{
    if (itsBTFrameLiveResult != nullptr)
        return itsBTFrameLiveResult->extract(result, aBuffer, tool, unitNumber, spindleNumber);
    logMissing(Loggable::WARNING, "extractFrameLiveResult", "Reference not handled in API");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// The program is a reference to a pointer, so the codec can make the caller's pointer refer to
// another object. Without a codec the pointer keeps its old value, so start with null if it is to
// be tested afterwards.
int32_t BatteryToolAPIAdapter::extractFrameLocalProgram(Cycle*& program, int32_t spindleNumber,
                                                        const RhpBinary& aBuffer, const ToolParameters& tool,
                                                        RunReverseParam& runReverse)
{
    if (itsBTFrameLocalProgram != nullptr)
        return itsBTFrameLocalProgram->extract(program, spindleNumber, aBuffer, tool, runReverse);
    logMissing(Loggable::WARNING, "extractFrameLocalProgram", "Reference not handled in API");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// Short form without tool and run-reverse parameters, handled by an overload of the same codec.
// Use the longer form when the run-reverse settings are wanted, since this one has nowhere to put
// them.
int32_t BatteryToolAPIAdapter::extractFrameLocalProgram(Cycle*& program, int32_t spindleNumber,
                                                        const RhpBinary& aBuffer)
{
    if (itsBTFrameLocalProgram != nullptr)
        return itsBTFrameLocalProgram->extract(program, spindleNumber, aBuffer);
    logMissing(Loggable::WARNING, "extractFrameLocalProgram", "Reference not handled in API");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// Reads against the given tool's parameters, so the motor values depend on passing the tool the
// record came from. A missing codec is a warning here but an error in the build direction.
int32_t BatteryToolAPIAdapter::extractFrameMotorParameters(const RhpBinary& aBuffer, MotorParameters& motor,
                                                           const ToolParameters& tool)
{
    if (itsBTFrameMotorParameters != nullptr)
        return itsBTFrameMotorParameters->extract(aBuffer, motor, tool);
    logMissing(Loggable::WARNING, "extractFrameMotorParameters", "Reference not handled in API");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// The list has a single codec from version 32 on, even though the programs it names change their
// layout often; listing is independent of the itsBTFramePSet choice.
int32_t BatteryToolAPIAdapter::extractFramePSetList(PSetListBT& list, const RhpBinary& aBuffer)
{
    if (itsBTFramePSetList != nullptr)
        return itsBTFramePSetList->extract(list, aBuffer);
    logMissing(Loggable::WARNING, "extractFramePSetList", "Reference not handled in API");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// Fills the same PSetSelectBT type that buildFramePSetSelect takes, so a selection that was read
// can be handed back for writing.
int32_t BatteryToolAPIAdapter::extractFramePSetSelect(PSetSelectBT& selection, const RhpBinary& aBuffer)
{
    if (itsBTFramePSetSelect != nullptr)
        return itsBTFramePSetSelect->extract(selection, aBuffer);
    logMissing(Loggable::WARNING, "extractFramePSetSelect", "Reference not handled in API");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// Uses the program codec, not one of its own. It therefore changes with the rows of
// itsBTFramePSet, and a new program codec has to bring extractPsetInfos along with build.
int32_t BatteryToolAPIAdapter::extractFramePsetInfos(const RhpBinary& aBuffer, PSetBTInfos& infos)
{
    if (itsBTFramePSet != nullptr)
        return itsBTFramePSet->extractPsetInfos(aBuffer, infos);
    logMissing(Loggable::WARNING, "extractFramePsetInfos", "Reference not handled in API");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// Reads with the codec that buildFrameRemoteControlPsetLoad writes with. psetNumber is left alone
// when the version, 32 for example, has no such codec.
int32_t BatteryToolAPIAdapter::extractFrameRemoteControlPsetLoad(uint32_t& psetNumber, const RhpBinary& aBuffer)
{
    if (itsBTFrameRemoteControlPsetLoad != nullptr)
        return itsBTFrameRemoteControlPsetLoad->extract(psetNumber, aBuffer);
    logMissing(Loggable::WARNING, "extractFrameRemoteControlPsetLoad", "Reference not handled in API");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// An accessory read here can be passed to buildFrameRemovableAccessoryParameter as it is, since
// both use the same type and codec.
int32_t BatteryToolAPIAdapter::extractFrameRemovableAccessoryParameter(RemovableAccessory& accessory,
                                                                       const RhpBinary& aBuffer)
{
    if (itsBTFrameRemovableAccessoryParameter != nullptr)
        return itsBTFrameRemovableAccessoryParameter->extract(accessory, aBuffer);
    logMissing(Loggable::WARNING, "extractFrameRemovableAccessoryParameter", "Reference not handled in API");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// The tool is passed as changeable, so the codec may update it while it reads; do not share one
// ToolParameters object between threads that read results. corrupted is a separate output next to
// the status and is not reset here, so give it a starting value. The codec changes ten times after
// version 32: version 55 uses the one from 47, version 59 the one from 57.
int32_t BatteryToolAPIAdapter::extractFrameResult(Result& result, const RhpBinary& aBuffer, ToolParameters& tool,
                                                  int32_t unitNumber, int32_t spindleNumber, int32_t& corrupted)
{
    if (itsBTFrameResult != nullptr)
        return itsBTFrameResult->extract(result, aBuffer, tool, unitNumber, spindleNumber, corrupted);
    logMissing(Loggable::WARNING, "extractFrameResult", "Reference not handled in API");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// The number of curves comes in two counters, and curvesByType is the output that belongs to that
// split. Codecs change at 33 and 46, so look at the flag as well as at the counters.
int32_t BatteryToolAPIAdapter::extractFrameResultCount(uint32_t& results, uint32_t& okCurves, uint32_t& nokCurves,
                                                       bool& curvesByType, uint32_t& total, const RhpBinary& aBuffer)
{
    if (itsBTFrameResultCount != nullptr)
        return itsBTFrameResultCount->extract(results, okCurves, nokCurves, curvesByType, total, aBuffer);
    logMissing(Loggable::WARNING, "extractFrameResultCount", "Reference not handled in API");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// Reports at ERROR level and still returns NOT_HANDLED_IN_API; the log level says nothing about
// which status a caller gets.
int32_t BatteryToolAPIAdapter::extractFrameSAPProtocol(const RhpBinary& aBuffer, OMString& text)
{
    if (itsBTFrameSAPProtocol != nullptr)
        return itsBTFrameSAPProtocol->extract(aBuffer, text);
    logMissing(Loggable::ERROR, "extractFrameSAPProtocol", "itsBTFrameSAPProtocol is NULL");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// Reads with the same version-bound codec that buildFrameTUConfig writes with. The missing codec
// is an error in the log, but the status is the ordinary NOT_HANDLED_IN_API, while the build side
// can only say false.
int32_t BatteryToolAPIAdapter::extractFrameTUConfig(const RhpBinary& aBuffer, TUConfig& config)
{
    if (itsBTFrameTUConfig != nullptr)
        return itsBTFrameTUConfig->extract(aBuffer, config);
    logMissing(Loggable::ERROR, "extractFrameTUConfig", "itsBTFrameTUConfig is NULL");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// Like the data marker reader it answers BUILD_REFUSED when the version has no codec. How many
// codes a tool has is not in this call; getNbTightCode gives 4 for version 36 and 10 for 42.
int32_t BatteryToolAPIAdapter::extractFrameTightCode(const RhpBinary& aBuffer, TightCode& code)
{
    if (itsBTFrameTightCode != nullptr)
        return itsBTFrameTightCode->extract(aBuffer, code);
    logMissing(Loggable::ERROR, "extractFrameTightCode", "itsBTFrameTightCode is NULL");
    return BTFrameStatus::BUILD_REFUSED;
}

// Two counters from one record, both left untouched if there is no codec. The codec changes at
// version 40.
int32_t BatteryToolAPIAdapter::extractFrameTighteningCounter(const RhpBinary& aBuffer, uint32_t& tightenings,
                                                             uint32_t& pulses)
{
    if (itsBTFrameTighteningCounter != nullptr)
        return itsBTFrameTighteningCounter->extract(aBuffer, tightenings, pulses);
    logMissing(Loggable::WARNING, "extractFrameTighteningCounter", "Reference not handled in API");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// Read-only for this adapter, which offers no build method for the context. The same codec class
// is used from version 32 up.
int32_t BatteryToolAPIAdapter::extractFrameToolContext(ToolContextBT& context, const RhpBinary& aBuffer)
{
    if (itsBTFrameToolContext != nullptr)
        return itsBTFrameToolContext->extract(context, aBuffer);
    logMissing(Loggable::WARNING, "extractFrameToolContext", "Reference not handled in API");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// hasThirdCounter tells whether counter3 holds something; test it before using that value. The
// first codec is for version 42 and the second for 46.
int32_t BatteryToolAPIAdapter::extractFrameToolEvent(OMList<Enum_BTToolEvent>& first, OMList<Enum_BTToolEvent>& second,
                                                     uint32_t& counter1, uint32_t& counter2, uint32_t& counter3,
                                                     bool& hasThirdCounter, const RhpBinary& aBuffer)
{
    if (itsBTFrameToolEvent != nullptr)
        return itsBTFrameToolEvent->extract(first, second, counter1, counter2, counter3, hasThirdCounter, aBuffer);
    logMissing(Loggable::WARNING, "extractFrameToolEvent", "Reference not handled in API");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// Delivers the counters without the two event lists, by a separate method of the same codec. The
// rule for hasThirdCounter is the same as in extractFrameToolEvent.
int32_t BatteryToolAPIAdapter::extractFrameToolEventCounters(uint32_t& counter1, uint32_t& counter2, uint32_t& counter3,
                                                             bool& hasThirdCounter, const RhpBinary& aBuffer)
{
    if (itsBTFrameToolEvent != nullptr)
        return itsBTFrameToolEvent->extractCounters(counter1, counter2, counter3, hasThirdCounter, aBuffer);
    logMissing(Loggable::WARNING, "extractFrameToolEventCounters", "Reference not handled in API");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// Reads one record, while buildFrameToolLocks may produce several, so a long set of locks needs
// one call per record. By the record layout a buffer is 2 bytes plus 4 per entry: 10 bytes hold
// two locks, and 11 bytes are no valid length.
int32_t BatteryToolAPIAdapter::extractFrameToolLocks(ToolLocksBT& locks, const RhpBinary& aBuffer)
{
    if (itsBTFrameToolLocks != nullptr)
        return itsBTFrameToolLocks->extract(locks, aBuffer);
    logMissing(Loggable::WARNING, "extractFrameToolLocks", "Reference not handled in API");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// Outputs stand in the same positions as the inputs of buildFrameToolMaxAcceleration. Nothing is
// set to zero when the codec is missing.
int32_t BatteryToolAPIAdapter::extractFrameToolMaxAcceleration(const RhpBinary& aBuffer, uint32_t& value1,
                                                               uint32_t& value2, uint32_t& value3, uint32_t& value4)
{
    if (itsBTFrameToolMaxAcceleration != nullptr)
        return itsBTFrameToolMaxAcceleration->extract(aBuffer, value1, value2, value3, value4);
    logMissing(Loggable::WARNING, "extractFrameToolMaxAcceleration", "Reference not handled in API");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// pulseSupported is not read from the record but has to be supplied by the caller, with the value
// that applies to the tool that sent the buffer.
int32_t BatteryToolAPIAdapter::extractFrameToolMaxTorque(const RhpBinary& aBuffer, bool pulseSupported, double& torque1,
                                                         double& torque2, double& torque3, double& torque4)
{
    if (itsBTFrameToolMaxTorque != nullptr)
        return itsBTFrameToolMaxTorque->extract(aBuffer, pulseSupported, torque1, torque2, torque3, torque4);
    logMissing(Loggable::WARNING, "extractFrameToolMaxTorque", "Reference not handled in API");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// Returns NOT_HANDLED_IN_API for versions 32 to 36, which do have a maximum torque record. A
// caller showing both limits must be able to leave this one out.
int32_t BatteryToolAPIAdapter::extractFrameToolMinTorque(const RhpBinary& aBuffer, double& torque1, double& torque2)
{
    if (itsBTFrameToolMinTorque != nullptr)
        return itsBTFrameToolMinTorque->extract(aBuffer, torque1, torque2);
    logMissing(Loggable::WARNING, "extractFrameToolMinTorque", "Reference not handled in API");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// Family, type and the five flags come back in the order in which buildFrameToolType takes them.
// On a version without a codec the flags keep the caller's values and must not be read as false.
int32_t BatteryToolAPIAdapter::extractFrameToolType(const RhpBinary& aBuffer, uint32_t& family, uint32_t& type,
                                                    bool& flag1, bool& flag2, bool& flag3, bool& flag4, bool& flag5)
{
    if (itsBTFrameToolType != nullptr)
        return itsBTFrameToolType->extract(aBuffer, family, type, flag1, flag2, flag3, flag4, flag5);
    logMissing(Loggable::WARNING, "extractFrameToolType", "Reference not handled in API");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// The two frequencies are returned in the order in which the build method takes them, through the
// same codec.
int32_t BatteryToolAPIAdapter::extractFrameTorqueFilterFrequency(const RhpBinary& aBuffer, uint32_t& frequency1,
                                                                 uint32_t& frequency2)
{
    if (itsBTFrameTorqueFilterFrequency != nullptr)
        return itsBTFrameTorqueFilterFrequency->extract(aBuffer, frequency1, frequency2);
    logMissing(Loggable::WARNING, "extractFrameTorqueFilterFrequency", "Reference not handled in API");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// Pairs with buildFrameUsrInfo on one codec that does not change between versions, so the record
// reads alike on every supported tool.
int32_t BatteryToolAPIAdapter::extractFrameUsrInfo(UsrInfoBT& info, const RhpBinary& aBuffer)
{
    if (itsBTFrameUsrInfo != nullptr)
        return itsBTFrameUsrInfo->extract(info, aBuffer);
    logMissing(Loggable::WARNING, "extractFrameUsrInfo", "Reference not handled in API");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// Below version 44 standalone stays as it was, so an unchanged flag is no statement about the
// tool's mode.
int32_t BatteryToolAPIAdapter::extractFrameWirelessMode(const RhpBinary& aBuffer, bool& standalone)
{
    if (itsBTFrameSetWirelessMode != nullptr)
        return itsBTFrameSetWirelessMode->extract(aBuffer, standalone);
    logMissing(Loggable::WARNING, "extractFrameWirelessMode", "Reference not handled in API");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// Here the adapter does more than forward: it packs the loose words and the identifier into an
// APStatusBT, the type the codec takes. The status tells a refusal from success, but a missing
// codec (below version 60) is reported as INVALID_CONTENT.
int32_t BatteryToolAPIAdapter::buildFrameAPStatus(RhpBinary& aBuffer, uint16_t word1,
                                                  const UniqueIdentifier& identifier, uint16_t word2, uint16_t word3,
                                                  uint16_t word4, uint16_t word5)
{
    // The test comes first, so no status object is filled when there is nobody to build from it.
    if (itsBTFrameAPStatus == nullptr) {
        logMissing(Loggable::ERROR, "buildFrameAPStatus", "itsBTFrameAPStatus is NULL");
        return BTFrameStatus::INVALID_CONTENT;
    }
    APStatusBT status;
    // The words go in by number, although the identifier sits between word1 and word2 in the
    // parameter list. extractFrameAPStatus takes its outputs in the same order.
    status.setUiWord1(word1);
    status.setUiWord2(word2);
    status.setUiWord3(word3);
    status.setUiWord4(word4);
    status.setUiWord5(word5);
    // Must be bound as a reference: the parts are to be written into the identifier inside status.
    // A copy would be filled and dropped, and the record would carry an identifier without these
    // values.
    UniqueIdentifier& guid = status.getItsUniqueIdentifier();
    // Part by part, because the caller's identifier is const and the one in status already exists;
    // all four parts are needed to identify the process.
    guid.setPart1(identifier.getPart1());
    guid.setPart2(identifier.getPart2());
    guid.setPart3(identifier.getPart3());
    guid.setPart4(identifier.getPart4());
    return itsBTFrameAPStatus->build(aBuffer, status) ? BTFrameStatus::SUCCESS : BTFrameStatus::BUILD_REFUSED;
}

// Reverse of buildFrameAPStatus: decodes into a local APStatusBT, then spreads it over the
// caller's variables.
int32_t BatteryToolAPIAdapter::extractFrameAPStatus(uint16_t& word1, UniqueIdentifier& identifier, uint16_t& word2,
                                                    uint16_t& word3, uint16_t& word4, uint16_t& word5,
                                                    const RhpBinary& aBuffer)
{
    if (itsBTFrameAPStatus == nullptr) {
        logMissing(Loggable::ERROR, "extractFrameAPStatus", "itsBTFrameAPStatus is NULL");
        return BTFrameStatus::INVALID_CONTENT;
    }
    // Decoding goes into a local object, so a record that turns out bad halfway cannot leave the
    // caller with a mix of old and new values.
    APStatusBT status;
    const int32_t result = itsBTFrameAPStatus->extract(status, aBuffer);
    // Any status but SUCCESS goes back unchanged, and the six outputs keep what they held before
    // the call. The copying below relies on this return and does not check again.
    if (result != BTFrameStatus::SUCCESS)
        return result;
    word1 = status.getUiWord1();
    // Read through a const reference into status, which lives until the end of the method; only
    // the parts are copied out, so nothing refers to it afterwards.
    const UniqueIdentifier& guid = status.getItsUniqueIdentifier();
    identifier.setPart1(guid.getPart1());
    identifier.setPart2(guid.getPart2());
    identifier.setPart3(guid.getPart3());
    identifier.setPart4(guid.getPart4());
    word2 = status.getUiWord2();
    word3 = status.getUiWord3();
    word4 = status.getUiWord4();
    word5 = status.getUiWord5();
    return BTFrameStatus::SUCCESS;
}

// Battery data exists from version 49. Its no-codec branch differs from the other extract methods
// in that it sets two of the outputs.
int32_t BatteryToolAPIAdapter::extractFrameBatteryInfos(const RhpBinary& aBuffer, uint32_t& batteryType,
                                                        uint32_t& batteryVersion, uint32_t& value3, uint32_t& value4)
{
    if (itsBTFrameBatteryInfo != nullptr)
        return itsBTFrameBatteryInfo->extract(aBuffer, batteryType, batteryVersion, value3, value4);
    logMissing(Loggable::WARNING, "extractFrameBatteryInfos", "Reference not handled in API");
    // Type and version become 0 for a tool without this record, so a caller that shows them gets a
    // defined value. value3 and value4 are not set here and stay as the caller left them.
    batteryType = 0;
    batteryVersion = 0;
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// As with results, the tool is changeable by the codec. The codec changes at 33, 36, 42, 47, 50
// and 56. The unit number goes to the codec and is also used for the log label below.
int32_t BatteryToolAPIAdapter::extractFrameCurve(Curve& curve, const RhpBinary& aBuffer, ToolParameters& tool,
                                                 int32_t unitNumber, int32_t spindleNumber)
{
    if (itsBTFrameCurve != nullptr)
        return itsBTFrameCurve->extract(curve, aBuffer, tool, unitNumber, spindleNumber);
    // Logs directly instead of through logMissing, because the source name is to carry the unit:
    // for unit 3 it reads "[TU:3]BatteryToolAPIAdapter". With several units in one log this shows
    // which tool the missing codec concerns.
    if (Loggable::isLevelEnabled(Loggable::ERROR)) {
        // Kept in a named string because log receives a bare character pointer, which has to stay
        // valid for the whole call.
        const std::string file = "[TU:" + std::to_string(unitNumber) + "]" + kFile;
        log(Loggable::ERROR, file.c_str(), __LINE__, true, "extractFrameCurve", OMString("itsBTFrameCurve is NULL"));
    }
    return BTFrameStatus::INVALID_CONTENT;
}

// The four list GUID builders share the data marker record, so the bytes do not say which list is
// meant; the caller must send the record for the right list. They work from version 36 and return
// BUILD_REFUSED below it.
int32_t BatteryToolAPIAdapter::buildFrameAPListGUID(RhpBinary& aBuffer, const UniqueIdentifier& identifier)
{
    return buildFrameDataMarker(aBuffer, identifier);
}

// A missing codec is logged under the name buildFrameDataMarker, because the logging happens
// there; the log does not show which of the list methods was called.
int32_t BatteryToolAPIAdapter::buildFrameLocalProgramListGUID(RhpBinary& aBuffer, const UniqueIdentifier& identifier)
{
    return buildFrameDataMarker(aBuffer, identifier);
}

// Kept as a method of its own so that the marker of one list could get another record without
// touching the callers of the others.
int32_t BatteryToolAPIAdapter::buildFramePSetListGUID(RhpBinary& aBuffer, const UniqueIdentifier& identifier)
{
    return buildFrameDataMarker(aBuffer, identifier);
}

// The result is the data marker codec's own answer or BUILD_REFUSED, as for the other three lists.
int32_t BatteryToolAPIAdapter::buildFrameRAListGUID(RhpBinary& aBuffer, const UniqueIdentifier& identifier)
{
    return buildFrameDataMarker(aBuffer, identifier);
}

// The readers mirror the builders: one codec for four lists, so the identifier belongs to
// whichever list the caller asked the tool for.
int32_t BatteryToolAPIAdapter::extractFrameAPListGUID(UniqueIdentifier& identifier, const RhpBinary& aBuffer)
{
    return extractFrameDataMarker(identifier, aBuffer);
}

// Below version 36 the identifier is not changed. Comparing it with a stored one without looking
// at the status could make a list appear up to date.
int32_t BatteryToolAPIAdapter::extractFrameLocalProgramListGUID(UniqueIdentifier& identifier, const RhpBinary& aBuffer)
{
    return extractFrameDataMarker(identifier, aBuffer);
}

// The GUID can be missing while the list is readable: versions 32 to 35 have the list codec but no
// data marker codec.
int32_t BatteryToolAPIAdapter::extractFramePSetListGUID(UniqueIdentifier& identifier, const RhpBinary& aBuffer)
{
    return extractFrameDataMarker(identifier, aBuffer);
}

// Forwards like the other three; isFunctionHandled code 2 tells beforehand whether the tool has
// this GUID.
int32_t BatteryToolAPIAdapter::extractFrameRAListGUID(UniqueIdentifier& identifier, const RhpBinary& aBuffer)
{
    return extractFrameDataMarker(identifier, aBuffer);
}

// Lets a caller judge a size before reading the curve. The permitted sizes belong to the chosen
// codec, so an answer holds only for this adapter's version. False covers a wrong size and a
// missing codec alike.
bool BatteryToolAPIAdapter::checkCurveSize(uint32_t size)
{
    if (itsBTFrameCurve != nullptr)
        return itsBTFrameCurve->checkSize(size);
    logMissing(Loggable::ERROR, "checkCurveSize", "itsBTFrameCurve is NULL");
    return false;
}

// Same pre-check for results, answered by the codec that extractFrameResult uses, so the check and
// the later reading follow the same version.
bool BatteryToolAPIAdapter::checkResultSize(uint32_t size)
{
    if (itsBTFrameResult != nullptr)
        return itsBTFrameResult->checkSize(size);
    logMissing(Loggable::ERROR, "checkResultSize", "itsBTFrameResult is NULL");
    return false;
}

// A yes or no given as a status: compare with SUCCESS and do not use it as a bool. A negative
// answer is logged as an error on every call, so keep the answer when asking often.
int32_t BatteryToolAPIAdapter::isCustomizedProtocolHandled()
{
    if (itsBTFrameCustomizedProtocolInfo != nullptr)
        return BTFrameStatus::SUCCESS;
    logMissing(Loggable::ERROR, "isCustomizedProtocolHandled", "CustomizedProtocolInfo not handled");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// Builds no bytes, despite its name: there is no buffer, only the answer whether the command may
// be sent. The decision rests on the version number and not on itsBTFrameGetGyroCalibStatus.
int32_t BatteryToolAPIAdapter::buildFrameStartGyroCalibration()
{
    if (isAPIVersionAbove56())
        return BTFrameStatus::SUCCESS;
    logMissing(Loggable::WARNING, "buildFrameStartGyroCalibration", "Reference not handled in API");
    return BTFrameStatus::NOT_HANDLED_IN_API;
}

// False for the known versions up to the given one (0, 1, 30 to 36, 40 up); true for everything else, also for
// the numbers that are no version (2 to 29, 37 to 39).
bool BatteryToolAPIAdapter::isAPIVersionAbove(uint32_t version) const
{
    // Traced with limit 35: version 36 is known but not at or below 35, so the answer is true; 35
    // and 31 give false. Version 38 is not known, so it gives true for any limit. The limit itself
    // is excluded, which is why codecs that start at 36 go with a limit of 35.
    const uint32_t number = static_cast<uint32_t>(tAPIVersion);
    // Open at the top, unlike isApiVersionSupported: 63 counts as known and as above 62, even
    // though an adapter for it has no codecs. A true answer therefore does not prove that a codec
    // exists.
    const bool known = number <= 1 || (number >= 30 && number <= 36) || number >= 40;
    return !(known && number <= version);
}

// The fixed-limit queries name the last version without a feature. This one turns true at 36,
// where the data marker, tight code and batch action codecs begin.
bool BatteryToolAPIAdapter::isAPIVersionAbove35() const
{
    return isAPIVersionAbove(35);
}
// Among supported versions the first to pass is 40, as 37 to 39 are none; that is the version
// where local programs and the minimum torque begin.
bool BatteryToolAPIAdapter::isAPIVersionAbove36() const
{
    return isAPIVersionAbove(36);
}
// True from 41. isTightCodeHandled uses it for codes that are deleted by command.
bool BatteryToolAPIAdapter::isAPIVersionAbove40() const
{
    return isAPIVersionAbove(40);
}
// True from 42, the first version with codecs for live results, tool events and legacy mode.
bool BatteryToolAPIAdapter::isAPIVersionAbove41() const
{
    return isAPIVersionAbove(41);
}
// True from 43, one of the versions at which the program and result codecs change.
bool BatteryToolAPIAdapter::isAPIVersionAbove42() const
{
    return isAPIVersionAbove(42);
}
// True from 44, where the wireless mode codec begins; also the answer to function code 6.
bool BatteryToolAPIAdapter::isAPIVersionAbove43() const
{
    return isAPIVersionAbove(43);
}
// True from 45, which has a result codec of its own.
bool BatteryToolAPIAdapter::isAPIVersionAbove44() const
{
    return isAPIVersionAbove(44);
}
// True from 47; programs, results and curves each get a new codec there.
bool BatteryToolAPIAdapter::isAPIVersionAbove46() const
{
    return isAPIVersionAbove(46);
}
// True from 49, the start of the battery information codec, and used for function code 9.
bool BatteryToolAPIAdapter::isAPIVersionAbove48() const
{
    return isAPIVersionAbove(48);
}
// True from 57. The start of a gyro calibration depends on this query, and so do function codes 7,
// 8 and 10.
bool BatteryToolAPIAdapter::isAPIVersionAbove56() const
{
    return isAPIVersionAbove(56);
}
// True from 58, where the local program, configuration and tool-lock codecs change.
bool BatteryToolAPIAdapter::isAPIVersionAbove57() const
{
    return isAPIVersionAbove(57);
}

// Lets a caller ask by number whether a feature exists before calling its method. The answer comes
// from the version alone, so it logs nothing and needs no codec. For version 41, codes 0 to 3 give
// true and 4 to 10 false.
bool BatteryToolAPIAdapter::isFunctionHandled(const uint32_t& functionCode) const
{
    // The limits have to agree with the table: codes 0 to 2 with the data marker at 36, 3 with the
    // minimum torque at 40, 4 and 5 with codecs that start at 42, 9 with battery information at
    // 49.
    switch (functionCode) {
    case 0: // AP list GUID
    case 1: // PSet list GUID
    case 2: // removable-accessory list GUID
        // The three GUID kinds share one limit because they share one record.
        return isAPIVersionAbove35();
    case 3: // tool parameter ToolMinTorque
        return isAPIVersionAbove36();
    case 4: // legacy mode
    case 5: // live results
        return isAPIVersionAbove41();
    case 6:
        return isAPIVersionAbove43();
    case 7: // tool parameter PulsePrevailingThreshold
    case 8: // tool parameter ToolbusConfiguration
        return isAPIVersionAbove56();
    // Battery information and the battery serial number are separate codes because they arrive at
    // different versions: a tool from 49 to 56 has the first but not the second.
    case 9: // battery information
        return isAPIVersionAbove48();
    case 10: // battery serial number
        return isAPIVersionAbove56();
    default:
        // An unlisted code counts as not handled, so a caller with a newer list of codes gets a
        // plain no.
        return false;
    }
}

// Number of tight codes by version: 0 for 1 and 35, 4 for 41, 10 for 42. The steps fall where the
// codecs from 36 and 42 take over, so a change to those rows concerns this method too.
int32_t BatteryToolAPIAdapter::getNbTightCode() const
{
    const uint32_t number = static_cast<uint32_t>(tAPIVersion);
    // The same ranges that isAPIVersionAbove regards as known up to 35, which keeps a count of 0
    // together with a false answer from isAPIVersionAbove35.
    if (number <= 1 || (number >= 30 && number <= 35))
        return 0;
    if (number == 36 || number == 40 || number == 41)
        return 4;
    // Everything left over ends here: 42 and up, but also 2 to 29 and 37 to 39, which
    // isAPIVersionAbove likewise places above every limit.
    return 10;
}

// Only tightCodeCount depends on this adapter's version; the other three outputs are constants and
// are the same for every tool.
void BatteryToolAPIAdapter::getMinimumAPIForFunctions(int32_t& tightCodeVersion, int32_t& liveResultVersion,
                                                      int32_t& tightCodeCount, int32_t& gyroVersion) const
{
    tightCodeVersion = 36;
    liveResultVersion = 41;
    tightCodeCount = getNbTightCode();
    gyroVersion = 56;
}

// Gives the count and the decision in one call. The count is written in either case, so it can be
// above 0 next to a false answer: version 40 yields 4 codes, true for deletedByCommand false and
// false for deletedByCommand true. With version 41 both are true, with 35 both false and the count
// 0.
bool BatteryToolAPIAdapter::isTightCodeHandled(uint32_t& tightCodeCount, bool deletedByCommand) const
{
    // The cast is harmless because getNbTightCode returns only 0, 4 or 10.
    tightCodeCount = static_cast<uint32_t>(getNbTightCode());
    return deletedByCommand ? isAPIVersionAbove40() : isAPIVersionAbove35();
}
