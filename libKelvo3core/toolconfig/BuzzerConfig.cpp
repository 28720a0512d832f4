#include "toolconfig/BuzzerConfig.h"

void BuzzerConfig::setDefaultForResultType(int32_t resultType)
{
    tBuzzerResultType = resultType;
    const bool passed = resultType == 2;
    bIsEntryEnabled = passed;
    tBuzzerBeepType = passed ? 1 : 0;
    tBuzzerBeepFreq = passed ? 0 : 1;
    uiBuzzerBeepCount = passed ? 1u : 0u;
}

SERIALIZABLE_TABLE_INSTANCE(BuzzerConfig)
