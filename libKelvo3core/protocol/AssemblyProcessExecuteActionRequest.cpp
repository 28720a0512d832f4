#include "protocol/AssemblyProcessExecuteActionRequest.h"

AssemblyProcessExecuteActionRequest::AssemblyProcessExecuteActionRequest()
{
    iAction = 0;
    iThirdValue = 1;
}

void AssemblyProcessExecuteActionRequest::declareFields(PayloadFieldTable<AssemblyProcessExecuteActionRequest>& table)
{
    table.integer(&AssemblyProcessExecuteActionRequest::iUnitId)
        .integer(&AssemblyProcessExecuteActionRequest::iAction)
        .integer(&AssemblyProcessExecuteActionRequest::iThirdValue);
}
