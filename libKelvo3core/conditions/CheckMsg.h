// CheckMsg: the finding of one parameter check: the check code, the parameter id, the bounds that applied
// and where the parameter stands (spindle, step kind, step number).
// Not thread-safe: a plain value.
#pragma once

#include "conditions/CheckMsgBase.h"

class CheckMsg : public CheckMsgBase {
public:
    CheckMsg(uint32_t uiSpindleId, const int32_t& iStepType, const int32_t& iCheckCode, const int32_t& iParameterId,
             const int32_t& eCheckInfo, double rMinValue, double rMaxValue, int32_t iStepId);
    CheckMsg(const CheckMsg&) = default;
    ~CheckMsg() override = default;

    CheckMsgBase* clone() const override { return new CheckMsg(*this); }
    OMString display() const override;
    // 0 for code 0, 1 for codes 1 to 31, 2 from 32 on, -1 for a negative code.
    int32_t getECheckStatus() const override;
    // False only for the codes 0, 1, 2, 4, 8 and 16: two warning bits at once count as critical.
    bool isCritical() const override;
    const char* getClassName() const { return "CheckMsg"; }

    double getRMaxValue() const { return m_rMaxValue; }
    double getRMinValue() const { return m_rMinValue; }
    int32_t getIParameterId() const { return m_iParameterId; }
    int32_t getIStepType() const { return m_iStepType; }
    int32_t getICheckCode() const { return m_iCheckCode; }
    uint32_t getUiSpindleId() const { return m_uiSpindleId; }
    int32_t getIStepId() const { return m_iStepId; }

private:
    double m_rMaxValue;
    double m_rMinValue;
    int32_t m_iParameterId;
    int32_t m_iStepType;
    int32_t m_iCheckCode;
    uint32_t m_uiSpindleId;
    int32_t m_iStepId;
};
