/*
 * Holds the state steps, process link and shared attributes common to the start conditions. The
 * state runs from 0 through forceStart to 1, through setFullFilled to 2, and back to 0 through
 * resetStart.
 */
#include "assembly/StartCondition.h"

#include "assembly/AssemblyProcess.h"

StartCondition::~StartCondition()
{
    // Children of a group carry the process link too, so the process loses its pointer only if it
    // names this very condition.
    if (itsAssemblyProcess != nullptr && itsAssemblyProcess->getItsStartCondition() == this)
        itsAssemblyProcess->clearItsStartConditionLink();
    itsAssemblyProcess = nullptr;
    itsFirstChild = nullptr;
    itsLastChild = nullptr;
    itsNextSibling = nullptr;
    itsParent = nullptr;
    itsPreviousSibling = nullptr;
}

bool StartCondition::resetStart()
{
    m_mutex.lock();
    const bool reset = iStartState == 1 || iStartState == 2;
    if (reset)
        iStartState = 0;
    m_mutex.unlock();
    return reset;
}

bool StartCondition::forceStart()
{
    m_mutex.lock();
    // A fulfilled condition can't be restarted directly; it needs resetStart first.
    const bool started = iStartState == 0;
    if (started)
        iStartState = 1;
    m_mutex.unlock();
    return started;
}

void StartCondition::linkToAssemblyProcess(AssemblyProcess* process)
{
    // Linking again to the same process must not clear its pointer, which is still valid.
    if (itsAssemblyProcess != nullptr && itsAssemblyProcess != process
        && itsAssemblyProcess->getItsStartCondition() == this)
        itsAssemblyProcess->clearItsStartConditionLink();
    itsAssemblyProcess = process;
}

void StartCondition::copySharedPart(const StartCondition& other)
{
    iTightUnit = other.iTightUnit;
    sComment = other.sComment;
    sDescription = other.sDescription;
    uiApId = other.uiApId;
}

bool StartCondition::sharedPartEqual(const StartCondition& other) const
{
    return iTightUnit == other.iTightUnit && sComment == other.sComment && sDescription == other.sDescription
           && uiApId == other.uiApId;
}

SERIALIZABLE_TABLE_INSTANCE(StartCondition)
