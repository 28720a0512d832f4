#include "protocol/CtrlGenParamWritingRequestData.h"

void CtrlGenParamWritingRequestData::declareFields(PayloadFieldTable<CtrlGenParamWritingRequestData>& table)
{
    table.integer(&CtrlGenParamWritingRequestData::tOrderType)
        .text(&CtrlGenParamWritingRequestData::sFirstParameterText)
        .text(&CtrlGenParamWritingRequestData::sSecondParameterText);
}
