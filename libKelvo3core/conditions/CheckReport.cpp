/*
 * Collects findings as heap copies and answers for them as a group. itsMsg owns the copies, while
 * itsCheckMsg only points to those that are CheckMsg objects, so the two lists must change
 * together.
 */
#include "conditions/CheckReport.h"

CheckReport::~CheckReport()
{
    clear();
}

void CheckReport::addMsg(const CheckMsgBase& msg)
{
    // The copy lets addCheckMsg pass a temporary.
    CheckMsgBase* copy = msg.clone();
    if (copy == nullptr)
        return;
    itsMsg.add(copy);
    if (auto* checkMsg = dynamic_cast<CheckMsg*>(copy))
        itsCheckMsg.add(checkMsg);
}

void CheckReport::addCheckMsg(uint32_t uiSpindleId, const int32_t& iStepType, const int32_t& iCheckCode,
                              const int32_t& iParameterId, const int32_t& eCheckInfo, double rMinValue,
                              double rMaxValue, int32_t iStepId)
{
    addMsg(CheckMsg(uiSpindleId, iStepType, iCheckCode, iParameterId, eCheckInfo, rMinValue, rMaxValue, iStepId));
}

OMString CheckReport::display() const
{
    OMString text;
    for (const CheckMsgBase* msg : itsMsg)
        text += msg->display();
    return text;
}

const CheckMsgBase* CheckReport::getMsg(int32_t n) const
{
    if (itsMsg.isEmpty())
        return nullptr;
    int32_t position = 0;
    for (const CheckMsgBase* msg : itsMsg) {
        // A negative n gives the first finding; with three findings, n = 3 gives null.
        if (position >= n)
            return msg;
        ++position;
    }
    return nullptr;
}

bool CheckReport::isCritical() const
{
    for (const CheckMsgBase* msg : itsMsg) {
        if (msg->isCritical())
            return true;
    }
    return false;
}

void CheckReport::clear()
{
    // Emptied first so that it is never left holding pointers to deleted findings.
    itsCheckMsg.removeAll();
    for (CheckMsgBase* msg : itsMsg)
        delete msg;
    itsMsg.removeAll();
}
