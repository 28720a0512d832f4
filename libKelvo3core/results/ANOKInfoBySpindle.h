// ANOKInfoBySpindle: the ANOK information of one spindle of a tightening: whether the group of tools was
// rejected. Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableTable.h"

class ANOKInfoBySpindle : public SerializableTable<ANOKInfoBySpindle> {
public:
    ANOKInfoBySpindle() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(ANOKInfoBySpindle)

    static void declareTable(SerializableClassTable<ANOKInfoBySpindle>& table)
    {
        table.name("ANOKInfoBySpindle")
            .attribute(1, "bRejectedANOKGroupOfTools", &ANOKInfoBySpindle::bRejectedANOKGroupOfTools, false);
    }

    MODEL_ATTRIBUTE(bool, bRejectedANOKGroupOfTools, BRejectedANOKGroupOfTools)
};

SERIALIZABLE_TABLE_EXTERN(ANOKInfoBySpindle)
