// ADCDriver3BT: eight readings of the battery tool's third ADC driver, carried from the ADC-driver record codec to
// the tool session. -1 marks a value not read; a read value is a zero-extended 16-bit word.
// Plain value; not thread-safe.
#pragma once

#include <cstdint>

class ADCDriver3BT {
public:
    ADCDriver3BT() = default;
    ADCDriver3BT(const ADCDriver3BT&) = default;
    ADCDriver3BT& operator=(const ADCDriver3BT&) = default;
    virtual ~ADCDriver3BT() = default;

    int32_t getIAdcValue1() const { return iAdcValue1; }
    void setIAdcValue1(int32_t value) { iAdcValue1 = value; }
    int32_t getIAdcValue2() const { return iAdcValue2; }
    void setIAdcValue2(int32_t value) { iAdcValue2 = value; }
    int32_t getIAdcValue3() const { return iAdcValue3; }
    void setIAdcValue3(int32_t value) { iAdcValue3 = value; }
    int32_t getIAdcValue4() const { return iAdcValue4; }
    void setIAdcValue4(int32_t value) { iAdcValue4 = value; }
    int32_t getIAdcValue5() const { return iAdcValue5; }
    void setIAdcValue5(int32_t value) { iAdcValue5 = value; }
    int32_t getIAdcValue6() const { return iAdcValue6; }
    void setIAdcValue6(int32_t value) { iAdcValue6 = value; }
    int32_t getIAdcValue7() const { return iAdcValue7; }
    void setIAdcValue7(int32_t value) { iAdcValue7 = value; }
    int32_t getIAdcValue8() const { return iAdcValue8; }
    void setIAdcValue8(int32_t value) { iAdcValue8 = value; }

private:
    int32_t iAdcValue1 = -1;
    int32_t iAdcValue2 = -1;
    int32_t iAdcValue3 = -1;
    int32_t iAdcValue4 = -1;
    int32_t iAdcValue5 = -1;
    int32_t iAdcValue6 = -1;
    int32_t iAdcValue7 = -1;
    int32_t iAdcValue8 = -1;
};
