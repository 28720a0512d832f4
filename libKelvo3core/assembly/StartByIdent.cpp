/*
 * Matches an incoming identifier text and, when bAddToResult is set, cuts parts of it into tight
 * codes for the process. evaluateIdentifier drives the path: collectTightCodes fills
 * itsCollectedTightCode through the result masks, then setFullFilled hands the codes to the
 * process and sets state 2. resetStart undoes both. In storage, a single mask and position mirror
 * the first entry of the mask list: they are refreshed before writing and become a list entry
 * after reading if the list stayed empty.
 */
#include "assembly/StartByIdent.h"

#include "assembly/AssemblyProcess.h"

#include <algorithm>

StartByIdent::StartByIdent()
{
    tClassType = START_BY_IDENT;
    resetToDefault();
}

void StartByIdent::declareTable(SerializableClassTable<StartByIdent>& table)
{
    typedef StartByIdent C;
    // The single mask and its position mirror the first result mask (the older form): left to the class's own
    // comparison.
    table.name("StartByIdent")
        .attribute(102, "bAddToResult", &C::bAddToResult, false)
        .attribute(106, "uiPositionInResult", &C::uiPositionInResult, 0u)
        .notCompared()
        .compositionByValue("itsResultMask", &C::itsResultMask)
        .notCompared()
        .compositionList("itsResultMaskList", &C::itsResultMaskList)
        .notCompared();
}

StartByIdent& StartByIdent::operator=(const StartByIdent& other)
{
    // The lists are emptied before the copy, so without this check a self-assignment would lose
    // its own entries.
    if (&other == this)
        return *this;
    itsResultMaskList.deleteAll();
    itsCollectedTightCode.deleteAll();
    bAddToResult = other.bAddToResult;
    uiPositionInResult = other.uiPositionInResult;
    itsResultMask = other.itsResultMask;
    itsExtendedIdentifier = other.itsExtendedIdentifier;
    // Both lists own their entries, so each mask and code is copied into a new object rather than
    // shared.
    for (const ResultMask* mask : other.itsResultMaskList)
        *newItsResultMaskList() = *mask;
    for (const TightCode* code : other.itsCollectedTightCode)
        itsCollectedTightCode.add(new TightCode(*code));
    // The start state and the process link are not part of this copy: a clone of a fulfilled
    // condition begins idle and unlinked.
    copySharedPart(other);
    return *this;
}

ResultMask* StartByIdent::newItsResultMaskList()
{
    auto* mask = new ResultMask();
    itsResultMaskList.add(mask);
    return mask;
}

namespace {

// Same count and every entry of each list has an equal entry in the other.
template <typename T>
bool sameEntries(const OMList<T*>& a, const OMList<T*>& b)
{
    // Coverage is tested in both directions because one is not enough: for a = A,A and b = A,B
    // each entry of a is found in b, and only the second pass notices that B is absent from a.
    auto covered = [](const OMList<T*>& from, const OMList<T*>& in) {
        return std::all_of(from.begin(), from.end(), [&in](const T* x) {
            return std::any_of(in.begin(), in.end(), [x](const T* y) { return *x == *y; });
        });
    };
    return a.getCount() == b.getCount() && covered(a, b) && covered(b, a);
}

} // namespace

bool StartByIdent::isEqual(const StartCondition* other) const
{
    if (other == this)
        return true;
    // The cast gives null for a null pointer or another class, which then compares unequal. The
    // mirrored itsResultMask and the start state are left out of the comparison.
    const auto* o = dynamic_cast<const StartByIdent*>(other);
    return o != nullptr && bAddToResult == o->bAddToResult && uiPositionInResult == o->uiPositionInResult
           && itsExtendedIdentifier == o->itsExtendedIdentifier && sameEntries(itsResultMaskList, o->itsResultMaskList)
           && sameEntries(itsCollectedTightCode, o->itsCollectedTightCode) && sharedPartEqual(*o);
}

bool StartByIdent::evaluateIdentifier(int32_t source, const OMString& text, uint32_t toolId, bool& firstPosition,
                                      bool testOnly)
{
    firstPosition = false;
    m_mutex.lock();
    // Only state 1 can fire, so a second matching text is refused until the condition has been
    // reset and started again.
    const bool fired = iStartState == 1 && itsExtendedIdentifier.matches(source, toolId, text);
    // A test leaves the state and the codes alone and reports firstPosition as false, even when
    // the text matches. Collecting must come before setFullFilled, which passes on what has been
    // collected.
    if (fired && !testOnly) {
        collectTightCodes(text, firstPosition);
        setFullFilled();
    }
    m_mutex.unlock();
    return fired;
}

void StartByIdent::collectTightCodes(const OMString& text, bool& firstPosition)
{
    if (!bAddToResult)
        return;
    for (const ResultMask* mask : itsResultMaskList) {
        // The mask's position becomes the code number: a mask with position 3 yields code 3, which
        // setFullFilled later puts in slot 2 of the process.
        auto* code = new TightCode(static_cast<uint32_t>(mask->getIPositionInResult()));
        code->setSName(itsExtendedIdentifier.getSName());
        code->setSComment(getSComment());
        code->setSCode(mask->filter(text));
        itsCollectedTightCode.add(code);
        if (mask->getIPositionInResult() == 1)
            firstPosition = true;
    }
}

void StartByIdent::setFullFilled()
{
    AssemblyProcess* process = getItsAssemblyProcess();
    if (bAddToResult && process != nullptr) {
        // Code numbers count from 1 and process slots from 0. Without a linked process the codes
        // stay in this condition and it is still fulfilled.
        for (const TightCode* code : itsCollectedTightCode)
            process->setItsTightCode(code->getUiTightCodeNbr() - 1, *code);
    }
    iStartState = 2;
}

bool StartByIdent::resetStart()
{
    m_mutex.lock();
    const bool reset = iStartState == 1 || iStartState == 2;
    if (reset) {
        iStartState = 0;
        // Codes go on both sides, here and in the process, so the next start doesn't append to
        // those of the previous one.
        itsCollectedTightCode.deleteAll();
        if (AssemblyProcess* process = getItsAssemblyProcess())
            process->resetTightCodes();
    }
    m_mutex.unlock();
    return reset;
}

std::vector<TightCode*> StartByIdent::getTightCodes() const
{
    if (!bAddToResult)
        return std::vector<TightCode*>();
    // The vector is a copy but the codes still belong to this condition; resetStart,
    // resetToDefault or an assignment deletes them.
    return std::vector<TightCode*>(itsCollectedTightCode.begin(), itsCollectedTightCode.end());
}

void StartByIdent::syncLegacyResultMask()
{
    // With no list entry the mirrored mask is blanked, while uiPositionInResult keeps its value.
    if (itsResultMaskList.getCount() == 0) {
        itsResultMask = Mask();
        return;
    }
    const ResultMask* first = itsResultMaskList.getFirst();
    itsResultMask.setSMask(first->getSMask());
    itsResultMask.setSStringToMatch(first->getSStringToMatch());
    uiPositionInResult = static_cast<uint32_t>(first->getIPositionInResult());
}

void StartByIdent::serializeAttributes(SerializerForAttributes& s) const
{
    // The position is an attribute and the mask a composition, so both writing methods refresh the
    // mirror first and neither relies on the other having run.
    const_cast<StartByIdent*>(this)->syncLegacyResultMask();
    SerializableTable<StartByIdent, StartConditionSimple>::serializeAttributes(s);
    itsExtendedIdentifier.serializeAttributes(s);
}

void StartByIdent::serializeCompositions(SerializerForCompositions& s) const
{
    const_cast<StartByIdent*>(this)->syncLegacyResultMask();
    // The identifier has no row in the table, so its mask is written here, under the name that
    // unserializeGetCompositionPointer maps back to it.
    s.serializeComposition("itsMask", &itsExtendedIdentifier.getItsMask());
    SerializableTable<StartByIdent, StartConditionSimple>::serializeCompositions(s);
}

void StartByIdent::unserializeAttributes(UnserializerForAttributes& u)
{
    SerializableTable<StartByIdent, StartConditionSimple>::unserializeAttributes(u);
    itsExtendedIdentifier.unserializeAttributes(u);
}

Serializable* StartByIdent::unserializeGetCompositionPointer(const OMString& sCompName, const OMString& className,
                                                             unsigned, bool& toBeFilled)
{
    toBeFilled = false;
    if (sCompName == "itsMask" && className == "Mask")
        return &itsExtendedIdentifier.getItsMask();
    if (sCompName == "itsResultMask" && className == "Mask")
        return &itsResultMask;
    if (sCompName == "itsResultMaskList" && className == "ResultMask")
        return newItsResultMaskList();
    return nullptr;
}

void StartByIdent::unserializeIsDone()
{
    // List entries that were read win over the single mask. Otherwise a stored position of 2 with
    // no list becomes one result mask at position 2.
    if (!bAddToResult || itsResultMaskList.getCount() != 0)
        return;
    ResultMask* mask = newItsResultMaskList();
    mask->setSMask(itsResultMask.getSMask());
    mask->setSStringToMatch(itsResultMask.getSStringToMatch());
    mask->setIPositionInResult(static_cast<int32_t>(uiPositionInResult));
    mask->setUiId(0);
}

void StartByIdent::resetToDefault()
{
    SerializableTable<StartByIdent, StartConditionSimple>::resetToDefault();
    // The identifier, the collected codes and the state have no table rows, so the base reset
    // doesn't cover them.
    itsExtendedIdentifier = ExtendedIdentifier(ExtendedIdentifier::kStartConditionType);
    itsCollectedTightCode.deleteAll();
    iStartState = 0;
}

SERIALIZABLE_TABLE_INSTANCE(StartByIdent)
