#include "pset/PrevailingStep.h"

#include "conditions/ConditionParameter.h"
#include "conditions/ControlPrevailing.h"
#include "pset/PrevailingBackwardStrategy.h"
#include "pset/PrevailingControlTorqueStrategy.h"
#include "pset/PrevailingForwardStrategy.h"
#include "serialization/SerializerForLinks.h"
#include "toolparams/ToolParameters.h"

namespace {
constexpr const char* kStrategy = "itsPrevailingStrategy";
} // namespace

void PrevailingStep::declareTable(SerializableClassTable<PrevailingStep>& table)
{
    table.name("PrevailingStep")
        .compositionByValue("itsMotorCtrl", &PrevailingStep::itsMotorCtrl)
        .composition(kStrategy, &PrevailingStep::itsPrevailingStrategy);
}

PrevailingStep::PrevailingStep(const int32_t& prevailingKind) : PrevailingStep()
{
    itsMotorCtrl.setTEnumSpindleAction(4);
    setPrevailStrategy(prevailingKind);
}

void PrevailingStep::setPrevailStrategy(const int32_t& prevailingKind)
{
    if (prevailingKind < 0 || prevailingKind > 2) {
        auto* strategy = new PrevailingForwardStrategy();
        strategy->setItsStopCondition(new ControlPrevailing());
        itsPrevailingStrategy.reset(strategy);
        return;
    }
    StopCondition* kept = nullptr;
    if (itsPrevailingStrategy.get() == nullptr) {
        kept = new ControlPrevailing();
    } else {
        kept = itsPrevailingStrategy->getItsStopCondition();
        if (kept == nullptr) {
            if (Loggable::isLevelEnabled(Loggable::ERROR))
                log(Loggable::ERROR, "PrevailingStep.cpp", __LINE__, true, "setPrevailStrategy",
                    "Control Prevailing NULL !");
            return;
        }
        itsPrevailingStrategy->setItsStopCondition(nullptr);
    }
    PrevailingStrategy* strategy = nullptr;
    if (prevailingKind == 0)
        strategy = new PrevailingForwardStrategy();
    else if (prevailingKind == 1)
        strategy = new PrevailingBackwardStrategy();
    else
        strategy = new PrevailingControlTorqueStrategy();
    itsPrevailingStrategy.reset(strategy);
    strategy->setItsStopCondition(kept);
}

void PrevailingStep::serializeLinks(SerializerForLinks& s) const
{
    SerializableTable<PrevailingStep, SpindleActionWithMotorCtrl>::serializeLinks(s);
    if (itsPrevailingStrategy.get() != nullptr)
        s.serializeLink(kStrategy, itsPrevailingStrategy.get());
}

bool PrevailingStep::unserializeSetLink(const OMString& linkName, unsigned index, Serializable* target)
{
    if (linkName == OMString(kStrategy))
        return index == 0 && target == itsPrevailingStrategy.get();
    return SerializableTable<PrevailingStep, SpindleActionWithMotorCtrl>::unserializeSetLink(linkName, index, target);
}

bool PrevailingStep::setDefault(const ToolParameters& tool, bool keepPulseValues)
{
    const bool result = SpindleAction::setDefault(tool, keepPulseValues);
    if (itsPrevailingStrategy.get() != nullptr)
        itsPrevailingStrategy->setDefault(tool, keepPulseValues);
    itsMotorCtrl.setDefault(tool, keepPulseValues);
    return result;
}

void PrevailingStep::checkAdditionalParameters(const ToolParameters& tool, const CycleParameterPerSpindle& spindle,
                                               int32_t& codes, CheckReport& report, bool reportOk)
{
    if (!tool.isDigitalWrench())
        itsMotorCtrl.check(tool, spindle, codes, report, reportOk, false, false);
    if (itsPrevailingStrategy.get() != nullptr)
        itsPrevailingStrategy->check(tool, spindle, codes, report, reportOk);
    else if (Loggable::isLevelEnabled(Loggable::ERROR))
        log(Loggable::ERROR, "PrevailingStep.cpp", __LINE__, true, "checkAdditionalParameters",
            "prevailingStrategy is NULL");
}

void PrevailingStep::addItsAdditionalMonitoringCondition(MonitoringCondition* m)
{
    if (m != nullptr && itsPrevailingStrategy.get() != nullptr)
        itsPrevailingStrategy->addItsAdditionalMonitoringCondition(m);
}

bool PrevailingStep::findInParts(const int32_t& id, double& value) const
{
    if (id <= kLastMotorCtrlId)
        return itsMotorCtrl.find(id, value);
    return itsPrevailingStrategy.get() != nullptr && itsPrevailingStrategy->find(id, value);
}

bool PrevailingStep::findAndSetInParts(const int32_t& id, const double& value)
{
    if (id <= kLastMotorCtrlId)
        return itsMotorCtrl.findAndSet(id, value);
    return itsPrevailingStrategy.get() != nullptr && itsPrevailingStrategy->findAndSet(id, value);
}

bool PrevailingStep::find(const int32_t& id, uint32_t& value) const
{
    double read = 0.0;
    if (!findRouted(id, read))
        return false;
    value = ConditionParameter::truncatedLowBits(read);
    return true;
}

SERIALIZABLE_TABLE_INSTANCE(PrevailingStep)
