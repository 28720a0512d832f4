// InfoItem: the definition of a kind of user information: its code, class, level, target, who raised it and
// what clears it, the dictionary keys of its texts and its handling flags (acknowledgeable, locks the tool,
// duration, shown on the primary display). The level decides whether it applies to a tightening unit or to a
// spindle. Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class InfoItem : public SerializableTable<InfoItem, SerializableCompatiblePersistentItem> {
public:
    InfoItem() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(InfoItem)

    static void declareTable(SerializableClassTable<InfoItem>& table);

    virtual OMString getTypeName() const { return "InfoItem"; }

    // Stores the level; level 1 applies the information to a tightening unit, level 2 to a spindle.
    void setTUsrInfoLevel(int32_t level);
    int32_t getTUsrInfoLevel() const { return tUsrInfoLevel; }
    bool getBByTU() const { return bByTU; }
    bool getBBySpindle() const { return bBySpindle; }

    MODEL_ATTRIBUTE(bool, bAcknowledgeable, BAcknowledgeable)
    MODEL_ATTRIBUTE(bool, bDisplayableOnPrimary, BDisplayableOnPrimary)
    MODEL_ATTRIBUTE(bool, bLockTool, BLockTool)
    MODEL_ATTRIBUTE(int32_t, iDuration, IDuration)
    MODEL_ATTRIBUTE(OMString, sDescriptionDicoValue, SDescriptionDicoValue)
    MODEL_ATTRIBUTE(OMString, sDescriptionVisionDicoValue, SDescriptionVisionDicoValue)
    MODEL_ATTRIBUTE(OMString, sProcedureDicoValue, SProcedureDicoValue)
    MODEL_ATTRIBUTE(int32_t, tClearedBy, TClearedBy)
    MODEL_ATTRIBUTE(int32_t, tUsrInfo, TUsrInfo)
    MODEL_ATTRIBUTE(int32_t, tUsrInfoClass, TUsrInfoClass)
    MODEL_ATTRIBUTE(int32_t, tVWXMLClass, TVWXMLClass)
    MODEL_ATTRIBUTE(uint32_t, tUsrInfoTarget, TUsrInfoTarget)
    // Who raised the information, 1 to 3 (USR_INFO_RAISED_BY); any other stored value reads as 1.
    MODEL_ATTRIBUTE(int32_t, tUsrInfoRaisedBy, TUsrInfoRaisedBy)

private:
    bool bBySpindle;
    bool bByTU;
    int32_t tUsrInfoLevel;
};

SERIALIZABLE_TABLE_EXTERN(InfoItem)
