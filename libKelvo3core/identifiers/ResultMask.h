// ResultMask: a Mask that names the tight code it fills (iPositionInResult) and an id of its own.
// Not thread-safe: a plain value.
#pragma once

#include "identifiers/Mask.h"

class ResultMask : public SerializableTable<ResultMask, Mask> {
public:
    ResultMask() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(ResultMask)

    static void declareTable(SerializableClassTable<ResultMask>& table)
    {
        table.name("ResultMask")
            .attribute(4, "uiId", &ResultMask::uiId, 0u)
            .attribute(5, "iPositionInResult", &ResultMask::iPositionInResult, 0);
    }

    MODEL_ATTRIBUTE(uint32_t, uiId, UiId)
    MODEL_ATTRIBUTE(int32_t, iPositionInResult, IPositionInResult)
};

SERIALIZABLE_TABLE_EXTERN(ResultMask)
