/*
 * Describes the spindle's three texts and its number as table rows, and builds a record around a
 * given number.
 */
#include "toolparams/VWXMLSpindleDatas.h"

VWXMLSpindleDatas::VWXMLSpindleDatas(uint32_t knr)
{
    // Resets first, since the reset would put the number back to 0.
    resetToDefault();
    uiKNR = knr;
}

void VWXMLSpindleDatas::declareTable(SerializableClassTable<VWXMLSpindleDatas>& table)
{
    typedef VWXMLSpindleDatas C;
    table.name("VWXMLSpindleDatas")
        .attribute(0, "sTAP", &C::sTAP, OMString())
        .attribute(1, "sTNR", &C::sTNR, OMString())
        .attribute(2, "sVAR", &C::sVAR, OMString())
        .attribute(3, "uiKNR", &C::uiKNR, 0u);
}

SERIALIZABLE_TABLE_INSTANCE(VWXMLSpindleDatas)
