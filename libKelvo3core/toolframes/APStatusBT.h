// APStatusBT: the assembly-process status of a battery tool as its status record carries it: five 16-bit words and
// the GUID of the assembly process. The status codec sets all five words before any is read.
// Plain value; not thread-safe.
#pragma once

#include "serialization/UniqueIdentifier.h"

#include <cstdint>

class APStatusBT {
public:
    APStatusBT() = default;
    APStatusBT(const APStatusBT&) = default;
    APStatusBT& operator=(const APStatusBT&) = default;
    virtual ~APStatusBT() = default;

    UniqueIdentifier& getItsUniqueIdentifier() { return itsUniqueIdentifier; }
    const UniqueIdentifier& getItsUniqueIdentifier() const { return itsUniqueIdentifier; }
    uint16_t getUiWord1() const { return uiWord1; }
    void setUiWord1(uint16_t word) { uiWord1 = word; }
    uint16_t getUiWord2() const { return uiWord2; }
    void setUiWord2(uint16_t word) { uiWord2 = word; }
    uint16_t getUiWord3() const { return uiWord3; }
    void setUiWord3(uint16_t word) { uiWord3 = word; }
    uint16_t getUiWord4() const { return uiWord4; }
    void setUiWord4(uint16_t word) { uiWord4 = word; }
    uint16_t getUiWord5() const { return uiWord5; }
    void setUiWord5(uint16_t word) { uiWord5 = word; }

private:
    uint16_t uiWord2 = 0;
    uint16_t uiWord1 = 0;
    uint16_t uiWord4 = 0;
    uint16_t uiWord5 = 0;
    uint16_t uiWord3 = 0;
    UniqueIdentifier itsUniqueIdentifier;
};
