// VWXMLSpindleDatas: the data of one spindle in the VW XML result protocol (three texts and a number that
// the protocol supplies and nothing interprets). Reading a stored form starts from the defaults (empty texts,
// number 0). Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class VWXMLSpindleDatas : public SerializableTable<VWXMLSpindleDatas> {
public:
    VWXMLSpindleDatas() { resetToDefault(); }
    // The defaults with the number set to knr.
    explicit VWXMLSpindleDatas(uint32_t knr);
    ~VWXMLSpindleDatas() override = default;
    SERIALIZABLE_TABLE_COPY(VWXMLSpindleDatas)

    static void declareTable(SerializableClassTable<VWXMLSpindleDatas>& table);

    MODEL_ATTRIBUTE(OMString, sTAP, STAP)
    MODEL_ATTRIBUTE(OMString, sTNR, STNR)
    MODEL_ATTRIBUTE(OMString, sVAR, SVAR)
    MODEL_ATTRIBUTE(uint32_t, uiKNR, UiKNR)
};

SERIALIZABLE_TABLE_EXTERN(VWXMLSpindleDatas)
