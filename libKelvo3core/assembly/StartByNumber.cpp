/*
 * Fires when the configured source asks for the process's own number.
 */
#include "assembly/StartByNumber.h"

StartByNumber& StartByNumber::operator=(const StartByNumber& other)
{
    if (&other != this) {
        eSource = other.eSource;
        copySharedPart(other);
    }
    return *this;
}

bool StartByNumber::evaluateNumber(int32_t source, uint32_t number)
{
    m_mutex.lock();
    // uiApId is 0 until a number is set, so 0 is refused outright. With eSource 0 and uiApId 7,
    // only source 0 with number 7 fires.
    const bool fired = iStartState == 1 && source == eSource && number != 0 && number == uiApId;
    if (fired)
        setFullFilled();
    m_mutex.unlock();
    return fired;
}

bool StartByNumber::isEqual(const StartCondition* other) const
{
    if (other == this)
        return true;
    const auto* o = dynamic_cast<const StartByNumber*>(other);
    return o != nullptr && eSource == o->eSource && sharedPartEqual(*o);
}

SERIALIZABLE_TABLE_INSTANCE(StartByNumber)
