#include "protocol/AdvancedDiagnosticRequestData.h"

AdvancedDiagnosticRequestData::AdvancedDiagnosticRequestData()
{
    iPeriod = 0;
}

void AdvancedDiagnosticRequestData::declareFields(PayloadFieldTable<AdvancedDiagnosticRequestData>& table)
{
    table.integer(&AdvancedDiagnosticRequestData::iPeriod).text(&AdvancedDiagnosticRequestData::sText);
}
