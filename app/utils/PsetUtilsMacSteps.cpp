/*
 * Adds one step of a chosen kind to a cycle, with defaults that suit the most limited of the tools
 * on offer. The pointer overload does the work: it merges the limits of the non-null tools into
 * one record, then builds and files the step that iTypePhase selects. The overload taking tools by
 * value makes temporary copies and passes them on to the first, so both build steps in the same
 * way.
 */
#include "utils/PsetUtils.h"

#include "pset/ActionOnNOKMacStep.h"
#include "pset/Cycle.h"
#include "pset/EndMacStep.h"
#include "pset/JumpMacStep.h"
#include "pset/RotationMacStep.h"
#include "pset/SynchroMacStep.h"
#include "serialization/markup/MarkUpPSBuffer.h"
#include "toolparams/ToolParameters.h"
#include "utils/AppLog.h"
#include "utils/Utils.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {
const char* const kPsetUtilsMacStepsUnit = "PsetUtils";
} // namespace

// The result is false only for a null cycle. It doesn't tell whether a step was added, since an
// iTypePhase outside 0 to 4 is logged and leaves the cycle unchanged.
bool PsetUtils::addMacStep(Cycle* pCycle, int iTypePhase, int iSpindleActionType, const QList<int>& qlToolId,
                           const QMap<int, ToolParameters*>& qmTools, int iJumpBase)
{
    APP_DEBUG(kPsetUtilsMacStepsUnit, QString());
    if (pCycle == nullptr) {
        APP_CRITICAL(kPsetUtilsMacStepsUnit, QStringLiteral("(): error : pCycle is NULL !"));
        return false;
    }
    // The sort works on a copy, as qlToolId is const and goes on to addRotationMacStep in the
    // caller's order. With 3, 1, 2 only the enabled-spindle text is built from 1, 2, 3.
    QList<int> sorted = qlToolId;
    std::sort(sorted.begin(), sorted.end());
    const QString enabled = toCommaSeparatedText(sorted);

    // Every tool offered bounds the defaults, not only those of the new step.
    OMList<ToolParameters*> offered;
    for (auto it = qmTools.constBegin(); it != qmTools.constEnd(); ++it)
        if (it.value() != nullptr)
            offered.add(it.value());
    ToolParameters merged;
    merged.mergeToolParametersList(offered);
    APP_DEBUG(kPsetUtilsMacStepsUnit, QStringLiteral(" most constrained tool : max speed = %1 / max torque = %2")
                                          .arg(merged.getToolMaximumSpeed())
                                          .arg(merged.getToolMaximumTorque()));

    // Cycle::addItsMacStep files the step after the last one, also after steps were removed.
    switch (iTypePhase) {
    case 0: {
        auto* step = new RotationMacStep();
        addRotationMacStep(pCycle, step, iSpindleActionType, merged, qlToolId);
        step->setStepParameters(true, false, false, true, 0.0, OMString(enabled.toUtf8().constData()));
        pCycle->addItsMacStep(step);
        break;
    }
    case 1: {
        auto* step = new ActionOnNOKMacStep();
        // The NOK blocks cover the spindles already in the cycle, not those of qlToolId.
        // Duplicates are removed first so that a spindle listed twice gets one block.
        OMList<uint32_t> spindles;
        pCycle->getListOfSpindleNumbers(spindles);
        QList<int> tools = toSortedQList(spindles);
        Utils::sortUnique(tools);
        for (int tool : tools)
            newItsActOnNOKParametersPerSpin(step, tool, &merged);
        pCycle->addItsMacStep(step);
        break;
    }
    case 2: {
        auto* step = new JumpMacStep();
        // The number is counted from the caller's base: an iJumpBase of 3 gives step number 5.
        step->setUiStepNumber(static_cast<uint32_t>(iJumpBase + 2));
        pCycle->addItsMacStep(step);
        break;
    }
    case 3:
        pCycle->addItsMacStep(new EndMacStep());
        break;
    case 4: {
        auto* step = new SynchroMacStep();
        step->setTSynchroSource(1);
        pCycle->addItsMacStep(step);
        break;
    }
    default:
        APP_CRITICAL(kPsetUtilsMacStepsUnit, QStringLiteral(" default : iTypePhase : ") + QString::number(iTypePhase));
        break;
    }
    return true;
}

bool PsetUtils::addMacStep(Cycle* pCycle, int iTypePhase, int iSpindleActionType, const QList<int>& qlToolId,
                           const QMap<int, ToolParameters>& qmTools, int iJumpBase)
{
    APP_DEBUG(kPsetUtilsMacStepsUnit, QStringLiteral(" qlToolId = ") + listText(qlToolId));
    // Independent copies through the markup form, alive for the call only.
    std::vector<std::unique_ptr<ToolParameters>> copies;
    // These pointers are borrowed from copies. Each record has its own heap allocation, so its
    // address holds while the vector grows.
    QMap<int, ToolParameters*> tools;
    for (auto it = qmTools.constBegin(); it != qmTools.constEnd(); ++it) {
        ToolParameters source(it.value());
        MarkUpPSBuffer stored;
        copies.emplace_back(new ToolParameters());
        // The markup copy counts only if both Store and Load return 0; a failure in either leads
        // to the plain assignment below.
        bool copied = source.Store(&stored) == 0;
        if (copied) {
            MarkUpPSBuffer reading;
            reading.setBuffer(stored.getBuffer());
            copied = copies.back()->Load(&reading, 0) == 0;
        }
        if (!copied) {
            // A default record in its place would loosen the limits of every tool: the deep copy stands in.
            APP_CRITICAL(kPsetUtilsMacStepsUnit,
                         QStringLiteral(" error : the markup copy of the tool failed, iToolId = ")
                             + QString::number(it.key()));
            *copies.back() = it.value();
        }
        tools.insert(it.key(), copies.back().get());
    }
    return addMacStep(pCycle, iTypePhase, iSpindleActionType, qlToolId, tools, iJumpBase);
}
