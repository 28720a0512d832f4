#include "protocol/ConfigChangeTraceabilityWritingRequestData.h"

void ConfigChangeTraceabilityWritingRequestData::declareFields(
    PayloadFieldTable<ConfigChangeTraceabilityWritingRequestData>& table)
{
    table.integer(&ConfigChangeTraceabilityWritingRequestData::tOrderType)
        .text(&ConfigChangeTraceabilityWritingRequestData::sChangeRecord);
}
