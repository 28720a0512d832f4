// VWXMLSpindleDatas: the data of one spindle in the VW XML result protocol (three texts and a number that
// the protocol supplies and nothing interprets). Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableTable.h"

class VWXMLSpindleDatas : public SerializableTable<VWXMLSpindleDatas> {
public:
    VWXMLSpindleDatas() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(VWXMLSpindleDatas)
    explicit VWXMLSpindleDatas(uint32_t knr)
    {
        resetToDefault();
        uiKNR = knr;
    }

    static void declareTable(SerializableClassTable<VWXMLSpindleDatas>& table)
    {
        table.name("VWXMLSpindleDatas")
            .attribute(0, "sTAP", &VWXMLSpindleDatas::sTAP, OMString())
            .attribute(1, "sTNR", &VWXMLSpindleDatas::sTNR, OMString())
            .attribute(2, "sVAR", &VWXMLSpindleDatas::sVAR, OMString())
            .attribute(3, "uiKNR", &VWXMLSpindleDatas::uiKNR, 0u);
    }

    MODEL_ATTRIBUTE(OMString, sTAP, STAP)
    MODEL_ATTRIBUTE(OMString, sTNR, STNR)
    MODEL_ATTRIBUTE(OMString, sVAR, SVAR)
    MODEL_ATTRIBUTE(uint32_t, uiKNR, UiKNR)
};
