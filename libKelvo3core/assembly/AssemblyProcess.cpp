/*
 * Implements the assembly process: an owner of one root operation, an optional start condition and
 * an optional post condition, together with tight codes, a GUID and descriptive attributes. The
 * process holds the master copy of the tight codes and its id, and pushes both into the operation
 * tree whenever the root or a code changes. Copying clones the three compositions, and
 * clearCompositions releases them. Loading fills the object piece by piece through
 * unserializeGetCompositionPointer, after which unserializeIsDone must run to number the tree and
 * spread the final values.
 */
#include "assembly/AssemblyProcess.h"

#include "assembly/AOTightening.h"
#include "assembly/AssemblyOpCplx.h"
#include "assembly/AssemblyOperationFactory.h"
#include "assembly/PostConditionFactory.h"
#include "assembly/StartConditionFactory.h"
#include "toolparams/ValueArrayCompositionRow.h"

void AssemblyProcess::declareTable(SerializableClassTable<AssemblyProcess>& table)
{
    // The date is marked as neither compared nor reset; operator== and resetToDefault below keep
    // to the same rule by hand, so a change here has to be made there too.
    typedef AssemblyProcess C;
    table.name("AssemblyProcess")
        .attribute(1, "sComment", &C::sComment, "")
        .attribute(2, "sName", &C::sName, "")
        .attribute(3, "uiId", &C::uiId, 0u)
        .attribute(4, "uiDateTime", &C::uiDateTime, 0)
        .notCompared()
        .notReset()
        .composition("itsAssemblyOperation", &C::itsAssemblyOperation)
        .composition("itsPostCondition", &C::itsPostCondition)
        .composition("itsStartCondition", &C::itsStartCondition)
        .compositionRow(new ValueArrayCompositionRow<C, TightCode, kTightCodeCount>("itsTightCode", &C::itsTightCode))
        .compositionByValue("itsUniqueIdentifier", &C::itsUniqueIdentifier);
}

// Gives the defaults without generating a GUID, for the copy constructor, which takes over the
// other object's GUID anyway. The date is initialised here because the table's reset skips it.
AssemblyProcess::AssemblyProcess(NoGuid) : uiDateTime(0)
{
    // The qualified call is essential: this class's own resetToDefault builds a temporary
    // AssemblyProcess, which would come back to this constructor and recurse without end.
    SerializableTable<AssemblyProcess, SerializableCompatiblePersistentItem>::resetToDefault();
}

AssemblyProcess::AssemblyProcess() : AssemblyProcess(NoGuid())
{
    itsUniqueIdentifier.generate();
}

AssemblyProcess::AssemblyProcess(const AssemblyProcess& other) : AssemblyProcess(NoGuid())
{
    *this = other;
}

AssemblyProcess::~AssemblyProcess()
{
    clearCompositions();
}

AssemblyProcess& AssemblyProcess::operator=(const AssemblyProcess& other)
{
    // Without this test a self-assignment would release the compositions before cloning them.
    if (&other == this)
        return *this;
    clearCompositions();
    if (other.itsStartCondition != nullptr)
        itsStartCondition = other.itsStartCondition->clone();
    if (other.itsAssemblyOperation != nullptr)
        itsAssemblyOperation = other.itsAssemblyOperation->clone();
    if (other.itsPostCondition != nullptr)
        itsPostCondition = other.itsPostCondition->clone();
    itsUniqueIdentifier = other.itsUniqueIdentifier;
    // Runs after the operation has been cloned, so that each code also reaches the new tree
    // through setItsTightCode.
    for (uint32_t i = 0; i < kTightCodeCount; ++i)
        setItsTightCode(i, other.itsTightCode[i]);
    sComment = other.sComment;
    sName = other.sName;
    uiId = other.uiId;
    uiDateTime = other.uiDateTime;
    return *this;
}

// Deep comparison that leaves out uiDateTime: two processes differing only in their date are
// equal.
bool AssemblyProcess::operator==(const AssemblyProcess& other) const
{
    if (&other == this)
        return true;
    if (sComment != other.sComment || sName != other.sName || uiId != other.uiId)
        return false;
    // Both sides must have the same compositions present; past this test a non-null pointer here
    // guarantees a non-null one in other.
    if ((itsStartCondition == nullptr) != (other.itsStartCondition == nullptr)
        || (itsAssemblyOperation == nullptr) != (other.itsAssemblyOperation == nullptr)
        || (itsPostCondition == nullptr) != (other.itsPostCondition == nullptr))
        return false;
    if (itsStartCondition != nullptr && !itsStartCondition->isEqual(other.itsStartCondition))
        return false;
    if (itsAssemblyOperation != nullptr && !itsAssemblyOperation->isEqual(other.itsAssemblyOperation))
        return false;
    if (itsPostCondition != nullptr && !itsPostCondition->isEqual(other.itsPostCondition))
        return false;
    if (!(itsUniqueIdentifier == other.itsUniqueIdentifier))
        return false;
    for (uint32_t i = 0; i < kTightCodeCount; ++i) {
        if (!(itsTightCode[i] == other.itsTightCode[i]))
            return false;
    }
    return true;
}

// Destructive on both sides: the GUIDs and dates of this object and of other are wiped and not
// restored, so pass copies if they are still needed. The GUIDs inside the operation tree are not
// touched.
bool AssemblyProcess::equalsIgnoringIdentity(AssemblyProcess& other)
{
    itsUniqueIdentifier.clear();
    other.itsUniqueIdentifier.clear();
    uiDateTime = 0;
    other.uiDateTime = 0;
    return *this == other;
}

OMString AssemblyProcess::toString() const
{
    return OMString("AP: \r\n") + OMString::format("- uiId: %i\r\n", static_cast<int32_t>(uiId)) + "- sName: " + sName
           + "\r\n";
}

// Links the new condition to this process and unlinks the old one, but does not delete the old
// one; that stays with the caller. Setting the same condition again keeps its link.
void AssemblyProcess::setItsStartCondition(StartCondition* condition)
{
    if (condition != nullptr)
        condition->linkToAssemblyProcess(this);
    if (itsStartCondition != nullptr && itsStartCondition != condition)
        itsStartCondition->linkToAssemblyProcess(nullptr);
    itsStartCondition = condition;
}

// The previous root is neither deleted nor remembered here, so a caller replacing one must keep
// hold of it first. The new root receives the process id and codes as they stand now.
void AssemblyProcess::setItsAssemblyOperation(AssemblyOperation* operation)
{
    itsAssemblyOperation = operation;
    if (operation == nullptr)
        return;
    operation->setUiApId(uiId);
    spreadTightCodes();
}

void AssemblyProcess::spreadTightCodes()
{
    if (itsAssemblyOperation == nullptr)
        return;
    for (uint32_t i = 0; i < kTightCodeCount; ++i)
        itsAssemblyOperation->setItsTightCode(i, itsTightCode[i]);
}

// Stores the code and forwards it to the root, keeping both in step. An index of kTightCodeCount
// or more changes nothing and returns false.
bool AssemblyProcess::setItsTightCode(uint32_t index, const TightCode& code)
{
    if (index >= kTightCodeCount)
        return false;
    itsTightCode[index] = code;
    if (itsAssemblyOperation != nullptr)
        itsAssemblyOperation->setItsTightCode(index, code);
    return true;
}

void AssemblyProcess::resetTightCodes()
{
    for (uint32_t i = 0; i < kTightCodeCount; ++i)
        resetTightCode(i);
}

bool AssemblyProcess::isConsistent() const
{
    // A process without an operation counts as consistent.
    return itsAssemblyOperation == nullptr || itsAssemblyOperation->isConsistent();
}

void AssemblyProcess::convertMulti2MonoSockets()
{
    if (itsAssemblyOperation != nullptr)
        itsAssemblyOperation->convertMulti2MonoSockets();
}

bool AssemblyProcess::inputStateChanged(int32_t event, int32_t value, int32_t id, int32_t state)
{
    return itsAssemblyOperation != nullptr && itsAssemblyOperation->inputStateChanged(event, value, id, state);
}

std::map<int32_t, SocketsCollection> AssemblyProcess::getSocketsCollections() const
{
    if (itsAssemblyOperation == nullptr)
        return std::map<int32_t, SocketsCollection>();
    return itsAssemblyOperation->getSocketsCollections();
}

void AssemblyProcess::setTightUnitId(int32_t tightUnitId)
{
    AssemblyOperation::setTightUnitIdInTree(itsAssemblyOperation, tightUnitId);
    if (itsStartCondition != nullptr)
        itsStartCondition->setTightUnitId(tightUnitId);
}

// Releases everything owned, including roots replaced during loading. A root whose statechart has
// started is ended later by its own thread, so it can outlive this call.
void AssemblyProcess::clearCompositions()
{
    for (AssemblyOperation* replaced : m_replacedRoots)
        AssemblyOperation::dispose(replaced);
    m_replacedRoots.clear();
    AssemblyOperation::dispose(itsAssemblyOperation);
    itsAssemblyOperation = nullptr;
    delete itsPostCondition;
    itsPostCondition = nullptr;
    StartCondition* condition = itsStartCondition;
    // The member is already null while the condition's destructor runs.
    itsStartCondition = nullptr;
    delete condition;
}

// ---- Serialisation ---------------------------------------------------------------------------------------------

void AssemblyProcess::resetToDefault()
{
    // The assignment below copies the temporary's zero date, so the current one is saved and put
    // back. The process also ends up with the temporary's newly generated GUID.
    const int32_t keptDate = uiDateTime;
    *this = AssemblyProcess();
    uiDateTime = keptDate;
}

Serializable* AssemblyProcess::unserializeGetCompositionPointer(const OMString& sCompName, const OMString& className,
                                                                unsigned index, bool& toBeFilled)
{
    // Each branch replaces the current composition only if className contains a known class name;
    // otherwise the existing object, possibly null, is returned as the target.
    toBeFilled = false;
    if (sCompName == "itsStartCondition") {
        static const char* const kOrder[] = {
            "StartByIdent",         "StartByNumber",    "StartConditionCplxANDFree", "StartConditionCplxANDForced",
            "StartConditionCplxOR", "StartByInputEvent"};
        if (StartCondition* condition = createStartConditionContaining(className, kOrder, 6)) {
            // The condition it replaces belongs to nobody once unlinked: it goes.
            StartCondition* replaced = itsStartCondition;
            setItsStartCondition(condition);
            delete replaced;
        }
        return itsStartCondition;
    }
    if (sCompName == "itsAssemblyOperation") {
        static const char* const kOrder[] = {"AOTightening", "AOUserMessage", "AOCplxParallel", "AOCplxSequential",
                                             "AOIdentifier", "AOResetOutput", "AOSenseInput",   "AOSetOutput"};
        if (AssemblyOperation* operation = createAssemblyOperationContaining(className, kOrder, 8)) {
            // The old root is parked until clearCompositions instead of being disposed of in the
            // middle of loading.
            if (itsAssemblyOperation != nullptr)
                m_replacedRoots.push_back(itsAssemblyOperation);
            setItsAssemblyOperation(operation);
        }
        return itsAssemblyOperation;
    }
    if (sCompName == "itsPostCondition") {
        static const char* const kOrder[] = {"PostConditionCplxSequential", "PostConditionLockTool",
                                             "PostConditionRepeat", "PostConditionResetOutput",
                                             "PostConditionSetOutput"};
        if (PostCondition* condition = createPostConditionContaining(className, kOrder, 5)) {
            delete itsPostCondition;
            itsPostCondition = condition;
        }
        return itsPostCondition;
    }
    return SerializableTable<AssemblyProcess, SerializableCompatiblePersistentItem>::unserializeGetCompositionPointer(
        sCompName, className, index, toBeFilled);
}

// Final pass once loading is complete. Numbering starts from 0 and runs through the tree; the id
// and codes are pushed again because values or children read after the root was attached would
// otherwise miss them.
void AssemblyProcess::unserializeIsDone()
{
    if (itsAssemblyOperation == nullptr)
        return;
    int32_t counter = 0;
    itsAssemblyOperation->numberOperations(counter);
    itsAssemblyOperation->setUiApId(uiId);
    if (itsStartCondition != nullptr) {
        itsStartCondition->setUiApId(uiId);
        itsStartCondition->setItsAssemblyProcess(this);
    }
    spreadTightCodes();
}

SERIALIZABLE_TABLE_INSTANCE(AssemblyProcess)
