#include "assembly/StartConditionCplxANDFree.h"

bool StartConditionCplxANDFree::forceStart()
{
    m_mutex.lock();
    const bool started = iStartState == 0;
    if (started) {
        iStartState = 1;
        for (StartCondition* child : itsStartCondition)
            child->forceStart();
    }
    m_mutex.unlock();
    return started;
}

bool StartConditionCplxANDFree::allChildrenFullFilled() const
{
    for (const StartCondition* child : itsStartCondition) {
        if (!child->isFullFilled())
            return false;
    }
    return true;
}

SERIALIZABLE_TABLE_INSTANCE(StartConditionCplxANDFree)
