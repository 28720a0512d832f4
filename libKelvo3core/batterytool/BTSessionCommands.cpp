/*
 * Carries out the outgoing requests of a battery tool session, turning them into frames or command
 * words that the session writes. A frame request obtains the API adapter, lets it build the bytes
 * and writes them to a named reference. The program, process and tight code setters also select an
 * index beforehand and reset the selection afterwards. Conversion works on itsSpindlePrgForBT,
 * which setPSet() then encodes, so converting has to precede building. Builders signal success in
 * two ways, some with 0 and some with true, which decides how their result is tested.
 */
#include "batterytool/BTSessionCommands.h"

#include "batterytool/BTSessionBytes.h"
#include "batterytool/BatteryToolManagerTarnSession.h"
#include "assembly/AssemblyProcess.h"
#include "conditions/CheckReport.h"
#include "identifiers/IdentifierInfo.h"
#include "pset/Cycle.h"
#include "results/Result.h"
#include "toolconfig/RunReverseParam.h"
#include "toolconfig/TUConfig.h"
#include "toolframes/APSelectBT.h"
#include "toolframes/BatteryToolAPIAdapter.h"
#include "toolframes/PSetSelectBT.h"
#include "toolframes/ToolLocksBT.h"
#include "toolframes/UsrInfoBT.h"
#include "toolparams/RemovableAccessoryForBT.h"
#include "serialization/UniqueIdentifier.h"

namespace BatteryToolTarnDeviceManagerImplementationPkg {

BTSessionCommands::BTSessionCommands(BatteryToolManagerTarnSession& session) : itsSession(session) {}

namespace sessioncommands {
// The maintenance service whose presence puts the session into live-result mode.
constexpr uint32_t kCommandsLiveResultService = 7;
// What the legacy mode's function code asks of the adapter.
constexpr uint32_t kCommandsLegacyModeFunction = 4;
// Bytes of a "Mode" frame that the selections and the simple modes write.
constexpr uint32_t kCommandsModeSelectionLength = 4;

} // namespace sessioncommands

// __LINE__ expands inside this helper, so the logged line number is the same for each caller and
// only the function argument tells where the message came from. The level test saves the log call,
// not the message text, which the caller has built by then.
void BTSessionCommands::commandsLogInfo(const char* function, const OMString& message) const
{
    if (Loggable::isLevelEnabled(Loggable::INFO))
        itsSession.log(Loggable::INFO, itsSession.getLogFileField().c_str(), __LINE__, true, function, message);
}

// Passes the session's raw status through instead of mapping it to statusOk or statusFailed, so
// callers compare with 0. A failure is logged here under the caller's name, and callers don't log
// it again.
uint8_t BTSessionCommands::commandsSelect(const char* function, uint16_t kind, uint16_t index)
{
    const uint8_t status = itsSession.sendAccessStoredData(kind, index);
    if (status != 0)
        itsSession.logError(function, "sendAccessStoredData returned status=" + BTSessionBytes::number(status));
    return status;
}

// Runs the builder and the write before it returns, so a builder lambda may capture the caller's
// arguments by reference. The two failures report differently: a nonzero builder code goes back
// unchanged, which lets statusNotHandled reach the caller, while a nonzero write status is logged
// and becomes statusFailed.
int BTSessionCommands::writeBuiltFrameStatus(const char* function, const char* reference, uint32_t length,
                                             const char* buildFailure, const char* writeFailure,
                                             const std::function<int32_t(BatteryToolAPIAdapter&, RhpBinary&)>& build)
{
    // The local shared_ptr keeps the adapter alive until this call returns, even if the session
    // replaces its own in the meantime.
    const std::shared_ptr<BatteryToolAPIAdapter> adapter = itsSession.checkedAdapter(function);
    if (adapter == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    RhpBinary frame;
    const int32_t built = build(*adapter, frame);
    if (built != 0) {
        itsSession.logError(function, buildFailure + BTSessionBytes::number(built));
        return built;
    }
    const uint8_t status = itsSession.writeAlpReference(reference, BTSessionBytes::octetsOf(frame), false, 0, length);
    if (status != 0) {
        itsSession.logError(function, writeFailure + BTSessionBytes::number(status));
        return BatteryToolManagerTarnSession::statusFailed;
    }
    return BatteryToolManagerTarnSession::statusOk;
}

// Writes the frames in list order and stops at the first failure. With three frames and a failure
// on the second, the first has already been written and the third is not sent; nothing here takes
// the first back. An empty list writes nothing and yields statusOk, so a caller for whom that is
// an error has to test for it beforehand.
int BTSessionCommands::writeFrameList(const char* function, const char* reference, const OMList<RhpBinary>& frames,
                                      const char* writeFailure)
{
    for (const RhpBinary& frame : frames) {
        const uint8_t status = itsSession.writeAlpReference(reference, BTSessionBytes::octetsOf(frame), false, 0, 0);
        if (status != 0) {
            itsSession.logError(function, writeFailure + BTSessionBytes::number(status));
            return BatteryToolManagerTarnSession::statusFailed;
        }
    }
    return BatteryToolManagerTarnSession::statusOk;
}

// words must point to at least count values, since count * 2 bytes are taken from it: two words
// make four bytes. No frame is built, so no adapter is asked for here.
int BTSessionCommands::writeNativeWords(const char* function, const char* reference, const uint16_t* words,
                                        uint32_t count, const char* writeFailure)
{
    // A reference of the host-word list: the words go in the machine's order, the channel leaves them so.
    const OctetData data(reinterpret_cast<const uint8_t*>(words), count * 2);
    const uint8_t status = itsSession.writeAlpReference(reference, data, false, 0, 0);
    if (status != 0) {
        itsSession.logError(function, writeFailure + BTSessionBytes::number(status));
        return BatteryToolManagerTarnSession::statusFailed;
    }
    return BatteryToolManagerTarnSession::statusOk;
}

// gateStatus is the result of the adapter's build call, which the caller evaluates before
// entering. Only 0 lets the command through; another value is returned unchanged. statusNotHandled
// goes back without a log line, so a function the tool doesn't support leaves no error in the log.
int BTSessionCommands::sendGatedCommand(const char* function, int32_t gateStatus, uint16_t command)
{
    if (gateStatus != 0) {
        if (gateStatus != BatteryToolManagerTarnSession::statusNotHandled)
            itsSession.logError(function, "Error while building frame");
        return gateStatus;
    }
    const uint8_t status = itsSession.sendCommand(command);
    if (status != 0) {
        itsSession.logError(function, "sendCommand returned status=" + BTSessionBytes::number(status));
        return BatteryToolManagerTarnSession::statusFailed;
    }
    return BatteryToolManagerTarnSession::statusOk;
}

// The null test sits inside the lambda: && stops before *selection is evaluated, and a null
// selection then takes the same path as a builder that returned false.
int BTSessionCommands::selectAP(APSelectBT* selection)
{
    return itsSession.writeBuiltFrame(
        "selectAP", "APSelect", 0, nullptr, "Error while building APSelect frame",
        "Error when writing ref APSelect error = ", [selection](BatteryToolAPIAdapter& adapter, RhpBinary& frame) {
            return selection != nullptr && adapter.buildFrameAPSelect(frame, *selection);
        });
}

// As in selectAP(), a null selection makes the lambda return false before anything is
// dereferenced. The lambda holds only the pointer, so the object behind it has to live until the
// builder has run.
int BTSessionCommands::selectPSet(PSetSelectBT* selection)
{
    return itsSession.writeBuiltFrame(
        "selectPSet", "PSetSelect", 0, nullptr, "Error while building PSetSelect frame",
        "Error when writing ref PSetSelect error = ", [selection](BatteryToolAPIAdapter& adapter, RhpBinary& frame) {
            return selection != nullptr && adapter.buildFramePSetSelect(frame, *selection);
        });
}

// The fixture variant and the screen test, legacy, wireless and maintenance requests write the
// same Mode reference, so what tells them apart is the content the adapter builds, not the target.
int BTSessionCommands::selectRemoteControlMode(uint32_t mode)
{
    return itsSession.writeBuiltFrame(
        "selectRemoteControlMode", "Mode", sessioncommands::kCommandsModeSelectionLength, nullptr,
        "Error while building RemoteControlModeSelect frame",
        "Error when writing ref Mode error = ", [mode](BatteryToolAPIAdapter& adapter, RhpBinary& frame) {
            return adapter.buildFrameRemoteControlModeSelect(frame, mode);
        });
}

// Apart from the logged name, this differs from selectRemoteControlMode() only in the adapter
// call; reference and length have to agree between the two.
int BTSessionCommands::selectRemoteControlModeFixture(uint32_t mode)
{
    return itsSession.writeBuiltFrame(
        "selectRemoteControlModeFixture", "Mode", sessioncommands::kCommandsModeSelectionLength, nullptr,
        "Error while building RemoteControlModeSelect frame",
        "Error when writing ref Mode error = ", [mode](BatteryToolAPIAdapter& adapter, RhpBinary& frame) {
            return adapter.buildFrameRemoteControlModeSelectFixture(frame, mode);
        });
}

// Goes through writeBuiltFrameStatus() rather than the session's writeBuiltFrame(), so the
// builder's own nonzero code is logged and returned to the caller.
int BTSessionCommands::selectScreenTestImage(uint32_t image)
{
    return writeBuiltFrameStatus(
        "selectScreenTestImage", "Mode", sessioncommands::kCommandsModeSelectionLength,
        "Error while building ScreenTestSelect frame, tReturn = ", "Error when writing ref Mode error = ",
        [image](BatteryToolAPIAdapter& adapter, RhpBinary& frame) {
            return adapter.buildFrameScreenTestSelect(frame, image);
        });
}

// Support is asked for before a frame is built: when the adapter doesn't handle the function, the
// call ends in statusNotHandled with nothing logged here and nothing written.
// writeBuiltFrameStatus() then fetches the adapter again for itself and repeats the null check.
int BTSessionCommands::setLegacyMode(bool legacy)
{
    const std::shared_ptr<BatteryToolAPIAdapter> adapter = itsSession.checkedAdapter("setLegacyMode");
    if (adapter == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    if (!adapter->isFunctionHandled(sessioncommands::kCommandsLegacyModeFunction))
        return BatteryToolManagerTarnSession::statusNotHandled;
    return writeBuiltFrameStatus(
        "setLegacyMode", "Mode", sessioncommands::kCommandsModeSelectionLength,
        "Error while building setLegacyMode frame, tReturn = ", "Error when writing ref Mode error = ",
        [legacy](BatteryToolAPIAdapter& a, RhpBinary& frame) { return a.buildFrameSetLegacyMode(frame, legacy); });
}

int BTSessionCommands::setWirelessMode(bool standalone)
{
    return itsSession.writeBuiltFrame(
        "setWirelessMode", "Mode", sessioncommands::kCommandsModeSelectionLength, "Send WirelessMode",
        "Error while building WirelessMode frame",
        "Error when writing ref Mode error = ", [standalone](BatteryToolAPIAdapter& adapter, RhpBinary& frame) {
            return adapter.buildFrameWirelessMode(frame, standalone);
        });
}

// The order matters. The live-result flags are set first and change even when no adapter is
// available; a pending live result is read next, and only on entering; the mode frame goes last.
// The lambda may hold services by reference because writeBuiltFrameStatus() runs it before
// returning.
int BTSessionCommands::setMaintenanceMode(bool enter, const OMList<uint32_t>& services)
{
    // Live-result mode follows the service list, not enter: it is on when service 7 is listed and
    // off otherwise, when leaving as well as when entering.
    itsSession.setBLiveResultMode(services.find(sessioncommands::kCommandsLiveResultService));
    // Cleared on each call, so a notification noted before the mode change isn't carried over.
    itsSession.setBLiveResultNotified(false);
    // Checked ahead of the read below, so that a missing adapter ends the call before a live
    // result is taken from the tool and dropped.
    if (itsSession.checkedAdapter("setMaintenanceMode") == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    if (enter)
        commandsTakePendingLiveResult();
    return writeBuiltFrameStatus(
        "setMaintenanceMode", "Mode", 0, "Error while building setMaintenanceMode frame, tReturn = ",
        "Error when writing ref Mode error = ", [enter, &services](BatteryToolAPIAdapter& adapter, RhpBinary& frame) {
            return adapter.buildFrameSetMaintenanceMode(frame, enter, services);
        });
}

// A null config makes the lambda return false without calling the adapter, so no frame is built
// from it.
int BTSessionCommands::setTUParameter(TUConfig* config)
{
    return itsSession.writeBuiltFrame(
        "setTUParameter", "BTTUParameter", 0, "Send TUConfig", "Error while building TUConfig frame",
        "Error when writing ref BTTUParameter error = ", [config](BatteryToolAPIAdapter& adapter, RhpBinary& frame) {
            return config != nullptr && adapter.buildFrameTUConfig(frame, *config);
        });
}

// Both event lists are captured by reference, which avoids copying them; they have to stay valid
// until the builder has run.
int BTSessionCommands::setToolEvent(const OMList<Enum_BTToolEvent>& first, const OMList<Enum_BTToolEvent>& second)
{
    return itsSession.writeBuiltFrame("setToolEvent", "ToolEvent", 0, nullptr,
                                      "Error building buildFrameToolEvent frame",
                                      "Error when writing ref ToolEvent error = ",
                                      [&first, &second](BatteryToolAPIAdapter& adapter, RhpBinary& frame) {
                                          return adapter.buildFrameToolEvent(frame, first, second);
                                      });
}

// The builder returns 0 for success. Its other codes are reduced to statusFailed, where
// writeBuiltFrameStatus() would hand them to the caller.
int BTSessionCommands::setToolOutputsControl(uint32_t outputs)
{
    const std::shared_ptr<BatteryToolAPIAdapter> adapter = itsSession.checkedAdapter("setToolOutputsControl");
    if (adapter == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    RhpBinary frame;
    if (adapter->buildFrameToolOutputs(frame, outputs) != 0) {
        itsSession.logError("setToolOutputsControl", "Error while building ToolOutputs frame");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    const uint8_t status = itsSession.writeAlpReference("ToolOutputs", BTSessionBytes::octetsOf(frame), false, 0, 0);
    if (status != 0) {
        itsSession.logError("setToolOutputsControl",
                            "Error when writing ref ToolOutputs error = " + BTSessionBytes::number(status));
        return BatteryToolManagerTarnSession::statusFailed;
    }
    return BatteryToolManagerTarnSession::statusOk;
}

int BTSessionCommands::setToolLock(ToolLocksBT* locks)
{
    const std::shared_ptr<BatteryToolAPIAdapter> adapter = itsSession.checkedAdapter("setToolLock");
    if (adapter == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    OMList<RhpBinary> frames;
    // This builder answers true for success, the reverse of the builders that return 0, so the
    // test is negated. A null locks takes the same exit before it is dereferenced.
    if (locks == nullptr || !adapter->buildFrameToolLocks(frames, *locks)) {
        commandsLogInfo("setToolLock", "No tool lock frame has been returned from the building process");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    // writeFrameList() would return statusOk for an empty list, so this test keeps a lock request
    // that produced no frame from being reported as sent.
    if (frames.isEmpty()) {
        itsSession.logError("setToolLock", "ToolLock frames are empty");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    return writeFrameList("setToolLock", "ToolLock", frames, "Error when writing ref ToolLock error = ");
}

// One value may expand to several frames, written one after the other to the same reference. If a
// later one fails, the call returns statusFailed although the earlier writes stand.
int BTSessionCommands::setFormatNAND(uint16_t value)
{
    const std::shared_ptr<BatteryToolAPIAdapter> adapter = itsSession.checkedAdapter("setFormatNAND");
    if (adapter == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    OMList<RhpBinary> frames;
    if (!adapter->buildFrameFormatNand(frames, value)) {
        commandsLogInfo("setFormatNAND", "No frame has been returned from the building process");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    return writeFrameList("setFormatNAND", "DeleteStoredData", frames,
                          "Error when writing ref DeleteStoredData error = ");
}

// The adapter's build acts as a gate: a code other than 0 ends the call with statusFailed. What is
// written are the two arguments themselves, action first and value second, four bytes in all.
int BTSessionCommands::setBatchAction(uint16_t action, uint16_t value)
{
    const std::shared_ptr<BatteryToolAPIAdapter> adapter = itsSession.checkedAdapter("setBatchAction");
    if (adapter == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    RhpBinary frame;
    if (adapter->buildFrameBatchAction(frame, action, value) != 0) {
        itsSession.logError("setBatchAction",
                            "Error while building batchAction frame, tReturn = "
                                + BTSessionBytes::number(BatteryToolManagerTarnSession::statusFailed));
        return BatteryToolManagerTarnSession::statusFailed;
    }
    const uint16_t words[] = {action, value};
    return writeNativeWords("setBatchAction", "BatchAction", words, 2, "Error when writing ref BatchAction error = ");
}

// Start and stop share one path and differ in the command word and in the flag given to the
// builder. The frame itself isn't written; its build result decides whether sendGatedCommand()
// sends the command.
int BTSessionCommands::setStartStopMotorTuning(bool start)
{
    const std::shared_ptr<BatteryToolAPIAdapter> adapter = itsSession.checkedAdapter("setStartStopMotorTuning");
    if (adapter == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    RhpBinary frame;
    return sendGatedCommand("setStartStopMotorTuning", adapter->buildFrameStartStopTuning(frame, start),
                            start ? BatteryToolManagerTarnSession::commandMotorTuningStart
                                  : BatteryToolManagerTarnSession::commandMotorTuningStop);
}

// Works like the motor tuning request: the builder's status is the gate and a single command word
// is what goes out. This builder fills no frame.
int BTSessionCommands::startGyroCalibration()
{
    const std::shared_ptr<BatteryToolAPIAdapter> adapter = itsSession.checkedAdapter("startGyroCalibration");
    if (adapter == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    return sendGatedCommand("startGyroCalibration", adapter->buildFrameStartGyroCalibration(),
                            BatteryToolManagerTarnSession::commandGyroCalibration);
}

// The words go out in argument order. Keeping the result in a local lets endMeasure() run after a
// failed write too, so the measurement that was started is also ended.
int BTSessionCommands::setStartAcknowledge(uint16_t first, uint16_t second)
{
    const uint16_t words[] = {first, second};
    itsSession.startMeasure(BatteryToolManagerTarnSession::measureSetStartAcknowledge);
    const int result = writeNativeWords("setStartAcknowledge", "StartAcknowledge", words, 2,
                                        "Error when writing ref StartAcknowledge error = ");
    itsSession.endMeasure(BatteryToolManagerTarnSession::measureSetStartAcknowledge);
    return result;
}

// A single word is written, so the address of the parameter serves as an array of length one and
// two bytes go out. The measurement is closed before the result is returned, as in
// setStartAcknowledge().
int BTSessionCommands::setToolMutex(uint16_t value)
{
    itsSession.startMeasure(BatteryToolManagerTarnSession::measureSetToolMutex);
    const int result = writeNativeWords("setToolMutex", "ToolMutex", &value, 1,
                                        "Error when writing ref ToolMutex error = ");
    itsSession.endMeasure(BatteryToolManagerTarnSession::measureSetToolMutex);
    return result;
}

// The status of the read is discarded along with the result, so the mode change goes ahead whether
// or not a result could be read.
void BTSessionCommands::commandsTakePendingLiveResult()
{
    // A live result still pending in the tool is read and dropped before the tool changes mode.
    Result scratch;
    (void)itsSession.readLiveResult(scratch);
}

// Works in four steps: convert the program, select its index, build and write the frame, reset the
// selection. The conversion must come first because buildFramePSet() encodes itsSpindlePrgForBT
// rather than pset. A nonzero builder code is returned as it is; selection and write failures give
// statusFailed.
int BTSessionCommands::setPSet(Cycle* pset, RunReverseParam* runReverse, ToolParameters* toolParameters,
                               RemovableAccessoryForBT* accessory)
{
    const std::shared_ptr<BatteryToolAPIAdapter> adapter = itsSession.checkedAdapter("setPSet");
    if (adapter == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    // The null tests come before the conversion, so a missing parameter ends the call before
    // anything is converted. Past this point pset is dereferenced, so the conversion has to return
    // false for a null one.
    if (runReverse == nullptr || toolParameters == nullptr
        || !itsSession.convertPSet(pset, toolParameters, accessory)) {
        itsSession.logError("setPSet", "convert error");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    const CycleParameterPerSpindle* spindle = pset->getCycleParameterPerSpindle(
        static_cast<uint32_t>(itsSession.getMTUNumber()));
    const int32_t number = pset->getIId();
    // Measuring starts after the checks that return early, so from here on each path runs through
    // the endMeasure() at the bottom.
    itsSession.startMeasure(BatteryToolManagerTarnSession::measureSetPSet);
    // Starts as failed so that a refused selection, which skips the whole block, needs no
    // assignment of its own.
    int result = BatteryToolManagerTarnSession::statusFailed;
    // The index has 16 bits, so program numbers must lie in 0 to 65535 to arrive unchanged; 65537
    // would select 1.
    if (commandsSelect("setPSet", BatteryToolManagerTarnSession::kindPSet, static_cast<uint16_t>(number)) == 0) {
        RhpBinary frame;
        const int32_t built = adapter->buildFramePSet(frame, itsSpindlePrgForBT, *runReverse, *spindle,
                                                      *toolParameters);
        if (built != 0) {
            itsSession.logError("setPSet", "Error while building PSet frame");
            result = built;
        } else {
            itsSession.logToManager("Send PSet, ID=" + BTSessionBytes::number(number));
            const uint8_t status = itsSession.writeAlpReference("PSet", BTSessionBytes::octetsOf(frame), false, 0, 0);
            if (status == 0)
                result = BatteryToolManagerTarnSession::statusOk;
            else
                itsSession.logError("setPSet", "Error when writing ref PSet error = " + BTSessionBytes::number(status));
        }
    }
    // Runs after a refused selection too. commandsSelect() logs a failure of the reset, but result
    // keeps its value, so a program that was written still counts as sent.
    commandsSelect("setPSet", BatteryToolManagerTarnSession::kindReset, 0);
    itsSession.endMeasure(BatteryToolManagerTarnSession::measureSetPSet);
    return result;
}

// Follows setPSet(), but the frame is built from the Cycle itself instead of itsSpindlePrgForBT,
// is written to AccessStoredData, and runReverse may be null. The conversion still has to succeed
// first, so a program that can't be converted isn't sent. No measurement is taken.
int BTSessionCommands::setPSetForLunetAdvanced(Cycle* pset, RunReverseParam* runReverse, ToolParameters* toolParameters,
                                               RemovableAccessoryForBT* accessory, CheckReport* report)
{
    const std::shared_ptr<BatteryToolAPIAdapter> adapter = itsSession.checkedAdapter("setPSetForLunetAdvanced");
    if (adapter == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    if (toolParameters == nullptr || !itsSession.convertPSet(pset, toolParameters, accessory)) {
        itsSession.logError("setPSetForLunetAdvanced", "convert error");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    const int32_t number = pset->getIId();
    int result = BatteryToolManagerTarnSession::statusFailed;
    if (commandsSelect("setPSetForLunetAdvanced", BatteryToolManagerTarnSession::kindLocalProgram,
                       static_cast<uint16_t>(number))
        == 0) {
        RhpBinary frame;
        // The builder adds its findings to the caller's report; without one they are dropped.
        CheckReport dropped;
        CheckReport& findings = report != nullptr ? *report : dropped;
        // A null runReverse selects the overload without that argument, so the pointer is
        // dereferenced only when it is set.
        const int32_t built = runReverse != nullptr
                                  ? adapter->buildFrameLocalProgram(frame, *pset, *toolParameters,
                                                                    itsSession.getMTUNumber(), findings, *runReverse)
                                  : adapter->buildFrameLocalProgram(frame, *pset, *toolParameters,
                                                                    itsSession.getMTUNumber(), findings);
        // As in sendGatedCommand(), statusNotHandled is returned without a log line; other codes
        // are logged and returned unchanged as well.
        if (built != 0) {
            if (built != BatteryToolManagerTarnSession::statusNotHandled)
                itsSession.logError("setPSetForLunetAdvanced", "Error while building frame");
            result = built;
        } else {
            itsSession.logToManager("Send LocalProgram ID=" + BTSessionBytes::number(number));
            const uint8_t status = itsSession.writeAlpReference("AccessStoredData", BTSessionBytes::octetsOf(frame),
                                                                false, 0, 0);
            if (status == 0)
                result = BatteryToolManagerTarnSession::statusOk;
            else
                itsSession.logError("setPSetForLunetAdvanced",
                                    "Writing reference return error=" + BTSessionBytes::number(status));
        }
    }
    // The selection is reset on success and on failure alike, and only the log shows a reset that
    // failed.
    commandsSelect("setPSetForLunetAdvanced", BatteryToolManagerTarnSession::kindReset, 0);
    return result;
}

// buildFrameAP() answers true or false and carries no code, so the failures here all end as
// statusFailed. The null test stands before startMeasure() and before the id is read, which keeps
// the measurement paired. The reset at the end runs even if the selection failed, and its status
// doesn't change result.
int BTSessionCommands::setAP(AssemblyProcess* process)
{
    const std::shared_ptr<BatteryToolAPIAdapter> adapter = itsSession.checkedAdapter("setAP");
    if (adapter == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    if (process == nullptr) {
        itsSession.logError("setAP", "Error while building AP frame");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    itsSession.startMeasure(BatteryToolManagerTarnSession::measureSetAP);
    int result = BatteryToolManagerTarnSession::statusFailed;
    if (commandsSelect("setAP", BatteryToolManagerTarnSession::kindAssemblyProcess,
                       static_cast<uint16_t>(process->getUiId()))
        == 0) {
        RhpBinary frame;
        if (!adapter->buildFrameAP(frame, *process)) {
            itsSession.logError("setAP", "Error while building AP frame");
        } else {
            itsSession.logToManager("Send AP, ID=" + BTSessionBytes::number(process->getUiId()));
            const uint8_t status = itsSession.writeAlpReference("AP", BTSessionBytes::octetsOf(frame), false, 0, 0);
            if (status == 0)
                result = BatteryToolManagerTarnSession::statusOk;
            else
                itsSession.logError("setAP", "Error when writing ref AP error = " + BTSessionBytes::number(status));
        }
    }
    commandsSelect("setAP", BatteryToolManagerTarnSession::kindReset, 0);
    itsSession.endMeasure(BatteryToolManagerTarnSession::measureSetAP);
    return result;
}

// Writes the process to its own reference with no selection before and no reset after it, unlike
// setAP(). Both use the measureSetAP measurement, so their times are recorded under the same one.
int BTSessionCommands::setAPinRAM(AssemblyProcess* process)
{
    const std::shared_ptr<BatteryToolAPIAdapter> adapter = itsSession.checkedAdapter("setAPinRAM");
    if (adapter == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    itsSession.startMeasure(BatteryToolManagerTarnSession::measureSetAP);
    RhpBinary frame;
    // A null process is turned into statusFailed here and so falls into the error branch. The else
    // branch dereferences process, which relies on statusFailed not being 0.
    const int32_t built = process != nullptr ? adapter->buildFrameAPInRAM(frame, *process)
                                             : BatteryToolManagerTarnSession::statusFailed;
    int result = BatteryToolManagerTarnSession::statusFailed;
    if (built != 0) {
        itsSession.logError("setAPinRAM", "Error while building APinRAM frame");
        result = built;
    } else {
        itsSession.logToManager("Send AP in RAM, ID=" + BTSessionBytes::number(process->getUiId()));
        const uint8_t status = itsSession.writeAlpReference("APInRAM", BTSessionBytes::octetsOf(frame), false, 0, 0);
        if (status == 0)
            result = BatteryToolManagerTarnSession::statusOk;
        else
            itsSession.logError("setAPinRAM",
                                "Error when writing ref AP in RAM error = " + BTSessionBytes::number(status));
    }
    itsSession.endMeasure(BatteryToolManagerTarnSession::measureSetAP);
    return result;
}

// Walks the positions of info and writes one frame per usable code. No later success resets the
// result: a code that isn't handled by the checks on its index leaves statusNotHandled behind even
// if the next ones are written, while a selection, build or write failure sets statusFailed and
// ends the walk. Positions without a code, or with an empty one, are passed over and don't affect
// the result.
int BTSessionCommands::setNewTightCode(IdentifierInfo& info)
{
    const std::shared_ptr<BatteryToolAPIAdapter> adapter = itsSession.checkedAdapter("setNewTightCode");
    if (adapter == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    // Both are held in locals, so the iterator and the reference taken from codes below stay valid
    // for the whole walk.
    const IdentifierInfo::TightCodes codes = info.getTightCodes();
    const IdentifierInfo::Ids positions = info.getIds();
    int result = BatteryToolManagerTarnSession::statusOk;
    for (uint32_t position : positions) {
        // The keys are one higher than the positions: position 2 looks up key 3.
        const auto found = codes.find(position + 1);
        if (found == codes.end() || found->second.getSCode().empty())
            continue;
        const TightCode& code = found->second;
        // A code numbered 0 gives the largest index, which no tool has.
        const uint32_t index = code.getUiTightCodeNbr() - 1;
        // Starts at 0, so if the adapter accepts without setting it, the range test below refuses
        // the index.
        uint32_t count = 0;
        if (!adapter->isTightCodeHandled(count, false)) {
            result = BatteryToolManagerTarnSession::statusNotHandled;
            continue;
        }
        // Usable indexes run from 0 to count - 1. With a count of 10, code number 10 gives index 9
        // and passes, while number 11 gives index 10 and is refused.
        if (index >= count) {
            result = BatteryToolManagerTarnSession::statusNotHandled;
            itsSession.logError("setNewTightCode", "API Not handled");
            continue;
        }
        if (commandsSelect("setNewTightCode", BatteryToolManagerTarnSession::kindTightCode,
                           static_cast<uint16_t>(index))
            != 0) {
            result = BatteryToolManagerTarnSession::statusFailed;
            break;
        }
        RhpBinary frame;
        const int32_t built = adapter->buildFrameTightCode(frame, code);
        // Not handled at this stage skips the code and leaves result as it was, unlike the two
        // not-handled cases above.
        if (built == BatteryToolManagerTarnSession::statusNotHandled)
            continue;
        if (built != 0) {
            itsSession.logError("setNewTightCode", "Error while building frame");
            result = BatteryToolManagerTarnSession::statusFailed;
            break;
        }
        // The frame's own length is given as the last argument, where setPSetForLunetAdvanced()
        // passes 0 for the same reference.
        const uint8_t status = itsSession.writeAlpReference("AccessStoredData", BTSessionBytes::octetsOf(frame), false,
                                                            0, frame.getLength());
        if (status != 0) {
            itsSession.logError("setNewTightCode", "Error when writing ref error=" + BTSessionBytes::number(status));
            result = BatteryToolManagerTarnSession::statusFailed;
            break;
        }
    }
    // Here the reset counts: if it fails, even a fully written set of codes is reported as
    // statusFailed, and statusNotHandled is overridden too. It also runs when info holds no
    // positions.
    if (commandsSelect("setNewTightCode", BatteryToolManagerTarnSession::kindReset, 0) != 0)
        result = BatteryToolManagerTarnSession::statusFailed;
    return result;
}

// The null test has to come first because the selection reads the accessory's id. The selection
// precedes the build, so a refused one ends the call before a frame exists. The builder answers
// true for success.
int BTSessionCommands::sendRemovableAcccessoryParameters(RemovableAccessoryForBT* accessory)
{
    const std::shared_ptr<BatteryToolAPIAdapter> adapter = itsSession.checkedAdapter(
        "sendRemovableAcccessoryParameters");
    if (adapter == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    if (accessory == nullptr) {
        itsSession.logError("sendRemovableAcccessoryParameters",
                            "Error while building RemovableAccessoryParameter frame");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    if (commandsSelect("sendRemovableAcccessoryParameters", BatteryToolManagerTarnSession::kindRemovableAccessory,
                       static_cast<uint16_t>(accessory->getUiID()))
        != 0)
        return BatteryToolManagerTarnSession::statusFailed;
    RhpBinary frame;
    if (!adapter->buildFrameRemovableAccessoryParameter(frame, *accessory)) {
        itsSession.logError("sendRemovableAcccessoryParameters",
                            "Error while building RemovableAccessoryParameter frame");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    const uint8_t status = itsSession.writeAlpReference("RAParameters", BTSessionBytes::octetsOf(frame), false, 0, 0);
    if (status != 0) {
        itsSession.logError("sendRemovableAcccessoryParameters",
                            "Error when writing ref RAParameters error = " + BTSessionBytes::number(status));
        return BatteryToolManagerTarnSession::statusFailed;
    }
    return BatteryToolManagerTarnSession::statusOk;
}

// The null test and the builder share one condition, so info is dereferenced, by the builder and
// later by the log text, only when it is set.
int BTSessionCommands::sendUsrInfo(UsrInfoBT* info)
{
    const std::shared_ptr<BatteryToolAPIAdapter> adapter = itsSession.checkedAdapter("sendUsrInfo");
    if (adapter == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    RhpBinary frame;
    if (info == nullptr || !adapter->buildFrameUsrInfo(frame, *info)) {
        itsSession.logError("sendUsrInfo", "Error while building UsrInfo frame");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    itsSession.logToManager("Send user info, id=" + BTSessionBytes::number(info->getTId())
                            + ", status=" + BTSessionBytes::number(info->getTStatus())
                            + ", source=" + BTSessionBytes::number(info->getTSource()));
    const uint8_t status = itsSession.writeAlpReference("UsrInfo", BTSessionBytes::octetsOf(frame), false, 0, 0);
    if (status != 0) {
        itsSession.logError("sendUsrInfo", "Error when writing ref UsrInfo error = " + BTSessionBytes::number(status));
        return BatteryToolManagerTarnSession::statusFailed;
    }
    return BatteryToolManagerTarnSession::statusOk;
}

// A null guid or content ends in statusFailed with no log line. A builder code other than 0 is
// returned unchanged and also unlogged here, so reporting it is up to the caller. A failed write
// is logged, but without its status.
int BTSessionCommands::sendCustomizedProtocol(uint16_t protocolWord, UniqueIdentifier* guid, RhpBinary* content)
{
    const std::shared_ptr<BatteryToolAPIAdapter> adapter = itsSession.checkedAdapter("sendCustomizedProtocol");
    if (adapter == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    if (guid == nullptr || content == nullptr)
        return BatteryToolManagerTarnSession::statusFailed;
    RhpBinary frame;
    const int32_t built = adapter->buildFrameCustomizedProtocolInfo(frame, *guid, protocolWord, *content);
    if (built != 0)
        return built;
    itsSession.logToManager("Send customized protocol info");
    if (itsSession.writeAlpReference("CustomProtocol", BTSessionBytes::octetsOf(frame), false, 0, 0) != 0) {
        itsSession.logError("sendCustomizedProtocol", "Error when writing ref CustomProtocol");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    return BatteryToolManagerTarnSession::statusOk;
}

// Binds the converter again on each use instead of once, so it gets the tool parameters, MTU
// number and tool id the session has at that moment. The error callback captures this, so it must
// not be called after this object is gone.
BTSessionPSetConversion& BTSessionCommands::boundConversion()
{
    itsPSetConversion.bind(
        itsSpindlePrgForBT, itsSession.getToolParameters(), itsSession.getMTUNumber(), itsSession.getMToolId(),
        [this](const char* function, const OMString& message) { itsSession.logError(function, message); });
    return itsPSetConversion;
}

// The conversion works with the session's tool parameters, which boundConversion() binds, and not
// with the toolParameters argument. A null pset is logged and refused before the stored analysis
// result is touched.
bool BTSessionCommands::convertPSet(Cycle* pset, ToolParameters* toolParameters, RemovableAccessoryForBT* accessory)
{
    (void)toolParameters;
    if (pset == nullptr) {
        itsSession.logError("convertPSet", "pCycle is NULL");
        return false;
    }
    // Preset with the last analysis result and stored back whether or not the conversion succeeds,
    // so the stored value stays as it was when the conversion assigns none.
    int32_t code = tPsetAnalysisResult;
    const bool ready = boundConversion().convertPSet(*pset, accessory, code);
    tPsetAnalysisResult = code;
    endWalk();
    return ready;
}

// The analysis code is held in a local so that endWalk() can run between the analysis and the
// return. A null program gives kInvalid without binding the converter.
int BTSessionCommands::psetAnalysisLoop(Cycle* pset)
{
    if (pset == nullptr)
        return BTSessionPSetConversion::kInvalid;
    const int code = boundConversion().psetAnalysisLoop(*pset);
    endWalk();
    return code;
}

// For a null program this answers kGoOn, where the loop and current step analyses answer kInvalid.
int BTSessionCommands::psetAnalysisAddJog(Cycle* pset)
{
    if (pset == nullptr)
        return BTSessionPSetConversion::kGoOn;
    const int code = boundConversion().psetAnalysisAddJog(*pset);
    endWalk();
    return code;
}

// endWalk() follows the analysis whatever its code, as in psetAnalysisLoop(); the null exit skips
// both.
int BTSessionCommands::psetAnalysisCurrentMacStep(Cycle* pset)
{
    if (pset == nullptr)
        return BTSessionPSetConversion::kInvalid;
    const int code = boundConversion().psetAnalysisCurrentMacStep(*pset);
    endWalk();
    return code;
}

// A null program answers false, and && then keeps boundConversion() from running. Unlike the
// analyses above, this query doesn't call endWalk().
bool BTSessionCommands::psetAnalysisIsLastStep(Cycle* pset)
{
    return pset != nullptr && boundConversion().psetAnalysisIsLastStep(*pset);
}

// state refers to the object behind analysisState(), so the assignments change it directly.
// tPsetAnalysisResult is reset as well because convertPSet() hands it to the next conversion as
// the starting code. itsSpindlePrgForBT goes back to its defaults, so a program converted earlier
// has to be converted again before setPSet() can encode it.
void BTSessionCommands::initAttributes()
{
    BTSessionPSetConversion::AnalysisState& state = analysisState();
    state.bAcceptedForActionOnNok = false;
    state.bCurveStarted = false;
    state.bPSetGenerated = false;
    state.bRehitAdded = false;
    state.iCurrentStepIdent = 0;
    state.iMinStepIdent = 0;
    state.iMaxStepIdent = 0;
    tPsetAnalysisResult = 3;
    itsSpindlePrgForBT.resetToDefault();
}

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
