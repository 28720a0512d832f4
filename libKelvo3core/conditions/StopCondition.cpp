/*
 * Ties a step's abort limits to the monitorings that watch it. Angle and torque monitoring are
 * embedded members, while further ones are heap objects kept in a list that this class owns. Each
 * monitoring points back to its stop condition and draws on it for kind and context, so the links
 * must be kept in step whenever a monitoring or the strategy changes. A check judges the own
 * limits first and then passes them on as context to the monitorings. Access by parameter id tries
 * either the own fields or the monitorings, depending on the id.
 */
#include "conditions/StopCondition.h"

#include "conditions/AdditionalMonitoringRow.h"
#include "conditions/ConditionCheck.h"
#include "conditions/EmbeddedMonitoringRow.h"
#include "conditions/Monitoring2ndPartAngle.h"
#include "conditions/Monitoring2ndSensor.h"
#include "conditions/MonitoringCurrent.h"
#include "conditions/MonitoringPulses.h"
#include "conditions/MonitoringRehit.h"
#include "conditions/MonitoringRundownAngle.h"
#include "conditions/MonitoringSlipOff.h"
#include "conditions/MonitoringStickSlip.h"
#include "conditions/MonitoringTime.h"
#include "conditions/MonitoringTorqueRate.h"
#include "conditions/MonitoringTorqueRatio.h"
#include "conditions/MonitoringYieldPoint.h"
#include "pset/CycleParameterPerSpindle.h"
#include "pset/Strategy.h"
#include "toolparams/ToolParameters.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

void StopCondition::declareTable(SerializableClassTable<StopCondition>& table)
{
    table.name("StopCondition")
        .numbersWithin(0.0)
        .attribute(1, "rAbortAngle", &StopCondition::rAbortAngle, 0.0)
        .attribute(2, "rAbortTorque", &StopCondition::rAbortTorque, 0.0)
        .attribute(3, "ResetNbPulses", &StopCondition::ResetNbPulses, true)
        .compositionRow(new EmbeddedMonitoringRow<StopCondition, MonitoringAngle>("itsMonitoringAngle",
                                                                                  &StopCondition::itsMonitoringAngle))
        .compositionRow(new EmbeddedMonitoringRow<StopCondition, MonitoringTorque>("itsMonitoringTorque",
                                                                                   &StopCondition::itsMonitoringTorque))
        .compositionRow(new AdditionalMonitoringRow());
}

StopCondition::StopCondition()
{
    // The embedded monitorings need their owner from the start, since their defaults and checks
    // ask it for the kind.
    itsMonitoringAngle.__setItsStopCondition(this);
    itsMonitoringTorque.__setItsStopCondition(this);
}

StopCondition::~StopCondition()
{
    // The listed monitorings go first, while this object and its list are still intact. The
    // embedded ones are only unlinked, because they are destroyed as members.
    deleteAllAdditionalMonitoringConditions();
    if (itsStrategy != nullptr)
        itsStrategy->_clearItsStopCondition();
    itsStrategy = nullptr;
    itsMonitoringAngle._clearItsStopCondition();
    itsMonitoringTorque._clearItsStopCondition();
}

Serializable* StopCondition::unserializeGetCompositionPointer(const OMString& sCompName, const OMString& className,
                                                              unsigned index, bool& toBeFilled)
{
    // The table row registered under the composition name decides which object is handed out; an
    // unknown name is printed and yields null.
    if (const auto* row = classTable().findComposition(sCompName))
        return row->create(*this, className, index, toBeFilled);
    printRefusedComposition(sCompName, className);
    return nullptr;
}

void StopCondition::printRefusedComposition(const OMString& sCompName, const OMString& className)
{
    std::printf("BLIX ERROR | ERROR !!! StopCondition::unserializeGetCompositionPointer %s/%s\n", sCompName.c_str(),
                className.c_str());
    std::fflush(stdout);
}

// The caller receives a new object without an owner and must either add it to a stop condition or
// delete it. An unknown name gives null, so a new monitoring class has to be entered here to be
// created by name.
MonitoringCondition* StopCondition::createMonitoringCondition(const OMString& className)
{
    const char* name = className.c_str();
    // Refuses names with an embedded null character, which strcmp would cut short:
    // "MonitoringTime" followed by a null and further text would otherwise match.
    if (className.size() != std::strlen(name))
        return nullptr;
    if (std::strcmp(name, "Monitoring2ndSensor") == 0)
        return new Monitoring2ndSensor(0, 0.0, 0.0, 0.0, 1);
    if (std::strcmp(name, "Monitoring2ndPartAngle") == 0)
        return new Monitoring2ndPartAngle();
    if (std::strcmp(name, "MonitoringAngle") == 0)
        return new MonitoringAngle();
    if (std::strcmp(name, "MonitoringCurrent") == 0)
        return new MonitoringCurrent();
    if (std::strcmp(name, "MonitoringRehit") == 0)
        return new MonitoringRehit();
    if (std::strcmp(name, "MonitoringRundownAngle") == 0)
        return new MonitoringRundownAngle();
    if (std::strcmp(name, "MonitoringSlipOff") == 0)
        return new MonitoringSlipOff();
    if (std::strcmp(name, "MonitoringStickSlip") == 0)
        return new MonitoringStickSlip();
    if (std::strcmp(name, "MonitoringTime") == 0)
        return new MonitoringTime();
    if (std::strcmp(name, "MonitoringTorque") == 0)
        return new MonitoringTorque();
    if (std::strcmp(name, "MonitoringTorqueRate") == 0)
        return new MonitoringTorqueRate();
    if (std::strcmp(name, "MonitoringTorqueRatio") == 0)
        return new MonitoringTorqueRatio();
    if (std::strcmp(name, "MonitoringYieldPoint") == 0)
        return new MonitoringYieldPoint();
    if (std::strcmp(name, "MonitoringPulses") == 0)
        return new MonitoringPulses();
    return nullptr;
}

// ---- Strategy link ---------------------------------------------------------------------------------------------

void StopCondition::setItsStrategy(Strategy* s)
{
    if (s != nullptr)
        s->_setItsStopCondition(this);
    // Setting the same strategy again must not clear it, as that would undo the back link made
    // just above.
    if (itsStrategy != nullptr && itsStrategy != s)
        itsStrategy->_clearItsStopCondition();
    itsStrategy = s;
}

int32_t StopCondition::getStrategyType() const
{
    // Without a strategy there is no type to report, so -1 stands in; getStepType() follows the
    // same rule.
    return itsStrategy == nullptr ? -1 : itsStrategy->getStrategyType();
}

int32_t StopCondition::getStepType() const
{
    return itsStrategy == nullptr ? -1 : itsStrategy->getStepKind();
}

bool StopCondition::isPrevailingStrategy() const
{
    return itsStrategy != nullptr && itsStrategy->isPrevailingStrategy();
}

// ---- Monitoring list -------------------------------------------------------------------------------------------

void StopCondition::addItsAdditionalMonitoringCondition(MonitoringCondition* m)
{
    if (m == nullptr)
        return;
    // The object must come from new, since this class later deletes it. The owner is set before
    // the object becomes reachable through the list.
    m->_setItsStopCondition(this);
    itsAdditionalMonitoringCondition.add(m);
}

void StopCondition::removeItsAdditionalMonitoringCondition(MonitoringCondition* m)
{
    // An object that is not in the list is left untouched, so a monitoring held by another stop
    // condition does not lose its owner here.
    if (m == nullptr || !itsAdditionalMonitoringCondition.find(m))
        return;
    // The object is unlinked but not deleted: ownership passes back to the caller.
    m->_clearItsStopCondition();
    itsAdditionalMonitoringCondition.remove(m);
}

MonitoringCondition* StopCondition::findItsAdditionalMonitoringCondition(Enum_MonitoringCondition kind) const
{
    // With several monitorings of one kind, the first in list order is returned.
    for (MonitoringCondition* m : itsAdditionalMonitoringCondition) {
        if (m->getType() == kind)
            return m;
    }
    return nullptr;
}

MonitoringCondition* StopCondition::removeAdditionalMonitoringConditionOfType(Enum_MonitoringCondition kind)
{
    MonitoringCondition* found = findItsAdditionalMonitoringCondition(kind);
    // The search may have found nothing; the removal ignores null, and null is then returned.
    // Otherwise the caller now owns the object and has to delete it.
    removeItsAdditionalMonitoringCondition(found);
    return found;
}

void StopCondition::deleteAllAdditionalMonitoringConditions()
{
    while (!itsAdditionalMonitoringCondition.isEmpty()) {
        MonitoringCondition* m = itsAdditionalMonitoringCondition.getAt(0);
        // Each pointer leaves the list before its object is deleted, so the list never holds a
        // dangling entry. Taking the front element each time also avoids iterating over a list
        // that is changing.
        itsAdditionalMonitoringCondition.removeFirst();
        m->_clearItsStopCondition();
        delete m;
    }
}

// ---- Copy, comparison, defaults --------------------------------------------------------------------------------

void StopCondition::copy(const StopCondition& other)
{
    if (&other == this)
        return;
    // Plain attributes are copied first, then each composition row copies its own monitorings. One
    // treeCopy is shared by all the rows.
    copyAttributesFrom(other);
    SerializableTreeCopy treeCopy;
    for (const auto& row : classTable().getCompositions())
        row->copy(*this, other, treeCopy);
}

bool StopCondition::isIdentical(const StopCondition* other) const
{
    // The cheap answers come first: the same object is equal, null or another class is not. Only
    // then are the whole trees compared, monitorings included.
    if (other == this)
        return true;
    if (other == nullptr || other->getClassName() != getClassName())
        return false;
    return SerializableTreeOperations::treesEqual(*this, *other);
}

void StopCondition::setDefaultEmbeddedMonitorings(const ToolParameters& tool, bool flag)
{
    // The torque defaults depend on the owner's kind, for example kind 7 with a pulse tool, so the
    // kind must be settled before this call.
    itsMonitoringAngle.setDefault(tool, flag);
    itsMonitoringTorque.setDefault(tool, flag);
}

void StopCondition::setDefaultAdditionalMonitorings(const ToolParameters& tool, bool flag)
{
    for (MonitoringCondition* m : itsAdditionalMonitoringCondition)
        m->setDefault(tool, flag);
}

// ---- Check -----------------------------------------------------------------------------------------------------

void StopCondition::check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
                          CheckReport& report, bool reportOk)
{
    ConditionCheck c(*this, "StopCondition", "StopCondition::check", getStepType(), result, report, reportOk);
    const double limit = ConditionCheck::valueLimit(tool);
    const double removeLimit = spindle.getItsMeasurementControl().getRRemoveFastenerTorqueLimit();
    const double maximum = std::min(tool.getToolMaximumTorque() * 1.1, removeLimit);
    // Taking the larger of the two torque limits keeps the recommendation meaningful even when the
    // window is reversed. With limits of 40 and 5, a tool maximum of 50 and a remove limit of 60,
    // an abort torque of 38 lies within the mandatory range but below the recommended 40.
    const double recommended = std::max(itsMonitoringTorque.getRMaxTorque(), itsMonitoringTorque.getRMinTorque());
    c.run({"AbortTorque: ", 401, rAbortTorque, 3, 0.001, maximum},
          {CheckTest::above(maximum, 0x100, 0.001, maximum), CheckTest::below(0.001, 0x100, 0.001, maximum),
           CheckTest::below(recommended, 0x1, recommended, maximum).loggedAt(Loggable::ERROR)});
    // A broken angle bound is marked 0x200, unlike the 0x100 used for the torque above.
    c.run({"AbortAngle: ", 400, rAbortAngle, 1, 0.0, limit},
          {CheckTest::above(limit, 0x200, 0.0, limit), CheckTest::below(0.0, 0x200, 0.0, limit)});
    // Must run before checkMonitorings: the monitorings judge their values against these copies,
    // and without the refresh they would use the abort limits of an earlier check. The lambda does
    // the same for the monitorings it is given.
    itsMonitoringAngle.setRCtxAbortAngle(rAbortAngle);
    itsMonitoringAngle.setRCtxAbortTorque(rAbortTorque);
    itsMonitoringTorque.setRCtxAbortTorque(rAbortTorque);
    checkMonitorings(tool, spindle, result, report, reportOk, [this](MonitoringCondition& m) {
        m.setRCtxAbortAngle(rAbortAngle);
        m.setRCtxAbortTorque(rAbortTorque);
    });
}

// ---- Values by parameter id ------------------------------------------------------------------------------------

namespace {
// The highest id that belongs to a stop condition itself.
constexpr int32_t kLastOwnId = 451;

// A read needs a parameter that can be read, whereas for a write it is enough that the id was
// found; write() then decides whether the value is taken.
bool usable(const ConditionParameter& p, bool reading)
{
    return reading ? p.readable() : p.isFound();
}
} // namespace

bool StopCondition::findAndSet(const int32_t& id, const double& value)
{
    // The lookup result refers to the field, so this changes the stop condition or one of its
    // monitorings directly. The return value is that of the write.
    return parameterLookup(id, false).write(value);
}

bool StopCondition::find(const int32_t& id, double& value) const
{
    return parameterLookup(id, true).read(value);
}

bool StopCondition::find(const int32_t& id, int32_t& value) const
{
    return parameterLookup(id, true).read(value);
}

ConditionParameter StopCondition::ownParameterById(int32_t id) const
{
    // Lookups for reading and writing share this const method, so the const is removed to let
    // findAndSet reach the members.
    auto& self = const_cast<StopCondition&>(*this);
    switch (id) {
    case 400:
        return ConditionParameter::real(self.rAbortAngle);
    case 401:
        return ConditionParameter::real(self.rAbortTorque);
    case 451:
        return ConditionParameter::boolean(self.ResetNbPulses);
    default:
        return ConditionParameter::none();
    }
}

// Kinds outside this list are passed over by monitoringParameter(), even if they would answer the
// id. The reading flag makes no difference here.
bool StopCondition::searchesKind(int32_t kind, bool) const
{
    switch (kind) {
    case 2:
    case 3:
    case 4:
    case 6:
    case 7:
    case 8:
    case 10:
    case 11:
    case 14:
    case 15:
        return true;
    default:
        return false;
    }
}

// Compared with searchesKind(), this leaves out kinds 4 and 6 and admits kind 1, but only for
// reading.
bool StopCondition::searchesWithoutRates(int32_t kind, bool reading)
{
    switch (kind) {
    case 1:
        return reading;
    case 2:
    case 3:
    case 7:
    case 8:
    case 10:
    case 11:
    case 14:
    case 15:
        return true;
    default:
        return false;
    }
}

void StopCondition::logUnknownParameter(int32_t id, bool writing) const
{
    // Testing the level first avoids formatting a message that would not be logged.
    if (Loggable::isLevelEnabled(Loggable::ERROR))
        log(Loggable::ERROR, "StopCondition", __LINE__, true, writing ? "findAndSet" : "find",
            OMString::format("unable to find %i", id));
}

ConditionParameter StopCondition::parameterLookup(int32_t id, bool reading) const
{
    // The id alone picks the branch. Id 450 is looked up only among the own fields and logged when
    // missing, while 540 goes straight to the monitorings. An id missing there is not logged by
    // this method.
    if (id <= kLastOwnId) {
        const ConditionParameter own = ownParameterById(id);
        if (!own.isFound())
            logUnknownParameter(id, !reading);
        return own;
    }
    return monitoringParameter(id, reading);
}

ConditionParameter StopCondition::monitoringParameter(int32_t id, bool reading) const
{
    // The embedded monitorings come before the list, angle ahead of torque, and the first usable
    // answer wins. A listed monitoring that shares an id with them is reached only if neither
    // gives a usable parameter.
    for (const MonitoringCondition* embedded : {static_cast<const MonitoringCondition*>(&itsMonitoringAngle),
                                                static_cast<const MonitoringCondition*>(&itsMonitoringTorque)}) {
        const ConditionParameter p = embedded->parameterById(id);
        if (usable(p, reading))
            return p;
    }
    for (const MonitoringCondition* m : itsAdditionalMonitoringCondition) {
        if (!searchesKind(m->getType(), reading))
            continue;
        const ConditionParameter p = m->parameterById(id);
        if (usable(p, reading))
            return p;
    }
    // Reached when no searched monitoring had a usable parameter; the caller gets an empty
    // parameter, not an error.
    return ConditionParameter::none();
}

SERIALIZABLE_TABLE_INSTANCE(StopCondition)
