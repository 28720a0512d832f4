/*
 * Holds one parameter finding and derives its status and its criticality separately from the same
 * check code, so the two can disagree.
 */
#include "conditions/CheckMsg.h"

CheckMsg::CheckMsg(uint32_t uiSpindleId, const int32_t& iStepType, const int32_t& iCheckCode,
                   const int32_t& iParameterId, const int32_t& eCheckInfo, double rMinValue, double rMaxValue,
                   int32_t iStepId)
    : CheckMsgBase(eCheckInfo),
      m_rMaxValue(rMaxValue),
      m_rMinValue(rMinValue),
      m_iParameterId(iParameterId),
      m_iStepType(iStepType),
      m_iCheckCode(iCheckCode),
      m_uiSpindleId(uiSpindleId),
      m_iStepId(iStepId)
{
}

OMString CheckMsg::display() const
{
    OMString text("CheckReport::display() message:");
    text += OMString::format("%i spindle ID: %u step type: %i parameter: %i information: %i", m_iCheckCode,
                             m_uiSpindleId, m_iStepType, m_iParameterId, getECheckInfo());
    text += OMString::format(" [ min : %.10g /  max : %.10g ]  step ID: %i\n", m_rMinValue, m_rMaxValue, m_iStepId);
    return text;
}

int32_t CheckMsg::getECheckStatus() const
{
    if (m_iCheckCode < 0)
        return -1;
    if (m_iCheckCode == 0)
        return 0;
    return m_iCheckCode < 32 ? 1 : 2;
}

// Tests for exact values, not for a range: code 3 combines 1 and 2, so it is critical although
// getECheckStatus gives 1. A negative code is critical too, with status -1.
bool CheckMsg::isCritical() const
{
    switch (m_iCheckCode) {
    case 0:
    case 1:
    case 2:
    case 4:
    case 8:
    case 16:
        return false;
    default:
        return true;
    }
}
