/*
 * Saves, restores, compares and copies the step objects of a rotation step, working through the
 * owner's public list methods so that numbering and ownership stay with the owner. On reading, a
 * stored class name is looked up in a table of names and creating functions, and the new object
 * goes straight into the owner. Copying covers the spindle entries as well, because only here are
 * a source object and its clone known together, which is what relinking an entry needs.
 */
#include "pset/RotationStepActionsRow.h"

#include "pset/BrakeStep.h"
#include "pset/ExternalToolStep.h"
#include "pset/JogStep.h"
#include "pset/LooseningOnNOKStep.h"
#include "pset/LooseningStep.h"
#include "pset/PrevailingStep.h"
#include "pset/ResidualTorqueAngleStep.h"
#include "pset/RotationMacStep.h"
#include "pset/SelfTapStep.h"
#include "pset/SocketReleaseStep.h"
#include "pset/TighteningStep.h"
#include "pset/VibrationOnNOKStep.h"

#include <algorithm>
#include <cstring>

namespace {
// Gives each step class a creating function of one and the same type, so that its address fits the
// table below. T must be constructible without arguments.
template <typename T>
SpindleAction* make()
{
    return new T();
}

// The step kinds in the order their names are tried; the first name the stored class name contains decides.
struct Kind {
    const char* name;
    SpindleAction* (*create)();
};
// Matching is by substring, so a new name that contains another one must stand before it, or the
// shorter name would win.
const Kind kKinds[] = {{"JogStep", &make<JogStep>},
                       {"LooseningOnNOKStep", &make<LooseningOnNOKStep>},
                       {"LooseningStep", &make<LooseningStep>},
                       {"PrevailingStep", &make<PrevailingStep>},
                       {"SelfTapStep", &make<SelfTapStep>},
                       {"SocketReleaseStep", &make<SocketReleaseStep>},
                       {"TighteningStep", &make<TighteningStep>},
                       {"ExternalToolStep", &make<ExternalToolStep>},
                       {"VibrationOnNOKStep", &make<VibrationOnNOKStep>},
                       {"BrakeStep", &make<BrakeStep>},
                       {"ResidualTorqueAngleStep", &make<ResidualTorqueAngleStep>}};

// Every step object of from has an identical one in to.
bool allFound(const OMList<SpindleAction*>& from, const OMList<SpindleAction*>& to)
{
    // Compares by content, not by address, and tries each pair in the worst case.
    return std::all_of(from.begin(), from.end(), [&](const SpindleAction* a) {
        return std::any_of(to.begin(), to.end(), [&](const SpindleAction* b) { return a->isIdentical(b); });
    });
}
} // namespace

RotationStepActionsRow::RotationStepActionsRow() : SerializableCompositionRow<RotationMacStep>("itsSpindleAction") {}

SpindleAction* RotationStepActionsRow::createByContainedName(const OMString& className)
{
    for (const Kind& kind : kKinds) {
        // A longer stored name matches too: one such as "XBrakeStep2" creates a BrakeStep.
        if (std::strstr(className.c_str(), kind.name) != nullptr)
            return kind.create();
    }
    return nullptr;
}

void RotationStepActionsRow::write(const RotationMacStep& owner, SerializerForCompositions& s) const
{
    // The serializer takes base class pointers, so the list is rebuilt with that type; the objects
    // stay with the owner.
    std::vector<const Serializable*> objects;
    for (const SpindleAction* action : owner.getItsSpindleAction())
        objects.push_back(action);
    s.serializeCompositionList(getName(), objects);
}

Serializable* RotationStepActionsRow::create(RotationMacStep& owner, const OMString& className, unsigned,
                                             bool& toBeFilled) const
{
    toBeFilled = false;
    SpindleAction* action = createByContainedName(className);
    // The owner takes the object before it is returned, so the caller must not delete it. For an
    // unknown name the null is ignored by the owner and returned.
    owner.addItsSpindleAction(action);
    return action;
}

void RotationStepActionsRow::reset(RotationMacStep& owner) const
{
    owner.deleteAllSpindleActions();
}

bool RotationStepActionsRow::equal(const RotationMacStep& a, const RotationMacStep& b,
                                   const SerializableTreeComparison&) const
{
    const OMList<SpindleAction*>& left = a.getItsSpindleAction();
    const OMList<SpindleAction*>& right = b.getItsSpindleAction();
    // Both directions are needed: of {A, A} and {A, B}, everything in the first is found in the
    // second, but B is missing in the first.
    return left.getCount() == right.getCount() && allFound(left, right) && allFound(right, left);
}

void RotationStepActionsRow::copy(RotationMacStep& to, const RotationMacStep& from, SerializableTreeCopy& copy) const
{
    // Copying onto itself would delete the very objects that are about to be cloned.
    if (&to == &from)
        return;
    // The entries go along with the objects, since their links would otherwise point to deleted
    // ones.
    to.deleteAllSpindleActions();
    to.deleteAllIdBroche();
    for (const SpindleAction* action : from.getItsSpindleAction()) {
        SpindleAction* clone = SerializableTreeOperations::cloneAs(action, copy);
        // Without a clone the entries of this object are passed over as well, so no copied entry
        // is left with a link to the source's object.
        if (clone == nullptr)
            continue;
        // The clone gets the step number of the target, not that of the source.
        to.addItsSpindleAction(clone);
        // Source entries (1, A), (2, B), (3, A) with objects A, B become (1, A'), (3, A'), (2,
        // B').
        for (const IdBroche* entry : from.getItsIdBroche()) {
            if (entry->getItsSpindleAction() != action)
                continue;
            IdBroche* copied = to.newItsIdBroche();
            // Entries are copied field by field, not cloned: a field added to IdBroche must be
            // copied here too, and the pair is recorded by hand.
            copied->setISpindleNb(entry->getISpindleNb());
            copied->setItsSpindleAction(clone);
            copy.record(entry, copied);
        }
    }
}

void RotationStepActionsRow::fill(RotationMacStep& owner, uint32_t seed, int depth) const
{
    owner.deleteAllSpindleActions();
    // Ends the nesting of samples; at the limit the list stays empty.
    if (depth >= SerializableTreeOperations::kMaxFillDepth)
        return;
    // Neighbouring seeds keep the samples apart: seed 7 makes them from 7 and 8.
    for (uint32_t i = 0; i < 2; ++i)
        owner.addItsSpindleAction(SerializableTreeOperations::createSample<SpindleAction>(seed + i, depth + 1));
}
