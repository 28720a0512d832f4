#include "toolparams/UsrInfoId.h"

UsrInfoId::UsrInfoId() : UsrInfoId(-1, -1, 0) {}

UsrInfoId::UsrInfoId(int32_t tightUnit, int32_t spindle, int32_t code)
{
    resetToDefault();
    iTU = tightUnit;
    iSpindleId = spindle;
    tUsrInfo = code;
    sSpindleSerialNumber = "undefined";
    sTUName = "undefined";
}

void UsrInfoId::declareTable(SerializableClassTable<UsrInfoId>& table)
{
    typedef UsrInfoId C;
    // The defaults of the reset before reading; a new place is unknown instead (see the constructors).
    table.name("UsrInfoId")
        .attribute(1, "iSpindleId", &C::iSpindleId, 0)
        .attribute(2, "iTU", &C::iTU, 0)
        .attribute(3, "sSpindleSerialNumber", &C::sSpindleSerialNumber, OMString())
        .attribute(4, "sTUName", &C::sTUName, OMString())
        .attribute(5, "tUsrInfo", &C::tUsrInfo, 0);
}

SERIALIZABLE_TABLE_INSTANCE(UsrInfoId)
