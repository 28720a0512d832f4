/*
 * Builds one tool's program from a Cycle by walking its macro steps. convertPSet works on a
 * private copy: psetAnalysisLoop resets the walk, offers a jog step, then examines one macro step
 * after another while the status is kGoOn, and convertPSet fills in the program's general fields
 * once the walk ends in kDone. Rotation steps add a clone of the tool's action to the program, and
 * jump steps move the index. itsState carries the index, the current step and the once-only flags
 * between these methods. bind must come first, because the program and tool parameters are used
 * without a null check.
 */
#include "batterytool/BTSessionPSetConversion.h"

#include "conditions/MonitoringRehit.h"
#include "pset/Cycle.h"
#include "pset/CycleParameterPerSpindle.h"
#include "pset/IdBroche.h"
#include "pset/JogStep.h"
#include "pset/JumpMacStep.h"
#include "pset/MacStep.h"
#include "pset/RotationMacStep.h"
#include "pset/SpindleAction.h"
#include "pset/SpindlePrgForBT.h"
#include "pset/Strategy.h"
#include "toolparams/RemovableAccessoryForBT.h"
#include "toolparams/ToolParameters.h"

namespace BatteryToolTarnDeviceManagerImplementationPkg {

namespace btsessionpsetconversion {
// Macro-step kinds.
constexpr int32_t kPSetConversionRotation = 0;
constexpr int32_t kPSetConversionJump = 2;
constexpr int32_t kPSetConversionEnd = 3;
// The accessory text of a PSet whose accessory is not given.
constexpr const char* kPSetConversionUnknownAccessory = "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF";

// Kinds 0, 2 and 5 take the rehit monitoring. With any other kind addRehitMonitoring returns
// without setting its flag, so a later rotation step is tried.
bool pSetConversionTakesRehit(int32_t strategyKind)
{
    return strategyKind == 0 || strategyKind == 2 || strategyKind == 5;
}
} // namespace btsessionpsetconversion

// Defined here, where Cycle is a complete type, because itsWorkingCopy owns one and deletes it.
BTSessionPSetConversion::~BTSessionPSetConversion() = default;

// Keeps the addresses of program and tool, not copies, so both must outlive the conversions made
// with them.
void BTSessionPSetConversion::bind(SpindlePrgForBT& program, const ToolParameters& tool, int32_t tuNumber,
                                   int32_t toolId, LogSink log)
{
    itsProgram = &program;
    itsToolParameters = &tool;
    iTUNumber = tuNumber;
    iToolId = toolId;
    itsLog = std::move(log);
}

// Without a log sink the message is dropped; logging never affects the conversion.
void BTSessionPSetConversion::log(const char* method, const OMString& message) const
{
    if (itsLog)
        itsLog(method, message);
}

// Callers must go by the return value: analysisResult can be kDone while the result is false, when
// the copy has no spindle parameters for iTUNumber. After a failure the program may already hold
// some of the steps, since only the start of the next walk resets it.
bool BTSessionPSetConversion::convertPSet(const Cycle& pset, const RemovableAccessoryForBT* accessory,
                                          int32_t& analysisResult)
{
    // The walk writes into the PSet it walks: a copy keeps the caller's PSet as it was, and a second
    // conversion of the same PSet gives the same program.
    itsState.itsCurrentMacStep = nullptr;
    // This destroys the previous copy, into which itsCurrentMacStep may still point; that is why
    // the pointer is cleared first.
    itsWorkingCopy.reset(new Cycle(pset));
    Cycle& copy = *itsWorkingCopy;
    analysisResult = psetAnalysisLoop(copy);
    if (analysisResult != kDone)
        return false;

    const CycleParameterPerSpindle* spindle = copy.getCycleParameterPerSpindle(static_cast<uint32_t>(iTUNumber));
    if (spindle == nullptr) {
        log("convertPSet", "pLocalCycleParamPerSpindle is NULL");
        return false;
    }
    SpindlePrgForBT& program = *itsProgram;
    program.setBLastSpindlePrg(true);
    program.setSPsetGuid(copy.getItsUniqueId().getUUIDString());
    program.setTLastChangeDate(copy.getTLastChangeDate());
    program.setIPsetId(copy.getIId());
    program.setBRejectOnCycleAbort(copy.getBRejectOnCycleAbort());
    program.setTRunReverseDirection(spindle->getItsCalibrationFactorsParameters().getTRunReverseDirection());
    program.setSDescription(copy.getSDescription());
    // Three cases: a given accessory supplies its own GUID and id; with none given but one named
    // in the spindle parameters, the placeholder text and id -1 are set; with neither, both fields
    // stay as the walk left them.
    if (accessory != nullptr) {
        program.setSRemovableAccessoryGuid(accessory->getUniqueIdentifier().getUUIDString());
        program.setIRemovableAccessoryId(static_cast<int32_t>(accessory->getUiID()));
    } else if (!spindle->getItsRemovableAccessoryGuid().getUUIDString().empty()) {
        program.setSRemovableAccessoryGuid(btsessionpsetconversion::kPSetConversionUnknownAccessory);
        program.setIRemovableAccessoryId(-1);
    }
    return true;
}

// Drops everything a previous walk left behind, including the steps in the program, so that
// consecutive conversions do not add up.
void BTSessionPSetConversion::resetWalk()
{
    itsState = AnalysisState();
    itsVisitedKeys.clear();
    itsProgram->resetToDefault();
}

// Returns the status that ended the walk. The id is checked before the reset, so a PSet with id 0
// or below leaves the program and the walk state untouched.
int32_t BTSessionPSetConversion::psetAnalysisLoop(Cycle& pset)
{
    if (pset.getIId() <= 0) {
        log("psetAnalysisLoop", OMString::format("%d Pset Id <= 0", iTUNumber));
        return kInvalid;
    }
    resetWalk();
    int32_t code = psetAnalysisAddJog(pset);
    // Switches on the visited-step check in psetAnalysisCurrentMacStep for the length of this loop
    // only.
    bWalking = true;
    while (code == kGoOn) {
        // The index moves before each look, so a step that wants a particular successor must store
        // that successor's index minus one, as jumpStep does.
        ++itsState.iCurrentStepIdent;
        code = psetAnalysisCurrentMacStep(pset);
    }
    bWalking = false;
    // Only a walk that finished on a rotation step gets the ergo stop and socket release; one that
    // ran past the last step or met an end step returns kEndReached and skips them.
    if (code == kDone) {
        const CycleParameterPerSpindle* spindle = pset.getCycleParameterPerSpindle(static_cast<uint32_t>(iToolId));
        if (spindle != nullptr) {
            itsProgram->setErgoStopOnLastStep(spindle->getItsErgoStopParameters());
            // The walk ended on the tool's last rotation step: the socket release comes after it.
            itsProgram->addSocketReleaseStep(spindle->getItsSocketRelaxationParameters(),
                                             spindle->getItsCalibrationFactorsParameters().getTRunReverseDirection(),
                                             *itsToolParameters);
            itsProgram->setBLastSpindlePrg(true);
        }
    }
    return code;
}

// Runs before the loop, so the jog step is offered to the program ahead of the rotation steps. It
// returns kGoOn on every path: a tube nut tool, missing spindle parameters or a disabled jog just
// mean no jog step.
int32_t BTSessionPSetConversion::psetAnalysisAddJog(Cycle& pset)
{
    if (itsToolParameters->isToolEquippedOfATubeNut())
        return kGoOn;
    const CycleParameterPerSpindle* spindle = pset.getCycleParameterPerSpindle(static_cast<uint32_t>(iToolId));
    if (spindle == nullptr) {
        log("psetAnalysisAddJog", "pLocalCycleParamPerSpindle is NULL");
        return kGoOn;
    }
    const JogParametersPerSpindle& jog = spindle->getItsJogParametersPerSpindle();
    if (!jog.getBJogEnabled())
        return kGoOn;
    std::unique_ptr<JogStep> step(new JogStep());
    // This delay comes from the jog parameters common to the PSet; the values below come from the
    // tool's own entry.
    step->findAndSet(202, pset.getItsJogParameters().getRPostJogDelay());
    step->findAndSet(200, jog.getRRepetitionDelay());
    step->findAndSet(203, jog.getUiNumberOfRepetition());
    step->findAndSet(201, jog.getRRotationAngle());
    step->findAndSet(218, jog.getRStopTorque());
    step->findAndSet(204, jog.getRSpeed());
    step->findAndSet(205, jog.getRTransitionTime());
    step->findAndSet(206, jog.getExternalStop());
    step->findAndSet(207, jog.getRotationDirection());
    // A refused step stays ours (the program has logged why).
    if (itsProgram->addItsSpindleAction(step.get()))
        (void)step.release();
    itsState.bPSetGenerated = true;
    return kGoOn;
}

// Looks at the step at the current zero-based index and leaves it in itsCurrentMacStep for
// rotationStep or jumpStep. With 3 steps the valid indexes are 0 to 2, and index 3 gives
// kEndReached. A PSet without macro steps therefore ends in kEndReached, not in kDone.
int32_t BTSessionPSetConversion::psetAnalysisCurrentMacStep(Cycle& pset)
{
    const int32_t key = itsState.iCurrentStepIdent;
    const int32_t count = static_cast<int32_t>(pset.updateNbMacStep());
    if (key < 0) {
        log("psetAnalysisCurrentMacStep", OMString::format("%d iCurrentStepIdent < 0", iTUNumber));
        return kInvalid;
    }
    if (key > count - 1) {
        log("psetAnalysisCurrentMacStep", OMString::format("%d Pset Id%d iCurrentStepIdent=%d > (iNbMacStep-1)=%d",
                                                           iTUNumber, pset.getIId(), key, count - 1));
        return kEndReached;
    }
    itsState.itsCurrentMacStep = pset.getMacStep(static_cast<uint32_t>(key));
    if (itsState.itsCurrentMacStep == nullptr) {
        log("psetAnalysisCurrentMacStep", OMString::format("%d itsMacStepCurrent is NULL", iTUNumber));
        return kInvalid;
    }
    // Each step is examined once per walk: coming back to one means a jump into the walk's own path, which
    // would repeat it without end.
    if (bWalking) {
        // The marks are sized here because the step count is first known here; the range check
        // above keeps key below count, so the access stays within the vector.
        if (itsVisitedKeys.size() < static_cast<size_t>(count))
            itsVisitedKeys.resize(static_cast<size_t>(count), false);
        if (itsVisitedKeys[static_cast<size_t>(key)]) {
            log("psetAnalysisCurrentMacStep",
                OMString::format("%d Pset Id%d loops back to iCurrentStepIdent=%d", iTUNumber, pset.getIId(), key));
            return kInvalid;
        }
        itsVisitedKeys[static_cast<size_t>(key)] = true;
    }

    switch (itsState.itsCurrentMacStep->getMacStepType()) {
    case btsessionpsetconversion::kPSetConversionRotation:
        return rotationStep(pset, key, count);
    case btsessionpsetconversion::kPSetConversionJump:
        return jumpStep(count);
    case btsessionpsetconversion::kPSetConversionEnd:
        // Puts the index past the last step, so another look would also give kEndReached.
        itsState.iCurrentStepIdent = count + 1;
        log("psetAnalysisCurrentMacStep", OMString::format("%dtyEND_MAC_STEP = tTypePhase", iTUNumber));
        return kEndReached;
    // A step of another kind is skipped and the walk goes on with the one after it.
    default:
        log("psetAnalysisCurrentMacStep", OMString::format("%d Unknown mac step", iTUNumber));
        return kGoOn;
    }
}

// Copies the macro step's settings into the tool's action, adds the curve start and rehit
// monitoring where due, and hands a clone to the program. Returns kDone when no further step
// follows, else kGoOn.
int32_t BTSessionPSetConversion::rotationStep(Cycle& pset, int32_t key, int32_t count)
{
    RotationMacStep* rotation = dynamic_cast<RotationMacStep*>(itsState.itsCurrentMacStep);
    if (rotation == nullptr) {
        log("psetAnalysisCurrentMacStep", OMString::format("%d pLocalRotationMacStep is NULL", iTUNumber));
        return kInvalid;
    }
    // The delay counts only when another step follows that is not an end step; the last rotation
    // gets 0.
    double postStepDelay = 0.0;
    if (key < count - 1) {
        const MacStep* next = pset.getMacStep(static_cast<uint32_t>(key + 1));
        if (next != nullptr && next->getMacStepType() != btsessionpsetconversion::kPSetConversionEnd)
            postStepDelay = rotation->getRPostStepDelay();
    }
    const IdBroche* entry = rotation->getIdBrocheOfSpindle(iToolId);
    SpindleAction* action = entry != nullptr ? entry->getItsSpindleAction() : nullptr;
    // Leaving before the bounds below are updated keeps a step without an action for this tool out
    // of the index range.
    if (action == nullptr)
        return kNoActionForTool;

    if (key < itsState.iMinStepIdent)
        itsState.iMinStepIdent = key;
    if (key > itsState.iMaxStepIdent)
        itsState.iMaxStepIdent = key;
    action->setBRejectOnTimeout(rotation->getBRejectOnTimeout());
    action->setBContinueOnNok(rotation->getBContinueOnNok());
    action->setBStoreResults(rotation->getBStoreResults());
    action->setBIgnoreNokForFinalReporting(rotation->getBIgnoreNokForFinalReporting());
    action->setRPostStepDelay(postStepDelay);

    const CycleParameterPerSpindle* spindle = pset.getCycleParameterPerSpindle(static_cast<uint32_t>(iToolId));
    // The configured start step counts from 1 over the whole PSet, while the program's value
    // counts from 0 at the lowest index reached so far. With start step 4 and a lowest index of 2,
    // the match comes at key 3 and the value set is 1.
    if (!itsState.bCurveStarted && spindle != nullptr && spindle->getItsCurveParameters().getIStartStep() == key + 1) {
        itsProgram->setICurveStartStep(key - itsState.iMinStepIdent);
        itsState.bCurveStarted = true;
    }
    if (!itsState.bRehitAdded)
        addRehitMonitoring(*action, spindle);

    // Cloned only after all settings are in place, so the program's action includes them. If the
    // program refuses the clone, the unique_ptr deletes it.
    std::unique_ptr<SpindleAction> clone(action->clone());
    if (itsProgram->addItsSpindleAction(clone.get()))
        (void)clone.release();
    itsState.bPSetGenerated = true;
    return psetAnalysisIsLastStep(pset) ? kDone : kGoOn;
}

// Attaches the rehit monitoring to the first rotation step with a suitable strategy. The early
// returns leave bRehitAdded false, so rotationStep calls again for the next step.
void BTSessionPSetConversion::addRehitMonitoring(SpindleAction& action, const CycleParameterPerSpindle* spindle)
{
    if (spindle == nullptr || !spindle->getItsRehitMonitoringParameters().getBRehitEnabled())
        return;
    Strategy* strategy = action.getStrategy();
    if (strategy == nullptr || !btsessionpsetconversion::pSetConversionTakesRehit(strategy->getStrategyType()))
        return;
    // A strategy without a stop condition takes no monitoring: none is made then.
    if (strategy->getItsStopCondition() != nullptr) {
        const RehitMonitoringParameters& rehit = spindle->getItsRehitMonitoringParameters();
        MonitoringRehit* monitoring = new MonitoringRehit();
        monitoring->setRRehitAngle(rehit.getRRehitAngle());
        monitoring->setRRehitThreshold(rehit.getRRehitThreshold());
        monitoring->setRRehitTorque(rehit.getRRehitTorque());
        // The monitoring is handed over to the strategy; nothing here deletes it.
        strategy->addItsAdditionalMonitoringCondition(monitoring);
    }
    // Also set when the strategy had no stop condition, so later steps are not tried in that case.
    itsState.bRehitAdded = true;
}

// Step numbers count from 1. In a PSet of 4 steps a jump to 4 stores index 2, the loop raises it
// to 3, and the fourth step is examined next. A target of 0 or above count is refused.
int32_t BTSessionPSetConversion::jumpStep(int32_t count)
{
    const JumpMacStep* jump = dynamic_cast<const JumpMacStep*>(itsState.itsCurrentMacStep);
    if (jump == nullptr) {
        log("psetAnalysisCurrentMacStep", OMString::format("%d pLocalJumpMacStep is NULL", iTUNumber));
        return kInvalid;
    }
    const uint32_t target = jump->getUiStepNumber();
    if (target == 0 || target > static_cast<uint32_t>(count))
        return kInvalid;
    // The loop adds one before it looks: the next step examined is the one numbered target.
    itsState.iCurrentStepIdent = static_cast<int32_t>(target) - 2;
    // Target 1 gives -1 and ends here as invalid, so the lowest step a jump can reach is 2.
    if (itsState.iCurrentStepIdent < 0) {
        log("psetAnalysisCurrentMacStep", OMString::format("%d iCurrentStepIdent < 0", iTUNumber));
        return kInvalid;
    }
    return kGoOn;
}

// Judges by position alone, without following jumps: a jump step right after the current one means
// it is not the last. For rotation, rotation, end, index 1 is already the last, so the walk
// finishes with kDone before it examines the end step.
bool BTSessionPSetConversion::psetAnalysisIsLastStep(Cycle& pset) const
{
    const int32_t key = itsState.iCurrentStepIdent;
    const int32_t count = static_cast<int32_t>(pset.updateNbMacStep());
    if (key < 0)
        return false;
    if (key >= count - 1)
        return true;
    const MacStep* next = pset.getMacStep(static_cast<uint32_t>(key + 1));
    return next == nullptr || next->getMacStepType() == btsessionpsetconversion::kPSetConversionEnd;
}

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
