#include "results/VWXMLProcessInfos.h"

#include "results/OwnedObjects.h"

const char* const VWXMLProcessInfos::kUnsetText = "#N/A#";

void VWXMLProcessInfos::declareTable(SerializableClassTable<VWXMLProcessInfos>& table)
{
    table.name("VWXMLProcessInfos")
        .attribute(1, "PID_sPI1", &VWXMLProcessInfos::PID_sPI1, OMString(kUnsetText))
        .attribute(2, "PID_sPI2", &VWXMLProcessInfos::PID_sPI2, OMString(kUnsetText))
        .attribute(3, "PID_sPRT", &VWXMLProcessInfos::PID_sPRT, OMString(kUnsetText))
        .attribute(4, "PID_sSEQ", &VWXMLProcessInfos::PID_sSEQ, OMString(kUnsetText))
        .attribute(5, "PID_sSTC", &VWXMLProcessInfos::PID_sSTC, OMString(kUnsetText))
        .attribute(6, "PRS_sNUT", &VWXMLProcessInfos::PRS_sNUT, OMString(kUnsetText))
        .attribute(7, "PRS_sTAP", &VWXMLProcessInfos::PRS_sTAP, OMString(kUnsetText))
        .attribute(8, "PRS_sTNR", &VWXMLProcessInfos::PRS_sTNR, OMString(kUnsetText))
        .attribute(9, "PRS_sVAR", &VWXMLProcessInfos::PRS_sVAR, OMString(kUnsetText))
        .attribute(10, "PRS_uiKNR", &VWXMLProcessInfos::PRS_uiKNR, kUnsetNumber)
        .attribute(11, "uiMNO", &VWXMLProcessInfos::uiMNO, kUnsetNumber)
        .attribute(12, "PRS_uiPRG", &VWXMLProcessInfos::PRS_uiPRG, kUnsetNumber)
        .attribute(13, "uiSIO", &VWXMLProcessInfos::uiSIO, kUnsetNumber)
        .attribute(14, "SID_sCNR", &VWXMLProcessInfos::SID_sCNR, OMString(kUnsetText))
        .attribute(15, "SID_sCOM", &VWXMLProcessInfos::SID_sCOM, OMString(kUnsetText))
        .attribute(16, "SID_sFAP", &VWXMLProcessInfos::SID_sFAP, OMString(kUnsetText))
        .attribute(17, "SID_sFNR", &VWXMLProcessInfos::SID_sFNR, OMString(kUnsetText))
        .attribute(18, "SID_sWID", &VWXMLProcessInfos::SID_sWID, OMString(kUnsetText))
        .attribute(19, "sVNR", &VWXMLProcessInfos::sVNR, OMString(kUnsetText))
        .attribute(20, "uiCIO", &VWXMLProcessInfos::uiCIO, kUnsetNumber)
        .attribute(21, "uiCNO", &VWXMLProcessInfos::uiCNO, kUnsetNumber)
        .attribute(23, "tSelectionType", &VWXMLProcessInfos::tSelectionType, 0)
        .attribute(22, "GRS_uiGNR", &VWXMLProcessInfos::GRS_uiGNR, kUnsetNumber)
        .attribute(24, "vExcludedToolsForGRS", &VWXMLProcessInfos::vExcludedToolsForGRS, std::vector<uint32_t>())
        .compositionList("aSpindleDatas", &VWXMLProcessInfos::aSpindleDatas);
}

void VWXMLProcessInfos::addASpindleDatas(const VWXMLSpindleDatas& datas)
{
    aSpindleDatas.add(new VWXMLSpindleDatas(datas));
}

SERIALIZABLE_TABLE_INSTANCE(VWXMLProcessInfos)
