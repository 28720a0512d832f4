// AdvancedDiagnosticRequestData: the command payload that enables the advanced diagnostic: the period and the text
// argument.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CommandRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class AdvancedDiagnosticRequestData : public TabledRequest<AdvancedDiagnosticRequestData, CommandRequestData> {
public:
    AdvancedDiagnosticRequestData();

    static void declareFields(PayloadFieldTable<AdvancedDiagnosticRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iPeriod, IPeriod)
    MODEL_ATTRIBUTE(RhpString, sText, SText)
};
