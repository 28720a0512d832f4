#include "assembly/StartConditionCplxANDForced.h"

bool StartConditionCplxANDForced::forceStart()
{
    m_mutex.lock();
    const bool started = iStartState == 0;
    if (started) {
        iStartState = 1;
        itsCurrentChild = getItsFirstChild();
        if (itsCurrentChild != nullptr)
            itsCurrentChild->forceStart();
        else
            KLOG(Loggable::ERROR, "StartConditionCplxANDForced", "forceStart", "first child not found");
    }
    m_mutex.unlock();
    return started;
}

bool StartConditionCplxANDForced::resetStart()
{
    m_mutex.lock();
    const bool reset = StartConditionCplx::resetStart();
    if (reset)
        itsCurrentChild = getItsFirstChild();
    m_mutex.unlock();
    return reset;
}

void StartConditionCplxANDForced::resetToDefault()
{
    itsCurrentChild = nullptr;
    StartConditionCplx::resetToDefault();
}

bool StartConditionCplxANDForced::evaluateCurrent(bool testOnly, const std::function<bool(StartCondition*)>& trigger)
{
    if (iStartState != 1 || itsCurrentChild == nullptr)
        return false;
    StartCondition* current = itsCurrentChild;
    const bool taken = trigger(current);
    if (taken && !testOnly && current->isFullFilled())
        childFullFilled(current);
    return taken;
}

bool StartConditionCplxANDForced::evaluateIdentifier(int32_t source, const OMString& text, uint32_t toolId,
                                                     bool& firstPosition, bool testOnly)
{
    return evaluateCurrent(testOnly, [&](StartCondition* child) {
        return child->evaluateIdentifier(source, text, toolId, firstPosition, testOnly);
    });
}

bool StartConditionCplxANDForced::evaluateInputEvent(int32_t event, uint32_t id)
{
    return evaluateCurrent(false, [&](StartCondition* child) { return child->evaluateInputEvent(event, id); });
}

bool StartConditionCplxANDForced::evaluateNumber(int32_t source, uint32_t number)
{
    return evaluateCurrent(false, [&](StartCondition* child) { return child->evaluateNumber(source, number); });
}

void StartConditionCplxANDForced::childFullFilled(StartCondition* child)
{
    if (child == getItsLastChild()) {
        setFullFilled();
        return;
    }
    StartCondition* next = child->getItsNextSibling();
    if (next == nullptr) {
        KLOG(Loggable::ERROR, "StartConditionCplxANDForced", "childFullFilled", "next sibling is NULL");
        return;
    }
    next->forceStart();
    itsCurrentChild = next;
}

SERIALIZABLE_TABLE_INSTANCE(StartConditionCplxANDForced)
