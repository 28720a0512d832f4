#include "pset/Cycle.h"

#include "pset/ActionOnNOKMacStep.h"
#include "pset/CycleMacStepsRow.h"
#include "serialization/SerializableValueRow.h"
#include "serialization/TimeValueSecondsCodec.h"

#include <algorithm>
#include <iterator>

namespace {
constexpr const char* kCycleUnit = "Cycle";

// Same count, and each object of either list has an equal one in the other (order does not count).
template <typename T>
bool sameInAnyOrder(const OMList<T*>& left, const OMList<T*>& right)
{
    auto eachFound = [](const OMList<T*>& from, const OMList<T*>& in) {
        return std::all_of(from.begin(), from.end(), [&in](const T* a) {
            return std::any_of(in.begin(), in.end(),
                               [a](const T* b) { return a == nullptr || b == nullptr ? a == b : *a == *b; });
        });
    };
    return left.getCount() == right.getCount() && eachFound(left, right) && eachFound(right, left);
}

bool eachStepFound(const OMMap<uint32_t, MacStep*>& from, const OMMap<uint32_t, MacStep*>& in)
{
    return std::all_of(from.begin(), from.end(), [&in](const auto& a) {
        return std::any_of(in.begin(), in.end(), [&a](const auto& b) {
            return a.second == nullptr || b.second == nullptr ? a.second == b.second : a.second->isIdentical(b.second);
        });
    });
}
} // namespace

void Cycle::declareTable(SerializableClassTable<Cycle>& table)
{
    typedef Cycle C;
    // Written in this order (not the order of the ids); read by id and name, so any stored order reads.
    table.name("Cycle")
        .attribute(5, "sStorageVersion", &C::sStorageVersion, OMString("1.0"))
        .attribute(2, "iId", &C::iId, 0)
        .attribute(4, "sDescription", &C::sDescription, OMString(" "))
        .attribute(1, "bRejectOnCycleAbort", &C::bRejectOnCycleAbort, true)
        .attribute(7, "bEnabled", &C::bEnabled, true)
        .attribute(8, "tTypeTU", &C::tTypeTU, 0)
        .row(new SerializableValueRow<C, TimeValue, TimeValueSecondsCodec>(6, "tLastChangeDate", &C::tLastChangeDate,
                                                                           TimeValue(), -1))
        .compositionByValue("itsJogParameters", &C::itsJogParameters)
        .compositionByValue("itsSpindleCheckParameters", &C::itsSpindleCheckParameters)
        .compositionList("itsCycleParameterPerSpindle", &C::itsCycleParameterPerSpindle)
        .compositionList("itsGroupOfTools", &C::itsGroupOfTools)
        .compositionRow(new CycleMacStepsRow())
        .compositionByValue("itsUniqueId", &C::itsUniqueId);
}

Cycle::Cycle()
{
    resetToDefault();
}

Cycle::Cycle(const Cycle& other) : Cycle()
{
    *this = other;
}

Cycle::~Cycle()
{
    itsCycleParameterPerSpindle.deleteAll();
    deleteAllGroupsOfTools();
    deleteAllMacSteps();
}

void Cycle::resetToDefault()
{
    // The groups leave the actions on NOK before they go; the table then deletes the rest.
    deleteAllGroupsOfTools();
    SerializableTable<Cycle, SerializableCompatiblePersistentItem>::resetToDefault();
    uiNbMacStep = 0;
}

Cycle& Cycle::operator=(const Cycle& other)
{
    if (&other == this)
        return *this;
    bEnabled = other.bEnabled;
    sDescription = other.sDescription;
    iId = other.iId;
    bRejectOnCycleAbort = other.bRejectOnCycleAbort;
    sStorageVersion = other.sStorageVersion;
    tLastChangeDate = other.tLastChangeDate;
    tTypeTU = other.tTypeTU;

    deleteAllGroupsOfTools();
    for (const GroupOfTools* group : other.itsGroupOfTools)
        addItsGroupOfTools(new GroupOfTools(*group));

    itsSpindleCheckParameters = other.itsSpindleCheckParameters;
    itsJogParameters = other.itsJogParameters;

    itsCycleParameterPerSpindle.deleteAll();
    for (const CycleParameterPerSpindle* spindle : other.itsCycleParameterPerSpindle)
        addItsCycleParameterPerSpindle(new CycleParameterPerSpindle(*spindle));

    deleteAllMacSteps();
    for (const auto& entry : other.itsMacStep)
        copyMacStep(entry.second);

    updateNbMacStep();
    itsUniqueId = other.itsUniqueId;
    return *this;
}

bool Cycle::operator==(const Cycle& other) const
{
    if (this == &other)
        return true;
    return bEnabled == other.bEnabled && bRejectOnCycleAbort == other.bRejectOnCycleAbort && iId == other.iId
           && itsMacStep.getCount() == other.itsMacStep.getCount() && sDescription == other.sDescription
           && sStorageVersion == other.sStorageVersion
           && TimeValueSecondsCodec::equal(tLastChangeDate, other.tLastChangeDate) && tTypeTU == other.tTypeTU
           && sameInAnyOrder(itsCycleParameterPerSpindle, other.itsCycleParameterPerSpindle)
           && sameInAnyOrder(itsGroupOfTools, other.itsGroupOfTools) && itsJogParameters == other.itsJogParameters
           && itsSpindleCheckParameters == other.itsSpindleCheckParameters && itsUniqueId == other.itsUniqueId
           && eachStepFound(itsMacStep, other.itsMacStep) && eachStepFound(other.itsMacStep, itsMacStep);
}

void Cycle::serializeTypeSpecificMetadata(OMString& out) const
{
    out += OMString::format("\t\t<PsetID>%i</PsetID>\n", iId);
    out += "\t\t<GUID>" + getItsUniqueIvString() + "</GUID>\n";
    out += "\t\t<description>" + sDescription + "</description>\n";
    out += OMString::format("\t\t<last_change_date>%u</last_change_date>\n",
                            static_cast<uint32_t>(tLastChangeDate.getTime()));
}

void Cycle::addItsCycleParameterPerSpindle(CycleParameterPerSpindle* spindle)
{
    if (spindle != nullptr)
        itsCycleParameterPerSpindle.add(spindle);
}

void Cycle::removeItsCycleParameterPerSpindle(CycleParameterPerSpindle* spindle)
{
    itsCycleParameterPerSpindle.remove(spindle);
}

CycleParameterPerSpindle* Cycle::getCycleParameterPerSpindle(uint32_t spindleNumber) const
{
    for (CycleParameterPerSpindle* spindle : itsCycleParameterPerSpindle) {
        if (spindle->getUiSpindleNumber() == spindleNumber)
            return spindle;
    }
    return nullptr;
}

void Cycle::addItsGroupOfTools(GroupOfTools* group)
{
    if (group != nullptr)
        itsGroupOfTools.add(group);
}

void Cycle::removeItsGroupOfTools(GroupOfTools* group)
{
    itsGroupOfTools.remove(group);
    for (const auto& entry : itsMacStep) {
        if (auto* action = dynamic_cast<ActionOnNOKMacStep*>(entry.second))
            action->getItsANOKGroupList()->removeGroupOfTools(group);
    }
}

bool Cycle::findGroupOfTools(const GroupOfTools& model, GroupOfTools*& found) const
{
    for (GroupOfTools* group : itsGroupOfTools) {
        if (*group == model) {
            found = group;
            return true;
        }
    }
    found = nullptr;
    return false;
}

void Cycle::deleteAllGroupsOfTools()
{
    while (!itsGroupOfTools.isEmpty()) {
        GroupOfTools* group = itsGroupOfTools.getFirst();
        removeItsGroupOfTools(group);
        delete group;
    }
}

void Cycle::addItsMacStep(MacStep* step)
{
    if (step == nullptr)
        return;
    // n when the keys are 0..n-1; after a step was removed without renumbering, the key after the last one,
    // so that no step is overwritten (renumberMacSteps closes the gap).
    uint32_t number = static_cast<uint32_t>(itsMacStep.getCount());
    if (itsMacStep.contains(number))
        number = std::prev(itsMacStep.end())->first + 1;
    step->setNumOfTheStep(number);
    itsMacStep.add(number, step);
    uiNbMacStep = static_cast<uint32_t>(itsMacStep.getCount());
}

MacStep* Cycle::getMacStep(uint32_t number) const
{
    MacStep* step = nullptr;
    itsMacStep.lookUp(number, step);
    return step;
}

uint32_t Cycle::updateNbMacStep()
{
    uiNbMacStep = static_cast<uint32_t>(itsMacStep.getCount());
    return uiNbMacStep;
}

void Cycle::copyMacStep(const MacStep* step)
{
    if (step == nullptr)
        return;
    MacStep* clone = step->clone();
    if (clone == nullptr)
        return;
    addItsMacStep(clone);
    const auto* source = dynamic_cast<const ActionOnNOKMacStep*>(step);
    auto* copied = dynamic_cast<ActionOnNOKMacStep*>(clone);
    if (source == nullptr || copied == nullptr)
        return;
    const OMList<ANOKGroup*>& from = source->getItsANOKGroupList()->getItsANOKGroup();
    const OMList<ANOKGroup*>& to = copied->getItsANOKGroupList()->getItsANOKGroup();
    auto t = to.begin();
    for (auto f = from.begin(); f != from.end() && t != to.end(); ++f, ++t) {
        (*t)->clearItsGroupOfTools();
        for (const GroupOfTools* group : (*f)->getItsGroupOfTools()) {
            GroupOfTools* own = nullptr;
            if (group != nullptr && findGroupOfTools(*group, own))
                (*t)->addItsGroupOfTools(own);
            else
                KLOG(Loggable::ERROR, kCycleUnit, "copyMacStep", "Failed to copy correctly ANOK group");
        }
    }
}

SERIALIZABLE_TABLE_INSTANCE(Cycle)
