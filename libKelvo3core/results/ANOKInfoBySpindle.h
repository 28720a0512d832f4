// ANOKInfoBySpindle: the ANOK information of one spindle of a tightening: whether the group of tools was
// rejected. Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableTable.h"

class ANOKInfoBySpindle : public SerializableTable<ANOKInfoBySpindle> {
public:
    ANOKInfoBySpindle() { resetToDefault(); }
    ANOKInfoBySpindle(const ANOKInfoBySpindle& other) : Loggable(), SerializableTable<ANOKInfoBySpindle>()
    {
        copyAttributesFrom(other);
    }
    ANOKInfoBySpindle& operator=(const ANOKInfoBySpindle& other)
    {
        if (this != &other)
            copyAttributesFrom(other);
        return *this;
    }
    ~ANOKInfoBySpindle() override = default;

    static void declareTable(SerializableClassTable<ANOKInfoBySpindle>& table)
    {
        table.name("ANOKInfoBySpindle")
            .attribute(1, "bRejectedANOKGroupOfTools", &ANOKInfoBySpindle::bRejectedANOKGroupOfTools, false);
    }

    bool operator==(const ANOKInfoBySpindle& other) const { return attributesEqual(other); }
    bool operator!=(const ANOKInfoBySpindle& other) const { return !(*this == other); }

    MODEL_ATTRIBUTE(bool, bRejectedANOKGroupOfTools, BRejectedANOKGroupOfTools)
};
