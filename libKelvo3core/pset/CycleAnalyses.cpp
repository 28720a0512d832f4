// The analyses of a PSet as a program (which rotation step runs last, last steps of a tool, the external tool
// step, the coherence of tool groups and step groups), its check against one spindle's tool, and the
// comparison of two PSets by their stored text.
#include "pset/Cycle.h"

#include "conditions/CheckReport.h"
#include "framework/RhpTypes.h"
#include "pset/ActionOnNOKMacStep.h"
#include "pset/MacStepWalk.h"
#include "pset/RotationMacStep.h"
#include "serialization/markup/MarkUpPSBuffer.h"
#include "toolparams/ToolParameters.h"
#include "utilities/TextListFunctions.h"

namespace {

constexpr const char* kCycleAnalysesUnit = "Cycle";

// Macro step types as getMacStepType returns them, numbered like the kinds createMacStep takes.
constexpr int32_t kRotation = 0;
constexpr int32_t kActionOnNok = 1;
constexpr int32_t kJump = 2;
constexpr int32_t kEnd = 3;

// Kinds of one spindle's step, a numbering separate from the macro step types: 0 is a tightening
// step here but a rotation step above.
constexpr int32_t kTighteningKind = 0;
constexpr int32_t kLooseningKind = 2;
constexpr int32_t kExternalToolKind = 8;

constexpr int32_t kIdPulseAmplitude = 116;
// Upper limit given in the amplitude messages, and the start value of the variable that the lookup
// fills.
constexpr double kMaxPulseAmplitude = 100.0;
constexpr int32_t kCheckInfo = 18;
// Result codes are single bits, so both can be set in the returned OR without hiding each other.
constexpr int32_t kAmplitudeDecreases = 0x200000;
constexpr int32_t kInvalidExternalToolStep = 0x40000;

// The root name of the markup buffers in which two PSets are compared.
constexpr const char* kCompareRoot = "ParameterSet";

} // namespace

int32_t Cycle::getLastExecutedMacStepId() const
{
    // The walk gets just the step count and a lookup by key. This method adds the warning for a
    // loop and passes the position on unchanged.
    const MacStepWalk::LastExecuted last = MacStepWalk::lastExecutedRotation(
        static_cast<uint32_t>(itsMacStep.getCount()), [this](uint32_t key) { return getMacStep(key); });
    if (last.loopsOnJump)
        KLOG(Loggable::WARNING, kCycleAnalysesUnit, "getLastExecutedMacStepId",
             "PSet owns an infinite loop due to the jump");
    return last.position;
}

bool Cycle::isRemainingProgramFreeOfTool(uint32_t fromKey, uint32_t spindleNumber) const
{
    // Keys must run from 0 to n-1 without a gap, because the number of steps serves as the bound
    // for the key.
    const uint32_t count = static_cast<uint32_t>(itsMacStep.getCount());
    for (uint32_t key = fromKey; key < count; ++key) {
        const MacStep* step = getMacStep(key);
        if (step == nullptr)
            continue;
        const int32_t kind = step->getMacStepType();
        // The target of a jump is not followed: it could lead back to a step that runs the
        // spindle, so a jump in either direction gives false.
        if (kind == kJump)
            return false;
        if (kind == kRotation && static_cast<const RotationMacStep*>(step)->isSpindleEnabled(spindleNumber))
            return false;
        // With a rotation step at 0, an end step at 1 and another rotation step at 2, a search
        // from key 1 stops here and answers true, even if step 2 runs the spindle.
        if (kind == kEnd)
            break;
    }
    return true;
}

bool Cycle::isStepLastStepForTool(uint32_t stepNumber, uint32_t spindleNumber) const
{
    // The last rotation step of a program is recognised only if something follows it: a single
    // rotation step gives false, and the same step with an end step behind it gives true.
    if (getMacStep(stepNumber + 1) == nullptr) {
        KLOG(Loggable::ERROR, kCycleAnalysesUnit, "isStepLastStepForTool",
             "pLocalMacStep is NULL - No way to check last step");
        return false;
    }
    return isRemainingProgramFreeOfTool(stepNumber + 1, spindleNumber);
}

bool Cycle::isNokStepLastStepForTool(uint32_t stepNumber, uint32_t spindleNumber) const
{
    const MacStep* step = getMacStep(stepNumber);
    if (step == nullptr || step->getMacStepType() != kActionOnNok)
        return true;
    // Behind the last step the start key equals the count, so the loop does not run and the answer
    // is true without a test of its own.
    return isRemainingProgramFreeOfTool(stepNumber + 1, spindleNumber);
}

bool Cycle::isStepLastStep(uint32_t stepNumber) const
{
    OMList<uint32_t> spindles;
    getListOfSpindleNumbers(spindles);
    for (uint32_t spindle : spindles) {
        // The first spindle that fails ends the loop, so a step without a successor is logged once
        // and not once per spindle.
        if (!isStepLastStepForTool(stepNumber, spindle))
            return false;
    }
    return true;
}

bool Cycle::hasExternalToolStep(bool& valid) const
{
    // Cleared first so that each way out leaves it defined; one branch further down sets it.
    valid = false;
    const uint32_t count = static_cast<uint32_t>(itsMacStep.getCount());
    bool found = false;
    bool firstSeen = false;
    uint32_t firstTool = 0;
    uint32_t externalTool = 0;
    for (const GroupOfTools* group : itsGroupOfTools) {
        const OMList<uint32_t> tools = group->getListOfTools();
        for (uint32_t key = 0; key < count; ++key) {
            for (uint32_t tool : tools) {
                // A flag marks the first tool because no tool number is reserved for "none". It is
                // the first tool of the first group that has tools.
                if (!firstSeen) {
                    firstTool = tool;
                    firstSeen = true;
                }
                // The kind is -1 for a missing step or one that is not a rotation step, so the
                // macro step type needs no test here.
                if (getStepKindOfSpindle(key, tool) == kExternalToolKind) {
                    found = true;
                    // The last match wins: if tools 1 and 2 of one group both run an external tool
                    // step, this ends as 2, differs from the first tool and makes the PSet
                    // invalid.
                    externalTool = tool;
                }
            }
        }
    }
    if (!found)
        return false;
    // The conditions are tested in this order and one message at most is logged, so a PSet that
    // breaks two of them shows the first.
    if (count > 1)
        KLOG(Loggable::ERROR, kCycleAnalysesUnit, "hasExternalToolStep", "NB of MacStep > 1");
    else if (itsGroupOfTools.getCount() > 1)
        KLOG(Loggable::ERROR, kCycleAnalysesUnit, "hasExternalToolStep", "NB of GroupOfTools > 1");
    else if (externalTool == firstTool)
        valid = true;
    else
        KLOG(Loggable::ERROR, kCycleAnalysesUnit, "hasExternalToolStep",
             "ExternalToolStep not associated with 1st tool");
    // True even when valid is false: the caller has to read both to know whether the step may be
    // used.
    return true;
}

bool Cycle::isGroupOfToolsCoherent() const
{
    IntegerGroupList toolGroups;
    for (const OMList<uint32_t>& tools : getListOfListOfTools()) {
        IntegerList group;
        // Tool numbers are converted to signed values because the group functions work on integer
        // lists.
        for (uint32_t tool : tools)
            group.add(static_cast<int32_t>(tool));
        toolGroups.add(group);
    }
    for (const auto& entry : itsMacStep) {
        if (entry.second->getMacStepType() != kRotation)
            continue;
        IntegerGroupList stepGroups;
        static_cast<const RotationMacStep*>(entry.second)->getListOfGroupOfIdBroche(stepGroups);
        // The order of the arguments matters: step groups must lie within tool groups, not the
        // reverse. With tool groups {1,2} and {3}, a step group {1} passes and {2,3} fails.
        if (!areGroupsCovered(&stepGroups, &toolGroups)) {
            KLOG(Loggable::ERROR, kCycleAnalysesUnit, "isGroupOfToolsCoherent",
                 OMString("list of GroupOfTools (in Cycle) and list of GroupOfIdBroche (in Steps) are NOT coherent")
                     + "\r\n" + "   listOfGroupOfTools_InCycle : " + groupsToText(&toolGroups) + "\r\n"
                     + "   listOfGroupOfIdBroche_InStep : " + groupsToText(&stepGroups));
            return false;
        }
    }
    return true;
}

int32_t Cycle::checkToolCharacteristics(uint32_t spindleNumber, const ToolParameters& tool, CheckReport& report,
                                        bool& jogEnabled, bool reportOk)
{
    int32_t codes = 0;
    jogEnabled = false;
    const CycleParameterPerSpindle* spindle = getCycleParameterPerSpindle(spindleNumber);
    // Without a per-spindle set the blocks and steps are skipped, but the external tool check at
    // the end still runs, since it concerns the whole PSet.
    if (spindle != nullptr) {
        // Compass, jog and socket relaxation are checked when they are enabled; the set's own
        // check runs in either case.
        if (spindle->getItsGyroMonitoringParameters().getBECompassEnabled())
            codes |= spindle->getItsGyroMonitoringParameters().check(tool, report, false);
        codes |= spindle->check(tool, report, false);
        if (spindle->getItsJogParametersPerSpindle().getBJogEnabled()) {
            jogEnabled = true;
            codes |= spindle->getItsJogParametersPerSpindle().check(tool, *spindle, report, false);
        }
        if (spindle->getItsSocketRelaxationParameters().getBSocketRelaxationEnabled())
            codes |= spindle->getItsSocketRelaxationParameters().check(tool, *spindle, report, false, true);

        // Filled in key order, which is the order of the comparison below; jumps are not followed.
        RhpVector<structAmplitudeStepInfo> amplitudes;
        for (const auto& entry : itsMacStep) {
            MacStep* step = entry.second;
            if (step->getMacStepType() == kActionOnNok) {
                // This check gets no spindle number, so it is repeated for each spindle the method
                // is called for.
                codes |= static_cast<const ActionOnNOKMacStep*>(step)->check(tool, report, true);
                continue;
            }
            if (step->getMacStepType() != kRotation)
                continue;
            auto* rotation = static_cast<RotationMacStep*>(step);
            codes |= rotation->checkSpindleAction(static_cast<int32_t>(spindleNumber), tool, spindle);
            const SpindleAction* action = rotation->getSpindleActionOfSpindle(static_cast<int32_t>(spindleNumber));
            // A rotation step without an action for the spindle is logged and contributes no
            // amplitude; the check goes on with the next step.
            if (action == nullptr) {
                KLOG(Loggable::ERROR, kCycleAnalysesUnit, "checkToolCharacteristics",
                     OMString::format("Unknown spindle action %u", entry.first));
                continue;
            }
            const int32_t kind = static_cast<int32_t>(action->getStepKind());
            // Steps of other kinds leave no entry, so a tightening and a loosening step with
            // another kind between them are compared directly.
            if (kind != kTighteningKind && kind != kLooseningKind)
                continue;
            double amplitude = kMaxPulseAmplitude;
            // An amplitude enters the list only if the lookup succeeds, so the start value never
            // takes part in the comparison.
            if (rotation->find(static_cast<int32_t>(spindleNumber), kIdPulseAmplitude, amplitude))
                amplitudes.push_back({amplitude, static_cast<int32_t>(rotation->getNumOfTheStep()), kind});
            else
                KLOG(Loggable::ERROR, kCycleAnalysesUnit, "checkToolCharacteristics",
                     "Can not find the parameter PulseAmplitude.");
        }
        // Pulse amplitudes must not decrease from one tightening or loosening step to the next.
        for (std::size_t k = 1; k < amplitudes.size(); ++k) {
            // Each value is compared with its direct predecessor, not with the highest so far: 40,
            // 60, 50, 55 gives one error, for 50. A list with fewer than two entries gives no
            // message.
            const structAmplitudeStepInfo& before = amplitudes[k - 1];
            const structAmplitudeStepInfo& now = amplitudes[k];
            if (before.rPulseAmplitude > now.rPulseAmplitude) {
                KLOG(Loggable::ERROR, kCycleAnalysesUnit, "checkToolCharacteristics",
                     OMString::format("PulseAmplitude: %.10g should be >= %.10g", now.rPulseAmplitude,
                                      before.rPulseAmplitude));
                // The previous amplitude is reported as the lower limit, together with the number
                // and kind of the later step.
                report.addCheckMsg(spindleNumber, now.iStepKind, kAmplitudeDecreases, kIdPulseAmplitude, kCheckInfo,
                                   before.rPulseAmplitude, kMaxPulseAmplitude, now.iStepId);
                codes |= kAmplitudeDecreases;
            } else if (reportOk) {
                report.addCheckMsg(spindleNumber, now.iStepKind, 0, kIdPulseAmplitude, kCheckInfo, 0.0,
                                   kMaxPulseAmplitude, -1);
            }
        }
    }
    bool externalToolValid = false;
    // The finding belongs to no single step, so the message carries -1 for kind, parameter and
    // step.
    if (hasExternalToolStep(externalToolValid) && !externalToolValid) {
        KLOG(Loggable::ERROR, kCycleAnalysesUnit, "checkToolCharacteristics",
             "external tool step found, check cycle invalid");
        report.addCheckMsg(spindleNumber, -1, kInvalidExternalToolStep, -1, kCheckInfo, 0.0, 0.0, -1);
        codes |= kInvalidExternalToolStep;
    }
    return codes;
}

bool Cycle::isIdentical(const Cycle& other) const
{
    const auto storedText = [](const Cycle& pset, OMString& text) {
        // GUID and date are part of the stored text, so they are neutralised on a deep copy, which
        // leaves the PSet itself untouched.
        Cycle copy(pset);
        copy.getItsUniqueId().clear();
        copy.setTLastChangeDate(TimeValue(0));
        // Both PSets are stored under the same root name, so that it cannot make the texts differ.
        MarkUpPSBuffer buffer(kCompareRoot);
        if (copy.Store(&buffer) != 0)
            return false;
        text = buffer.getBuffer();
        return true;
    };
    OMString otherText;
    // False also covers a PSet that could not be stored, so it does not prove a difference.
    if (!storedText(other, otherText)) {
        KLOG(Loggable::ERROR, kCycleAnalysesUnit, "isIdentical", "Unable to store first Pset");
        return false;
    }
    OMString ownText;
    if (!storedText(*this, ownText)) {
        KLOG(Loggable::ERROR, kCycleAnalysesUnit, "isIdentical", "Unable to store second Pset");
        return false;
    }
    // The texts must match character for character, so entries stored in another order can fail
    // here although operator== accepts them.
    return ownText == otherText;
}
