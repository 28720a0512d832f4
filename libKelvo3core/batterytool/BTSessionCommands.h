// BTSessionCommands: the command frames of selections, modes and tool controls, the downloads of PSets, assembly
// processes, tight codes, removable accessories, user information and the customized protocol, and the conversion of a
// PSet into the tool's spindle program with its analysis.
// It keeps the PSet conversion, whose walk state is the session's analysis attributes, and the spindle program it
// fills.
// Part of the battery tool's session (BatteryToolManagerTarnSession), which forwards these operations to it; it
// reaches the tool through the session's reference channel and logs under the session's name.
// Thread rule: as the session's operations: the caller's thread, under the device manager's lock.
#pragma once

#include "batterytool/IBatteryToolManagerCallBack.h"
#include "framework/OMString.h"
#include "framework/RhpTypes.h"
#include "pset/SpindlePrgForBT.h"

#include <cstdint>

#include "batterytool/BTSessionPSetConversion.h"
#include "framework/OMList.h"
#include "toolframes/Enum_BTToolEvent.h"

#include <functional>

class APSelectBT;
class BatteryToolAPIAdapter;
class MacStep;
class AssemblyProcess;
class CheckReport;
class Cycle;
class IdentifierInfo;
class PSetSelectBT;
class RemovableAccessoryForBT;
class RhpBinary;
class RunReverseParam;
class TUConfig;
class ToolLocksBT;
class ToolParameters;
class UniqueIdentifier;
class UsrInfoBT;

namespace BatteryToolTarnDeviceManagerImplementationPkg {

class BatteryToolManagerTarnSession;

class BTSessionCommands {
public:
    explicit BTSessionCommands(BatteryToolManagerTarnSession& session);
    BTSessionCommands(const BTSessionCommands&) = delete;
    BTSessionCommands& operator=(const BTSessionCommands&) = delete;

    // ---- Selections, modes and tool controls ------------------------------------------------------------------
    // Each builds its frame with the frame adapter of the tool's interface version and writes it to its
    // reference: 0 written, 1 failed (no adapter, not built, write failed; logged), or where said the build status
    // (12: the interface version has no such frame).
    int selectAP(APSelectBT* selection);
    int selectPSet(PSetSelectBT* selection);
    // The first 4 bytes of the frame to "Mode".
    int selectRemoteControlMode(uint32_t mode);
    int selectRemoteControlModeFixture(uint32_t mode);
    // 0, 1 or the build status.
    int selectScreenTestImage(uint32_t image);
    // 12 without a message when the interface version has no legacy mode; else 0, 1 or the build status.
    int setLegacyMode(bool legacy);
    int setWirelessMode(bool standalone);
    // Sets the live-result mode (services holding 7) and clears the live-result flag first of all; entering
    // takes and drops a live result the tool may hold. 0, 1 or the build status.
    int setMaintenanceMode(bool enter, const OMList<uint32_t>& services);
    int setTUParameter(TUConfig* config);
    int setToolEvent(const OMList<Enum_BTToolEvent>& first, const OMList<Enum_BTToolEvent>& second);
    // The frame is written only when built (1 for a value above 0xFFFF or an interface version without it).
    int setToolOutputsControl(uint32_t outputs);
    // The lock frames in order; the first failed write ends it (those before stay written).
    int setToolLock(ToolLocksBT* locks);
    // The format frames to "DeleteStoredData" in order; the first failed write ends it.
    int setFormatNAND(uint16_t value);
    // The adapter only tells whether the interface version has the batch action; the two native words action
    // and value go to "BatchAction".
    int setBatchAction(uint16_t action, uint16_t value);
    // The command word 1 (start) or 0 (stop) when the interface version has the frame: 0, 1 or the build status.
    int setStartStopMotorTuning(bool start);
    // The command word 0x4000 when the interface version has the gyro calibration: 0, 1 or the build status.
    int startGyroCalibration();
    // Native words to "StartAcknowledge" and "ToolMutex", inside their time measures; no adapter needed.
    int setStartAcknowledge(uint16_t first, uint16_t second);
    int setToolMutex(uint16_t value);
    // ---- Downloads ---------------------------------------------------------------------------------------------
    // The PSet converted for the tool, selected (80, its number), written to "PSet", selection closed:
    // 0, 1 or the PSet builder's code.
    int setPSet(Cycle* pset, RunReverseParam* runReverse, ToolParameters* toolParameters,
                RemovableAccessoryForBT* accessory);
    // The PSet as a local program (68, its number) to "AccessStoredData": 0, 1 or 12.
    int setPSetForLunetAdvanced(Cycle* pset, RunReverseParam* runReverse, ToolParameters* toolParameters,
                                RemovableAccessoryForBT* accessory, CheckReport* report);
    // Selected (65, its number), written to "AP", selection closed: 0 or 1.
    int setAP(AssemblyProcess* process);
    // To "APInRAM", no selection: 0, 1 or the builder's code.
    int setAPinRAM(AssemblyProcess* process);
    // The tight codes at the listed positions (number = position + 1), each selected (73, number - 1) and
    // written; one closing selection after them all. 0, 1, or 12 when a code cannot be stored (the others are
    // still written).
    int setNewTightCode(IdentifierInfo& info);
    // Selected (70, its number; left selected) and written to "RAParameters": 0 or 1.
    int sendRemovableAcccessoryParameters(RemovableAccessoryForBT* accessory);
    int sendUsrInfo(UsrInfoBT* info);
    // 0, 1 or the builder's code (12: the interface version has no such record).
    int sendCustomizedProtocol(uint16_t protocolWord, UniqueIdentifier* guid, RhpBinary* content);
    // ---- Program conversion and analysis ----------------------------------------------------------------------
    // Fills the spindle program from a copy of the PSet (the caller's PSet is not changed); the tool parameters
    // given are not read (the session's own are). True when the program is ready; tPsetAnalysisResult keeps
    // the walk's code.
    bool convertPSet(Cycle* pset, ToolParameters* toolParameters, RemovableAccessoryForBT* accessory);
    // The walk and its steps on the PSet given, which they change (see BTSessionPSetConversion): 1 done,
    // 0 go on, 3 end reached first, -2 a rotation step without the tool, -1 invalid.
    int psetAnalysisLoop(Cycle* pset);
    int psetAnalysisAddJog(Cycle* pset);
    int psetAnalysisCurrentMacStep(Cycle* pset);
    bool psetAnalysisIsLastStep(Cycle* pset);

    // The initial values of the analysis attributes, the analysis result and the spindle program (the session's
    // initAttributes).
    void initAttributes();
    // Where the PSet analysis stands: the session's analysis attributes, kept by the conversion itself.
    BTSessionPSetConversion::AnalysisState& analysisState() { return itsPSetConversion.state(); }
    const BTSessionPSetConversion::AnalysisState& analysisState() const { return itsPSetConversion.state(); }
    MacStep* getItsSecondMacStep() const { return itsSecondMacStep; }
    void setItsSecondMacStep(MacStep* value) { itsSecondMacStep = value; }
    int32_t getTPsetAnalysisResult() const { return tPsetAnalysisResult; }
    void setTPsetAnalysisResult(int32_t value) { tPsetAnalysisResult = value; }
    SpindlePrgForBT& getItsSpindlePrgForBT() { return itsSpindlePrgForBT; }

private:
    // The same with a build status: a non-zero status is logged after buildFailure and returned.
    int writeBuiltFrameStatus(const char* function, const char* reference, uint32_t length, const char* buildFailure,
                              const char* writeFailure,
                              const std::function<int32_t(BatteryToolAPIAdapter&, RhpBinary&)>& build);
    // Writes a list of frames to one reference in order; 0, or 1 at the first failure (logged).
    int writeFrameList(const char* function, const char* reference, const OMList<RhpBinary>& frames,
                       const char* writeFailure);
    // Native 16-bit words to a reference of the host-word list: 0, or 1 with writeFailure and the status.
    int writeNativeWords(const char* function, const char* reference, const uint16_t* words, uint32_t count,
                         const char* writeFailure);
    // The command word after the adapter's gate status (12 returned silently, another failure after
    // "Error while building frame").
    int sendGatedCommand(const char* function, int32_t gateStatus, uint16_t command);
    // The access request of a download: 0, or its status after "sendAccessStoredData returned status=".
    uint8_t commandsSelect(const char* function, uint16_t kind, uint16_t index);
    // An INFO record under function.
    void commandsLogInfo(const char* function, const OMString& message) const;
    // Reads and drops a live result the tool may still hold.
    void commandsTakePendingLiveResult();
    // The conversion bound to the spindle program, the held tool parameters and the session's numbers.
    BTSessionPSetConversion& boundConversion();
    // After a walk: the walk uses one macro-step relation; the other is only cleared.
    void endWalk() { itsSecondMacStep = nullptr; }

    // The conversion and the state of its last walk (the session's analysis attributes).
    BTSessionPSetConversion itsPSetConversion;
    // The program the conversion fills.
    SpindlePrgForBT itsSpindlePrgForBT;
    MacStep* itsSecondMacStep = nullptr;
    // The last conversion's walk code.
    int32_t tPsetAnalysisResult = 3;

    BatteryToolManagerTarnSession& itsSession;
};

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
