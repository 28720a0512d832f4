/*
 * Keeps a macro step's spindle entries and step objects together and answers by spindle number or
 * parameter id. Entries hold plain links, while the two owned lists hold the objects, so one step
 * object can serve several spindles and a change made through one spindle shows for all that share
 * it. Lookups scan the entries in list order, which makes that order matter when a spindle occurs
 * twice. Parameter access first tries the step's own fields and only then goes through
 * routedActionOfSpindle to the spindle's step object. Saving, comparing and copying the two lists
 * is left to the two composition rows registered in declareTable.
 */
#include "pset/RotationMacStep.h"

#include "conditions/CheckReport.h"
#include "conditions/ConditionParameter.h"
#include "pset/BrakeStep.h"
#include "pset/CycleParameterPerSpindle.h"
#include "pset/ExternalToolStep.h"
#include "pset/JogStep.h"
#include "pset/LooseningOnNOKStep.h"
#include "pset/LooseningStep.h"
#include "pset/PrevailingStep.h"
#include "pset/ResidualTorqueAngleStep.h"
#include "pset/RotationStepActionsRow.h"
#include "pset/RotationStepEntriesRow.h"
#include "pset/SelfTapStep.h"
#include "pset/SocketReleaseStep.h"
#include "pset/TighteningStep.h"
#include "pset/VibrationOnNOKStep.h"

#include <algorithm>

namespace {
constexpr const char* kFile = "RotationMacStep.cpp";
// Where the record of a step kind that cannot be read by id says it comes from.
constexpr const char* kFindUnit = "RotationMacStep.h";
constexpr int32_t kFindLine = 329;
} // namespace

void RotationMacStep::declareTable(SerializableClassTable<RotationMacStep>& table)
{
    // The table numbers these fields 100 to 105, while find and findAndSet know the same fields as
    // 50 to 55; the two numberings are separate. The entries row stands before the actions row:
    // copying through the entries row only deletes the target's entries, and the actions row makes
    // the new ones, so the reverse order would delete entries just made.
    table.name("RotationMacStep")
        .numbersWithin(0.0)
        .attribute(100, "bContinueOnNok", &RotationMacStep::bContinueOnNok, false)
        .attribute(101, "bIgnoreNokForFinalReporting", &RotationMacStep::bIgnoreNokForFinalReporting, false)
        .attribute(102, "bRejectOnTimeout", &RotationMacStep::bRejectOnTimeout, true)
        .attribute(103, "bStoreResults", &RotationMacStep::bStoreResults, false)
        .attribute(104, "rPostStepDelay", &RotationMacStep::rPostStepDelay, 0.0)
        .attribute(105, "sEnabledSpindle", &RotationMacStep::sEnabledSpindle, OMString(""))
        .compositionRow(new RotationStepEntriesRow())
        .compositionRow(new RotationStepActionsRow());
}

RotationMacStep::RotationMacStep(uint32_t stepKind, int32_t kindArgument) : RotationMacStep()
{
    // The result is dropped: with an unknown step kind the step stays without entries and step
    // objects, and only the logged warning tells.
    createSpindleAction("0", stepKind, kindArgument);
}

void RotationMacStep::setNumOfTheStep(const uint32_t& number)
{
    // The base class takes the number first, then the step objects already held follow; those
    // added later get it in addItsSpindleAction.
    MacStep::setNumOfTheStep(number);
    for (SpindleAction* action : itsSpindleAction)
        action->setUiNumOfTheStep(number);
}

SpindleAction* RotationMacStep::newSpindleActionOfKind(uint32_t stepKind, int32_t kindArgument)
{
    // Kinds 3, 5, 6 and 7 take no argument, so kindArgument is ignored for them. A new kind also
    // needs the upper bound in routedActionOfSpindle raised and a name in the kKinds table of
    // RotationStepActionsRow.cpp, or it can be neither reached by id nor read back.
    switch (stepKind) {
    case 0:
        return new TighteningStep(kindArgument);
    case 1:
        return new SelfTapStep(kindArgument);
    case 2:
        return new LooseningStep(kindArgument);
    case 3:
        return new JogStep();
    case 4:
        return new PrevailingStep(kindArgument);
    case 5:
        return new LooseningOnNOKStep();
    case 6:
        return new SocketReleaseStep();
    case 7:
        return new VibrationOnNOKStep();
    case 8:
        return new ExternalToolStep(kindArgument);
    case 9:
        return new BrakeStep(kindArgument);
    case 10:
        return new ResidualTorqueAngleStep(kindArgument);
    default:
        return nullptr;
    }
}

bool RotationMacStep::createSpindleAction(const OMString& spindles, uint32_t stepKind, int32_t kindArgument)
{
    // Made before any entry, so that an unknown kind leaves both lists as they were.
    SpindleAction* action = newSpindleActionOfKind(stepKind, kindArgument);
    if (action == nullptr) {
        KLOG(Loggable::WARNING, kFile, "createSpindleAction", OMString::format("Step type not managed: %u", stepKind));
        return false;
    }
    action->setUiNumOfTheStep(getNumOfTheStep());
    // The text "1,3-5" gives four entries, for spindles 1, 3, 4 and 5, all linked to the one new
    // object. Entries a spindle already has are kept, and since lookups take the first linked one,
    // such a spindle goes on running its earlier object.
    for (uint32_t spindle : parseNumberRanges(spindles)) {
        IdBroche* entry = newItsIdBroche();
        entry->setISpindleNb(static_cast<int32_t>(spindle));
        entry->setItsSpindleAction(action);
    }
    addItsSpindleAction(action);
    return true;
}

void RotationMacStep::getStepParameters(bool& rejectOnTimeout, bool& continueOnNok, bool& ignoreNokForFinalReporting,
                                        bool& storeResults, double& postStepDelay, OMString& enabledSpindle) const
{
    // The four flags come in the order reject, continue, ignore, store, unlike ids 50 to 53
    // (continue, ignore, reject, store). Being all bool, swapped arguments still compile.
    rejectOnTimeout = bRejectOnTimeout;
    continueOnNok = bContinueOnNok;
    ignoreNokForFinalReporting = bIgnoreNokForFinalReporting;
    storeResults = bStoreResults;
    postStepDelay = rPostStepDelay;
    enabledSpindle = sEnabledSpindle;
}

void RotationMacStep::setStepParameters(bool rejectOnTimeout, bool continueOnNok, bool ignoreNokForFinalReporting,
                                        bool storeResults, double postStepDelay, const OMString& enabledSpindle)
{
    // Only the step's own fields change; the delay reaches a step object when checkSpindleAction
    // passes it on.
    bRejectOnTimeout = rejectOnTimeout;
    bContinueOnNok = continueOnNok;
    bIgnoreNokForFinalReporting = ignoreNokForFinalReporting;
    bStoreResults = storeResults;
    rPostStepDelay = postStepDelay;
    sEnabledSpindle = enabledSpindle;
}

void RotationMacStep::addItsIdBroche(IdBroche* entry)
{
    if (entry != nullptr)
        itsIdBroche.add(entry);
}

void RotationMacStep::addItsSpindleAction(SpindleAction* action)
{
    // A null is dropped silently, which RotationStepActionsRow::create relies on when no kind
    // matches the stored name.
    if (action == nullptr)
        return;
    itsSpindleAction.add(action);
    action->setUiNumOfTheStep(getNumOfTheStep());
}

IdBroche* RotationMacStep::newItsIdBroche()
{
    IdBroche* entry = new IdBroche();
    itsIdBroche.add(entry);
    return entry;
}

void RotationMacStep::removeItsIdBroche(IdBroche* entry)
{
    itsIdBroche.remove(entry);
}

void RotationMacStep::removeItsSpindleAction(SpindleAction* action)
{
    itsSpindleAction.remove(action);
}

void RotationMacStep::deleteItsIdBroche(IdBroche* entry)
{
    // Only an entry held in this list is deleted; a pointer from another step is left alone.
    if (entry == nullptr || !itsIdBroche.find(entry))
        return;
    itsIdBroche.remove(entry);
    delete entry;
}

void RotationMacStep::deleteItsSpindleAction(SpindleAction* action)
{
    // The same membership test as for entries. Entries that link to the object are not touched, so
    // they have to be removed or linked elsewhere before anything follows their link again.
    if (action == nullptr || !itsSpindleAction.find(action))
        return;
    itsSpindleAction.remove(action);
    delete action;
}

IdBroche* RotationMacStep::getIdBrocheOfSpindle(int32_t spindleNumber) const
{
    for (IdBroche* entry : itsIdBroche) {
        if (entry->getISpindleNb() == spindleNumber)
            return entry;
    }
    return nullptr;
}

SpindleAction* RotationMacStep::getSpindleActionOfSpindle(int32_t spindleNumber) const
{
    for (const IdBroche* entry : itsIdBroche) {
        // An entry without a link does not end the search: with entries (2, none) and (2, A), this
        // returns A, while getIdBrocheOfSpindle(2) returns the first entry.
        if (entry->getISpindleNb() == spindleNumber && entry->getItsSpindleAction() != nullptr)
            return entry->getItsSpindleAction();
    }
    return nullptr;
}

bool RotationMacStep::isSpindleEnabled(uint32_t spindleNumber) const
{
    // The text is parsed again on every call, so a change of sEnabledSpindle takes effect at once;
    // a caller testing many spindles does better with getEnabledSpindleList.
    return parseNumberRanges(sEnabledSpindle).find(spindleNumber);
}

void RotationMacStep::getEnabledSpindleList(OMList<uint32_t>& spindles) const
{
    spindles = parseNumberRanges(sEnabledSpindle);
}

int32_t RotationMacStep::checkSpindleAction(int32_t spindleNumber, const ToolParameters& tool,
                                            const CycleParameterPerSpindle* spindle)
{
    SpindleAction* action = getSpindleActionOfSpindle(spindleNumber);
    if (action == nullptr)
        return 0;
    // Stands in when the caller has no parameters for the spindle; it has to outlive the check
    // call, which takes it by reference.
    const CycleParameterPerSpindle defaults;
    CheckReport report;
    int32_t codes = 0;
    // Written before the check so that it sees this step's delay. The value stays in the step
    // object afterwards, also for the other spindles that share it, which is why this method is
    // not const.
    action->setRPostStepDelay(rPostStepDelay);
    action->check(tool, spindle != nullptr ? *spindle : defaults, codes, report, false);
    return codes;
}

void RotationMacStep::getListOfGroupOfIdBroche(IntegerGroupList& groups) const
{
    groups.removeAll();
    // keys and lists run in parallel: lists[i] holds the spindles of the step object keys[i].
    // Entries (1, A), (2, B), (3, A), (1, A) give the groups {1, 3} and {2}. A null key is a key
    // like any other, which gathers the entries without a link.
    std::vector<const SpindleAction*> keys;
    std::vector<IntegerList> lists;
    for (const IdBroche* entry : itsIdBroche) {
        const SpindleAction* key = entry->getItsSpindleAction();
        const auto at = std::find(keys.begin(), keys.end(), key);
        // Taken before push_back, which may invalidate the iterator. For a new key it equals the
        // old size, which is just the position the new key and list then get.
        const std::size_t index = static_cast<std::size_t>(at - keys.begin());
        if (at == keys.end()) {
            keys.push_back(key);
            lists.emplace_back();
        }
        if (!lists[index].find(entry->getISpindleNb()))
            lists[index].add(entry->getISpindleNb());
    }
    for (const IntegerList& list : lists)
        groups.add(list);
}

SpindleAction* RotationMacStep::routedActionOfSpindle(int32_t spindleNumber, const char* unit, int32_t line,
                                                      const char* method) const
{
    SpindleAction* action = getSpindleActionOfSpindle(spindleNumber);
    if (action == nullptr)
        return nullptr;
    // A jog step (3) is turned away silently because it is a known kind without parameters by id;
    // only kinds outside 0 to 10 are logged.
    const int32_t kind = action->getStepKind();
    if (kind == 3)
        return nullptr;
    if (kind < 0 || kind > 10) {
        // The level is tested first so that the message is not formatted when errors are not
        // logged.
        if (Loggable::isLevelEnabled(Loggable::ERROR))
            log(Loggable::ERROR, unit, line, true, method, OMString::format("Unknown spindle action %i", kind));
        return nullptr;
    }
    return action;
}

bool RotationMacStep::find(const int32_t& spindleNumber, const int32_t& id, double& value) const
{
    // Ids 50 to 55 belong to the whole step and are answered before the spindle is looked at, so
    // they work even for a spindle without an entry.
    switch (id) {
    case 50:
        value = bContinueOnNok ? 1.0 : 0.0;
        return true;
    case 51:
        value = bIgnoreNokForFinalReporting ? 1.0 : 0.0;
        return true;
    case 52:
        value = bRejectOnTimeout ? 1.0 : 0.0;
        return true;
    case 53:
        value = bStoreResults ? 1.0 : 0.0;
        return true;
    case 54:
        value = rPostStepDelay;
        return true;
    case 55:
        // The value is left as the caller had it, since a text has no number to give; true only
        // says that the id exists.
        return true;
    default:
        break;
    }
    // The reading's record keeps the source name and line that the log readers know it by.
    const SpindleAction* action = routedActionOfSpindle(spindleNumber, kFindUnit, kFindLine, "find");
    return action != nullptr && action->findRouted(id, value);
}

bool RotationMacStep::find(const int32_t& spindleNumber, const int32_t& id, uint32_t& value) const
{
    double read = 0.0;
    if (!find(spindleNumber, id, read))
        return false;
    // For id 55 the double form reads nothing, so the caller's value is kept here too instead of
    // becoming the 0 that read started with. Otherwise the fraction is cut off: a delay of 2.7
    // reads as 2.
    if (id != 55)
        value = ConditionParameter::truncatedLowBits(read);
    return true;
}

bool RotationMacStep::findAndSet(const int32_t& spindleNumber, const int32_t& id, const double& value)
{
    switch (id) {
    case 50:
        // Any value but 0 sets the flag, so 0.5 is written as true and reads back as 1.
        bContinueOnNok = value != 0.0;
        return true;
    case 51:
        bIgnoreNokForFinalReporting = value != 0.0;
        return true;
    case 52:
        bRejectOnTimeout = value != 0.0;
        return true;
    case 53:
        bStoreResults = value != 0.0;
        return true;
    case 54:
        rPostStepDelay = value;
        return true;
    case 55:
        return false;
    default:
        break;
    }
    // The write goes to the step object itself, so it holds for every spindle linked to it. The
    // line logged here follows the source, unlike the fixed one in find.
    SpindleAction* action = routedActionOfSpindle(spindleNumber, kFile, __LINE__, "findAndSet");
    return action != nullptr && action->findAndSetRouted(id, value);
}

bool RotationMacStep::isUsingAdditionalSensor(const int32_t& spindleNumber) const
{
    // The sign is tested before the cast, which would turn -1 into 4294967295. A spindle that is
    // not enabled ends here without the warning below.
    if (spindleNumber < 0 || !isSpindleEnabled(static_cast<uint32_t>(spindleNumber)))
        return false;
    const SpindleAction* action = getSpindleActionOfSpindle(spindleNumber);
    if (action == nullptr) {
        KLOG(Loggable::WARNING, kFile, "isUsingAdditionalSensor", "pSpindleAction is NULL");
        return false;
    }
    return action->isUsingAdditionalSensor();
}

SERIALIZABLE_TABLE_INSTANCE(RotationMacStep)
