/*
 * Builds, checks, converts and stores the ordered list of steps that one spindle runs. The program
 * owns its steps: they enter through addItsSpindleAction, which also serves the socket release and
 * vibration helpers, and stay until they are removed or deleted. Two counts run through the code:
 * the counted steps, held against the controller's maximum, and the entries of every kind, bounded
 * only in convert. check and convert answer with bit codes, 0 meaning that nothing was found.
 */
#include "pset/SpindlePrg.h"

#include "pset/CycleParameterPerSpindle.h"
#include "pset/ErgoStopParameters.h"
#include "pset/JogMotorCtrl.h"
#include "pset/SocketRelaxationParameters.h"
#include "pset/SocketReleaseStep.h"
#include "pset/VibrationOnNOKStep.h"
#include "pubsub/IControllerCharacteristics.h"
#include "serialization/SerializerForLinks.h"
#include "toolparams/ToolParameters.h"

#include <memory>
#include <vector>

namespace {
constexpr const char* kSpindlePrgUnit = "SpindlePrg.cpp";
constexpr const char* kSteps = "itsSpindleAction";
} // namespace

void SpindlePrg::declareTable(SerializableClassTable<SpindlePrg>& table)
{
    table.name("SpindlePrg")
        .numbersWithin(0.0)
        .attribute(0, "bIsSpindleInvolved", &SpindlePrg::bIsSpindleInvolved, false)
        .attribute(1, "bLastSpindlePrg", &SpindlePrg::bLastSpindlePrg, false)
        .attribute(2, "bPsetStart", &SpindlePrg::bPsetStart, false)
        .attribute(3, "iCurveStartStep", &SpindlePrg::iCurveStartStep, -1)
        .attribute(4, "rErgoStopTime", &SpindlePrg::rErgoStopTime, -1.0)
        .attribute(5, "uiToolId", &SpindlePrg::uiToolId, 0u)
        .compositionList(kSteps, &SpindlePrg::itsSpindleAction);
}

void SpindlePrg::resetToDefault()
{
    SerializableTable<SpindlePrg, SerializableCompatiblePersistentItem>::resetToDefault();
}

// Kinds 3, 6 and 7 (jog, socket release, vibration on NOK) are left out of the count. A program of
// two tightenings and one socket release therefore has three entries but getNbStep gives 2.
bool SpindlePrg::isCounted(const SpindleAction& step)
{
    const int32_t kind = step.getStepKind();
    return kind != 3 && kind != 6 && kind != 7;
}

uint32_t SpindlePrg::getNbStep() const
{
    uint32_t count = 0;
    for (const SpindleAction* step : itsSpindleAction) {
        if (isCounted(*step))
            ++count;
    }
    return count;
}

uint32_t SpindlePrg::getNbMaxStep() const
{
    IControllerCharacteristics* characteristics = IControllerCharacteristics::GetInstance();
    if (characteristics == nullptr) {
        KLOG(ERROR, kSpindlePrgUnit, "getNbMaxStep",
             OMString::format("IControllerCharacteristics::GetInstance() is NULL ! --> set NbMaxStep as "
                              "%u(NB_EXTREME_MAX_STEP_WITHOUT_RUVEX_3)",
                              kNbExtremeMaxStep));
        return kNbExtremeMaxStep;
    }
    // The controller declares an unsigned count: a negative answer stands for a count above the bound.
    const int32_t declared = characteristics->getUiNbMaxStep();
    // The sign test must come before the cast, since a negative value cast directly would become a
    // huge unsigned maximum.
    return static_cast<uint32_t>(declared < 0 ? IControllerCharacteristics::kNbMaxStepBound : declared);
}

bool SpindlePrg::addItsSpindleAction(SpindleAction* step)
{
    if (step == nullptr) {
        KLOG(ERROR, kSpindlePrgUnit, "addItsSpindleAction", "SpindleAction to add  is NULL");
        return false;
    }
    if (itsSpindleAction.find(step))
        return false; // held already: taking it twice would delete it twice
    const uint32_t max = getNbMaxStep();
    // The test looks at the steps already held, not at the kind being added: with a maximum of 15
    // and 15 counted steps, a socket release step is refused as well.
    if (getNbStep() >= max) {
        KLOG(ERROR, kSpindlePrgUnit, "addItsSpindleAction",
             OMString::format("unable to add SpindleAction, max step number reached = %u", max));
        return false;
    }
    itsSpindleAction.add(step);
    return true;
}

void SpindlePrg::setErgoStopOnLastStep(const ErgoStopParameters& ergoStop)
{
    if (itsSpindleAction.isEmpty() || !ergoStop.getBErgoStopEnabled())
        return;
    // Only the very last entry is looked at, and only a tightening (kind 0) takes the time. Once a
    // socket release or vibration step has been appended, this call changes nothing, so it has to
    // come before those.
    SpindleAction* last = itsSpindleAction.getLast();
    if (last->getStepKind() == 0)
        last->setRErgoStopTime(ergoStop.getRErgoStopTime());
}

bool SpindlePrg::addSocketReleaseStep(const SocketRelaxationParameters& relaxation, int32_t rotationDirection,
                                      const ToolParameters& tool)
{
    if (!relaxation.getBSocketRelaxationEnabled())
        return false;
    // The unique_ptr owns the step until the list has accepted it, so a refused step is deleted on
    // return. release() must follow the successful add, or the step would be deleted while the
    // list still holds it.
    std::unique_ptr<SocketReleaseStep> step(new SocketReleaseStep());
    // A timeout of 0 means none was given: the step then keeps the maximum time it was constructed
    // with, as it does on any other tool.
    if (tool.isKelvo2ToolWithWinch() && relaxation.getRReleaseTimeout() != 0.0)
        step->setRMaximumTime(relaxation.getRReleaseTimeout());
    JogMotorCtrl& motor = *step->getItsJogMotorCtrl();
    motor.setRRotationAngle(relaxation.getRReleaseAngle());
    motor.setRStopTorque(relaxation.getRTorqueLimit());
    motor.setRSpeed(relaxation.getRSpeed());
    motor.setRTransitionTime(relaxation.getRAccelerationTime());
    motor.setTEnumRotationDirection(rotationDirection);
    motor.setRReleaseThreshold(relaxation.getRReleaseThreshold());
    if (!addItsSpindleAction(step.get()))
        return false;
    (void)step.release();
    bIsSpindleInvolved = true;
    return true;
}

bool SpindlePrg::addVibrationOnNOKStep()
{
    std::unique_ptr<VibrationOnNOKStep> step(new VibrationOnNOKStep());
    if (!addItsSpindleAction(step.get()))
        return false;
    (void)step.release();
    return true;
}

// The two count errors return at once, before any step is checked: 64 without a counted step, even
// if the program holds jogs, and 0x80 above the maximum. Otherwise the codes of the steps and of
// the spindle parameters are ORed together.
int32_t SpindlePrg::check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, CheckReport& report,
                          bool reportOk)
{
    const uint32_t count = getNbStep();
    if (count == 0) {
        KLOG(ERROR, kSpindlePrgUnit, "check", " No action found");
        return 64;
    }
    const uint32_t max = getNbMaxStep();
    if (count > max) {
        KLOG(ERROR, kSpindlePrgUnit, "check", OMString::format(" Step Number:%u > Max Number : %u", count, max));
        return 0x80;
    }
    int32_t codes = 0;
    // Every entry is checked, uncounted kinds included, and a finding does not end the loop, so
    // one run reports the findings of all steps.
    for (SpindleAction* step : itsSpindleAction)
        step->check(tool, spindle, codes, report, reportOk);
    return codes | spindle.check(tool, report, reportOk);
}

// Unlike check, this goes on after the first error, so both codes can be combined: 16 jogs and
// nothing else give 64 for no counted step and 0x80 for too many entries, 192 in all. afterConvert
// runs only when the result is 0.
int32_t SpindlePrg::convert()
{
    int32_t result = 0;
    const uint32_t count = getNbStep();
    if (count == 0) {
        KLOG(ERROR, kSpindlePrgUnit, "convert", " No action found");
        result = 64;
    }
    const uint32_t max = getNbMaxStep();
    // The second test bounds entries of every kind, whatever the controller allows: 14 counted
    // steps and 2 jogs pass addItsSpindleAction but make 16 entries here and are refused.
    if (count > max || itsSpindleAction.getCount() > kNbExtremeMaxStep) {
        KLOG(ERROR, kSpindlePrgUnit, "convert", OMString::format(" Step Number: %u >= Max Number : %u", count, max));
        result |= 0x80;
    }
    if (result == 0)
        afterConvert();
    return result;
}

// Searches entries of every kind and returns the first match in list order. The program keeps
// ownership of the step.
SpindleAction* SpindlePrg::getSpindleActionByStepNumber(uint32_t number) const
{
    for (SpindleAction* step : itsSpindleAction) {
        if (step->getUiNumOfTheStep() == number)
            return step;
    }
    return nullptr;
}

// Adds the maximum time and post-step delay of every entry, uncounted kinds included, so it sums
// configured limits and not measured durations.
double SpindlePrg::getTotalTime() const
{
    double total = 0.0;
    for (const SpindleAction* step : itsSpindleAction)
        total += step->getRMaximumTime() + step->getRPostStepDelay();
    return total;
}

// Last means list order, not the highest number: counted steps numbered 1, 3, 2 give 2.
uint32_t SpindlePrg::getLastStepNumber() const
{
    uint32_t number = 0;
    for (const SpindleAction* step : itsSpindleAction) {
        if (isCounted(*step))
            number = step->getUiNumOfTheStep();
    }
    return number;
}

void SpindlePrg::serializeLinks(SerializerForLinks& s) const
{
    SerializableTable<SpindlePrg, SerializableCompatiblePersistentItem>::serializeLinks(s);
    std::vector<const Serializable*> steps(itsSpindleAction.begin(), itsSpindleAction.end());
    s.serializeLinkList(kSteps, steps);
}

bool SpindlePrg::unserializeSetLink(const OMString& linkName, unsigned index, Serializable* target)
{
    if (linkName == OMString(kSteps))
        return index < itsSpindleAction.getCount() && itsSpindleAction.getAt(index) == target;
    return SerializableTable<SpindlePrg, SerializableCompatiblePersistentItem>::unserializeSetLink(linkName, index,
                                                                                                   target);
}

SERIALIZABLE_TABLE_INSTANCE(SpindlePrg)
