// CheckMsg_Accessory: the finding of an IO accessory configuration check: the IO bit found incoherent, on
// an input (check information 19) or an output (any other value). Never critical.
// Not thread-safe: a plain value.
#pragma once

#include "conditions/CheckMsgBase.h"

class CheckMsg_Accessory : public CheckMsgBase {
public:
    CheckMsg_Accessory(uint32_t uiBitNumber, const int32_t& eCheckInfo)
        : CheckMsgBase(eCheckInfo), m_uiBitNumber(uiBitNumber)
    {
    }
    CheckMsg_Accessory(const CheckMsg_Accessory&) = default;
    ~CheckMsg_Accessory() override = default;

    CheckMsgBase* clone() const override { return new CheckMsg_Accessory(*this); }
    OMString display() const override;
    int32_t getECheckStatus() const override { return 1; }
    bool isCritical() const override { return false; }
    const char* getClassName() const { return "CheckMsg_Accessory"; }

    uint32_t getUiBitNumber() const { return m_uiBitNumber; }

private:
    uint32_t m_uiBitNumber;
};
