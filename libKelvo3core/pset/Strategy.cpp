/*
 * Holds the one stop condition of a strategy and passes checks, defaults, monitoring conditions
 * and parameter access on to it. The strategy owns the condition and the condition points back to
 * its strategy, so both ends have to change together. Without a condition the forwarding calls do
 * nothing, and lookups answer false.
 */
#include "pset/Strategy.h"

#include "conditions/StopCondition.h"
#include "pset/StrategyStopConditionRow.h"

#include <cstring>

void Strategy::declareTable(SerializableClassTable<Strategy>& table)
{
    table.name("Strategy").compositionRow(new StrategyStopConditionRow());
}

Strategy::~Strategy()
{
    deleteItsStopCondition();
}

Serializable* Strategy::unserializeGetCompositionPointer(const OMString& sCompName, const OMString& className,
                                                         unsigned index, bool& toBeFilled)
{
    if (const auto* row = classTable().findComposition(sCompName))
        return row->create(*this, className, index, toBeFilled);
    // A composition name unknown to the table leaves the strategy without a stop condition: the
    // held one is deleted and nothing is returned to fill.
    deleteItsStopCondition();
    return nullptr;
}

bool Strategy::acceptsStopCondition(const OMString& className) const
{
    for (const char* name : getAcceptedStopConditions()) {
        if (className == OMString(name))
            return true;
    }
    return false;
}

// A condition is linked from its own side, through setItsStrategy. Null unlinks both ends without
// deleting the condition; deleteItsStopCondition is the call that frees it.
void Strategy::setItsStopCondition(StopCondition* s)
{
    if (s != nullptr) {
        s->setItsStrategy(this);
        return;
    }
    if (itsStopCondition != nullptr)
        itsStopCondition->_clearItsStrategy();
    itsStopCondition = nullptr;
}

// Stores this end of the link only and does not call setItsStrategy. A different condition held
// before loses its back pointer but is not deleted.
void Strategy::_setItsStopCondition(StopCondition* s)
{
    if (itsStopCondition != nullptr && itsStopCondition != s)
        itsStopCondition->_clearItsStrategy();
    itsStopCondition = s;
}

void Strategy::deleteItsStopCondition()
{
    StopCondition* held = itsStopCondition;
    if (held == nullptr)
        return;
    // Both ends are unlinked before the delete, so neither object points to the other while the
    // condition is destroyed.
    held->_clearItsStrategy();
    itsStopCondition = nullptr;
    delete held;
}

int32_t Strategy::getStopConditionType() const
{
    return itsStopCondition == nullptr ? -1 : itsStopCondition->getType();
}

// Parameter access by id reaches the condition only if routesStopConditionKind accepts its type;
// otherwise find and findAndSet answer false. check and setDefault do not use this filter.
StopCondition* Strategy::routedStopCondition() const
{
    return itsStopCondition != nullptr && routesStopConditionKind(itsStopCondition->getType()) ? itsStopCondition
                                                                                               : nullptr;
}

bool Strategy::find(const int32_t& id, double& value) const
{
    const StopCondition* sc = routedStopCondition();
    return sc != nullptr && sc->find(id, value);
}

bool Strategy::find(const int32_t& id, int32_t& value) const
{
    const StopCondition* sc = routedStopCondition();
    return sc != nullptr && sc->find(id, value);
}

bool Strategy::findAndSet(const int32_t& id, const double& value)
{
    StopCondition* sc = routedStopCondition();
    return sc != nullptr && sc->findAndSet(id, value);
}

void Strategy::check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
                     CheckReport& report, bool reportOk)
{
    if (itsStopCondition != nullptr)
        itsStopCondition->check(tool, spindle, result, report, reportOk);
}

void Strategy::setDefault(const ToolParameters& tool, bool flag)
{
    if (itsStopCondition != nullptr)
        itsStopCondition->setDefault(tool, flag);
}

void Strategy::addItsAdditionalMonitoringCondition(MonitoringCondition* m)
{
    if (itsStopCondition != nullptr)
        itsStopCondition->addItsAdditionalMonitoringCondition(m);
}

bool Strategy::isIdentical(const Strategy& other) const
{
    // Two strategies without a condition both have type -1, pass this test and are identical if
    // class, step kind and strategy type also agree.
    if (getClassName() != other.getClassName() || getStepKind() != other.getStepKind()
        || getStrategyType() != other.getStrategyType() || getStopConditionType() != other.getStopConditionType())
        return false;
    if (itsStopCondition == nullptr)
        return other.itsStopCondition == nullptr;
    return other.itsStopCondition != nullptr && itsStopCondition->isIdentical(other.itsStopCondition);
}

void Strategy::assignFrom(const Strategy& other)
{
    // Needed because the held condition is deleted before the other's is cloned: self-assignment
    // would destroy its own source.
    if (&other == this)
        return;
    deleteItsStopCondition();
    if (other.itsStopCondition != nullptr)
        setItsStopCondition(other.itsStopCondition->clone());
}

bool Strategy::stopConditionSynchronisation() const
{
    return itsStopCondition != nullptr && itsStopCondition->isSynchronised();
}

SERIALIZABLE_TABLE_INSTANCE(Strategy)
