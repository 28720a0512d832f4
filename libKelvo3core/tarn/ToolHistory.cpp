/*
 * Replaces signature and text in one call, so neither is left from an earlier read.
 */
#include "tarn/ToolHistory.h"

namespace TarnDeviceManagerImplementationPkg {

void ToolHistory::setHistory(const OMString& newSignature, const OMString& newParametersText)
{
    signature = newSignature;
    parametersText = newParametersText;
}

} // namespace TarnDeviceManagerImplementationPkg
