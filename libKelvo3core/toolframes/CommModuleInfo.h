// CommModuleInfo: the bit fields of the battery tool's communication-module description, as the "CommModule"
// record carries them in two 32-bit words: three wide fields of the first word, then the seven narrow fields of
// the second. The fields carry what the tool reports; only moduleType has a meaning on this side.
// Plain value: not thread-safe.
#pragma once

#include <cstdint>

struct CommModuleInfo {
    int32_t moduleType = 0; // 4 bits
    int32_t moduleInfo1 = 0; // 6 bits
    int32_t moduleInfo2 = 0; // 22 bits
    uint8_t moduleInfo3 = 0; // 5 bits
    uint8_t moduleInfo4 = 0; // 4 bits
    uint8_t moduleInfo5 = 0; // 4 bits
    uint8_t moduleInfo6 = 0; // 5 bits
    bool moduleFlag = false; // 1 bit
    uint8_t moduleInfo7 = 0; // 8 bits
    uint8_t moduleInfo8 = 0; // 5 bits

    bool operator==(const CommModuleInfo& other) const
    {
        return moduleType == other.moduleType && moduleInfo1 == other.moduleInfo1 && moduleInfo2 == other.moduleInfo2
               && moduleInfo3 == other.moduleInfo3 && moduleInfo4 == other.moduleInfo4
               && moduleInfo5 == other.moduleInfo5 && moduleInfo6 == other.moduleInfo6 && moduleFlag == other.moduleFlag
               && moduleInfo7 == other.moduleInfo7 && moduleInfo8 == other.moduleInfo8;
    }
    bool operator!=(const CommModuleInfo& other) const { return !(*this == other); }
};
