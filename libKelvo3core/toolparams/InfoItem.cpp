#include "toolparams/InfoItem.h"

void InfoItem::declareTable(SerializableClassTable<InfoItem>& table)
{
    typedef InfoItem C;
    // Written in this order: ids 1 to 12, 14, 13, 15, 16.
    table.name("InfoItem")
        .attribute(1, "bAcknowledgeable", &C::bAcknowledgeable, false)
        .attribute(2, "bBySpindle", &C::bBySpindle, false)
        .attribute(3, "bByTU", &C::bByTU, false)
        .attribute(4, "bDisplayableOnPrimary", &C::bDisplayableOnPrimary, true)
        .attribute(5, "bLockTool", &C::bLockTool, false)
        .attribute(6, "iDuration", &C::iDuration, 0)
        .attribute(7, "sDescriptionDicoValue", &C::sDescriptionDicoValue, OMString())
        .attribute(8, "sDescriptionVisionDicoValue", &C::sDescriptionVisionDicoValue, OMString())
        .attribute(9, "sProcedureDicoValue", &C::sProcedureDicoValue, OMString())
        .attribute(10, "tClearedBy", &C::tClearedBy, 0)
        .attribute(11, "tUsrInfo", &C::tUsrInfo, 0)
        .attribute(12, "tUsrInfoClass", &C::tUsrInfoClass, 0)
        .attribute(14, "tUsrInfoLevel", &C::tUsrInfoLevel, 0)
        .attribute(13, "tVWXMLClass", &C::tVWXMLClass, -1)
        .attribute(15, "tUsrInfoTarget", &C::tUsrInfoTarget, 0u)
        // Read into 0, so that a missing value falls back to 1 as an invalid one does, silently.
        .checked<int32_t>(16, "tUsrInfoRaisedBy", &C::tUsrInfoRaisedBy, 1, {0, 4, "USR_INFO_RAISED_BY", nullptr}, 0);
}

void InfoItem::setTUsrInfoLevel(int32_t level)
{
    tUsrInfoLevel = level;
    bByTU = level == 1;
    bBySpindle = level == 2;
}

SERIALIZABLE_TABLE_INSTANCE(InfoItem)
