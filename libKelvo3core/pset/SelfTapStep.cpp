/*
 * Builds and runs a self-tapping step by sharing its work between the base step, a motor control
 * held by value and an owned strategy that may be absent. Defaults, checks and parameter lookups
 * pass through both parts, and the strategy is tested for null before each use here. A parameter
 * id picks its part by one boundary, kLastMotorCtrlId.
 */
#include "pset/SelfTapStep.h"

#include "conditions/ControlSelfTap.h"
#include "pset/SelfTapAdvancedStrategy.h"
#include "pset/SelfTapStandardStrategy.h"
#include "serialization/SerializerForLinks.h"

namespace {
constexpr const char* kStrategy = "itsSelfTapStrategy";
} // namespace

void SelfTapStep::declareTable(SerializableClassTable<SelfTapStep>& table)
{
    table.name("SelfTapStep")
        .compositionByValue("itsMotorCtrl", &SelfTapStep::itsMotorCtrl)
        .composition(kStrategy, &SelfTapStep::itsSelfTapStrategy);
}

// Delegating to the default constructor resets the step first, so the values set in this body are
// the ones that stay.
SelfTapStep::SelfTapStep(const int32_t& selfTapKind) : SelfTapStep()
{
    itsMotorCtrl.setTEnumSpindleAction(1);
    SelfTapStrategy* strategy = nullptr;
    if (selfTapKind == 1)
        strategy = new SelfTapAdvancedStrategy();
    else
        strategy = new SelfTapStandardStrategy();
    // The strategy gets its stop condition before the step takes ownership of it.
    strategy->setItsStopCondition(new ControlSelfTap());
    itsSelfTapStrategy.reset(strategy);
}

void SelfTapStep::serializeLinks(SerializerForLinks& s) const
{
    SerializableTable<SelfTapStep, SpindleActionWithMotorCtrl>::serializeLinks(s);
    if (itsSelfTapStrategy.get() != nullptr)
        s.serializeLink(kStrategy, itsSelfTapStrategy.get());
}

bool SelfTapStep::unserializeSetLink(const OMString& linkName, unsigned index, Serializable* target)
{
    // The link only confirms that the target is the strategy already held, so the composition must
    // be in place before the link is read. Index 1 or another object gives false.
    if (linkName == OMString(kStrategy))
        return index == 0 && target == itsSelfTapStrategy.get();
    return SerializableTable<SelfTapStep, SpindleActionWithMotorCtrl>::unserializeSetLink(linkName, index, target);
}

bool SelfTapStep::setDefault(const ToolParameters& tool, bool keepPulseValues)
{
    // The answer comes from the base alone: true for a pulse tool, otherwise keepPulseValues.
    const bool result = SpindleAction::setDefault(tool, keepPulseValues);
    if (itsSelfTapStrategy.get() != nullptr)
        itsSelfTapStrategy->setDefault(tool, keepPulseValues);
    itsMotorCtrl.setDefault(tool, keepPulseValues);
    return result;
}

void SelfTapStep::checkAdditionalParameters(const ToolParameters& tool, const CycleParameterPerSpindle& spindle,
                                            int32_t& codes, CheckReport& report, bool reportOk)
{
    itsMotorCtrl.check(tool, spindle, codes, report, reportOk, false, false);
    if (itsSelfTapStrategy.get() != nullptr)
        itsSelfTapStrategy->check(tool, spindle, codes, report, reportOk);
}

void SelfTapStep::addItsAdditionalMonitoringCondition(MonitoringCondition* m)
{
    if (m != nullptr && itsSelfTapStrategy.get() != nullptr)
        itsSelfTapStrategy->addItsAdditionalMonitoringCondition(m);
}

bool SelfTapStep::findInParts(const int32_t& id, double& value) const
{
    // Id 225 goes to the motor control and 226 to the strategy; without a strategy 226 is not
    // found and value stays as it was.
    if (id <= kLastMotorCtrlId)
        return itsMotorCtrl.find(id, value);
    return itsSelfTapStrategy.get() != nullptr && itsSelfTapStrategy->find(id, value);
}

bool SelfTapStep::findAndSetInParts(const int32_t& id, const double& value)
{
    if (id <= kLastMotorCtrlId)
        return itsMotorCtrl.findAndSet(id, value);
    return itsSelfTapStrategy.get() != nullptr && itsSelfTapStrategy->findAndSet(id, value);
}

SERIALIZABLE_TABLE_INSTANCE(SelfTapStep)
