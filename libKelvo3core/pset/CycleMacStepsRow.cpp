#include "pset/CycleMacStepsRow.h"

#include "pset/ActionOnNOKMacStep.h"
#include "pset/Cycle.h"
#include "pset/EndMacStep.h"
#include "pset/JumpMacStep.h"
#include "pset/RotationMacStep.h"
#include "pset/SynchroMacStep.h"

#include <cstring>

namespace {
template <typename T>
MacStep* make()
{
    return new T();
}

// The macro step kinds in the order their names are tried; the first name the stored class name contains
// decides.
struct Kind {
    const char* name;
    MacStep* (*create)();
};
const Kind kKinds[] = {{"ActionOnNOKMacStep", &make<ActionOnNOKMacStep>},
                       {"JumpMacStep", &make<JumpMacStep>},
                       {"RotationMacStep", &make<RotationMacStep>},
                       {"SynchroMacStep", &make<SynchroMacStep>},
                       {"EndMacStep", &make<EndMacStep>}};
} // namespace

CycleMacStepsRow::CycleMacStepsRow() : SerializableCompositionRow<Cycle>("itsMacStep") {}

MacStep* CycleMacStepsRow::createByContainedName(const OMString& className)
{
    for (const Kind& kind : kKinds) {
        if (std::strstr(className.c_str(), kind.name) != nullptr)
            return kind.create();
    }
    return nullptr;
}

void CycleMacStepsRow::write(const Cycle& owner, SerializerForCompositions& s) const
{
    std::vector<const Serializable*> objects;
    for (const auto& entry : owner.itsMacStep) {
        if (entry.second != nullptr)
            objects.push_back(entry.second);
    }
    s.serializeCompositionList(getName(), objects);
}

Serializable* CycleMacStepsRow::create(Cycle&, const OMString& className, unsigned, bool& toBeFilled) const
{
    toBeFilled = true;
    return createByContainedName(className);
}

bool CycleMacStepsRow::fillMap(Cycle& owner, Serializable* object) const
{
    MacStep* step = dynamic_cast<MacStep*>(object);
    if (step == nullptr)
        return false;
    owner.addItsMacStep(step);
    return true;
}

void CycleMacStepsRow::reset(Cycle& owner) const
{
    owner.deleteAllMacSteps();
}

bool CycleMacStepsRow::equal(const Cycle& a, const Cycle& b, const SerializableTreeComparison& cmp) const
{
    if (a.itsMacStep.getCount() != b.itsMacStep.getCount())
        return false;
    auto r = b.itsMacStep.begin();
    for (auto l = a.itsMacStep.begin(); l != a.itsMacStep.end(); ++l, ++r) {
        if (l->first != r->first || !SerializableTreeOperations::objectsEqual(l->second, r->second, cmp))
            return false;
    }
    return true;
}

void CycleMacStepsRow::copy(Cycle& to, const Cycle& from, SerializableTreeCopy& copy) const
{
    if (&to == &from)
        return;
    to.deleteAllMacSteps();
    for (const auto& entry : from.itsMacStep) {
        if (MacStep* clone = SerializableTreeOperations::cloneAs<MacStep>(entry.second, copy))
            to.addItsMacStep(clone);
    }
}

void CycleMacStepsRow::fill(Cycle& owner, uint32_t seed, int depth) const
{
    owner.deleteAllMacSteps();
    if (depth >= SerializableTreeOperations::kMaxFillDepth)
        return;
    for (uint32_t i = 0; i < 2; ++i) {
        if (MacStep* step = SerializableTreeOperations::createSample<MacStep>(seed + i, depth + 1))
            owner.addItsMacStep(step);
    }
}
