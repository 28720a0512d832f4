// VWXMLProcessInfos: the process information that a result carries for the VW XML result protocol: texts and
// numbers grouped by the protocol's prefixes, a selection type, the GRS number with the tools excluded for GRS,
// and one VWXMLSpindleDatas per spindle (owned, in order). An unset text is "#N/A#", an unset number 777777.
// Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "framework/OMList.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"
#include "toolparams/VWXMLSpindleDatas.h"

#include <vector>

class VWXMLProcessInfos : public SerializableTable<VWXMLProcessInfos, SerializableCompatiblePersistentItem> {
public:
    static constexpr uint32_t kUnsetNumber = 777777;
    static const char* const kUnsetText;

    VWXMLProcessInfos() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(VWXMLProcessInfos)

    static void declareTable(SerializableClassTable<VWXMLProcessInfos>& table);

    const OMList<VWXMLSpindleDatas*>& getASpindleDatas() const { return aSpindleDatas; }
    // Appends a copy of the spindle data.
    void addASpindleDatas(const VWXMLSpindleDatas& datas);
    const std::vector<uint32_t>& getVExcludedToolsForGRS() const { return vExcludedToolsForGRS; }
    void setVExcludedToolsForGRS(const std::vector<uint32_t>& tools) { vExcludedToolsForGRS = tools; }

    MODEL_ATTRIBUTE(uint32_t, GRS_uiGNR, GRS_uiGNR)
    MODEL_ATTRIBUTE(OMString, PID_sPI1, PID_sPI1)
    MODEL_ATTRIBUTE(OMString, PID_sPI2, PID_sPI2)
    MODEL_ATTRIBUTE(OMString, PID_sPRT, PID_sPRT)
    MODEL_ATTRIBUTE(OMString, PID_sSEQ, PID_sSEQ)
    MODEL_ATTRIBUTE(OMString, PID_sSTC, PID_sSTC)
    MODEL_ATTRIBUTE(OMString, PRS_sNUT, PRS_sNUT)
    MODEL_ATTRIBUTE(OMString, PRS_sTAP, PRS_sTAP)
    MODEL_ATTRIBUTE(OMString, PRS_sTNR, PRS_sTNR)
    MODEL_ATTRIBUTE(OMString, PRS_sVAR, PRS_sVAR)
    MODEL_ATTRIBUTE(uint32_t, PRS_uiKNR, PRS_uiKNR)
    MODEL_ATTRIBUTE(uint32_t, PRS_uiPRG, PRS_uiPRG)
    MODEL_ATTRIBUTE(OMString, SID_sCNR, SID_sCNR)
    MODEL_ATTRIBUTE(OMString, SID_sCOM, SID_sCOM)
    MODEL_ATTRIBUTE(OMString, SID_sFAP, SID_sFAP)
    MODEL_ATTRIBUTE(OMString, SID_sFNR, SID_sFNR)
    MODEL_ATTRIBUTE(OMString, SID_sWID, SID_sWID)
    MODEL_ATTRIBUTE(OMString, sVNR, SVNR)
    MODEL_ATTRIBUTE(int32_t, tSelectionType, TSelectionType)
    MODEL_ATTRIBUTE(uint32_t, uiCIO, UiCIO)
    MODEL_ATTRIBUTE(uint32_t, uiCNO, UiCNO)
    MODEL_ATTRIBUTE(uint32_t, uiMNO, UiMNO)
    MODEL_ATTRIBUTE(uint32_t, uiSIO, UiSIO)

private:
    SerializableOwnedList<VWXMLSpindleDatas> aSpindleDatas;
    std::vector<uint32_t> vExcludedToolsForGRS;
};

SERIALIZABLE_TABLE_EXTERN(VWXMLProcessInfos)
