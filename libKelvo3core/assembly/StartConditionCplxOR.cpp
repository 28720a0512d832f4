#include "assembly/StartConditionCplxOR.h"

bool StartConditionCplxOR::forceStart()
{
    m_mutex.lock();
    bool result = true;
    if (iStartState == 0) {
        iStartState = 1;
        for (StartCondition* child : itsStartCondition) {
            if (!result)
                break;
            result = child->forceStart();
        }
    }
    m_mutex.unlock();
    return result;
}

SERIALIZABLE_TABLE_INSTANCE(StartConditionCplxOR)
